// The palace treasure's proficiency screen: the owned proficiencies in a grid of three columns.
#pragma once

#include <cstdint>

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/Array.h"
#include "engine/Geometry.h"
#include "engine/SelectorResolver.h"

namespace engine {
class LabelTTF;
class ScrollView;
}  // namespace engine

// Layout "gui_palace_enhance". The selected proficiency's cost against the points ("%d/%d"), or
// "90000263" at its maximum, where the cost of the earlier selection is kept for the points check
// ("90000259" when short; else 20319, whose result the server decides). 20320 result 1 rebuilds
// the grid at the same scroll position.
class QZ_LayerPalaceTreasureEnhance : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static QZ_LayerPalaceTreasureEnhance* create();
    ~QZ_LayerPalaceTreasureEnhance() override;
    QZ_DECLARE_LAYOUT_BINDING();
    void onResetWnd() override;
    void selectOne(uint32_t id);
    void onServerMsgRecv(engine::Node* node, void* data);
    void onEnhanceClicked(engine::Ref* sender, unsigned int event);
    void onCloseClick(engine::Ref* sender);

    uint32_t getSelectedID() const { return m_selectedID; }
    uint32_t getRememberedCost() const { return m_cost; }
    engine::ScrollView* getScroll() const { return m_scroll; }
    engine::LabelTTF* getPointLabel() const { return m_jingTongPointLab; }
    const engine::Array* getCells() const { return m_cells; }

private:
    QZ_LayerPalaceTreasureEnhance() = default;
    bool init() override;

    engine::Array* m_cells = nullptr;  // retained, QZ_NodePalaceTreasureEnhance
    uint32_t m_selectedID = 0;
    uint32_t m_cost = 0;
    uint8_t m_keepOffset = 0;
    engine::Point m_savedOffset;
    engine::ScrollView* m_scroll = nullptr;  // a child of m_scrollNode
    engine::Node* m_scrollNode = nullptr;
    engine::LabelTTF* m_jingTongPointLab = nullptr;
    engine::Node* m_buttonNode = nullptr;
};
