// The cross-server contest's sign-up and preliminaries screen (PvP screen 36, states 1 to 4).
#pragma once

#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include "Common/TableView.h"
#include "Common/TableViewDataSource.h"
#include "Common/TableViewDelegate.h"
#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/SelectorResolver.h"

class SerBuffer;
namespace engine {
class Array;
class ControlButton;
class LabelTTF;
}

// Layout "gui_main_kingsever1". Shows the session, the stage and its count-down from QZ_OnesData,
// the sign-up button while sign-up is open, the live feed of preliminary matches (pushes 12901)
// and the qualified names (push 12907, or the manager's lists once the preliminaries are over).
// A state reply of a bracket state hands over to the bracket screen; only the newest sign-up
// screen that watched the preliminaries sends the leave when it goes.
class QZ_LayerOnesJonin : public QZ_LayerWindow,
                          public engine::SelectorResolver,
                          public TableViewDataSource,
                          public TableViewDelegate {
public:
    static QZ_LayerOnesJonin* create();
    ~QZ_LayerOnesJonin() override;
    QZ_DECLARE_LAYOUT_BINDING();
    bool init() override;
    void onResetWnd() override;

    void onJoinClick(engine::Ref* sender, unsigned int event);
    void onSkyClick(engine::Ref* sender, unsigned int event);
    void onEarthClick(engine::Ref* sender, unsigned int event);
    void onLastSkyClick(engine::Ref* sender, unsigned int event);
    void onLastEarthClick(engine::Ref* sender, unsigned int event);
    void onDetailClick(engine::Ref* sender, unsigned int event);

    void timeTick(float dt);
    void onServerMsgRecv(engine::Node* node, void* data);

    engine::Size cellSizeForTable(TableView* table) override;
    TableViewCell* tableCellAtIndex(TableView* table, unsigned idx) override;
    unsigned numberOfCellsInTableView(TableView* table) override;
    void tableCellTouched(TableView*, TableViewCell*) override {}
    void scrollViewDidScroll(engine::ScrollView*) override {}
    void scrollViewDidZoom(engine::ScrollView*) override {}

    TableView* getTable() const { return m_table; }
    engine::Array* getRows() const { return m_rows; }
    bool getWatching() const { return m_watching; }

    // Rows of qualified names under their header: "%s       %s" pairs, an odd last name alone,
    // "-----" for a missing first and "------" for a missing second name.
    static void addNameRows(engine::Array* rows, const char* headerKey, const std::vector<std::string>& names);

    // Screens made so far in this process (the instance id of the next).
    static int LayerId;

private:
    QZ_LayerOnesJonin();
    void prepareLive();
    void showFinalLists();
    void reloadKeepingView();
    void readQualified(SerBuffer* buffer);
    void readPlayerList(SerBuffer* buffer);

    int m_id;
    bool m_watching = false;
    int64_t m_lastAsk = INT64_MIN;  // server time of the last state request the count-down sent
    engine::Array* m_rows = nullptr;  // retained
    unsigned m_shownRows = 0;
    engine::Size m_rowSize;
    TableView* m_table = nullptr;
    engine::LabelTTF* m_pOnesTitle = nullptr;
    engine::LabelTTF* m_pTimeTick = nullptr;
    engine::LabelTTF* m_pLabelDes = nullptr;
    engine::LabelTTF* m_pLabelSignLimit = nullptr;
    engine::Node* m_pNodeSign = nullptr;
    engine::Node* m_pNodeNow = nullptr;
    engine::Node* m_pNodeLast = nullptr;
    engine::Node* m_pNodeGoing = nullptr;
    engine::Node* m_pNodeLive = nullptr;
    engine::Node* m_pNodeOver = nullptr;
    engine::ControlButton* m_pButton = nullptr;
};
