// The city battle's lists: all cities, the guild ranking by cities held, the own guild's cities
// and the own guild's members with what each is doing.
#pragma once

#include "Common/TableView.h"
#include "Common/TableViewDataSource.h"
#include "Common/TableViewDelegate.h"
#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/SelectorResolver.h"

class QZ_LayerCityBattleMap;
namespace engine {
class Array;
class ControlButton;
}

// Layout "gui_citybattle_cityinformation". Modes: 0 all cities, 1 ranking (15235), 2 own cities,
// 3 members (15242). The city lists are the manager's, read at each redraw; each request registers
// its reply just before sending and drops it when the reply comes.
class QZ_LayerCityBattleRankList : public QZ_LayerWindow,
                                   public engine::SelectorResolver,
                                   public TableViewDataSource,
                                   public TableViewDelegate {
public:
    static constexpr const char* kLayout = "ccbfiles/gui_citybattle_cityinformation.ccbi";
    enum Mode { kAllCities = 0, kRanking = 1, kOwnCities = 2, kMembers = 3 };

    static QZ_LayerCityBattleRankList* create(QZ_LayerCityBattleMap* map);
    QZ_LayerCityBattleRankList();
    ~QZ_LayerCityBattleRankList() override;
    QZ_DECLARE_LAYOUT_BINDING();

    void onResetWnd() override;
    void onServerMsgRecv(engine::Node* node, void* data);

    engine::Size cellSizeForTable(TableView* table) override;
    TableViewCell* tableCellAtIndex(TableView* table, unsigned idx) override;
    unsigned numberOfCellsInTableView(TableView* table) override;
    void tableCellTouched(TableView*, TableViewCell*) override {}
    void scrollViewDidScroll(engine::ScrollView*) override {}
    void scrollViewDidZoom(engine::ScrollView*) override {}

    void onCityListClicked(engine::Ref* sender, unsigned int event);
    void onCityRankClicked(engine::Ref* sender, unsigned int event);
    void onMyCityClicked(engine::Ref* sender, unsigned int event);
    void onGuildClicked(engine::Ref* sender, unsigned int event);
    void onCloseClick(engine::Ref* sender, unsigned int event);

    int getMode() const { return m_mode; }
    unsigned getRowCount() const { return m_rows; }
    TableView* getTable() const { return m_table; }
    engine::Array* getRankList() const { return m_ranks; }
    engine::Array* getMemberList() const { return m_members; }
    engine::ControlButton* getGuildButton() const { return m_pControlGuild; }

private:
    bool init(QZ_LayerCityBattleMap* map);
    void setMode(int mode);
    // The i-th city of the mode's list (all, or the own guild's), or none.
    engine::Ref* cityAt(unsigned i) const;
    unsigned ownCities() const;

    int m_mode = kAllCities;
    engine::WeakRef<QZ_LayerCityBattleMap> m_map;
    engine::Array* m_ranks = nullptr;    // CB_RankInfo, owned
    engine::Array* m_members = nullptr;  // CB_GuildMemberInfo, owned
    TableView* m_table = nullptr;
    unsigned m_rows = 0;
    engine::Size m_cell;

    engine::ControlButton* m_pControlCityList = nullptr;
    engine::ControlButton* m_pControlSelfCity = nullptr;
    engine::ControlButton* m_pCityRankList = nullptr;
    engine::ControlButton* m_pControlGuild = nullptr;
    engine::Node* m_pWorldmap = nullptr;
};
