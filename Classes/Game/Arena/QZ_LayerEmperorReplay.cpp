/*
 * Shows a list of fights in a vertical table, one row node per array entry. Reading the layout
 * comes first in init, because that binds the node whose size the table takes and in which it
 * sits. Row count and row size are fixed next, since the table calls back into this class for them
 * once it loads. The array is shared with the caller, not copied.
 */
#include "Game/Arena/QZ_LayerEmperorReplay.h"

#include "Common/TableViewCell.h"
#include "Game/Arena/QZ_NodeEmperorRpUnit.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "engine/Array.h"

QZ_LayerEmperorReplay* QZ_LayerEmperorReplay::create(engine::Array* list) {
    auto* screen = new QZ_LayerEmperorReplay();
    return engine::autoreleasedIfInit(screen, screen->init(list));
}

QZ_LayerEmperorReplay::~QZ_LayerEmperorReplay() {
    // The table is cut loose before the members go, so that it can't call back into a screen being
    // destroyed.
    if (m_table) m_table->setDelegate(nullptr);
    // Empties the array itself, so anyone else who shares it finds it empty after the screen is
    // gone.
    if (m_list) m_list->removeAllObjects();
    engine::safeRelease(m_list);
    engine::safeRelease(m_pNodeSize);
}

bool QZ_LayerEmperorReplay::init(engine::Array* list) {
    if (!QZ_LayerWindow::init()) return false;
    QZ_LayoutFile::readInto(this, "ccbfiles/gui_kingup_rp.ccbi", this);
    // A null list becomes an empty array, so neither the count nor tableCellAtIndex needs a null
    // test.
    engine::assignRetained(m_list, list ? list : engine::Array::create());
    m_rows = m_list->count();
    // A row made without data serves only to measure the unit; if none is made, m_rowSize keeps
    // its default.
    if (QZ_NodeEmperorRpUnit* probe = QZ_NodeEmperorRpUnit::create(nullptr)) m_rowSize = probe->getUnitSize();
    if (m_pNodeSize) {
        m_table = TableView::create(this, m_pNodeSize->getContentSize());
        m_table->setDirection(engine::ScrollViewDirection::Vertical);
        m_table->setVerticalFillOrder(TableView::VerticalFillOrder::TopDown);
        m_table->setDelegate(this);
        m_pNodeSize->addChild(m_table);
        m_table->reloadData();
    }
    setTouchEnabled(true);
    return true;
}

bool QZ_LayerEmperorReplay::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                      engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_pNodeSize", engine::Node*, m_pNodeSize);
    return false;
}

engine::SEL_MenuHandler QZ_LayerEmperorReplay::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                              const std::string& selectorName) {
    QZ_BIND_MENU("onCloseClick", QZ_LayerEmperorReplay::onCloseClick);
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerEmperorReplay::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

void QZ_LayerEmperorReplay::onCloseClick(engine::Ref*) { popLayer(true); }

engine::Size QZ_LayerEmperorReplay::cellSizeForTable(TableView*) { return m_rowSize; }

unsigned QZ_LayerEmperorReplay::numberOfCellsInTableView(TableView*) { return m_rows; }

TableViewCell* QZ_LayerEmperorReplay::tableCellAtIndex(TableView* table, unsigned idx) {
    // A new row is added on every call, so this relies on a reused cell coming back without its
    // old one.
    TableViewCell* cell = table->dequeueEmptiedCell();
    // The row count is fixed but the shared list may have shrunk; a cell past its end stays empty.
    if (idx < m_list->count())
        if (QZ_NodeEmperorRpUnit* row = QZ_NodeEmperorRpUnit::create(m_list->objectAtIndex(idx))) {
            row->setPosition(engine::Point(m_rowSize.width / 2, m_rowSize.height / 2));
            cell->addChild(row, 0, static_cast<int>(idx));
        }
    return cell;
}
