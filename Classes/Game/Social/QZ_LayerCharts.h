// The charts screen: three tabs of ranked players with their reward tiers, the own rank, the
// chart's goal task with its claim and the countdown to the end of the event.
#pragma once

#include <cstdint>
#include <string>

#include "Common/TableViewDataSource.h"
#include "Common/TableViewDelegate.h"
#include "Game/Social/ChartsIds.h"
#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/Geometry.h"
#include "engine/SelectorResolver.h"

class ChartsTask;
class QZ_RewardData;
class TableView;
namespace engine {
class ControlButton;
class LabelTTF;
class MenuItemImage;
class SpriteFrame;
}  // namespace engine

// Layout kLayout (kExtraLayout is read for members only). Everything shown comes from
// QZ_ChartsManager, which has stored 15103 and 15106 before the screen's own handlers run (they
// remove the messages and mark the screen dirty; 15106 also shows the shown chart's claimed reward).
class QZ_LayerCharts : public QZ_LayerWindow,
                       public engine::SelectorResolver,
                       public TableViewDataSource,
                       public TableViewDelegate {
public:
    static constexpr const char* kLayout = "ccbfiles/gui_main_charts.ccbi";
    // Read with the screen as owner; its nodes are not shown.
    static constexpr const char* kExtraLayout = "ccbfiles/obj_charts_unit01.ccbi";

    static QZ_LayerCharts* create();
    ~QZ_LayerCharts() override;
    bool init() override;
    QZ_DECLARE_LAYOUT_BINDING();

    void onResetWnd() override;
    engine::Size cellSizeForTable(TableView* table) override;
    TableViewCell* tableCellAtIndex(TableView* table, unsigned idx) override;
    unsigned numberOfCellsInTableView(TableView* table) override;
    void tableCellTouched(TableView*, TableViewCell*) override {}

    void onCloseClick(engine::Ref* sender);
    void onLevelClick(engine::Ref* sender);
    void onPowerClick(engine::Ref* sender);
    void onCampClick(engine::Ref* sender);
    void onRewardClick(engine::Ref* sender, unsigned int event = 0);
    void onServerMsgRecv(engine::Node* node, void* data);

    uint32_t getChartType() const { return m_chartType; }
    TableView* getTable() const { return m_table; }
    // The task slot of a chart: 103 the first, 102 the second, 101 the third.
    static int taskSlotOfChart(uint32_t chartType);
    // The chart a task's type names (1 level, 2 power, 3 campaign), when it is unclaimed and
    // reached; else 0.
    static uint32_t reachedChart(const ChartsTask* task);
    // The countdown text of the seconds left (days, hours, minutes, seconds).
    static std::string countdownText(int32_t remaining);

private:
    QZ_LayerCharts();
    void selectChart(uint32_t chartType);
    void showTask();
    void tickCountdown(float dt);
    void onEndConfirmed(engine::Ref* sender);
    void readClaim(void* data);
    void showClaimedReward();

    uint32_t m_chartType = 101;  // the level chart
    unsigned m_cellCount = 0;
    engine::Size m_cellSize;
    TableView* m_table = nullptr;
    QZ_RewardData* m_claimed = nullptr;  // retained until its popup is shown

    engine::Node* m_pSize = nullptr;
    engine::Node* m_pMain = nullptr;
    engine::LabelTTF* m_pTime = nullptr;
    engine::MenuItemImage* m_pTab[3] = {};  // level, power, campaign
    engine::SpriteFrame* m_tabFrames[3][2] = {};  // normal, selected; retained
    engine::LabelTTF* m_pReward[ChartsIds::kTaskSlots] = {};
    engine::Node* m_pItemIcon[ChartsIds::kTaskSlots] = {};
    engine::LabelTTF* m_pDes = nullptr;
    engine::LabelTTF* m_pMyRank = nullptr;
    engine::LabelTTF* m_pProgress = nullptr;
    engine::Node* m_pNodeReward = nullptr;
    engine::ControlButton* m_pGetReward = nullptr;
    engine::Node* m_pLabelReward = nullptr;
    engine::Node* m_pLabelRewarded = nullptr;
    engine::Node* m_pNodeBtn = nullptr;
};
