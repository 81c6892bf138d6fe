/*
 * Shows the gagged names in a table inside a popup that blocks touches to what lies below. The
 * chat manager's array is the only store: onResetWnd takes its count and reloads the table, which
 * then calls back for the size, the number of rows and each row. The cell size therefore has to be
 * measured before the first reload.
 */
#include "Game/Social/QZ_LayerGagList.h"

#include "Common/TableView.h"
#include "Common/TableViewCell.h"
#include "Game/Social/QZ_ChatDataManager.h"
#include "Game/Social/QZ_NodeGagUnit.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "Game/UI/QZ_MessageBox3.h"
#include "engine/Menu.h"
#include "engine/String.h"

QZ_LayerGagList* QZ_LayerGagList::create() {
    auto* screen = new QZ_LayerGagList();
    return engine::autoreleasedIfInit(screen, screen->init());
}

QZ_LayerGagList::~QZ_LayerGagList() {
    engine::safeRelease(m_pMenu);
    engine::safeRelease(m_pNodeList);
}

bool QZ_LayerGagList::init() {
    if (!QZ_LayerWindow::init()) return false;
    QZ_MessageBox3::addBackdrop(this, kBlockerPriority);
    QZ_LayoutFile::readInto(this, kLayout, this);
    // A throwaway row is created only to learn the size that cellSizeForTable reports.
    if (QZ_NodeGagUnit* probe = QZ_NodeGagUnit::create("")) m_cellSize = probe->getNodeSize();
    if (m_pNodeList) {
        m_table = TableView::create(this, m_pNodeList->getContentSize());
        m_table->setDirection(engine::ScrollViewDirection::Vertical);
        m_table->setVerticalFillOrder(TableView::VerticalFillOrder::TopDown);
        m_table->setDelegate(this);
        m_pNodeList->addChild(m_table);
    }
    // m_count is 0 until this call, so the table gets its first rows here.
    onResetWnd();
    return true;
}

bool QZ_LayerGagList::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_pMenu", engine::Menu*, m_pMenu);
    QZ_BIND_MEMBER("m_pNodeList", engine::Node*, m_pNodeList);
    return false;
}

engine::SEL_MenuHandler QZ_LayerGagList::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                       const std::string& selectorName) {
    QZ_BIND_MENU("onCloseClick", QZ_LayerGagList::onCloseClick);
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerGagList::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

void QZ_LayerGagList::onResetWnd() {
    // The menu has to come before the blocker, -81 against -80, or the blocker would take the
    // touches meant for the close button.
    if (m_pMenu) m_pMenu->setTouchPriority(kMenuPriority);
    // The count is a snapshot, so the table sees one fixed number of rows until the next refresh.
    m_count = QZ_ChatDataManager::getInstance()->getGagArray()->count();
    if (m_table) m_table->reloadData();
}

engine::Size QZ_LayerGagList::cellSizeForTable(TableView*) { return m_cellSize; }

unsigned QZ_LayerGagList::numberOfCellsInTableView(TableView*) { return m_count; }

TableViewCell* QZ_LayerGagList::tableCellAtIndex(TableView* table, unsigned idx) {
    TableViewCell* cell = table->dequeueEmptiedCell();
    engine::Array* names = QZ_ChatDataManager::getInstance()->getGagArray();
    // The array is read live and may have shrunk since m_count was taken. An index past its end
    // yields an empty cell instead of a read out of bounds.
    if (idx < names->count()) {
        auto* name = static_cast<engine::String*>(names->objectAtIndex(idx));
        if (QZ_NodeGagUnit* row = QZ_NodeGagUnit::create(name->getString())) {
            // Rows sit at the cell's middle: a 600 by 80 cell puts them at (300, 40).
            row->setPosition(engine::Point(m_cellSize.width / 2, m_cellSize.height / 2));
            cell->addChild(row);
        }
    }
    return cell;
}

void QZ_LayerGagList::onCloseClick(engine::Ref*) { popLayer(true); }
