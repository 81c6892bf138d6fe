// The garrison reports: robbery fights in three tabs (attacks, defences, own) and the guild's
// resource records in a fourth; a chosen fight is replayed.
#pragma once

#include "Common/TableViewDataSource.h"
#include "Common/TableViewDelegate.h"
#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/Geometry.h"
#include "engine/SelectorResolver.h"

class SerBuffer;
class TableView;
struct pillageReplayLog;
struct p_result_pillage;
namespace engine {
class LabelTTF;
class MenuItemImage;
class SpriteFrame;
}

// Layout "ccbfiles/gui_station_report.ccbi". The rows read the store's list itself (a list
// replaced by a reply is never read through an old copy). Delegates 10 and 4 redraw; 11 plays the
// replay (not on the resources tab).
class QZ_LayerPillageReplay : public QZ_LayerWindow,
                              public engine::SelectorResolver,
                              public TableViewDataSource,
                              public TableViewDelegate {
public:
    static constexpr const char* kLayout = "ccbfiles/gui_station_report.ccbi";
    enum Tab { kTabAttack = 0, kTabDefence = 1, kTabOwn = 2, kTabResources = 3, kTabs = 4 };

    static QZ_LayerPillageReplay* create();
    QZ_LayerPillageReplay();
    ~QZ_LayerPillageReplay() override;
    QZ_DECLARE_LAYOUT_BINDING();

    bool init() override;
    void onResetWnd() override;
    void refresh(int type, SerBuffer* buffer);

    engine::Size cellSizeForTable(TableView* table) override;
    TableViewCell* tableCellAtIndex(TableView* table, unsigned idx) override;
    unsigned numberOfCellsInTableView(TableView* table) override;
    void tableCellTouched(TableView*, TableViewCell*) override {}

    void onCloseClick(engine::Ref* sender);
    void onAttackClick(engine::Ref* sender);
    void onDefenceClick(engine::Ref* sender);
    void onOwnClick(engine::Ref* sender);
    void onResourcesClick(engine::Ref* sender);

    int getTab() const { return m_tab; }
    TableView* getTable() const { return m_table; }
    // The result record of a replay as the own guild sees it (amount -1); a new record.
    static p_result_pillage* replayResult(const pillageReplayLog& log, uint32_t ownGuild);

private:
    void selectTab(int tab);

    int m_tab = kTabAttack;
    engine::Size m_rowSize;
    TableView* m_table = nullptr;
    engine::Node* m_pScroll = nullptr;
    engine::Node* m_pScrollBack = nullptr;
    engine::LabelTTF* m_pResources = nullptr;
    engine::MenuItemImage* m_pBtn[kTabs] = {};
    engine::SpriteFrame* m_normal[kTabs] = {};
    engine::SpriteFrame* m_selected[kTabs] = {};
};
