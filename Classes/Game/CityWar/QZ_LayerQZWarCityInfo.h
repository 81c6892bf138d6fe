// The city info popup of the war map: one city, the count-down of the state, the line-up queues
// of the city and of its neighbours, the kingdom's call to attack it and the teleport into it.
#pragma once

#include <cstdint>
#include <vector>

#include "Common/TableViewDataSource.h"
#include "Common/TableViewDelegate.h"
#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/SelectorResolver.h"

struct p_member_info;
namespace engine {
class LabelTTF;
class MenuItem;
}

// Layout "ccbfiles/gui_tripartite_team.ccbi"; rows QZ_NodeQZWarCityBattleQueue, rebuilt at every
// redraw. The war data's city info link while it lives.
class QZ_LayerQZWarCityInfo : public QZ_LayerWindow,
                              public engine::SelectorResolver,
                              public TableViewDataSource,
                              public TableViewDelegate {
public:
    static constexpr const char* kLayout = "ccbfiles/gui_tripartite_team.ccbi";
    static QZ_LayerQZWarCityInfo* create(uint32_t cityId);
    ~QZ_LayerQZWarCityInfo() override;
    QZ_DECLARE_LAYOUT_BINDING();
    void onResetWnd() override;
    void updateTime(float dt);
    void onServerMsgRecv(engine::Node* node, void* data);

    // The rows: the city's defence unless it is a born point, available bosses next (second, or
    // first while the list is empty), then the neighbouring cities.
    void calcListData();
    const std::vector<uint32_t>& getRows() const { return m_rows; }
    void showMemberInfo(const p_member_info& member);

    void onCloseClick(engine::Ref* sender, unsigned int event);
    void onGerInfoClick(engine::Ref* sender, unsigned int event);
    void onAttackCallClick(engine::Ref* sender);
    void onTeleportClick(engine::Ref* sender);
    void confirmTeleport(engine::Ref* sender);
    uint32_t getCityId() const { return m_cityId; }
    TableView* getTable() const { return m_table; }

    engine::Size cellSizeForTable(TableView* table) override;
    TableViewCell* tableCellAtIndex(TableView* table, unsigned idx) override;
    unsigned numberOfCellsInTableView(TableView* table) override;
    void tableCellTouched(TableView* table, TableViewCell* cell) override;
    void scrollViewDidScroll(engine::ScrollView* view) override;

private:
    QZ_LayerQZWarCityInfo() = default;
    bool init(uint32_t cityId);
    void close(float dt = 0);

    uint32_t m_cityId = 0;
    std::vector<uint32_t> m_rows;
    TableView* m_table = nullptr;
    engine::LabelTTF* m_pTitle = nullptr;
    engine::LabelTTF* m_pTimeTip = nullptr;
    engine::LabelTTF* m_pEndTime = nullptr;
    engine::Node* m_pScroll = nullptr;
    engine::MenuItem* m_pMenuItemAttackCall = nullptr;
    engine::LabelTTF* m_pTextAttackCall = nullptr;
    engine::MenuItem* m_pMenuItemTeleport = nullptr;
    engine::LabelTTF* m_pTextTeleport = nullptr;
    engine::Node* m_pNodeGerInfo = nullptr;
    engine::Node* m_pPlayerIcon = nullptr;
    engine::LabelTTF* m_pPlayerName = nullptr;
    engine::LabelTTF* m_pFightNum = nullptr;
    engine::Node* m_pNodeSize = nullptr;
};
