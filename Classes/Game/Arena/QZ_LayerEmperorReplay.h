// The fights of one emperor contest bracket position, each with its replay button.
#pragma once

#include "Common/TableView.h"
#include "Common/TableViewDataSource.h"
#include "Common/TableViewDelegate.h"
#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/SelectorResolver.h"

namespace engine {
class Array;
}

// Layout "gui_kingup_rp", rows QZ_NodeEmperorRpUnit over the array it was made with.
class QZ_LayerEmperorReplay : public QZ_LayerWindow,
                              public engine::SelectorResolver,
                              public TableViewDataSource,
                              public TableViewDelegate {
public:
    // Accepts null, which gives an empty table. The array is retained and then emptied when the
    // screen is destroyed.
    static QZ_LayerEmperorReplay* create(engine::Array* list);
    ~QZ_LayerEmperorReplay() override;
    QZ_DECLARE_LAYOUT_BINDING();
    void onCloseClick(engine::Ref* sender);

    engine::Size cellSizeForTable(TableView* table) override;
    TableViewCell* tableCellAtIndex(TableView* table, unsigned idx) override;
    // Answers with m_rows and not the list's present size, so entries added later don't appear.
    unsigned numberOfCellsInTableView(TableView* table) override;
    void tableCellTouched(TableView*, TableViewCell*) override {}
    void scrollViewDidScroll(engine::ScrollView*) override {}
    void scrollViewDidZoom(engine::ScrollView*) override {}

private:
    QZ_LayerEmperorReplay() = default;
    using QZ_LayerWindow::init;
    bool init(engine::Array* list);

    engine::Array* m_list = nullptr;  // retained
    // Taken from the list once, in init.
    unsigned m_rows = 0;
    // One size for every cell, whatever its row holds.
    engine::Size m_rowSize;
    // A child of m_pNodeSize; stays null when the layout has no such node.
    TableView* m_table = nullptr;
    // Set while the layout is read and released in the destructor; its content size is the table's
    // view size.
    engine::Node* m_pNodeSize = nullptr;
};
