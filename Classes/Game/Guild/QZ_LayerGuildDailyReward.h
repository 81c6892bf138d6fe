// The guild's daily reward: one row per guild level, and the claim.
#pragma once

#include "Common/TableViewDataSource.h"
#include "Common/TableViewDelegate.h"
#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/Geometry.h"
#include "engine/SelectorResolver.h"

class TableView;

// Layout "ccbfiles/gui_reward_daily04.ccbi" over a dimmed backdrop (touch priority 0); a vertical
// table in "m_pContainer" with one QZ_LayerDailyGuildItem per row of the items' guild reward table.
// The daily reward screen's guild row puts it in that screen's place; its detail button goes back
// the same way. The claim is the daily draw of kind 4 (the guild's reward).
class QZ_LayerGuildDailyReward : public QZ_LayerWindow,
                                 public engine::SelectorResolver,
                                 public TableViewDataSource,
                                 public TableViewDelegate {
public:
    static constexpr const char* kLayout = "ccbfiles/gui_reward_daily04.ccbi";
    static constexpr uint8_t kGuildDraw = 4;

    static QZ_LayerGuildDailyReward* create();
    QZ_DECLARE_LAYOUT_BINDING();

    bool init() override;
    void onResetWnd() override {}
    engine::Size cellSizeForTable(TableView* table) override;
    TableViewCell* tableCellAtIndex(TableView* table, unsigned idx) override;
    unsigned numberOfCellsInTableView(TableView* table) override;
    void tableCellTouched(TableView* table, TableViewCell* cell) override;

    void onCloseClicked(engine::Ref* sender);
    void onCommitClicked(engine::Ref* sender);
    void onDetailClicked(engine::Ref* sender, unsigned int event);
    TableView* getTable() const { return m_table; }

    ~QZ_LayerGuildDailyReward() override;

private:

    engine::Size m_cellSize;
    TableView* m_table = nullptr;
    engine::Node* m_pContainer = nullptr;
};
