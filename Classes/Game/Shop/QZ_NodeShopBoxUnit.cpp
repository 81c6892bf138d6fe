/*
 * Shows a draw box as a card, picks between its full, discounted and returning-player prices, and
 * sends draw requests. init holds the box, binds the layout for its id and runs onResetWnd, which
 * chooses the prices and starts the timer that ends them. A draw button checks the day's count and
 * whether the carousel was dragged, then startDraw sends the request, plays the timeline and
 * disables both buttons until setTouchEnable or onReset enables them. The server's reply only
 * refreshes the remaining counts.
 */
#include "Game/Shop/QZ_NodeShopBoxUnit.h"

#include "Common/QZ_Format.h"
#include "Common/QZ_ReplyManager.h"
#include "Common/SocketClient.h"
#include "Common/SocketManager.h"
#include "Game/Activity/QZ_OldUserReturnData.h"
#include "Game/General/QZ_GerManager.h"
#include "Game/Item/QZ_NodeItem.h"
#include "Game/Shop/QZ_LayerCireCleChange.h"
#include "Game/Shop/QZ_ShopBoxTemplete.h"
#include "Game/Shop/QZ_ShopManager.h"
#include "Game/Shop/ShopIds.h"
#include "Game/Shop/ShopViewIds.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "Game/UI/QZ_Message.h"
#include "Game/UI/QZ_PopupFrame.h"
#include "engine/LabelTTF.h"
#include "engine/LayoutAnimationManager.h"
#include "engine/Log.h"
#include "engine/Menu.h"
#include "engine/MenuItemImage.h"
#include "engine/NodeSearch.h"

namespace {
void setText(engine::LabelTTF* label, const std::string& text) {
    if (label) label->setString(text);
}

void show(engine::Node* node, bool visible) {
    if (node) node->setVisible(visible);
}

// Server time as a signed value, so that subtracting it from an end time already passed gives a
// negative number, which the checks against 1 catch.
int32_t serverNow() { return static_cast<int32_t>(SocketClient::getInstance()->getServerTime()); }

// Callers pass 1 or more; a negative count would wrap in the cast, -1 becoming 4294967295.
std::string remaining(int32_t seconds) { return QZ_PopupFrame::hoursMinutesSeconds(static_cast<uint32_t>(seconds)); }
}  // namespace

QZ_NodeShopBoxUnit* QZ_NodeShopBoxUnit::create(QZ_ShopBoxTemplete* box, bool chosen) {
    auto* card = new QZ_NodeShopBoxUnit();
    return engine::autoreleasedIfInit(card, card->init(box, chosen));
}

QZ_NodeShopBoxUnit::QZ_NodeShopBoxUnit() {
    SocketManager::getInstance()->registerResponseObject(
        ShopMsg::kBoxBangReply, callfuncND_selector(QZ_NodeShopBoxUnit::onServerMsgRecv), this);
}

QZ_NodeShopBoxUnit::~QZ_NodeShopBoxUnit() {
    // The registration made in the constructor points at this card, so it has to go before the
    // card does; this is skipped once the socket client is gone.
    if (SocketClient::isAlive()) SocketManager::getInstance()->unregisterAllResponseObjectForTarget(this);
    // The animation manager is reference counted and may outlive the card, so a callback still
    // aimed at the card is cleared before the release.
    if (m_anim) m_anim->setAnimationCompletedCallback(nullptr, nullptr);
    engine::safeRelease(m_anim);
    engine::safeRelease(m_pIcon1);
    engine::safeRelease(m_pIcon2);
    engine::safeRelease(m_pName);
    engine::safeRelease(m_pMoney1);
    engine::safeRelease(m_pMoney10);
    engine::safeRelease(m_pBuy1);
    engine::safeRelease(m_pBuy2);
    engine::safeRelease(m_pCutNode);
    engine::safeRelease(m_pNodeCut);
    engine::safeRelease(m_pCutTime);
    engine::safeRelease(m_pCutTem);
    engine::safeRelease(m_pCutOne);
    engine::safeRelease(m_pOneTime);
    engine::safeRelease(m_pTenTime);
    engine::safeRelease(m_pCellSize);
    engine::safeRelease(m_box);
}

const char* QZ_NodeShopBoxUnit::layoutOf(uint16_t boxID) {
    switch (boxID) {
        case 24001: return "ccbfiles/obj_buyger_unit01.ccbi";
        case 24002: return "ccbfiles/obj_buyger_unit02.ccbi";
        case 24003: return "ccbfiles/obj_buyger_unit03.ccbi";
        case 24004: return "ccbfiles/obj_buyger_unit04.ccbi";
        default: return nullptr;
    }
}

bool QZ_NodeShopBoxUnit::init(QZ_ShopBoxTemplete* box, bool chosen) {
    if (!QZ_LayerWindow::init()) return false;
    m_box = box;
    engine::safeRetain(m_box);  // a new box list (12008) frees the manager's records while the card is shown
    m_chosen = chosen;
    const char* layout = box ? layoutOf(box->getID()) : nullptr;
    // An id without a layout still makes a valid card, with no nodes bound; onResetWnd leaves such
    // a card alone.
    if (!layout) return true;
    QZ_LayoutFile::readInto(this, layout, this, m_anim);
    if (m_pCellSize) setContentSize(m_pCellSize->getContentSize());
    // Runs after the layout read, because the buttons are null until then and setTouchEnable would
    // skip them.
    setTouchEnable(false);
    onResetWnd();
    return true;
}

bool QZ_NodeShopBoxUnit::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                   engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("icon1", engine::Node*, m_pIcon1);
    QZ_BIND_MEMBER("icon2", engine::Node*, m_pIcon2);
    QZ_BIND_MEMBER("name", engine::LabelTTF*, m_pName);
    QZ_BIND_MEMBER("money1", engine::LabelTTF*, m_pMoney1);
    QZ_BIND_MEMBER("money10", engine::LabelTTF*, m_pMoney10);
    QZ_BIND_MEMBER("buy1", engine::MenuItemImage*, m_pBuy1);
    QZ_BIND_MEMBER("buy2", engine::MenuItemImage*, m_pBuy2);
    QZ_BIND_MEMBER("m_pCutNode", engine::Node*, m_pCutNode);
    QZ_BIND_MEMBER("m_pNodeCut", engine::Node*, m_pNodeCut);
    QZ_BIND_MEMBER("m_pCutTime", engine::LabelTTF*, m_pCutTime);
    QZ_BIND_MEMBER("m_pCutTem", engine::Node*, m_pCutTem);
    QZ_BIND_MEMBER("m_pCutOne", engine::Node*, m_pCutOne);
    QZ_BIND_MEMBER("m_pOneTime", engine::LabelTTF*, m_pOneTime);
    QZ_BIND_MEMBER("m_pTenTime", engine::LabelTTF*, m_pTenTime);
    QZ_BIND_MEMBER("cellSize", engine::Node*, m_pCellSize);
    if (target == this && (memberName == "scrollmenu1" || memberName == "scrollmenu2")) {
        if (auto* menu = dynamic_cast<engine::Menu*>(node)) {
            // The carousel around the card needs the same touches, so the menu must not keep a
            // drag that starts on a button to itself.
            menu->setSwallowsTouches(false);
            menu->setTouchEnabled(true);
        }
        return true;
    }
    return false;
}

engine::SEL_MenuHandler QZ_NodeShopBoxUnit::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                          const std::string& selectorName) {
    QZ_BIND_MENU("onCommit1Clicked", QZ_NodeShopBoxUnit::onCommit1Clicked);
    QZ_BIND_MENU("onCommit10Clicked", QZ_NodeShopBoxUnit::onCommit10Clicked);
    return nullptr;
}

engine::SEL_ControlHandler QZ_NodeShopBoxUnit::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

bool QZ_NodeShopBoxUnit::returningPrice() const {
    QZ_OldUserReturnData* back = QZ_OldUserReturnData::getInstance();
    // Needs a non-null m_box, which onResetWnd has checked. All three must hold: the player counts
    // as returning, the server time is strictly before the stop, and the single price is below the
    // limit.
    return back->getIsIback() == 1 && serverNow() < back->getStopTime() && m_box->getCost1() < ShopBoxView::kReturnPriceBelow;
}

void QZ_NodeShopBoxUnit::fillCounts() {
    if (!m_pOneTime || !m_pTenTime || !m_box) return;
    // The text shows draws left: with a limit of 20 and 3 taken it reads 17/20. The 20 after the
    // slash is fixed text, so a change of kDailyDraws needs both strings changed.
    m_pOneTime->setString(QZ_Format::fill("%d/20", ShopBoxView::kDailyDraws - m_box->getOneTime()));
    m_pTenTime->setString(QZ_Format::fill("%d/20", ShopBoxView::kDailyDraws - m_box->getTenTime()));
}

void QZ_NodeShopBoxUnit::onResetWnd() {
    if (!m_box || !layoutOf(m_box->getID())) return;
    engine::Node* icons[] = {m_pIcon1, m_pIcon2};
    const uint16_t items[] = {ShopBoxView::kIconItem1, ShopBoxView::kIconItem2};
    for (int i = 0; i < 2; ++i) {
        if (!icons[i]) continue;
        icons[i]->removeAllChildrenWithCleanup(true);
        if (QZ_NodeItem* picture = QZ_NodeItem::create(items[i])) icons[i]->addChild(picture);
    }
    // Full prices go in first and stand unless a discount below replaces them: an old value of 280
    // reads 280 and 2800.
    setText(m_pMoney1, QZ_Format::fill("%d", m_box->getOldValue()));
    setText(m_pMoney10, QZ_Format::fill("%d", int64_t(m_box->getOldValue()) * 10));
    show(m_pNodeCut, false);
    fillCounts();
    bool back = returningPrice();
    // An end time of 0 means no timed discount; the returning price can still apply without one.
    if (m_box->getEndTime() == 0 && !back) {
        show(m_pCutOne, false);
        show(m_pCutTem, false);
        show(m_pCutNode, false);
        return;
    }
    show(m_pCutNode, true);
    show(m_pNodeCut, true);
    m_countDownEnd = m_box->getEndTime();
    // The returning price goes before the timed one and shows no count-down; oldtickTime watches
    // for its end.
    if (back) {
        setText(m_pMoney1, QZ_Format::fill("%d", m_box->getCost1()));
        setText(m_pMoney10, QZ_Format::fill("%d", m_box->getCost10()));
        show(m_pCutOne, true);
        show(m_pCutTem, true);
        setText(m_pCutTime, " ");
        schedule(schedule_selector(QZ_NodeShopBoxUnit::oldtickTime), 1.0f);
        return;
    }
    int32_t left = m_countDownEnd - serverNow();
    // A discount already over keeps the full prices set above, and no timer is started.
    if (left < 1) {
        show(m_pCutOne, false);
        show(m_pCutTem, false);
        show(m_pCutNode, false);
        show(m_pNodeCut, false);
        setText(m_pCutTime, "00:00:00");
        return;
    }
    setText(m_pMoney1, QZ_Format::fill("%d", m_box->getCost1()));
    setText(m_pMoney10, QZ_Format::fill("%d", m_box->getCost10()));
    show(m_pCutOne, true);
    show(m_pCutTem, true);
    setText(m_pCutTime, remaining(left));
    schedule(schedule_selector(QZ_NodeShopBoxUnit::tickTime), 1.0f);
}

void QZ_NodeShopBoxUnit::tickTime(float) {
    int32_t left = m_countDownEnd - serverNow();
    if (left >= 1) {
        setText(m_pCutTime, remaining(left));
        return;
    }
    show(m_pCutNode, false);
    show(m_pNodeCut, false);
    setText(m_pCutTime, "00:00:00");
    unschedule(schedule_selector(QZ_NodeShopBoxUnit::tickTime));
    dirty();
}

void QZ_NodeShopBoxUnit::oldtickTime(float) {
    // With a stop time of 1000, the tick at 1000 still waits and the one at 1001 goes on; by then
    // returningPrice is false, so onResetWnd falls back to the timed or full price. The timer is
    // stopped first, since that reset may start tickTime.
    if (QZ_OldUserReturnData::getInstance()->getStopTime() >= serverNow()) return;
    unschedule(schedule_selector(QZ_NodeShopBoxUnit::oldtickTime));
    onResetWnd();
}

void QZ_NodeShopBoxUnit::setTouchEnable(bool on) {
    if (m_pBuy1) m_pBuy1->setEnabled(on);
    if (m_pBuy2) m_pBuy2->setEnabled(on);
}

void QZ_NodeShopBoxUnit::onReset() {
    if (m_anim) m_anim->runAnimationsForSequenceNamed(ShopBoxView::kRestTimeline);
    setTouchEnable(true);
}

void QZ_NodeShopBoxUnit::onAnimOver() {
    // Drops the callback, so that later timelines, such as the rest one, do not end here.
    if (m_anim) m_anim->setAnimationCompletedCallback(nullptr, nullptr);
}

bool QZ_NodeShopBoxUnit::carouselDragged() const {
    // Walks up the node tree for the carousel; a card placed outside one never counts as dragged.
    if (auto* ring = engine::findAncestor<QZ_LayerCireCleChange>(this)) return ring->getTouchMoved();
    return false;
}

void QZ_NodeShopBoxUnit::startDraw(uint8_t type, const char* timeline) {
    QZ_Message::sharedQZ_Message()->showMessage("", ShopBoxView::kDrawWait);
    QZ_ShopManager::getInstance()->cs_box_shop(type, m_box->getID());
    if (m_anim) {
        m_anim->runAnimationsForSequenceNamed(timeline);
        m_anim->setAnimationCompletedCallback(this, callfunc_selector(QZ_NodeShopBoxUnit::onAnimOver));
    }
    setTouchEnable(false);
}

void QZ_NodeShopBoxUnit::onCommit1Clicked(engine::Ref*) {
    if (!m_box) return;
    if (m_box->getOneTime() >= ShopBoxView::kDailyDraws) {
        QZ_Message::sharedQZ_Message()->showMessage(ShopBoxText::kNoSingleDraws);
        return;
    }
    engine::log("onCommit1Clicked");
    // Lifting the finger after a drag that began on the button can still arrive as a click, which
    // must not start a draw.
    if (carouselDragged()) return;
    startDraw(ShopIds::kBoxSingle, ShopBoxView::kOneDrawTimeline);
}

void QZ_NodeShopBoxUnit::onCommit10Clicked(engine::Ref*) {
    if (!m_box) return;
    if (m_box->getTenTime() >= ShopBoxView::kDailyDraws) {
        QZ_Message::sharedQZ_Message()->showMessage(ShopBoxText::kNoTenDraws);
        return;
    }
    engine::log("onCommit10Clicked");
    if (carouselDragged()) return;
    cs_box_shop();
}

void QZ_NodeShopBoxUnit::cs_box_shop() {
    // Called directly, this skips the daily limit and drag checks of onCommit10Clicked, and
    // startDraw dereferences m_box, so the caller must have a box.
    QZ_GerManager::getInstance()->setGerNew(true);
    startDraw(ShopIds::kBoxTen, ShopBoxView::kTenDrawTimeline);
}

void QZ_NodeShopBoxUnit::onServerMsgRecv(engine::Node*, void* response) {
    uint16_t number = 0;
    // The counts are reread from m_box, not from the reply; open has to come first, as it fills in
    // number.
    if (QZ_Replies::open(response, number) && number == ShopMsg::kBoxBangReply) fillCounts();
}
