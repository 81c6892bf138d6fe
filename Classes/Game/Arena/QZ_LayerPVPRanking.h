// The ladder screen: the entries of the ladder data as a list of rows, the first one the player
// may challenge at the top.
#pragma once

#include "Common/TableView.h"
#include "Common/TableViewDataSource.h"
#include "Common/TableViewDelegate.h"
#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/SelectorResolver.h"

namespace engine {
class LabelTTF;
}

// Layout "gui_main_pvp_1" with the list's place "SubItemPositionSign" (grown on tall screens) and
// the label "description"; the row size is "cellSize" of "obj_role_unit". The ranking table makes
// it for each ladder list; it redraws on the fight reply (10805), after the fight scene has gone.
class QZ_LayerPVPRanking : public QZ_LayerWindow,
                           public engine::SelectorResolver,
                           public TableViewDataSource,
                           public TableViewDelegate {
public:
    // The tutorial row without the player's own entry in the list.
    static constexpr int kTutorialRowWithoutOwn = 11;

    static QZ_LayerPVPRanking* create();
    ~QZ_LayerPVPRanking() override;
    bool init() override;
    QZ_DECLARE_LAYOUT_BINDING();

    void onResetWnd() override;
    void onServerMsgRecv(engine::Node* node, void* data);

    engine::Size cellSizeForTable(TableView* table) override;
    TableViewCell* tableCellAtIndex(TableView* table, unsigned idx) override;
    unsigned numberOfCellsInTableView(TableView* table) override;
    void tableCellTouched(TableView* table, TableViewCell* cell) override;
    void scrollViewDidScroll(engine::ScrollView* view) override;
    void scrollViewDidZoom(engine::ScrollView* view) override;

    // The row that carries the tutorial mark: own index - 2, or 11 without an own entry.
    int getTutorialRow() const { return m_ownIndex >= 0 ? m_ownIndex - 2 : kTutorialRowWithoutOwn; }
    int getOwnIndex() const { return m_ownIndex; }
    TableView* getTable() const { return m_table; }
    const engine::Size& getRowSize() const { return m_rowSize; }

protected:
    QZ_LayerPVPRanking();

private:
    void findOwnEntry();
    // The first challengeable row to the top, one row less when the player is first.
    void scrollToFirstFightable();

    engine::Size m_rowSize;
    int m_ownIndex = -1;
    bool m_ownFirst = false;
    TableView* m_table = nullptr;
    engine::LabelTTF* m_pDescription = nullptr;
    engine::Node* m_pSubItemPositionSign = nullptr;
    engine::Node* m_pCellSize = nullptr;
};
