// The daily task screen: the unclaimed tasks, the activity points and five activity chests.
#pragma once

#include "Common/TableViewDataSource.h"
#include "Common/TableViewDelegate.h"
#include "Game/Activity/TaskIds.h"
#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/Geometry.h"
#include "engine/SelectorResolver.h"

class CStatusButton;
class TableView;
namespace engine {
class Array;
class LabelTTF;
}  // namespace engine

// Layout "ccbfiles/gui_main_mission.ccbi" with a table of QZ_NodeTaskUnit rows (claimable ones
// moved forward). The chests open one after another as the points reach their thresholds: the
// next one to claim is the state's next-chest id; touching a closed chest shows its rewards.
// The pool button asks 17301, whose reply pushes the experience pool.
class QZ_LayerTask : public QZ_LayerWindow,
                     public engine::SelectorResolver,
                     public TableViewDataSource,
                     public TableViewDelegate {
public:
    static constexpr const char* kLayout = "ccbfiles/gui_main_mission.ccbi";
    static constexpr const char* kRowLayout = "ccbfiles/obj_mission_unit.ccbi";

    static QZ_LayerTask* create();
    ~QZ_LayerTask() override;
    QZ_DECLARE_LAYOUT_BINDING();
    void onResetWnd() override;
    void onServerMsgRecv(engine::Node* node, void* data);

    engine::Size cellSizeForTable(TableView* table) override;
    TableViewCell* tableCellAtIndex(TableView* table, unsigned idx) override;
    unsigned numberOfCellsInTableView(TableView* table) override;
    void tableCellTouched(TableView* table, TableViewCell* cell) override;

    void onCloseClick(engine::Ref* sender);
    // The same from the close button when it is a control button.
    void onCloseControl(engine::Ref* sender, unsigned event);
    void onExpPoolClick(engine::Ref* sender);
    void onBox1Click(engine::Ref* sender);
    void onBox2Click(engine::Ref* sender);
    void onBox3Click(engine::Ref* sender);
    void onBox4Click(engine::Ref* sender);
    void onBox5Click(engine::Ref* sender);

    TableView* getTable() const { return m_table; }
    engine::Array* getRecords() const { return m_records; }
    CStatusButton* getChest(int index) const { return index >= 0 && index < TaskIds::kChests ? m_boxes[index] : nullptr; }
    engine::Node* getClaimedMark(int index) const {
        return index >= 0 && index < TaskIds::kChests ? m_pOpened[index] : nullptr;
    }
    engine::LabelTTF* getThresholdLabel(int index) const {
        return index >= 0 && index < TaskIds::kChests ? m_pValue[index] : nullptr;
    }

private:
    QZ_LayerTask();
    using QZ_LayerWindow::init;
    bool init() override;
    void updateBoxAndNodes();
    void updatePoolMark();
    void onBoxClick(int index);
    void onShowReward(int index);
    void onRewardClick(int index);

    engine::Array* m_records;  // retained
    unsigned m_count = 0;
    TableView* m_table = nullptr;
    engine::Size m_cellSize;
    CStatusButton* m_boxes[TaskIds::kChests] = {};  // retained

    engine::Node* m_pNode = nullptr;
    engine::LabelTTF* m_pProgress = nullptr;
    engine::Node* m_pButton = nullptr;
    engine::Node* m_pOpenBox[TaskIds::kChests] = {};
    engine::Node* m_pCloseBox[TaskIds::kChests] = {};
    engine::LabelTTF* m_pValue[TaskIds::kChests] = {};
    engine::Node* m_pOpened[TaskIds::kChests] = {};
    engine::Node* m_pNodeExpPool = nullptr;
    engine::Node* m_rowSize = nullptr;  // the row layout's "size", read once
};
