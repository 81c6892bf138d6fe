// The red cliff battle's mini map popup: the three islands' owner flags and a moving dot per ship.
#pragma once

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/Geometry.h"
#include "engine/SelectorResolver.h"

namespace engine {
class Node;
class Sprite;
}  // namespace engine

// The dots are made once, at creation, one per ship then known (node tag = role id); the battle
// map also makes one only to learn the mini map's size.
class QZ_NodeMiniMap : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static constexpr const char* kLayout = "ccbfiles/obj_battleship_minimap.ccbi";

    static QZ_NodeMiniMap* create();
    ~QZ_NodeMiniMap() override;
    bool init() override;
    QZ_DECLARE_LAYOUT_BINDING();

    // The content size of the drawing area.
    engine::Size getMiniMapSize() const;
    engine::Node* getDrawingArea() const { return m_pNodeMiniMap; }
    void onResetWnd() override;
    void onCloseClick(engine::Ref*, unsigned int);
    void onServerMsgRecv(engine::Node*, void* data);
    void tickShip(float dt);

private:
    QZ_NodeMiniMap() = default;

    // [left, middle, right][neutral, Wei, Shu]
    engine::Sprite* m_pIslandFlag[3][3] = {};
    engine::Node* m_pNodeMiniMap = nullptr;
};
