/*
 * Fills the shared gift grid with the receive records of QZ_EventGiftData and shows the total of
 * packets received. init listens to the data, builds the grid and draws once; later notices reach
 * refresh, which marks the screen for a redraw.
 */
#include "Game/Activity/QZ_LayerGiftGot.h"

#include "Common/QZ_Format.h"
#include "Common/TableView.h"
#include "Game/Activity/QZ_EventGiftData.h"
#include "Game/Activity/RedGiftIds.h"
#include "Game/Social/QZ_NodeSendBackGift.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "Game/UI/QZ_Message.h"
#include "Game/UI/QZ_MessageBox3.h"
#include "engine/LabelTTF.h"

namespace {
QZ_EventGiftData* gifts() { return QZ_EventGiftData::getInstance(); }
}  // namespace

QZ_LayerGiftGot* QZ_LayerGiftGot::create() {
    auto* screen = new QZ_LayerGiftGot();
    return engine::autoreleasedIfInit(screen, screen->init());
}

QZ_LayerGiftGot::~QZ_LayerGiftGot() {
    // Asks exists() first, so a screen destroyed after the data object does not reach for it
    // through getInstance().
    if (QZ_EventGiftData::exists()) gifts()->delegateRegister.unregistDelegate(this);
}

bool QZ_LayerGiftGot::init() {
    gifts()->delegateRegister.registDelegate(this, dispach_selector(QZ_LayerGiftGot::refresh),
                                             {kGiftSendLog, kGiftSent});
    if (!QZ_LayerWindow::init()) return false;
    QZ_MessageBox3::addBackdrop(this, 0);
    QZ_LayoutFile::readInto(this, RedGiftIds::kGotLayout, this);
    // Needs m_pScroll from the layout read above, and has to run before onResetWnd, which loads
    // the table it makes.
    initGrid();
    onResetWnd();
    QZ_Message::sharedQZ_Message()->removeALLMessage();
    return true;
}

void QZ_LayerGiftGot::onResetWnd() {
    if (m_table) m_table->reloadData();
    if (m_pTimes) m_pTimes->setString(QZ_Format::fill("%d", gifts()->getGetTimesTotal()));
}

void QZ_LayerGiftGot::refresh(int, SerBuffer*) { dirty(); }

void QZ_LayerGiftGot::onCloseClick(engine::Ref*) { popLayer(true); }

const std::vector<std::unique_ptr<p_gift_sendInfo>>& QZ_LayerGiftGot::records() const {
    return gifts()->gettingRecordList();
}

QZ_NodeSendBackGift* QZ_LayerGiftGot::makeCell(const p_gift_sendInfo& record) {
    QZ_NodeSendBackGift* node = QZ_NodeSendBackGift::create(record.roleId, 0);
    // Checked each time a cell is made, so the reload after a send also switches off the other
    // cells once the last send is used up.
    if (node && (gifts()->getSendInfoByRoldId(record.roleId) || gifts()->getSendTimesLeft() == 0)) node->setState(0);
    return node;
}
