// The rank titles' daily rewards, with each title's conditions, and today's title claim.
#pragma once

#include <cstdint>

#include "Common/QZ_Property.h"
#include "Game/Activity/DailyRewardList.h"
#include "Game/UI/QZ_LayoutBinding.h"

class TableView;

// Layout "ccbfiles/gui_reward_daily03.ccbi" over a touch-blocking backdrop, one
// QZ_LayerTitleRewardUnit per row of the title reward table. Its value and claim state come from
// the daily list's title entry at creation and each redraw, so a successful claim of the title
// kind, sent while it was claimable, shows the rewards of the title in force (multiplied by a
// reborn role's title bonus).
class QZ_LayerTitleReward : public DailyRewardList {
    QZ_PROPERTY(uint8_t, Value)
    QZ_PROPERTY(uint8_t, IsGet)

public:
    static constexpr const char* kLayout = "ccbfiles/gui_reward_daily03.ccbi";
    static constexpr const char* kCellLayout = "ccbfiles/obj_reward_titleunit_2.ccbi";

    static QZ_LayerTitleReward* create();
    ~QZ_LayerTitleReward() override;
    QZ_DECLARE_LAYOUT_BINDING();
    void onResetWnd() override;
    void onServerMsgRecv(engine::Node* node, void* data);
    TableViewCell* tableCellAtIndex(TableView* table, unsigned idx) override;
    unsigned numberOfCellsInTableView(TableView* table) override;
    void tableCellTouched(TableView* table, TableViewCell* cell) override;

    void onCloseClicked(engine::Ref* sender);
    void onCommitClicked(engine::Ref* sender);
    void onDetailClicked(engine::Ref* sender, unsigned int event);

private:
    QZ_LayerTitleReward() = default;
    using QZ_LayerWindow::init;
    bool init() override;

};
