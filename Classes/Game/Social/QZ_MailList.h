// The report list of tab 4 (arena reports) or 5 (robbery reports), inside the arena's or the
// robbery's screen.
#pragma once

#include <cstdint>
#include <vector>

#include "Common/TableView.h"
#include "Common/TableViewDataSource.h"
#include "Common/TableViewDelegate.h"
#include "Game/Social/QZ_MailCellCache.h"
#include "Game/Social/QZ_MailReportSubItem.h"
#include "Game/UI/QZ_LayerWindowEx.h"
#include "Game/UI/QZ_LayoutBinding.h"

class QZ_MailSelectMore;

// Layout "gui_main_pvprc_1" with the list's place "layout", grown on tall screens. Report cells are
// reused by id as the mail window's cells are; the last cell asks for older reports. 11502 marks it
// dirty; 11511 without reports shows "30000751".
class QZ_MailList : public QZ_LayerWindowEx, public TableViewDataSource, public TableViewDelegate {
public:
    static QZ_MailList* create();
    ~QZ_MailList() override;
    QZ_DECLARE_LAYOUT_BINDING();

    void onInitDidFinish() override;
    void onResetWnd() override;
    void onMessage(uint32_t msgId, engine::Ref* object) override;
    void onServerMsgRecv(engine::Node* node, void* data);

    virtual uint8_t getCurrentTable() const { return m_table; }
    virtual void setCurrentTable(uint8_t tab) {
        m_table = tab;
        dirty();
    }

    engine::Size cellSizeForTable(TableView* table) override;
    TableViewCell* tableCellAtIndex(TableView* table, unsigned idx) override;
    unsigned numberOfCellsInTableView(TableView* table) override;
    void tableCellTouched(TableView* table, TableViewCell* cell) override;
    void scrollViewDidScroll(engine::ScrollView* view) override;
    void scrollViewDidZoom(engine::ScrollView* view) override;

    TableView* getTable() const { return m_tableView; }
    const std::vector<QZ_MailReportSubItem*>& getCellCache() const { return m_cache.cells(); }

protected:
    QZ_MailList();

private:
    uint8_t m_table = 5;
    QZ_MailCellCache<QZ_MailReportSubItem> m_cache;
    QZ_MailSelectMore* m_more = nullptr;         // retained
    engine::Size m_cellSize;
    TableView* m_tableView = nullptr;
    engine::Node* m_pLayout = nullptr;
};
