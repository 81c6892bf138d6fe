// One ship's dot on the red cliff mini map: the team or enemy mark and the captain's name.
#pragma once

#include <cstdint>
#include <string>

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/SelectorResolver.h"

namespace engine {
class LabelTTF;
class Sprite;
}  // namespace engine

class QZ_NodeMiniShip : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static constexpr const char* kLayout = "ccbfiles/obj_battleship_circle.ccbi";

    static QZ_NodeMiniShip* create();
    ~QZ_NodeMiniShip() override;
    bool init() override;
    QZ_DECLARE_LAYOUT_BINDING();

    // The player's own camp shows the team mark and a green name; any other camp, or no own ship,
    // the enemy mark and a red name.
    void setInfo(uint8_t camp, const std::string& name);

private:
    QZ_NodeMiniShip() = default;

    engine::LabelTTF* m_pLabelName = nullptr;
    engine::Sprite* m_pSpriteEnemy = nullptr;
    engine::Sprite* m_pSpriteTeam = nullptr;
};
