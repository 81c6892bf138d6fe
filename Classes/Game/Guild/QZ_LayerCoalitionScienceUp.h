// One guild science's current and next level, bonus and grain cost, and its upgrade.
#pragma once

#include <cstdint>

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/SelectorResolver.h"

class ButtonWithFX;
namespace engine {
class LabelTTF;
class MenuItem;
}

// Layout "ccbfiles/gui_coalitionlist_tecup.ccbi" over the dimmed backdrop. Only the owner (office
// 3 as stored) and office 2 may upgrade, with the guild's grain at least the cost. Registered for
// 14205: a successful upgrade redraws it and, the next frame, closes it once when the grain no
// longer covers the new cost or the science reached its maximum.
class QZ_LayerCoalitionScienceUp : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static constexpr const char* kLayout = "ccbfiles/gui_coalitionlist_tecup.ccbi";

    static QZ_LayerCoalitionScienceUp* create(uint16_t tek_type);
    QZ_LayerCoalitionScienceUp();
    ~QZ_LayerCoalitionScienceUp() override;
    QZ_DECLARE_LAYOUT_BINDING();

    void onResetWnd() override;
    void onCloseClicked(engine::Ref* sender);
    void onOverClick(engine::Ref* sender, unsigned int event);
    void onServerMsgRecv(engine::Node* node, void* response);
    void checkClose(float dt);

    int32_t getCost() const { return m_cost; }

private:
    using QZ_LayerWindow::init;
    bool init(uint16_t tek_type);

    uint16_t m_id = 0;
    int32_t m_cost = 0;
    bool m_closing = false;
    engine::MenuItem* close = nullptr;
    engine::LabelTTF* m_pTitle = nullptr;
    engine::Node* node_scrollview = nullptr;
    engine::LabelTTF* m_pCurrentLevel = nullptr;
    engine::LabelTTF* m_pNextLevel = nullptr;
    engine::LabelTTF* m_pBuffTitle = nullptr;
    engine::LabelTTF* m_pCurrentBuffPercent = nullptr;
    engine::Node* m_pCurrentPercentFlage = nullptr;
    engine::LabelTTF* m_pNextBuffPercent = nullptr;
    engine::LabelTTF* m_pCostTitle = nullptr;
    engine::LabelTTF* m_pCost = nullptr;
    engine::Node* m_pNextPercentFlage = nullptr;
    ButtonWithFX* NodeClickOk = nullptr;
};
