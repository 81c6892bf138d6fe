// One player's row of the red cliff kill list and of the end screen's two lists: name, kills,
// times sunk and islands taken, in the Shu (camp 3) or the Wei (camp 2) column.
#pragma once

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/Geometry.h"
#include "engine/SelectorResolver.h"

class RankInfoTemplete;
namespace engine {
class LabelTTF;
class Node;
}  // namespace engine

class QZ_NodeHero : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static constexpr const char* kLayout = "ccbfiles/obj_battleship_hero.ccbi";
    static constexpr int kColumns = 2;  // Shu, Wei
    static constexpr int kFields = 4;   // name, kills, sunk, taken

    static QZ_NodeHero* create();
    ~QZ_NodeHero() override;
    bool init() override;
    QZ_DECLARE_LAYOUT_BINDING();

    // The content size of the layout's "nodeSize".
    engine::Size getNodeSize() const;
    // Hides all eight labels, then fills the entry's camp column (other camps: none); the
    // player's own row is gold.
    void setInfo(RankInfoTemplete* entry);
    engine::LabelTTF* label(int column, int field) const { return m_labels[column][field]; }

private:
    QZ_NodeHero() = default;

    engine::Node* m_pNodeShu = nullptr;
    engine::Node* m_pNodeWei = nullptr;
    engine::Node* m_nodeSize = nullptr;
    // [Shu, Wei][name, kills, sunk, taken]
    engine::LabelTTF* m_labels[kColumns][kFields] = {};
};
