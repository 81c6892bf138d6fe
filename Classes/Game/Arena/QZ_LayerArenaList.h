// The frame the arena's list screens share: a layout with a list placeholder, a row layout read
// once for its size probe, a top-down swallowing table view and the close button.
#pragma once

#include <cstdint>
#include <string>

#include "Common/TableView.h"
#include "Common/TableViewDataSource.h"
#include "Common/TableViewDelegate.h"
#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/SelectorResolver.h"

// Opening shows the main scene's role-info header, reads the layouts, fits "m_pScroll" to the
// screen, makes the table, refreshes and sends the list's request; its reply marks the screen
// dirty. "onCloseClick" hides the header and pops the screen. Rows are tagged with their index and
// placed at half the probe's size; touching one does nothing.
class QZ_LayerArenaList : public QZ_LayerWindow,
                          public engine::SelectorResolver,
                          public TableViewDataSource,
                          public TableViewDelegate {
public:
    ~QZ_LayerArenaList() override;
    QZ_DECLARE_LAYOUT_BINDING();
    void onResetWnd() override;
    void onServerMsgRecv(engine::Node* node, void* data);
    void onCloseClick(engine::Ref* sender);

    engine::Size cellSizeForTable(TableView* table) override;
    TableViewCell* tableCellAtIndex(TableView* table, unsigned idx) override;
    unsigned numberOfCellsInTableView(TableView* table) override;
    void tableCellTouched(TableView*, TableViewCell*) override {}
    void scrollViewDidScroll(engine::ScrollView*) override {}
    void scrollViewDidZoom(engine::ScrollView*) override {}

    TableView* getTable() const { return m_table; }
    const engine::Size& getRowSize() const { return m_rowSize; }

protected:
    QZ_LayerArenaList(const char* layout, const char* rowLayout, const char* probe, uint16_t reply);
    bool initList();
    virtual unsigned rowCount() const = 0;
    virtual engine::Node* makeRow(unsigned idx) = 0;
    virtual void sendRequest() = 0;

private:
    const char* m_layout;
    const char* m_rowLayout;
    std::string m_probeName;
    uint16_t m_reply;
    engine::Size m_rowSize;
    TableView* m_table = nullptr;  // a child of "m_pScroll"
    engine::Node* m_pScroll = nullptr;
    engine::Node* m_pProbe = nullptr;
};
