// The daily reward screen: the login, rank-title and guild rewards, each in a row with its claim,
// and the claim of all.
#pragma once

#include <cstdint>

#include "Common/QZ_Property.h"
#include "Game/Activity/DailyRewardList.h"
#include "Game/UI/QZ_LayoutBinding.h"

class RewardTemplete;
class TableView;
namespace engine {
class Array;
}

// Layout "ccbfiles/gui_reward_daily.ccbi" over a touch-blocking backdrop; a table in "container"
// of two rows, or three with the guild row (a guild level and a guild state other than 3). A
// successful 11006 makes its kind's state 2 here first; the rows redraw with it.
class QZ_LayerDailyReward : public DailyRewardList {
    QZ_PROPERTY(uint8_t, ItemValue)
    QZ_PROPERTY(uint8_t, ItemIsGet)
    QZ_PROPERTY(uint8_t, PVPValue)
    QZ_PROPERTY(uint8_t, PVPIsGet)
    QZ_PROPERTY(bool, ItemCanGet)
    QZ_PROPERTY(bool, PVPCanGet)
    QZ_PROPERTY(uint8_t, IsAllGet)

public:
    static constexpr const char* kLayout = "ccbfiles/gui_reward_daily.ccbi";
    static constexpr const char* kCellLayout = "ccbfiles/obj_reward_dailyunit01.ccbi";

    static QZ_LayerDailyReward* create();
    ~QZ_LayerDailyReward() override;
    QZ_DECLARE_LAYOUT_BINDING();
    void onResetWnd() override;
    void onServerMsgRecv(engine::Node* node, void* data);
    TableViewCell* tableCellAtIndex(TableView* table, unsigned idx) override;
    unsigned numberOfCellsInTableView(TableView* table) override;

    void onCloseClicked(engine::Ref* sender);
    void onCommitClicked(engine::Ref* sender);

    // The screen's state and value of a kind (1 title, 2 login).
    uint8_t stateOfKind(uint8_t kind) const;
    uint8_t valueOfKind(uint8_t kind) const;
    // The daily screen a row stands in, or none.
    static QZ_LayerDailyReward* above(const engine::Node* row);
    // A row's claimed rewards, in the screen's place.
    void showRowRewards(engine::Array* rewards);
    RewardTemplete* getCurrentLogin() const { return m_login; }
    RewardTemplete* getCurrentTitle() const { return m_title; }
    unsigned getRowCount() const { return m_rows; }

private:
    QZ_LayerDailyReward() = default;
    using QZ_LayerWindow::init;
    bool init() override;

    RewardTemplete* m_login = nullptr;  // rows of the item store's tables
    RewardTemplete* m_title = nullptr;
    unsigned m_rows = 2;
};
