// A cross-server contest history: the preliminaries (type 0, paged 64 matches at a time, under
// round headers) or one group's last eight (types 1 sky and 2 earth).
#pragma once

#include <cstdint>

#include "Common/TableView.h"
#include "Common/TableViewDataSource.h"
#include "Common/TableViewDelegate.h"
#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/SelectorResolver.h"

class QZ_LayerOnesFight;
namespace engine {
class Array;
}

// Layouts "gui_kingsever_rp" (type 0, rows QZ_NodeOnesRpUnit replaying with the preliminary flag)
// and "gui_kingsever_rp1" (rows QZ_NodeOnesEight; touching one opens its match). The bracket
// screen reads every page and calls setPos and onResetData.
class QZ_LayerOnesReport : public QZ_LayerWindow,
                           public engine::SelectorResolver,
                           public TableViewDataSource,
                           public TableViewDelegate {
public:
    static QZ_LayerOnesReport* create(uint8_t type);
    ~QZ_LayerOnesReport() override;
    QZ_DECLARE_LAYOUT_BINDING();

    virtual uint8_t gettype() const { return m_type; }
    virtual void settype(uint8_t type) { m_type = type; }
    virtual int getPos() const { return m_pos; }
    virtual void setPos(int pos) { m_pos = pos; }
    void onResetData(engine::Array* list);
    // The bracket screen forgets this screen when it closes.
    void setBracket(QZ_LayerOnesFight* bracket);
    void onCloseClick(engine::Ref* sender);

    engine::Size cellSizeForTable(TableView* table) override;
    TableViewCell* tableCellAtIndex(TableView* table, unsigned idx) override;
    unsigned numberOfCellsInTableView(TableView* table) override;
    void tableCellTouched(TableView* table, TableViewCell* cell) override;
    void scrollViewDidScroll(engine::ScrollView* view) override;
    void scrollViewDidZoom(engine::ScrollView*) override {}

    TableView* getTable() const { return m_table; }
    engine::Array* getList() const { return m_list; }

private:
    QZ_LayerOnesReport() = default;
    using QZ_LayerWindow::init;
    bool init(uint8_t type);
    void ask(int start, const engine::Point& to);

    uint8_t m_type = 0;
    int m_pos = 0;
    bool m_paging = false;
    engine::WeakRef<QZ_LayerOnesFight> m_bracket;
    engine::Array* m_list = nullptr;  // retained
    unsigned m_rows = 0;
    engine::Size m_rowSize;
    TableView* m_table = nullptr;
    engine::Node* m_pNode = nullptr;
};
