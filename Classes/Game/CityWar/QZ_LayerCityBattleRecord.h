// The single fights of one city battle in four tabs (fights 1-15, 16-30, 31-45, the player's own),
// only those whose turn has come; each row plays its replay.
#pragma once

#include <cstdint>

#include "Common/TableView.h"
#include "Common/TableViewDataSource.h"
#include "Common/TableViewDelegate.h"
#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/SelectorResolver.h"

class CB_FightInfomation;
namespace engine {
class Array;
class ControlButton;
class LabelTTF;
}

// Frame "gui_citybattle_main01" (its record section), rows "obj_citybattle_report". The fights
// revealed: all before the start (1000), else the fights fought + 1; an interval of 0 reveals
// all. Replays from index 45 on show only in the own tab. There is no timer: the push 15239 (start
// and interval, stored in place) and the tab presses redraw.
class QZ_LayerCityBattleRecord : public QZ_LayerWindow,
                                 public engine::SelectorResolver,
                                 public TableViewDataSource,
                                 public TableViewDelegate {
public:
    static constexpr const char* kFrameLayout = "ccbfiles/gui_citybattle_main01.ccbi";
    static constexpr const char* kRowLayout = "ccbfiles/obj_citybattle_report.ccbi";
    static constexpr int kTabs = 4;
    static constexpr unsigned kPerTab = 15;

    static QZ_LayerCityBattleRecord* create(CB_FightInfomation* info);
    QZ_LayerCityBattleRecord();
    ~QZ_LayerCityBattleRecord() override;
    QZ_DECLARE_LAYOUT_BINDING();

    void onResetWnd() override;
    void refreshTime();
    void reorderRecord();
    void onServerMsgRecv(engine::Node* node, void* data);

    engine::Size cellSizeForTable(TableView* table) override;
    TableViewCell* tableCellAtIndex(TableView* table, unsigned idx) override;
    unsigned numberOfCellsInTableView(TableView* table) override;
    void tableCellTouched(TableView*, TableViewCell*) override {}
    void scrollViewDidScroll(engine::ScrollView*) override {}
    void scrollViewDidZoom(engine::ScrollView*) override {}

    void onFirstClicked(engine::Ref* sender, unsigned int event);
    void onSecondClicked(engine::Ref* sender, unsigned int event);
    void onThirdClicked(engine::Ref* sender, unsigned int event);
    void onSelfClicked(engine::Ref* sender, unsigned int event);
    void onCloseClicked(engine::Ref* sender);

    uint32_t getCurrentFighter() const { return m_current; }
    void setCurrentFighter(uint32_t v) { m_current = v; }
    int getTab() const { return m_tab; }
    engine::Array* getGroup(int tab) const { return tab >= 0 && tab < kTabs ? m_groups[tab] : nullptr; }
    TableView* getTable() const { return m_table; }

private:
    bool init(CB_FightInfomation* info);
    void openTab(int tab);

    CB_FightInfomation* m_info = nullptr;  // retained
    engine::Array* m_groups[kTabs] = {};   // retained arrays of the info's replays
    int m_tab = 0;
    uint32_t m_current = 0;
    unsigned m_rows = 0;
    engine::Size m_rowSize;
    TableView* m_table = nullptr;

    engine::Node* m_pNodeSize = nullptr;
    engine::ControlButton* m_pControl[kTabs] = {};  // first, second, third, self
    engine::LabelTTF* m_pScrollTitle = nullptr;
    engine::Node* m_pContainer = nullptr;
    engine::Node* m_pNodePrepare = nullptr;
    engine::Node* m_pNodeRecord = nullptr;
    engine::Node* m_pNodeInfo = nullptr;
};
