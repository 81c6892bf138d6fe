/*
 * Shows the anniversary activities as a row of buttons and a strip of pages, both built from the
 * same activity array, so a slot in one matches a slot in the other. Pages carry their array index
 * as a tag from 0, while m_currentPage counts from 1. A swipe passes from ccTouchBegan to
 * ccTouchEnded and adjustScrollView, which slides the strip and blocks new swipes through
 * m_canSlide until actionCallback. The open push rebuilds row and strip from a refreshed array,
 * while the other replies just redraw the purses.
 */
#include "Game/Activity/QZ_LayerAnniversary.h"

#include "Common/QZ_Format.h"
#include "Common/QZ_ReplyManager.h"
#include "Game/Activity/ActivityTemplete.h"
#include "Game/Activity/QZ_DataAnniversary.h"
#include "Game/Activity/QZ_NodeAnniversaryButton.h"
#include "Game/Activity/QZ_NodeAnniversaryRedPacket.h"
#include "Game/Activity/QZ_NodeWishExchange.h"
#include "Game/Activity/QZ_NodeWishTree.h"
#include "Game/Activity/QZ_NodeWishWelfare.h"
#include "Game/Main/QZ_LayerMain.h"
#include "Game/Main/QZ_LayerRoleInfoHeader.h"
#include "Game/Main/QZ_SceneMain.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "Game/UI/QZ_PopupFrame.h"
#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "engine/Layer.h"
#include "engine/Log.h"
#include "engine/ScrollView.h"
#include "engine/Touch.h"
#include "engine/TouchDispatcher.h"

using namespace AnniversaryIds;

namespace {
QZ_DataAnniversary* data() { return QZ_DataAnniversary::getInstance(); }
}  // namespace

QZ_LayerAnniversary* QZ_LayerAnniversary::create() {
    auto* screen = new QZ_LayerAnniversary();
    return engine::autoreleasedIfInit(screen, screen->init());
}

QZ_LayerAnniversary::QZ_LayerAnniversary() {
    // The role header is hidden for as long as this screen lives; the destructor brings it back.
    hideMainMenu();
    QZ_Replies::registerAll(this, {kPacketInfoReply, kOpenPush, kWishOneReply, kWishTenReply, kExDrawReply, kWelDrawReply},
                            callfuncND_selector(QZ_LayerAnniversary::onServerMsgRecv));
}

QZ_LayerAnniversary::~QZ_LayerAnniversary() {
    unscheduleAllSelectors();
    engine::safeRelease(m_pNodeNaveigation);
    engine::safeRelease(m_pNodeShow);
    engine::safeRelease(m_pCoin);
    engine::safeRelease(m_pGold);
    engine::safeRelease(m_pReputation);
    engine::safeRelease(m_pNodeScroller);
    // Balances the retain in initScroll, which the strip's own removal does not undo.
    engine::safeRelease(m_container);
    showMainMenu();
    QZ_Replies::unregisterAll(this);
}

bool QZ_LayerAnniversary::init() {
    if (!QZ_LayerWindow::init()) return false;
    QZ_LayoutFile::readInto(this, kLayout, this);
    // The array is refreshed and counted before the two builders run, because both walk it and
    // size their content by m_pageCount.
    data()->refreshActivityArray();
    m_pageCount = static_cast<int>(data()->activityArray->count());
    initTable();
    initScroll();
    // The header is hidden at once if it is there, and checked once more after kSecondHide. The
    // timer is set after this call, so the unschedule inside tickHide does not cancel the second
    // check, which catches a header that appeared in the meantime.
    tickHide(0);
    scheduleOnce(schedule_selector(QZ_LayerAnniversary::tickHide), kSecondHide);
    setTouchEnabled(true);
    onResetWnd();
    return true;
}

bool QZ_LayerAnniversary::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                    engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_pNodeNaveigation", engine::Node*, m_pNodeNaveigation);
    QZ_BIND_MEMBER("m_pNodeShow", engine::Node*, m_pNodeShow);
    QZ_BIND_MEMBER("m_pCoin", engine::LabelTTF*, m_pCoin);
    QZ_BIND_MEMBER("m_pGold", engine::LabelTTF*, m_pGold);
    QZ_BIND_MEMBER("m_pReputation", engine::LabelTTF*, m_pReputation);
    QZ_BIND_MEMBER("m_pNodeScroller", engine::Node*, m_pNodeScroller);
    return false;
}

engine::SEL_MenuHandler QZ_LayerAnniversary::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                            const std::string& selectorName) {
    QZ_BIND_MENU("onTeamClick", QZ_LayerAnniversary::onTeamClick);
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerAnniversary::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

void QZ_LayerAnniversary::registerWithTouchDispatcher() {
    // The last argument makes the dispatcher swallow a touch that ccTouchBegan accepts, so
    // listeners behind this one do not get it.
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, kTouchPriority, true);
}

// Only the header: stopping every timer would also stop the window's redraw tick.
void QZ_LayerAnniversary::tickHide(float) {
    QZ_SceneMain* main = QZ_SceneMain::getRunning();
    QZ_LayerRoleInfoHeader* header = main ? main->getLayerRoleInfoHeader() : nullptr;
    if (!header || !header->isVisible()) return;
    header->setVisible(false);
    unschedule(schedule_selector(QZ_LayerAnniversary::tickHide));
}

void QZ_LayerAnniversary::showMainMenu() { QZ_PopupFrame::showRoleInfoHeader(); }

void QZ_LayerAnniversary::hideMainMenu() { QZ_PopupFrame::hideRoleInfoHeader(); }

void QZ_LayerAnniversary::onResetWnd() {
    QZ_LayerWindow::onResetWnd();
    QZ_RoleData* role = QZ_RoleData::getInstance();
    if (m_pCoin) m_pCoin->setString(role->getNumChangeShow(role->getCoin()));
    // The cast widens the sum to 64 bits before the addition: 2,000,000,000 gold and 500,000,000
    // bonus would not fit a 32-bit int.
    if (m_pGold) m_pGold->setString(QZ_Format::fill("%d", static_cast<int64_t>(role->getGold()) + role->getGoldBoune()));
    if (m_pReputation) m_pReputation->setString(QZ_Format::fill("%d", role->getReputation()));
}

// Buttons of the sample button's size side by side, centred in their slots.
void QZ_LayerAnniversary::initTable() {
    // The old view is not kept through a rebuild: its parent has already dropped it, so the
    // pointer is cleared even if nothing new can be built.
    m_buttonView = nullptr;
    if (!m_pNodeNaveigation) return;
    if (QZ_NodeAnniversaryButton* sample = QZ_NodeAnniversaryButton::create(0, kAnniversaryRedPacket))
        m_buttonSize = sample->getSize();
    engine::Size area = m_pNodeNaveigation->getContentSize();
    m_buttonView = engine::ScrollView::create(area);
    m_buttonView->setDirection(engine::ScrollViewDirection::Horizontal);
    m_buttonView->setContentSize(engine::Size(m_pageCount * m_buttonSize.width, area.height));
    int i = 0;
    for (engine::Ref* o : *data()->activityArray) {
        auto* activity = static_cast<ActivityTemplete*>(o);
        QZ_NodeAnniversaryButton* button = QZ_NodeAnniversaryButton::create(activity->getPos(), activity->getActivityType());
        if (button) {
            // The position is the middle of the slot: with buttons 100 wide, the third one stands
            // at x 250.
            button->setPosition(engine::Point((i + 0.5f) * m_buttonSize.width, m_buttonSize.height / 2));
            m_buttonView->addChild(button);
        }
        // The slot is counted even when no button was made, so the later buttons keep the places
        // of their array entries.
        ++i;
    }
    m_pNodeNaveigation->addChild(m_buttonView);
}

void QZ_LayerAnniversary::initScroll() {
    m_pageView = nullptr;
    engine::safeRelease(m_container);
    if (!m_pNodeScroller) return;
    engine::Size area = m_pNodeScroller->getContentSize();
    engine::Size page = m_pNodeShow ? m_pNodeShow->getContentSize() : area;
    m_pageView = engine::ScrollView::create(area);
    m_pageView->setDirection(engine::ScrollViewDirection::Horizontal);
    // The view does not scroll by touch. Pages turn only in whole steps, by adjustScrollView or
    // changePageByIndex.
    m_pageView->setTouchEnabled(false);
    m_pNodeScroller->addChild(m_pageView);
    m_container = engine::Layer::create();
    m_container->retain();
    m_container->setContentSize(engine::Size(m_pageCount * page.width, page.height));
    m_container->setPosition(engine::Point(0, 0));
    m_pageView->setContainer(m_container);
    int i = 0;
    for (engine::Ref* o : *data()->activityArray) {
        QZ_LayerWindow* view = nullptr;
        switch (static_cast<ActivityTemplete*>(o)->getActivityType()) {
            case kAnniversaryRedPacket: view = QZ_NodeAnniversaryRedPacket::create(); break;
            case kAnniversaryWishTree: view = QZ_NodeWishTree::create(); break;
            case kAnniversaryWishExchange: view = QZ_NodeWishExchange::create(); break;
            case kAnniversaryWishWelfare: view = QZ_NodeWishWelfare::create(); break;
            default: break;
        }
        if (view) {
            // Pages are spaced by the scroller's width, the same width pageOffset multiplies. The
            // two must agree or a page would come to rest off its place.
            view->setPosition(engine::Point(i * area.width, 0));
            // The tag is what getPage searches by. An activity of another type adds no view but
            // still uses up its index, so getPage gives null there.
            view->setTag(i);
            m_container->addChild(view);
        }
        ++i;
    }
}

engine::Node* QZ_LayerAnniversary::getPage(int index) const {
    return m_container ? m_container->getChildByTag(index) : nullptr;
}

// Turns the page number, counted from 1, into the strip's offset: page 1 is at 0 and page 3 of
// width 600 at -1200.
engine::Point QZ_LayerAnniversary::pageOffset() const {
    float width = m_pNodeScroller ? m_pNodeScroller->getContentSize().width : 0;
    return engine::Point(-width * (m_currentPage - 1), 0);
}

// An index outside the array is ignored. The three wish pages are redrawn before they come into
// view, the red packet page is not. Index 2 then becomes page 3 and the strip jumps there without
// a slide.
void QZ_LayerAnniversary::changePageByIndex(int index) {
    if (index < 0 || index >= m_pageCount) return;
    auto* activity = static_cast<ActivityTemplete*>(data()->activityArray->objectAtIndex(static_cast<unsigned>(index)));
    int type = activity->getActivityType();
    if (type == kAnniversaryWishTree || type == kAnniversaryWishExchange || type == kAnniversaryWishWelfare)
        if (auto* page = dynamic_cast<QZ_LayerWindow*>(getPage(index))) page->onResetWnd();
    m_currentPage = index + 1;
    if (m_pageView) m_pageView->setContentOffset(pageOffset());
}

bool QZ_LayerAnniversary::ccTouchBegan(engine::Touch* touch, engine::Event*) {
    // Refusing the touch here drops the whole gesture, so a swipe begun during a slide has no
    // effect even if it ends after the lock is lifted.
    if (!m_canSlide) {
        engine::log("现在还不能滑动");
        return false;
    }
    m_touchStart = touch->getLocation();
    if (m_pNodeScroller) {
        engine::Point local = m_pNodeScroller->convertToNodeSpace(m_touchStart);
        engine::Size size = m_pNodeScroller->getContentSize();
        if (local.x >= 0 && local.x <= size.width && local.y >= 0 && local.y <= size.height) {
            engine::log("需要滑动处理");
            return true;
        }
    }
    engine::log("不需要滑动处理");
    return false;
}

// The strip does not follow the finger: only the distance between touch and release counts.
void QZ_LayerAnniversary::ccTouchMoved(engine::Touch*, engine::Event*) {}

void QZ_LayerAnniversary::ccTouchEnded(engine::Touch* touch, engine::Event*) {
    m_touchEnd = touch->getLocation();
    adjustScrollView(m_touchEnd.x - m_touchStart.x);
}

// A finger moving left gives a negative dx and leads to the next page: on page 2 of 4, dx of
// -kSwipeDistance turns to page 3. Shorter swipes, and swipes past the first or last page, return
// before the lock is set.
void QZ_LayerAnniversary::adjustScrollView(float dx) {
    engine::log("偏移量是%f", dx);
    engine::log("开始是第几页%d", m_currentPage);
    int page = m_currentPage;
    if (dx <= -kSwipeDistance) {
        if (page >= m_pageCount) return;
        ++page;
    } else if (dx >= kSwipeDistance) {
        if (page <= 1) return;
        --page;
    } else {
        engine::log("滑动距离不够，不需要移动");
        return;
    }
    m_currentPage = page;
    engine::log("结束是第几页%d", m_currentPage);
    m_canSlide = false;
    if (m_pageView) m_pageView->setContentOffsetInDuration(pageOffset(), kSlideSeconds);
    // The delay lifts the lock separately from the slide, so swiping is possible again after
    // kLockSeconds.
    runAction(engine::Sequence::create(engine::DelayTime::create(kLockSeconds),
                                       engine::CallFunc::create(this, callfunc_selector(QZ_LayerAnniversary::actionCallback))));
}

void QZ_LayerAnniversary::actionCallback() { m_canSlide = true; }

// 17504, 17810, 17812, 17814, 17816: the role's purses redrawn; 17807: the row and the strip
// rebuilt at page 1, the screen closed when nothing is open.
void QZ_LayerAnniversary::onServerMsgRecv(engine::Node*, void* data) {
    uint16_t number = 0;
    if (!QZ_Replies::open(data, number)) return;
    if (number != kOpenPush) {
        dirty();
        return;
    }
    ::data()->refreshActivityArray();
    m_pageCount = static_cast<int>(::data()->activityArray->count());
    // Removing the children takes the old row and strip off the screen; the container is released
    // on its own because this class holds a reference to it. Page 1 then fits the new container,
    // which starts at offset 0.
    if (m_pNodeNaveigation) m_pNodeNaveigation->removeAllChildrenWithCleanup(true);
    if (m_pNodeScroller) m_pNodeScroller->removeAllChildrenWithCleanup(true);
    engine::safeRelease(m_container);
    m_currentPage = 1;
    initTable();
    initScroll();
    // Closing comes last, after the members have been rebuilt, since it takes this screen away.
    if (m_pageCount == 0) onTeamClick(nullptr);
}

void QZ_LayerAnniversary::onTeamClick(engine::Ref*) {
    // The main layer is told to check the anniversary before this screen is popped. With a parent
    // of another type the cast gives null and the screen just closes.
    if (auto* main = dynamic_cast<QZ_LayerMain*>(getLogicParent())) main->checkAnniversary();
    popLayer(false);
}
