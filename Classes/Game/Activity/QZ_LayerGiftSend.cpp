/*
 * Shows the gift manager's friend list as a table and redraws it when the manager reports a send
 * log or a sent packet. The screen is the table's data source and delegate, and reads the friend
 * list afresh for each count and cell, keeping no copy. It registers with the manager during init
 * and unregisters in its destructor.
 */
#include "Game/Activity/QZ_LayerGiftSend.h"

#include "Common/TableView.h"
#include "Common/TableViewCell.h"
#include "Game/Activity/QZ_EventGiftData.h"
#include "Game/Activity/RedGiftIds.h"
#include "Game/Social/QZ_NodeSendGift.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "Game/UI/QZ_Message.h"
#include "Game/UI/QZ_MessageBox3.h"

namespace {
QZ_EventGiftData* gifts() { return QZ_EventGiftData::getInstance(); }
}  // namespace

QZ_LayerGiftSend* QZ_LayerGiftSend::create() {
    auto* screen = new QZ_LayerGiftSend();
    return engine::autoreleasedIfInit(screen, screen->init());
}

QZ_LayerGiftSend::~QZ_LayerGiftSend() {
    engine::safeRelease(m_pScroll);
    // Unregistering keeps the manager from calling a deleted screen. The exists test comes first
    // because gifts() goes through getInstance, which needs a manager that is still there.
    if (QZ_EventGiftData::exists()) gifts()->delegateRegister.unregistDelegate(this);
}

bool QZ_LayerGiftSend::init() {
    if (!QZ_LayerWindow::init()) return false;
    gifts()->delegateRegister.registDelegate(this, dispach_selector(QZ_LayerGiftSend::refresh),
                                             {kGiftSendLog, kGiftSent});
    QZ_MessageBox3::addBackdrop(this, 0);
    QZ_LayoutFile::readInto(this, RedGiftIds::kSendLayout, this);
    // A row made for role 0 serves just to measure the cell size. This has to happen before the
    // table is created, as the table asks cellSizeForTable for it.
    if (QZ_NodeSendGift* sample = QZ_NodeSendGift::create(0)) m_cellSize = sample->getCellSize();
    if (m_pScroll) {
        // The table is as large as the scroll node and becomes its child. Without that node
        // m_table stays null, which onResetWnd allows for.
        m_table = TableView::create(this, m_pScroll->getContentSize());
        m_table->setVerticalFillOrder(TableView::VerticalFillOrder::TopDown);
        m_table->setDelegate(this);
        m_pScroll->addChild(m_table);
    }
    onResetWnd();
    QZ_Message::sharedQZ_Message()->removeALLMessage();
    return true;
}

bool QZ_LayerGiftSend::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                 engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_pScroll", engine::Node*, m_pScroll);
    return false;
}

engine::SEL_MenuHandler QZ_LayerGiftSend::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                         const std::string& selectorName) {
    QZ_BIND_MENU("onCloseClick", QZ_LayerGiftSend::onCloseClick);
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerGiftSend::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

void QZ_LayerGiftSend::onResetWnd() {
    if (m_table) m_table->reloadData();
}

void QZ_LayerGiftSend::refresh(int, SerBuffer*) { dirty(); }

void QZ_LayerGiftSend::onCloseClick(engine::Ref*) { popLayer(true); }

unsigned QZ_LayerGiftSend::numberOfCellsInTableView(TableView*) {
    return static_cast<unsigned>(gifts()->friendList().size());
}

TableViewCell* QZ_LayerGiftSend::tableCellAtIndex(TableView* table, unsigned idx) {
    TableViewCell* cell = table->dequeueEmptiedCell();
    const auto& friends = gifts()->friendList();
    // An index past the end of the list gets a cell without a new row instead of reading outside
    // the vector.
    if (idx >= friends.size()) return cell;
    if (QZ_NodeSendGift* row = QZ_NodeSendGift::create(friends[idx]->roleId)) {
        // The row is centred on the scroll node's width and on half the cell height: a width of
        // 600 and a cell height of 100 give (300, 50).
        const float width = m_pScroll ? m_pScroll->getContentSize().width : m_cellSize.width;
        row->setPosition(engine::Point(width / 2, m_cellSize.height / 2));
        cell->addChild(row);
    }
    return cell;
}
