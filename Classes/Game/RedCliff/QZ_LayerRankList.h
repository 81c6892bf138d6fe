// The red cliff score list: the server's ranking in its order, the own rank and own reward.
#pragma once

#include "Common/TableViewDataSource.h"
#include "Common/TableViewDelegate.h"
#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/Geometry.h"
#include "engine/SelectorResolver.h"

class TableView;
namespace engine {
class LabelTTF;
class Node;
}  // namespace engine

// The row count is taken at opening; a row past the list's current end (a later score list reply
// replaced it) is an empty cell. The battle end push closes the list after the dispatch.
class QZ_LayerRankList : public QZ_LayerWindow,
                         public engine::SelectorResolver,
                         public TableViewDataSource,
                         public TableViewDelegate {
public:
    static constexpr const char* kLayout = "ccbfiles/gui_battleship_scorelist.ccbi";

    static QZ_LayerRankList* create();
    ~QZ_LayerRankList() override;
    bool init() override;
    QZ_DECLARE_LAYOUT_BINDING();

    void onResetWnd() override;
    void onCloseClick(engine::Ref*);
    void onServerMsgRecv(engine::Node*, void* data);

    engine::Size cellSizeForTable(TableView*) override { return m_rowSize; }
    TableViewCell* tableCellAtIndex(TableView* table, unsigned idx) override;
    unsigned numberOfCellsInTableView(TableView*) override { return m_rows; }
    void tableCellTouched(TableView*, TableViewCell*) override {}

    TableView* getTable() const { return m_table; }

private:
    QZ_LayerRankList() = default;

    engine::Node* m_pScoller = nullptr;
    engine::LabelTTF* m_pLabelReward = nullptr;
    engine::LabelTTF* m_pLabelTime = nullptr;
    engine::LabelTTF* m_pLabelMyRank = nullptr;
    TableView* m_table = nullptr;
    unsigned m_rows = 0;
    engine::Size m_rowSize;
};
