/*
 * Hosts the shop pages and keeps the player's figures and the points-shop badge current. Page
 * changes go through two fields: m_wantedPage is set first, changePage() highlights its button,
 * and swapPage() then brings up the window and records it in m_shownPage. init() and the page
 * buttons both follow that order. Server messages touch just the labels and the badge; they leave
 * the page window alone.
 */
#include "Game/Shop/QZ_ShopMainView.h"

#include "Common/QZ_Format.h"
#include "Common/QZ_ReplyManager.h"
#include "Common/SocketClient.h"
#include "Common/SocketManager.h"
#include "Game/General/QZ_CallGeneralMainView.h"
#include "Game/Main/QZ_SceneMain.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/Role/QZ_RoleTypes.h"
#include "Game/Shop/QZ_LayerShopBox.h"
#include "Game/Shop/QZ_ShopIngots.h"
#include "Game/Shop/QZ_ShopPay.h"
#include "Game/Shop/QZ_ShopPoints.h"
#include "Game/Shop/ShopIds.h"
#include "Game/Shop/ShopScreenKit.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/MenuItemImage.h"

namespace {
constexpr uint16_t kRegistered[] = {ShopMsg::kBuyReply, RoleMsg::kUpdateCoin, RoleMsg::kUpdateReputation,
                                    RoleMsg::kUpdateGold, RoleMsg::kUpdateGoldBonus, RoleMsg::kUpdateVipLevel};

// Labels may be null when the layout lacks them, and the constructor registers for messages before
// the layout is read, so every label write goes through this check.
void setText(engine::LabelTTF* label, const std::string& text) {
    if (label) label->setString(text);
}

// The window of a page; none when it cannot be made.
QZ_LayerWindow* createPage(int page) {
    switch (page) {
        case 0: return QZ_CallGeneralMainView::create();
        case 1: return QZ_ShopIngots::create();
        case 2: return QZ_ShopPoints::create();
        case 3: return QZ_ShopPay::create();
        // Covers the box page and any number outside 0 to 3, matching the fallback in
        // pageOfScreen().
        default: return QZ_LayerShopBox::create();
    }
}
}  // namespace

QZ_ShopMainView* QZ_ShopMainView::create(int subLayerType) {
    auto* view = new QZ_ShopMainView();
    return engine::autoreleasedIfInit(view, view->init(subLayerType));
}

QZ_ShopMainView::QZ_ShopMainView() {
    for (uint16_t number : kRegistered)
        SocketManager::getInstance()->registerResponseObject(
            number, callfuncND_selector(QZ_ShopMainView::onServerMsgRecv), this);
}

QZ_ShopMainView::~QZ_ShopMainView() {
    // Pairs with the registrations in the constructor; a message must not be delivered to a
    // destroyed screen.
    if (SocketClient::isAlive()) SocketManager::getInstance()->unregisterAllResponseObjectForTarget(this);
    QZ_RELEASE_MEMBER_ARRAY(m_pShop);
    engine::safeRelease(m_pPayDouble);
    engine::safeRelease(m_pNodeNum);
    engine::safeRelease(m_pNum);
    engine::safeRelease(m_pVip);
    engine::safeRelease(m_pCoin);
    engine::safeRelease(m_pGold);
    engine::safeRelease(m_pNodeGer);
}

// Screen 60 gives page 1. Screen 63 gives 4 and screen 12 a negative number; both fail the range
// check and end up at the box page.
int QZ_ShopMainView::pageOfScreen(int screen) {
    int page = screen - ShopView::kFirstScreen;
    return page >= 0 && page < ShopView::kBoxPage ? page : ShopView::kBoxPage;
}

bool QZ_ShopMainView::init(int subLayerType) {
    if (!QZ_LayerWindow::init()) return false;
    m_subLayerType = static_cast<uint8_t>(subLayerType);
    QZ_LayoutFile::readInto(this, kLayout, this);
    setZOrder(ShopView::kZOrder);
    for (engine::MenuItemImage* button : m_pShop)
        if (button) button->setZoomOnTouchDown(false);
    // The payDouble node stays visible only while the role's getGoldPay() is not above zero. This
    // is checked once here, not on later messages.
    if (m_pPayDouble && QZ_RoleData::getInstance()->getGoldPay() > 0) m_pPayDouble->setVisible(false);
    m_wantedPage = pageOfScreen(m_subLayerType);
    // The button is highlighted before the window is made, as on a button press. m_shownPage still
    // holds kNoPage here, so swapPage() goes on to create the first window.
    changePage();
    swapPage();
    onResetWnd();
    return true;
}

bool QZ_ShopMainView::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER_ARRAY("shop%d", engine::MenuItemImage*, m_pShop, 1);
    QZ_BIND_MEMBER("payDouble", engine::Node*, m_pPayDouble);
    QZ_BIND_MEMBER("m_pNodeNum", engine::Node*, m_pNodeNum);
    QZ_BIND_MEMBER("Num", engine::LabelTTF*, m_pNum);
    QZ_BIND_MEMBER("m_pVip", engine::LabelTTF*, m_pVip);
    QZ_BIND_MEMBER("m_pCoin", engine::LabelTTF*, m_pCoin);
    QZ_BIND_MEMBER("m_pGold", engine::LabelTTF*, m_pGold);
    QZ_BIND_MEMBER("m_pNodeGer", engine::Node*, m_pNodeGer);
    return false;
}

engine::SEL_MenuHandler QZ_ShopMainView::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                        const std::string& selectorName) {
    QZ_BIND_MENU("clickcallgeneral", QZ_ShopMainView::clickcallgeneral);
    QZ_BIND_MENU("clickingots", QZ_ShopMainView::clickingots);
    QZ_BIND_MENU("clickpoints", QZ_ShopMainView::clickpoints);
    QZ_BIND_MENU("clickpay", QZ_ShopMainView::clickpay);
    QZ_BIND_MENU("clickbox", QZ_ShopMainView::clickbox);
    QZ_BIND_MENU("onMonthClick", QZ_ShopMainView::onMonthClick);
    return nullptr;
}

engine::SEL_ControlHandler QZ_ShopMainView::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

void QZ_ShopMainView::fillVip() {
    setText(m_pVip, QZ_Format::fill("会员-%d", QZ_RoleData::getInstance()->getVipLevel()));
}

void QZ_ShopMainView::fillCoin() {
    QZ_RoleData* role = QZ_RoleData::getInstance();
    setText(m_pCoin, role->getNumChangeShow(role->getCoin()));
}

void QZ_ShopMainView::fillGold() {
    QZ_RoleData* role = QZ_RoleData::getInstance();
    // The first operand is widened so that the addition runs in 64 bits: 2000000000 plus 500000000
    // would not fit in 32.
    setText(m_pGold, QZ_Format::fill("%d", int64_t(role->getGold()) + role->getGoldBoune()));
}

void QZ_ShopMainView::onResetWnd() {
    fillVip();
    fillCoin();
    fillGold();
}

// A count of 0 hides the badge node, though the label is still rewritten so that it holds no old
// number.
void QZ_ShopMainView::recountBadge() {
    int count = ShopScreenKit::pointsGoodsToBuy();
    if (m_pNodeNum) m_pNodeNum->setVisible(count > 0);
    setText(m_pNum, QZ_Format::fill("%d", count));
}

// Every button is deselected before one is selected, so two pages never appear chosen together.
// The index check keeps a wanted page outside the button array from being used as a subscript.
void QZ_ShopMainView::changePage() {
    for (engine::MenuItemImage* button : m_pShop)
        if (button) button->unselected();
    if (m_wantedPage >= 0 && m_wantedPage < ShopView::kPages && m_pShop[m_wantedPage]) m_pShop[m_wantedPage]->selected();
    recountBadge();
}

// A page that cannot be made still counts as shown, so pressing its button again does nothing.
void QZ_ShopMainView::swapPage() {
    if (m_wantedPage == m_shownPage) return;
    m_shownPage = m_wantedPage;
    QZ_LayerWindow* page = createPage(m_shownPage);
    // The previous window, if there is one, stays on display in this case, so getShownPage() and
    // getPageWindow() may then refer to different pages.
    if (!page) return;
    // The first window is pushed and later ones take its place, so page changes do not pile up sub
    // layers.
    if (QZ_LayerWindow* shown = getSubLayer()) shown->replaceLayer(page, false);
    else pushLayer(page, false);
}

// Labels, highlight and badge are renewed even when the page is already on display; only
// swapPage() stops early in that case.
void QZ_ShopMainView::onPageClicked(int page) {
    m_wantedPage = page;
    onResetWnd();
    changePage();
    swapPage();
}

void QZ_ShopMainView::clickcallgeneral(engine::Ref*) { onPageClicked(0); }

void QZ_ShopMainView::clickingots(engine::Ref*) {
    // The page is opened before the tutorial step is completed.
    onPageClicked(1);
    ShopScreenKit::completeTutorialStep();
}

void QZ_ShopMainView::clickpoints(engine::Ref*) { onPageClicked(2); }

void QZ_ShopMainView::clickpay(engine::Ref*) { onPageClicked(3); }

void QZ_ShopMainView::clickbox(engine::Ref*) { onPageClicked(4); }

// Outside the guide the month card's activity; during it nothing.
void QZ_ShopMainView::onMonthClick(engine::Ref*) {
    if (ShopScreenKit::tutorialRunning()) return;
    if (QZ_SceneMain* scene = QZ_SceneMain::getRunning())
        scene->enterLayer(ShopView::kMonthGroup, ShopView::kMonthScreen, false);
}

// The fill methods read QZ_RoleData, not the message body, so the labels show what the role data
// holds when this runs. Gold and bonus gold share one label as a sum, so either message rewrites
// it.
void QZ_ShopMainView::onServerMsgRecv(engine::Node*, void* response) {
    uint16_t number = 0;
    if (!QZ_Replies::open(response, number)) return;
    switch (number) {
        case RoleMsg::kUpdateCoin: fillCoin(); break;
        case RoleMsg::kUpdateGold:
        case RoleMsg::kUpdateGoldBonus: fillGold(); break;
        case RoleMsg::kUpdateVipLevel:
            fillVip();
            recountBadge();
            break;
        // The result in the reply is not looked at; a recount after a refused purchase is harmless
        // because it derives the badge afresh.
        case ShopMsg::kBuyReply: recountBadge(); break;
        default: break;
    }
}
