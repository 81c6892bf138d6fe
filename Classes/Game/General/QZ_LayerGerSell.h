// The general sale screen: the player marks generals and sells them in one request.
#pragma once

#include <cstdint>

#include "Common/TableViewDataSource.h"
#include "Common/TableViewDelegate.h"
#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/Geometry.h"

class TableView;
namespace engine {
class Array;
class LabelTTF;
class Menu;
}  // namespace engine

// Layout "ccbfiles/gui_main_generalsale.ccbi". Lists every owned general outside the line-up,
// assistants and lieutenants, from the last owned to the first; the marks are the generals' own
// sell marks (all cleared on creation). Bulk marks by star take generals of level 1 and rank 0: all
// of them, or when all are marked already, none. 10414 carries the marked generals in the owned
// list's order (the manager's request); 10415 (after the manager) rebuilds the list every time and
// shows the rewards of a sale in the multi-reward popup.
class QZ_LayerGerSell : public QZ_LayerWindow,
                        public engine::SelectorResolver,
                        public TableViewDataSource,
                        public TableViewDelegate {
public:
    static constexpr const char* kLayout = "ccbfiles/gui_main_generalsale.ccbi";
    static constexpr int kRowTag = 1;
    static constexpr int kSellRowType = 6;
    static constexpr float kWaitSeconds = 600.0f;

    static QZ_LayerGerSell* create();
    ~QZ_LayerGerSell() override;
    bool init() override;
    QZ_DECLARE_LAYOUT_BINDING();

    // A sale row's button: the general's mark and the count.
    void addToSell(long long uid);
    void removeFromSell(long long uid);
    // False while a listed general of that star, unmarked, at level 1 and rank 0 remains.
    bool checkItemFlag(uint8_t star) const;
    void reloadArray();
    void cs_ger_sell();
    // 10415 after the generals' manager.
    void onServerMsgRecv(engine::Node* sender, void* data);

    void onBackClicked(engine::Ref* sender);
    void onCommitClicked(engine::Ref* sender);
    void onAutoClicked(engine::Ref* sender);
    void onSelectThreeStarClicked(engine::Ref* sender);
    void onSelectFourStarClicked(engine::Ref* sender);
    void onSelectAllMenuClicked(engine::Ref* sender);
    void onSellConfirmed(engine::Ref* sender);

    void tableCellTouched(TableView*, TableViewCell*) override {}
    engine::Size cellSizeForTable(TableView* table) override;
    TableViewCell* tableCellAtIndex(TableView* table, unsigned idx) override;
    unsigned numberOfCellsInTableView(TableView* table) override;
    void scrollViewDidScroll(engine::ScrollView*) override {}
    void scrollViewDidZoom(engine::ScrollView*) override {}

    engine::Array* getSellList() const { return m_sellList; }
    int getSelectedCount() const { return m_selected; }
    TableView* getTable() const { return m_table; }
    engine::LabelTTF* getCountLabel() const { return m_pText_ger; }
    bool isBulkMenuOpen() const { return m_bulkOpen; }

private:
    QZ_LayerGerSell() = default;
    void initSelectMenu();
    void selectByStar(uint8_t star);
    void showCount();
    void rebuild();

    engine::Array* m_sellList = nullptr;  // retained
    int m_selected = 0;
    engine::Size m_cellSize;
    TableView* m_table = nullptr;  // a child of scrollsize
    bool m_bulkOpen = false;

    engine::LabelTTF* m_pText_ger = nullptr;
    engine::Node* m_pScrollSize = nullptr;
    engine::Node* m_pSelectAllNode = nullptr;
    engine::Menu* m_pSelectThreeStarMenu = nullptr;
    engine::Menu* m_pSelectFourStarMenu = nullptr;
    engine::LabelTTF* m_pThreeStarLabel = nullptr;
    engine::LabelTTF* m_pFourStarLabel = nullptr;
    engine::Menu* m_pAutoSelectMenu = nullptr;
};
