// The unrivaled guild ranks, shown by the map screen in place of its map.
#pragma once

#include "Common/TableView.h"
#include "Common/TableViewDataSource.h"
#include "Common/TableViewDelegate.h"
#include "engine/Geometry.h"
#include "engine/Layer.h"

// A plain layer over a red backing; one QZ_NodeUnrivaledRankUnit per rank row of the manager. A
// 15715 reply reloads the table (the manager has replaced the rows). Touching a row does nothing.
class QZ_LayerUnrivaledRank : public engine::Layer, public TableViewDataSource, public TableViewDelegate {
public:
    // Of that size, anchored as the reference node, positioned by its anchor point.
    static QZ_LayerUnrivaledRank* create(const engine::Size& size, engine::Node* reference);
    ~QZ_LayerUnrivaledRank() override;

    engine::Size cellSizeForTable(TableView* table) override;
    TableViewCell* tableCellAtIndex(TableView* table, unsigned idx) override;
    unsigned numberOfCellsInTableView(TableView* table) override;
    void tableCellTouched(TableView*, TableViewCell*) override {}
    void scrollViewDidScroll(engine::ScrollView*) override {}
    void scrollViewDidZoom(engine::ScrollView*) override {}

    TableView* getTable() const { return m_table; }

private:
    QZ_LayerUnrivaledRank() = default;
    bool build(const engine::Size& size, engine::Node* reference);
    void onServerMsgRecv(engine::Node* node, void* data);

    engine::Size m_rowSize;
    TableView* m_table = nullptr;  // a child
};
