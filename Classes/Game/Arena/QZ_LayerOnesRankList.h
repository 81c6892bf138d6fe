// The cross-server contest's player list: the sky or earth names of the current or last session.
#pragma once

#include <cstdint>

#include "Common/TableView.h"
#include "Common/TableViewDataSource.h"
#include "Common/TableViewDelegate.h"
#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/SelectorResolver.h"

namespace engine {
class Array;
class LabelTTF;
}

// Layout "gui_kingsever_in": a header row, then two names (engine::String) a row. Kinds 0 and 2
// are sky lists ("10000458", "10000248"), 1 and 3 earth lists ("10000459", "10000249").
class QZ_LayerOnesRankList : public QZ_LayerWindow,
                             public engine::SelectorResolver,
                             public TableViewDataSource,
                             public TableViewDelegate {
public:
    static QZ_LayerOnesRankList* create(engine::Array* names, int kind);
    ~QZ_LayerOnesRankList() override;
    QZ_DECLARE_LAYOUT_BINDING();
    void onCloseClick(engine::Ref* sender);

    engine::Size cellSizeForTable(TableView* table) override;
    TableViewCell* tableCellAtIndex(TableView* table, unsigned idx) override;
    unsigned numberOfCellsInTableView(TableView* table) override;
    void tableCellTouched(TableView*, TableViewCell*) override {}
    void scrollViewDidScroll(engine::ScrollView*) override {}
    void scrollViewDidZoom(engine::ScrollView*) override {}

    TableView* getTable() const { return m_table; }

private:
    QZ_LayerOnesRankList() = default;
    using QZ_LayerWindow::init;
    bool init(engine::Array* names, int kind);
    bool isEarth() const { return m_kind == 1 || m_kind == 3; }

    engine::Array* m_names = nullptr;  // retained
    int m_kind = 0;
    unsigned m_rows = 0;
    engine::Size m_rowSize;
    TableView* m_table = nullptr;
    engine::LabelTTF* m_pListName = nullptr;
    engine::Node* m_pNode = nullptr;
};
