/*
 * Builds a scrolling list from two layouts and leaves the rows, their number and the request to a
 * subclass through makeRow, rowCount and sendRequest. initList reaches those pure virtuals, so it
 * has to run on the finished subclass object and not from this class's constructor. Afterwards the
 * table pulls sizes, counts and cells from here, and onResetWnd makes it load them again.
 */
#include "Game/Arena/QZ_LayerArenaList.h"

#include "Common/PlatformHelper.h"
#include "Common/QZ_ReplyManager.h"
#include "Common/SocketManager.h"
#include "Common/TableViewCell.h"
#include "Game/Main/QZ_LayerRoleInfoHeader.h"
#include "Game/Main/QZ_SceneMain.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "Game/UI/QZ_PopupFrame.h"

// The layout names are kept as bare pointers and must stay valid until initList has read them; the
// probe name is copied.
QZ_LayerArenaList::QZ_LayerArenaList(const char* layout, const char* rowLayout, const char* probe, uint16_t reply)
    : m_layout(layout), m_rowLayout(rowLayout), m_probeName(probe), m_reply(reply) {
    QZ_Replies::registerAll(this, {reply}, callfuncND_selector(QZ_LayerArenaList::onServerMsgRecv));
}

QZ_LayerArenaList::~QZ_LayerArenaList() {
    QZ_Replies::unregisterAll(this);
    // m_table is not retained and hangs under m_pScroll, so its delegate is cleared before that
    // reference goes; a table outliving this object would otherwise call into it.
    if (m_table) m_table->setDelegate(nullptr);
    engine::safeRelease(m_pScroll);
    engine::safeRelease(m_pProbe);
}

bool QZ_LayerArenaList::initList() {
    if (!QZ_LayerWindow::init()) return false;
    QZ_PopupFrame::showRoleInfoHeader();
    QZ_LayoutFile::readInto(this, m_layout, this);
    QZ_LayoutFile::readMembersOnly(m_rowLayout, this);
    // Must be set before the table is made, because cellSizeForTable answers from it.
    if (m_pProbe) m_rowSize = m_pProbe->getContentSize();
    if (m_pScroll) {
        PlatformHelper::convertScollerViewSuitable(m_pScroll);
        m_table = TableView::create(this, m_pScroll->getContentSize());
        m_table->setDirection(engine::ScrollViewDirection::Vertical);
        m_table->setVerticalFillOrder(TableView::VerticalFillOrder::TopDown);
        m_table->setSwallowsTouches(true);
        m_table->setDelegate(this);
        m_pScroll->addChild(m_table);
    }
    onResetWnd();
    setTouchEnabled(true);
    sendRequest();
    return true;
}

bool QZ_LayerArenaList::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                  engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_pScroll", engine::Node*, m_pScroll);
    QZ_BIND_MEMBER(m_probeName, engine::Node*, m_pProbe);
    return false;
}

engine::SEL_MenuHandler QZ_LayerArenaList::onResolveCCBCCMenuItemSelector(engine::Ref* target, const std::string& selectorName) {
    QZ_BIND_MENU("onCloseClick", QZ_LayerArenaList::onCloseClick);
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerArenaList::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

void QZ_LayerArenaList::onResetWnd() {
    QZ_LayerWindow::onResetWnd();
    if (m_table) m_table->reloadData();
}

void QZ_LayerArenaList::onServerMsgRecv(engine::Node*, void* data) {
    uint16_t number = 0;
    if (QZ_Replies::open(data, number) && number == m_reply) dirty();
}

void QZ_LayerArenaList::onCloseClick(engine::Ref*) {
    QZ_PopupFrame::hideRoleInfoHeader();
    popLayer(true);
}

engine::Size QZ_LayerArenaList::cellSizeForTable(TableView*) { return m_rowSize; }

unsigned QZ_LayerArenaList::numberOfCellsInTableView(TableView*) { return rowCount(); }

TableViewCell* QZ_LayerArenaList::tableCellAtIndex(TableView* table, unsigned idx) {
    TableViewCell* cell = table->dequeueEmptiedCell();
    // A null row still returns its cell, left empty. With a 600 by 100 probe the row goes to 300,
    // 50.
    if (engine::Node* row = makeRow(idx)) {
        row->setPosition(engine::Point(m_rowSize.width / 2, m_rowSize.height / 2));
        cell->addChild(row, 0, static_cast<int>(idx));
    }
    return cell;
}
