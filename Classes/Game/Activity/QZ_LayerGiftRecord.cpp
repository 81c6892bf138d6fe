/*
 * Fills the shared gift grid with the send records of QZ_EventGiftData and shows the total of
 * packets sent. The rows are loaded in init, while a redraw only renews the total.
 */
#include "Game/Activity/QZ_LayerGiftRecord.h"

#include "Common/QZ_Format.h"
#include "Common/TableView.h"
#include "Game/Activity/QZ_EventGiftData.h"
#include "Game/Activity/RedGiftIds.h"
#include "Game/Social/QZ_NodeSendBackGift.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "Game/UI/QZ_Message.h"
#include "Game/UI/QZ_MessageBox3.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"

namespace {
QZ_EventGiftData* gifts() { return QZ_EventGiftData::getInstance(); }
}  // namespace

QZ_LayerGiftRecord* QZ_LayerGiftRecord::create() {
    auto* screen = new QZ_LayerGiftRecord();
    return engine::autoreleasedIfInit(screen, screen->init());
}

bool QZ_LayerGiftRecord::init() {
    if (!QZ_LayerWindow::init()) return false;
    QZ_MessageBox3::addBackdrop(this, 0);
    QZ_LayoutFile::readInto(this, RedGiftIds::kRecordLayout, this);
    initGrid();
    // Done here and not in onResetWnd, so a redraw keeps the rows and the scroll position as they
    // are.
    if (m_table) m_table->reloadData();
    onResetWnd();
    QZ_Message::sharedQZ_Message()->removeALLMessage();
    return true;
}

void QZ_LayerGiftRecord::onResetWnd() {
    if (m_pTimes) m_pTimes->setString(QZ_Format::fill("%d", gifts()->getSendTimesTotal()));
}

void QZ_LayerGiftRecord::onCloseClick(engine::Ref*) { popLayer(false); }

const std::vector<std::unique_ptr<p_gift_sendInfo>>& QZ_LayerGiftRecord::records() const {
    return gifts()->sendInfoList();
}

QZ_NodeSendBackGift* QZ_LayerGiftRecord::makeCell(const p_gift_sendInfo& record) {
    QZ_NodeSendBackGift* node = QZ_NodeSendBackGift::create(record.roleId, 1);
    // The same state for every record, unlike the receive screen, where it depends on the sends
    // left.
    if (node) node->setState(3);
    return node;
}

// The index is that of the row's first record, and the grid passes 0 as the offset.
void QZ_LayerGiftRecord::placedRow(unsigned row, unsigned index, unsigned offset) {
    engine::log("cell1111 pos:%d,data idx:%d,cell offset:%d", row, index, offset);
}

// The offset counts from 1 within the row: at 4 cells a row, record 5 is logged as row 1, index 5,
// offset 2.
void QZ_LayerGiftRecord::placed(unsigned row, unsigned index, unsigned offset) {
    engine::log("cell pos:%d,data idx:%d,cell offset:%d", row, index, offset);
}
