// The armament factory's list: three tabs of productions, four tiles to a row.
#pragma once

#include <cstdint>
#include <string>

#include "Common/TableViewDataSource.h"
#include "Common/TableViewDelegate.h"
#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"

class QZ_ArmamentConfig;
class TableView;
namespace engine {
class MenuItemImage;
class SpriteFrame;
}  // namespace engine

// Layout "ccbfiles/gui_main_produce.ccbi". Tabs 1 generals, 2 items, 3 props. A row holds tiles
// 200 to 203 for the list entries from its end (row r, tile k: entry length - (4r + k) - 1); a row
// touch goes to the tile under its x. With openRunning the first refresh while a production runs
// collects it when its time is over, else opens its popup (tag 505). While a popup is open the
// tiles open no other. A refresh of the same tab and length keeps the list's offset.
class QZ_LayerFactorySystem : public QZ_LayerWindow,
                              public engine::SelectorResolver,
                              public TableViewDataSource,
                              public TableViewDelegate {
public:
    static constexpr const char* kLayout = "ccbfiles/gui_main_produce.ccbi";
    static constexpr int kTilesPerRow = 4;
    static constexpr int kFirstTileTag = 200;
    static constexpr int kTipTag = 505;
    static constexpr float kWaitSeconds = 20.0f;

    static QZ_LayerFactorySystem* create(int tab, bool openRunning);
    ~QZ_LayerFactorySystem() override;
    QZ_DECLARE_LAYOUT_BINDING();

    void onResetWnd() override;
    void setScrollTouchEnabled(bool on);
    bool getCanTableCellTouched() const { return m_canTableCellTouched; }
    void setCanTableCellTouched(bool on) { m_canTableCellTouched = on; }
    // The running production (the last one begun over the item, general and prop lists), or none.
    static QZ_ArmamentConfig* runningProduction();
    // "30000647" under a day, else "30000648"; a negative time shows 0.
    static std::string durationText(int64_t seconds);
    // Shows the wait mask and asks for the production's reward.
    static void collect(QZ_ArmamentConfig* production);
    // Opens the popup for the production on this list.
    void openTip(QZ_ArmamentConfig* production);

    engine::Size cellSizeForTable(TableView* table) override;
    TableViewCell* tableCellAtIndex(TableView* table, unsigned idx) override;
    unsigned numberOfCellsInTableView(TableView* table) override;
    void tableCellTouched(TableView* table, TableViewCell* cell) override;

    void onCloseClicked(engine::Ref* sender);
    void onGerClicked(engine::Ref* sender);
    void onEquipClicked(engine::Ref* sender);
    void onDaojuClicked(engine::Ref* sender);
    void onServerMsgRecv(engine::Node* sender, void* data);

    int getTab() const { return m_tab; }
    bool getOpenRunning() const { return m_openRunning; }
    int getLength() const { return m_length; }
    TableView* getTable() const { return m_table; }
    engine::Node* getContainer() const { return m_pContainer; }
    // The production a tile shows.
    QZ_ArmamentConfig* entryAt(int index) const;

private:
    QZ_LayerFactorySystem() = default;
    bool initList(int tab, bool openRunning);
    void showTab(int tab);
    engine::Array* currentList() const;

    int m_tab = 1;
    bool m_openRunning = false;
    int m_length = 0;
    int m_lastTab = -1;
    int m_lastLength = -1;
    bool m_canTableCellTouched = true;
    engine::Size m_cellSize;
    TableView* m_table = nullptr;  // a child of m_pContainer
    engine::MenuItemImage* m_tabs[3] = {};
    engine::SpriteFrame* m_normal[3] = {};    // retained
    engine::SpriteFrame* m_selected[3] = {};  // retained
    engine::Node* m_pContainer = nullptr;
};
