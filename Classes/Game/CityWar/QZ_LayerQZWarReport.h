// The kingdom war's report of the last fight record: up to four battle tabs listing their fights,
// and the result tab with the winning kingdom, the player's fights, wins, fate and point gains.
#pragma once

#include "Common/TableViewDataSource.h"
#include "Common/TableViewDelegate.h"
#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/SelectorResolver.h"

namespace engine {
class LabelTTF;
class MenuItemSprite;
class SpriteFrame;
}

// Layout "ccbfiles/gui_tripartite_report.ccbi", rows QZ_NodeQZWarReport; the war data's report link
// while it lives. Tabs 0 to 3 are battles, 4 the result.
class QZ_LayerQZWarReport : public QZ_LayerWindow,
                            public engine::SelectorResolver,
                            public TableViewDataSource,
                            public TableViewDelegate {
public:
    static constexpr const char* kLayout = "ccbfiles/gui_tripartite_report.ccbi";
    static constexpr int kTabs = 4;
    static constexpr int kResultTab = 4;
    static QZ_LayerQZWarReport* create(int tab);
    ~QZ_LayerQZWarReport() override;
    QZ_DECLARE_LAYOUT_BINDING();
    void onResetWnd() override;
    void onServerMsgRecv(engine::Node* node, void* data);
    void onTabClick1(engine::Ref* sender);
    void onTabClick2(engine::Ref* sender);
    void onTabClick3(engine::Ref* sender);
    void onTabClick4(engine::Ref* sender);
    void onResultClick(engine::Ref* sender);
    void onCloseClick(engine::Ref* sender, unsigned int event);
    int getTab() const { return m_tab; }
    TableView* getTable() const { return m_table; }

    engine::Size cellSizeForTable(TableView* table) override;
    TableViewCell* tableCellAtIndex(TableView* table, unsigned idx) override;
    unsigned numberOfCellsInTableView(TableView* table) override;
    void tableCellTouched(TableView*, TableViewCell*) override {}

private:
    QZ_LayerQZWarReport() = default;
    bool init(int tab);
    void selectTab(int tab);
    void showResult();

    int m_tab = 0;
    TableView* m_table = nullptr;
    engine::SpriteFrame* m_tabNormal[kTabs] = {};    // retained
    engine::SpriteFrame* m_tabSelected[kTabs] = {};  // retained
    engine::MenuItemSprite* m_pTab[kTabs] = {};
    engine::LabelTTF* m_pTabText[kTabs] = {};
    engine::Node* m_pNodeResult = nullptr;
    engine::LabelTTF* m_pWinnerKingdom = nullptr;
    engine::LabelTTF* m_pBattleCount = nullptr;
    engine::LabelTTF* m_pWinCount = nullptr;
    engine::LabelTTF* m_pTeamInfo = nullptr;
    engine::LabelTTF* m_pDeadInfo = nullptr;
    engine::LabelTTF* m_pScore = nullptr;
    engine::LabelTTF* m_pTeamScore = nullptr;
    engine::Node* m_pNodeReport = nullptr;
    engine::Node* m_pNodeWin = nullptr;
    engine::Node* m_pNodeLose = nullptr;
    engine::LabelTTF* m_pKingdom = nullptr;
    engine::LabelTTF* m_pKingdomOther = nullptr;
    engine::Node* m_pScroll = nullptr;
    engine::LabelTTF* m_pChapterText = nullptr;
    engine::Node* m_pNodeSize = nullptr;
};
