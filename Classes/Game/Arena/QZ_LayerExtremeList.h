// The frame the extreme challenge's list screens share: a layout with a list area, a top-down table
// whose row count is the list's size when the screen was made, rows placed at half the row size.
#pragma once

#include <string>

#include "Common/TableView.h"
#include "Common/TableViewDataSource.h"
#include "Common/TableViewDelegate.h"
#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/SelectorResolver.h"

// Touching a row does nothing; the close selector of each screen pops it.
class QZ_LayerExtremeList : public QZ_LayerWindow,
                            public engine::SelectorResolver,
                            public TableViewDataSource,
                            public TableViewDelegate {
public:
    ~QZ_LayerExtremeList() override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;

    engine::Size cellSizeForTable(TableView* table) override;
    TableViewCell* tableCellAtIndex(TableView* table, unsigned idx) override;
    unsigned numberOfCellsInTableView(TableView* table) override;
    void tableCellTouched(TableView*, TableViewCell*) override {}
    void scrollViewDidScroll(engine::ScrollView*) override {}
    void scrollViewDidZoom(engine::ScrollView*) override {}

    TableView* getTable() const { return m_table; }
    const engine::Size& getRowSize() const { return m_rowSize; }

protected:
    explicit QZ_LayerExtremeList(const char* scrollName) : m_scrollName(scrollName) {}
    // After the screen's layout was read: fixes the row count and size, makes the table.
    bool initList(unsigned rows, const engine::Size& rowSize);
    // A row for index idx (filled only while idx is inside the list), or none.
    virtual engine::Node* makeRow(unsigned idx) = 0;

private:
    std::string m_scrollName;
    unsigned m_rows = 0;
    engine::Size m_rowSize;
    TableView* m_table = nullptr;  // a child of the list area
    engine::Node* m_pScroll = nullptr;
};
