// The returning-player page of the all-events hub: the header, then one row per daily reward.
#pragma once

#include <cstdint>

#include "Common/TableViewDataSource.h"
#include "Common/TableViewDelegate.h"
#include "Game/Activity/EventHub.h"
#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/SelectorResolver.h"

class TableView;
namespace engine {
class LabelTTF;
}

// Layout "ccbfiles/obj_event_1.ccbi" (m_pEventName, m_pNodeScroller, m_pNode); the row size is
// "size" of "ccbfiles/obj_event_unit_2.ccbi". The list takes no touches of its own: the hub drags
// it. Hears 14002 (every cell redraws), 14005 (the collect's outcome, then 14001) and 14006 (the
// header redraws), after the returning-player data has read them.
class QZ_LayerOldUserReturn : public QZ_LayerWindow,
                              public engine::SelectorResolver,
                              public TableViewDataSource,
                              public TableViewDelegate,
                              public EventHub::InnerScroll {
public:
    // The reward id of the last collect press, shared by every page.
    inline static uint8_t m_lastGetItem = 0;

    static QZ_LayerOldUserReturn* create();
    ~QZ_LayerOldUserReturn() override;
    QZ_DECLARE_LAYOUT_BINDING();

    void onCloseClicked(engine::Ref* sender);
    void onServerMsgRecv(engine::Node* node, void* data);
    // Every cell again (a changed number of rewards reloads the list).
    void refreshTableView();
    TableView* getTableView() const { return m_table; }
    // The list the hub drags while this page is current.
    engine::ScrollView* getHubScroll() override;

    engine::Size cellSizeForTable(TableView*) override { return m_cellSize; }
    TableViewCell* tableCellAtIndex(TableView* table, unsigned idx) override;
    unsigned numberOfCellsInTableView(TableView* table) override;
    void tableCellTouched(TableView*, TableViewCell*) override {}
    void scrollViewDidScroll(engine::ScrollView*) override {}
    void scrollViewDidZoom(engine::ScrollView*) override {}

private:
    QZ_LayerOldUserReturn() = default;
    using QZ_LayerWindow::init;
    bool init() override;
    void onGetReward(uint8_t result);

    engine::Node* size = nullptr;  // bound from the row layout only
    engine::LabelTTF* m_pEventName = nullptr;
    engine::Node* m_pNodeScroller = nullptr;
    engine::Node* m_pNode = nullptr;
    TableView* m_table = nullptr;
    engine::Size m_cellSize;
};
