// The login rewards of the coming days.
#pragma once

#include <cstdint>

#include "Common/QZ_Property.h"
#include "Game/Activity/DailyRewardList.h"
#include "Game/UI/QZ_LayoutBinding.h"

class TableView;

// Layout "ccbfiles/gui_reward_daily02.ccbi" over a touch-blocking backdrop; 29 rows, row i the
// login row at position value + i (wrapped into the table's cycle).
class QZ_LayerDailyRewardWill : public DailyRewardList {
    QZ_PROPERTY(uint8_t, Value)
    QZ_PROPERTY(uint8_t, IsGet)

public:
    static constexpr const char* kLayout = "ccbfiles/gui_reward_daily02.ccbi";
    static constexpr const char* kCellLayout = "ccbfiles/obj_reward_dailyunit_2.ccbi";
    static constexpr unsigned kRows = 29;

    static QZ_LayerDailyRewardWill* create();
    ~QZ_LayerDailyRewardWill() override;
    QZ_DECLARE_LAYOUT_BINDING();
    void onResetWnd() override;
    void onServerMsgRecv(engine::Node* node, void* data);
    TableViewCell* tableCellAtIndex(TableView* table, unsigned idx) override;
    unsigned numberOfCellsInTableView(TableView* table) override;

    void onCloseClicked(engine::Ref* sender);
    void onCommitClicked(engine::Ref* sender);
    void onDetailClicked(engine::Ref* sender);

private:
    QZ_LayerDailyRewardWill() = default;
    using QZ_LayerWindow::init;
    bool init() override;

};
