// The level rewards: the rows of the level reward table and the claim of the current one.
#pragma once

#include <cstdint>

#include "Common/QZ_Property.h"
#include "Common/TableViewDataSource.h"
#include "Common/TableViewDelegate.h"
#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/Geometry.h"
#include "engine/SelectorResolver.h"

class DailyRewardValue;
class TableView;
namespace engine {
class LabelTTF;
class MenuItem;
}  // namespace engine

// Layout "ccbfiles/gui_reward_lvup.ccbi" with the current row ("obj_reward_lvupunit") and a table
// of QZ_LayerLevelRewardUnit rows. The current row follows the daily list's level entry and the
// role's level: claimed moves on to the next row, reached makes it claimable. A successful claim
// of the level kind while claimable shows the current row's rewards.
class QZ_LayerLevelReward : public QZ_LayerWindow,
                            public engine::SelectorResolver,
                            public TableViewDataSource,
                            public TableViewDelegate {
    QZ_PROPERTY(uint8_t, Value)
    QZ_PROPERTY(uint8_t, IsGet)

public:
    static constexpr const char* kLayout = "ccbfiles/gui_reward_lvup.ccbi";
    static constexpr const char* kCurrentLayout = "ccbfiles/obj_reward_lvupunit.ccbi";
    static constexpr const char* kCellLayout = "ccbfiles/obj_reward_lvupunit_2.ccbi";
    static constexpr int kRewards = 3;

    static QZ_LayerLevelReward* create();
    ~QZ_LayerLevelReward() override;
    QZ_DECLARE_LAYOUT_BINDING();
    void onResetWnd() override;
    void onServerMsgRecv(engine::Node* node, void* data);
    engine::Size cellSizeForTable(TableView* table) override;
    TableViewCell* tableCellAtIndex(TableView* table, unsigned idx) override;
    unsigned numberOfCellsInTableView(TableView* table) override;
    void tableCellTouched(TableView* table, TableViewCell* cell) override;

    void onCloseClicked(engine::Ref* sender);
    void onCommitClicked(engine::Ref* sender);
    TableView* getTable() const { return m_table; }

private:
    QZ_LayerLevelReward() = default;
    using QZ_LayerWindow::init;
    bool init() override;

    DailyRewardValue* m_state = nullptr;  // retained: the last level entry found
    engine::Node* m_pContainer = nullptr;
    engine::Node* curNode = nullptr;
    engine::Node* cellSize = nullptr;  // not kept
    engine::Node* curIcon[kRewards] = {};
    engine::Node* curDesc[kRewards] = {};
    engine::LabelTTF* curLevel = nullptr;
    engine::Node* nodeGet = nullptr;
    engine::Node* nodeGetAlready = nullptr;
    engine::MenuItem* btGet = nullptr;
    engine::Size m_cellSize;
    TableView* m_table = nullptr;
};
