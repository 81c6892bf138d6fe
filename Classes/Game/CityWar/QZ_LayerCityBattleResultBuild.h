// Guard hiring for a held city: three grades of guards for guild rice, or a guild member hired as
// a guard (freedom hire) from the member table.
#pragma once

#include <cstdint>

#include "Common/TableView.h"
#include "Common/TableViewDataSource.h"
#include "Common/TableViewDelegate.h"
#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/Geometry.h"
#include "engine/SelectorResolver.h"

class CB_CityDetail;
namespace engine {
class Array;
class ControlButton;
class LabelTTF;
}

// Layout "gui_citybattle_main02" (its hire section), rows "obj_citybattle_hire". Prices: 0 low,
// 1 medium, 2 high guard, 3 freedom hire (guild rice); with 3 entries or fewer the price labels
// keep the layout's texts. A guard added (15222 result 0) asks the prices again (15230), which
// asks the fighters (15220) so the compare screen beneath refreshes.
class QZ_LayerCityBattleResultBuild : public QZ_LayerWindow,
                                      public engine::SelectorResolver,
                                      public TableViewDataSource,
                                      public TableViewDelegate {
public:
    static constexpr const char* kLayout = "ccbfiles/gui_citybattle_main02.ccbi";
    static constexpr const char* kRowLayout = "ccbfiles/obj_citybattle_hire.ccbi";
    static constexpr int kPriority = -62, kButtonPriority = -63;

    static QZ_LayerCityBattleResultBuild* create(CB_CityDetail* detail, engine::Array* prices, int option);
    QZ_LayerCityBattleResultBuild();
    ~QZ_LayerCityBattleResultBuild() override;
    QZ_DECLARE_LAYOUT_BINDING();

    void onEnter() override;
    void onResetWnd() override;
    void onServerMsgRecv(engine::Node* node, void* data);
    void onFreeHire(uint32_t roleID);

    engine::Size cellSizeForTable(TableView* table) override;
    TableViewCell* tableCellAtIndex(TableView* table, unsigned idx) override;
    unsigned numberOfCellsInTableView(TableView* table) override;
    void tableCellTouched(TableView*, TableViewCell*) override {}
    void scrollViewDidScroll(engine::ScrollView*) override {}
    void scrollViewDidZoom(engine::ScrollView*) override {}

    void onLowGuardClicked(engine::Ref* sender);
    void onMediumGuardClicked(engine::Ref* sender);
    void onHighGuardClicked(engine::Ref* sender);
    void onCloseClicked(engine::Ref* sender);
    void onCommonHireClick(engine::Ref* sender, unsigned int event);
    void onFreedomHireClick(engine::Ref* sender, unsigned int event);

    engine::Array* getPrices() const { return m_prices; }
    engine::LabelTTF* getCostLabel(int i) const { return i >= 0 && i < 4 ? m_pCost[i] : nullptr; }
    engine::LabelTTF* getGuardNumLabel() const { return m_pGuardNum; }
    TableView* getTable() const { return m_table; }

private:
    bool init(CB_CityDetail* detail, engine::Array* prices, int option);
    void addGuard(uint32_t kind, uint32_t roleID);
    uint32_t cityID() const;

    CB_CityDetail* m_detail = nullptr;  // retained
    engine::Array* m_prices = nullptr;  // retained engine::Integer
    int m_option = 0;
    TableView* m_table = nullptr;
    engine::Size m_cell;

    engine::LabelTTF* m_pGuardNum = nullptr;
    engine::LabelTTF* m_pCost[4] = {};  // low, medium, high, freedom
    engine::Node* m_pNodeBuild = nullptr;
    engine::Node* m_pNodeHire = nullptr;
    engine::LabelTTF* m_pGuildRice = nullptr;
    engine::Node* m_pMenuSelected = nullptr;
    engine::Node* m_pMenuHireClose = nullptr;
    engine::Node* m_pNodeCommonHire = nullptr;
    engine::Node* m_pNodeFreedomHire = nullptr;
    engine::ControlButton* m_pButtonFreedomHire = nullptr;
    engine::ControlButton* m_pButtonCommonHire = nullptr;
    engine::Node* m_pScroll = nullptr;
    engine::Node* m_pNodeSize = nullptr;
};
