/*
 * Shows a given list of fight records in a table and requests nothing itself. init stores the
 * records, measures a row and only then builds the table, because the table calls back into this
 * class for the row count, the row size and the rows, and those answers come from m_records and
 * m_cellSize.
 */
#include "Game/Guild/QZ_LayerUnionWarReport.h"

#include "Common/TableView.h"
#include "Game/Guild/GuildScreenKit.h"
#include "Game/Guild/QZ_NodeUnionReportUnite.h"
#include "Game/Guild/QZ_UnionFighteRecord.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "engine/Array.h"

QZ_LayerUnionWarReport* QZ_LayerUnionWarReport::create(engine::Array* records) {
    auto* screen = new QZ_LayerUnionWarReport();
    return engine::autoreleasedIfInit(screen, screen->init(records));
}

QZ_LayerUnionWarReport::~QZ_LayerUnionWarReport() {
    engine::safeRelease(m_records);
    engine::safeRelease(m_pListSize);
}

bool QZ_LayerUnionWarReport::init(engine::Array* records) {
    if (!QZ_LayerWindow::init()) return false;
    // A null list becomes an empty one, so the table callbacks can use m_records without a test.
    // Either way it is retained once, matching the single release in the destructor.
    m_records = records ? records : engine::Array::create();
    m_records->retain();
    QZ_LayoutFile::readInto(this, kLayout, this);
    // This row gets no record and is never added to the screen; it serves only to measure the cell
    // size.
    if (QZ_NodeUnionReportUnite* probe = QZ_NodeUnionReportUnite::create()) m_cellSize = probe->getNodeSize();
    // Needs m_pListSize, which the layout read above binds.
    m_table = GuildScreenKit::addTable(m_pListSize, this, this);
    if (m_table) m_table->reloadData();
    return true;
}

bool QZ_LayerUnionWarReport::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                       engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_pListSize", engine::Node*, m_pListSize);
    return false;
}

engine::SEL_MenuHandler QZ_LayerUnionWarReport::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                               const std::string& selectorName) {
    QZ_BIND_MENU("onCloseClick", QZ_LayerUnionWarReport::onCloseClick);
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerUnionWarReport::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

engine::Size QZ_LayerUnionWarReport::cellSizeForTable(TableView*) { return m_cellSize; }

unsigned QZ_LayerUnionWarReport::numberOfCellsInTableView(TableView*) { return m_records->count(); }

TableViewCell* QZ_LayerUnionWarReport::tableCellAtIndex(TableView* table, unsigned idx) {
    QZ_NodeUnionReportUnite* row = nullptr;
    // A row is created only for a valid index: with 3 records, index 3 leaves row null, and the
    // cell is requested without a row.
    if (idx < m_records->count() && (row = QZ_NodeUnionReportUnite::create()))
        row->setData(static_cast<QZ_UnionFighteRecord*>(m_records->objectAtIndex(idx)));
    return GuildScreenKit::cellWithRow(table, row, m_cellSize);
}

void QZ_LayerUnionWarReport::onCloseClick(engine::Ref*) { popLayer(false); }
