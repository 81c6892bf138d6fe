/*
 * Runs the seven-day spending page, from reading its layouts to drawing the selected day and
 * handling taps and server replies. The state is small: m_day and m_tab say what is selected,
 * while task lists, sale data and event times are read from QZ_SevenConsumeManager whenever they
 * are needed. A tap changes the selection or sends a request, and a reply either marks the page
 * dirty or updates it directly, with onResetWnd doing the full redraw. Day, tab, buy and recharge
 * taps first check isWaitClose, and once the time is up they go to tick(0), which shows the closed
 * state instead.
 */
#include "Game/Activity/QZ_LayerSevenConsume.h"

#include <algorithm>

#include "Common/QZ_Format.h"
#include "Common/QZ_ReplyManager.h"
#include "Common/QZ_TextMgr.h"
#include "Common/ReplyReader.h"
#include "Common/SocketClient.h"
#include "Common/TableView.h"
#include "Common/TableViewCell.h"
#include "Game/Activity/QZ_NodeSevenConsume.h"
#include "Game/Activity/QZ_SevenConsumeManager.h"
#include "Game/Activity/QualityColour.h"
#include "Game/Main/QZ_SceneMain.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/UI/QZ_LayerRewardMore.h"
#include "Game/UI/QZ_LayerRewardOne.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "Game/UI/QZ_Message.h"
#include "Game/UI/QZ_RewardData.h"
#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "engine/LayoutAnimationManager.h"
#include "engine/Log.h"
#include "engine/Menu.h"
#include "engine/MenuItemImage.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"

using namespace SevenConsumeIds;
namespace T = SevenConsumeText;

namespace {
QZ_SevenConsumeManager* manager() { return QZ_SevenConsumeManager::getInstance(); }
QZ_Message* message() { return QZ_Message::sharedQZ_Message(); }
std::string text(const char* key) { return QZ_TextMgr::getText(key); }
// Text keys are decimal numbers held as strings, so a run of related texts is reached by adding to
// the first key: "100" with offset 2 gives "102". The first key must parse as an int, because
// std::stoi throws otherwise, and leading zeros would be lost.
std::string keyAt(const char* first, int offset) { return std::to_string(std::stoi(first) + offset); }

void setText(engine::LabelTTF* label, const std::string& value) {
    if (label) label->setString(value);
}
// Hands back a frame with one extra reference, which the caller must release; the destructor does
// so for m_frames. The result is null when the image is not a Sprite or shows no frame, so users
// of m_frames test each entry.
engine::SpriteFrame* frameOf(engine::Node* image) {
    auto* sprite = dynamic_cast<engine::Sprite*>(image);
    engine::SpriteFrame* frame = sprite ? sprite->displayFrame() : nullptr;
    if (frame) frame->retain();
    return frame;
}
// True as soon as one task in the three lists is done but not yet received. It drives the notify
// dots on the day buttons.
bool hasClaimable(const SevenConsumeData& day) {
    for (const auto* list : {&day.taskList1, &day.taskList2, &day.taskList3})
        for (const RandomTaskData& task : *list)
            if (!task.received && task.isDone()) return true;
    return false;
}
// Maps tabs 0, 1 and 2 to the three task lists. Another tab gives null, which the table methods
// treat as having no rows.
const std::vector<RandomTaskData>* listOf(const SevenConsumeData& day, int tab) {
    return tab == 0 ? &day.taskList1 : tab == 1 ? &day.taskList2 : tab == 2 ? &day.taskList3 : nullptr;
}
}  // namespace

QZ_LayerSevenConsume* QZ_LayerSevenConsume::create() {
    auto* page = new QZ_LayerSevenConsume();
    return engine::autoreleasedIfInit(page, page->init());
}

// Timers and reply registrations go first, so that neither can call into a page that is being
// destroyed. The releases cover the members bound from the layouts, the animation manager and the
// four stored frames. m_sale and m_table are absent because the page holds no reference of its own
// on them: they live as children of the scroller.
QZ_LayerSevenConsume::~QZ_LayerSevenConsume() {
    unscheduleAllSelectors();
    QZ_Replies::unregisterAll(this);
    engine::safeRelease(m_pCountDown);
    QZ_RELEASE_MEMBER_ARRAY(m_pMenuItemDay);
    QZ_RELEASE_MEMBER_ARRAY(m_pNotifyDay);
    QZ_RELEASE_MEMBER_ARRAY(m_pNotifyDayNumber);
    engine::safeRelease(m_pDownNodeBg);
    engine::safeRelease(m_pNodeScroller);
    QZ_RELEASE_MEMBER_ARRAY(m_pDownMenu);
    QZ_RELEASE_MEMBER_ARRAY(m_pDownMenuItem);
    QZ_RELEASE_MEMBER_ARRAY(m_pDownMenuLabel);
    engine::safeRelease(m_pNodeSellSize);
    QZ_RELEASE_MEMBER_ARRAY(m_pDisountItemIcon);
    QZ_RELEASE_MEMBER_ARRAY(m_pDisountItemName);
    engine::safeRelease(m_pDisountCurPrice);
    engine::safeRelease(m_pDisountOriPrice);
    engine::safeRelease(m_pDisountInfo);
    engine::safeRelease(m_animation);
    for (engine::SpriteFrame*& f : m_frames) engine::safeRelease(f);
}

// Serves both the page layout and the sale panel, since init passes this object as the owner for
// each. The array names count from 1 while the arrays count from 0, so "m_pMenuItemDay1" lands in
// m_pMenuItemDay[0]. A name that matches nothing ends in false.
bool QZ_LayerSevenConsume::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                     engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_pCountDown", engine::LabelTTF*, m_pCountDown);
    QZ_BIND_MEMBER_ARRAY("m_pMenuItemDay%d", engine::MenuItemImage*, m_pMenuItemDay, 1);
    QZ_BIND_MEMBER_ARRAY("m_pNotifyDay%d", engine::Node*, m_pNotifyDay, 1);
    QZ_BIND_MEMBER_ARRAY("m_pNotifyDayNumber%d", engine::LabelTTF*, m_pNotifyDayNumber, 1);
    QZ_BIND_MEMBER("m_pDownNodeBg", engine::Node*, m_pDownNodeBg);
    QZ_BIND_MEMBER("m_pNodeScroller", engine::Node*, m_pNodeScroller);
    QZ_BIND_MEMBER_ARRAY("m_pDownMenu%d", engine::Menu*, m_pDownMenu, 1);
    QZ_BIND_MEMBER_ARRAY("m_pDownMenuItem%d", engine::MenuItemImage*, m_pDownMenuItem, 1);
    QZ_BIND_MEMBER_ARRAY("m_pDownMenuLabel%d", engine::LabelTTF*, m_pDownMenuLabel, 1);
    QZ_BIND_MEMBER("m_pNodeSellSize", engine::Node*, m_pNodeSellSize);
    QZ_BIND_MEMBER_ARRAY("m_pDisountItemIcon%d", engine::Sprite*, m_pDisountItemIcon, 1);
    QZ_BIND_MEMBER_ARRAY("m_pDisountItemName%d", engine::LabelTTF*, m_pDisountItemName, 1);
    QZ_BIND_MEMBER("m_pDisountCurPrice", engine::LabelTTF*, m_pDisountCurPrice);
    QZ_BIND_MEMBER("m_pDisountOriPrice", engine::LabelTTF*, m_pDisountOriPrice);
    QZ_BIND_MEMBER("m_pDisountInfo", engine::LabelTTF*, m_pDisountInfo);
    return false;
}

engine::SEL_MenuHandler QZ_LayerSevenConsume::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                             const std::string& selectorName) {
    // The numbered selector names of the day buttons share one handler, which finds out which
    // button was tapped by comparing the sender with the bound items. The tab buttons below work
    // the same way.
    for (int i = 1; i <= kDays; ++i)
        QZ_BIND_MENU(QZ_Format::fill("OnMenuDay%dClick", i), QZ_LayerSevenConsume::OnMenuDayClick);
    for (int i = 1; i <= kTabs; ++i)
        QZ_BIND_MENU(QZ_Format::fill("OnDownMenu%dClick", i), QZ_LayerSevenConsume::OnDownMenuClick);
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerSevenConsume::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                               const std::string& selectorName) {
    QZ_BIND_CONTROL("OnBuyClick", QZ_LayerSevenConsume::OnBuyClick);
    return nullptr;
}

// The order matters: the layouts must be read before their nodes are used, the cell size must be
// known before the table loads, and the original button frames must be saved before the first
// onResetWnd replaces them.
bool QZ_LayerSevenConsume::init() {
    if (!QZ_LayerWindow::init()) return false;
    manager();  // the manager hears each reply before the page
    QZ_Replies::registerAll(this, {kOpenReply, kBuyReply, kRewardReply},
                            callfuncND_selector(QZ_LayerSevenConsume::onServerMsgRecv));
    QZ_LayoutFile::readInto(this, kPageLayout, this, m_animation);
    if (m_pNodeScroller) {
        const engine::Size area = m_pNodeScroller->getContentSize();
        m_sale = QZ_LayoutFile::readInto(m_pNodeScroller, kSaleLayout, this);
        if (m_sale && m_pNodeSellSize) {
            m_sale->setContentSize(m_pNodeSellSize->getContentSize());
            const engine::Point at = m_pNodeSellSize->getPosition();
            // Places the panel so that its m_pNodeSellSize marker falls on the middle of the
            // scroller area. With an area of 600 by 400 and the marker at (50, 30), the panel goes
            // to (250, 170).
            m_sale->setPosition(engine::Point(area.width / 2 - at.x, area.height / 2 - at.y));
        }
        if (m_sale) m_sale->setVisible(false);
        // A throwaway row is created just to measure it. The width is capped at the scroller's, so
        // a row layout wider than the area does not widen the cells.
        if (QZ_NodeSevenConsume* probe = QZ_NodeSevenConsume::create()) {
            const engine::Size s = probe->getNodeSize();
            m_cellSize = engine::Size(std::min(s.width, area.width), s.height);
        }
        engine::log("m_stCellSize init as(%.f,%.f)", m_cellSize.width, m_cellSize.height);
        m_table = TableView::create(this, area);
        m_table->setVerticalFillOrder(TableView::VerticalFillOrder::TopDown);
        m_table->setDelegate(this);
        m_table->setPosition(engine::Point::ZERO);
        m_pNodeScroller->addChild(m_table);
    }
    // The manager's index may lie outside the button range, and m_day indexes arrays here, so -1
    // becomes 0 and anything past the end becomes the last day.
    m_day = std::clamp(manager()->getCurDayIndex(), 0, kDays - 1);
    m_tab = 0;
    // The frames are taken before any redraw, because onResetWnd marks the selection by
    // overwriting the normal image; read later, the normal image could already be the selected
    // one. The last day has its own pair of frames, kept in slots 2 and 3.
    if (m_pMenuItemDay[0]) {
        m_frames[0] = frameOf(m_pMenuItemDay[0]->getNormalImage());
        m_frames[1] = frameOf(m_pMenuItemDay[0]->getSelectedImage());
    }
    if (m_pMenuItemDay[kDays - 1]) {
        m_frames[2] = frameOf(m_pMenuItemDay[kDays - 1]->getNormalImage());
        m_frames[3] = frameOf(m_pMenuItemDay[kDays - 1]->getSelectedImage());
    }
    // These small shifts are relative to the current position, so they belong in init, which runs
    // once; in onResetWnd they would add up with each redraw.
    for (int i = 0; i < kSaleSlots; ++i) {
        if (m_pDisountItemIcon[i] && m_pDisountItemIcon[i]->getParent()) {
            engine::Node* p = m_pDisountItemIcon[i]->getParent();
            p->setPosition(engine::Point(p->getPosition().x, p->getPosition().y - 5));
        }
        if (m_pDisountItemName[i]) {
            engine::Point p = m_pDisountItemName[i]->getPosition();
            m_pDisountItemName[i]->setPosition(engine::Point(p.x, p.y + 2));
        }
    }
    onResetWnd();
    // Fills the count-down at once instead of leaving the layout's text in place for the first
    // second.
    tick(0);
    schedule(schedule_selector(QZ_LayerSevenConsume::tick), 1.0f);
    return true;
}

// Seconds until the event ends, measured on the server's clock. With a start of 1000, a duration
// of 600 and a server time of 1500 the result is 100; it turns negative after the end. The sum is
// widened to 64 bits before anything is added.
int64_t QZ_LayerSevenConsume::timeLeft() const {
    return int64_t(manager()->getTimeCountDown()) + manager()->getTimeStart() -
           SocketClient::getInstance()->getServerTime();
}

bool QZ_LayerSevenConsume::isWaitClose() const { return timeLeft() <= 0; }

// Runs once a second from the schedule and also directly from the tap handlers after the end, so a
// tap on a closed event brings the closed box up again.
void QZ_LayerSevenConsume::tick(float) {
    const int64_t t = timeLeft();
    if (t > 0) {
        // Splits the seconds into days, hours, minutes and seconds: 93784 gives 1, 2, 3 and 4.
        setText(m_pCountDown, QZ_Format::fillKey(T::kCountDown, t / 86400, t % 86400 / 3600, t % 3600 / 60, t % 60));
        return;
    }
    setText(m_pCountDown, text(T::kClosed));
    unschedule(schedule_selector(QZ_LayerSevenConsume::tick));
    // The event is asked again at most once per kAskAgainSeconds while it stays closed.
    const int64_t now = SocketClient::getInstance()->getServerTime();
    // A negative m_askedAt means that no request has been made since the page was created, so the
    // first pass after the end asks without waiting.
    if (m_askedAt < 0 || now - m_askedAt >= kAskAgainSeconds) {
        m_askedAt = now;
        manager()->cs_sevenConsume_open();
    }
    message()->showMessage("", text(T::kClosedBox).c_str(), text(T::kClosedButton).c_str(), this,
                           menu_selector(QZ_LayerSevenConsume::goMain));
}

void QZ_LayerSevenConsume::goMain(engine::Ref*) { QZ_RoleData::getInstance()->goMain(); }

// The main scene's recharge page (a main scene is made first when none runs).
void QZ_LayerSevenConsume::openCharge() { QZ_RoleData::getInstance()->goCharge(); }

// The time is checked here again because this also runs from the button of the "need gold" box,
// which may be pressed after the event has ended.
void QZ_LayerSevenConsume::goCharge(engine::Ref*) {
    if (isWaitClose()) return tick(0);
    openCharge();
}

// Null when the manager has no data for the day, for instance before the list has been filled. The
// pointer leads into the manager's own list, so callers fetch it anew rather than keep it across
// replies.
const SevenConsumeData* QZ_LayerSevenConsume::selectedDay() const {
    const auto& days = manager()->days();
    return m_day >= 0 && size_t(m_day) < days.size() ? &days[m_day] : nullptr;
}

// Types 3 to 16 map to consecutive text keys starting at kFirstKind, so type 3 uses the first key
// and type 5 the key two higher. Other values, including the 0 passed for an empty list, get the
// general text.
std::string QZ_LayerSevenConsume::kindText(int taskType) {
    if (taskType >= 3 && taskType <= 16) return text(keyAt(T::kFirstKind, taskType - 3).c_str());
    return text(T::kOtherKind);
}

void QZ_LayerSevenConsume::onResetWnd() {
    QZ_LayerWindow::onResetWnd();
    const bool sale = m_tab == kSaleTab;
    const SevenConsumeData* day = selectedDay();
    // The sale panel and the table share the scroller area, so showing one hides the other. The
    // table is reloaded just when it is visible, and switching back to a task tab passes through
    // here and reloads it.
    if (m_sale) m_sale->setVisible(sale);
    if (m_table) {
        m_table->setVisible(!sale);
        if (!sale) m_table->reloadData();
    }
    if (sale && day) fillSale(*day);

    const int current = manager()->getCurDayIndex();
    const auto& days = manager()->days();
    for (int i = 0; i < kDays; ++i) {
        // Days open in order: with a current index of 2, buttons 0, 1 and 2 are enabled and later
        // ones are disabled.
        const bool on = current >= i;
        if (engine::MenuItemImage* item = m_pMenuItemDay[i]) {
            item->setEnabled(on);
            // Picks one of four saved frames: +2 for the last day, +1 for the selected one. The
            // last day when selected uses frame 3, and an ordinary unselected day uses frame 0.
            engine::SpriteFrame* frame = m_frames[(i == kDays - 1 ? 2 : 0) + (i == m_day ? 1 : 0)];
            if (frame) item->setNormalSpriteFrame(frame);
        }
        // A dot needs an open day that has data and a reward to claim. The selected day shows
        // none, as its tasks are already on the page.
        const bool dot = on && size_t(i) < days.size() && hasClaimable(days[i]) && i != m_day;
        if (m_pNotifyDay[i]) m_pNotifyDay[i]->setVisible(dot);
    }
    // The tab buttons borrow the frames of the first day button, normal for the others and
    // selected for the current tab.
    for (int i = 0; i < kTabs; ++i)
        if (m_pDownMenuItem[i] && m_frames[i == m_tab ? 1 : 0]) m_pDownMenuItem[i]->setNormalSpriteFrame(m_frames[i == m_tab ? 1 : 0]);
    // Tabs 1 and 2 are named after the kind of the first task in their list, so their labels can
    // change with the selected day. The remaining tabs keep the text from the layout.
    for (int tab = 1; tab <= 2; ++tab) {
        const std::vector<RandomTaskData>* list = day ? listOf(*day, tab) : nullptr;
        setText(m_pDownMenuLabel[tab], kindText(list && !list->empty() ? list->front().taskType : 0));
    }
}

void QZ_LayerSevenConsume::fillSale(const SevenConsumeData& day) {
    for (int i = 0; i < kSaleSlots; ++i) {
        engine::Sprite* icon = m_pDisountItemIcon[i];
        engine::LabelTTF* name = m_pDisountItemName[i];
        // Each slot is hidden before it is filled, so a day with two rewards does not keep the
        // third icon of the day shown before. Rewards beyond kSaleSlots have no slot and are not
        // drawn here.
        if (icon) icon->setVisible(false);
        if (name) name->setVisible(false);
        if (size_t(i) >= day.rewards.size()) continue;
        const RewardValue& r = day.rewards[i];
        const QZ_NodeSevenConsume::RewardLook look = QZ_NodeSevenConsume::lookOf(r);
        const std::string& label = look.name;
        const int star = look.star;
        engine::Node* node = look.node;
        if (icon) {
            icon->setVisible(true);
            // Earlier reward nodes must go first, or a redraw would stack a new one on top of
            // them.
            icon->removeAllChildrenWithCleanup(true);
            if (node) {
                const engine::Size s = icon->getContentSize();
                node->setPosition(engine::Point(s.width / 2, s.height / 2));
                icon->addChild(node, 0, kSaleIconTag);
            }
        }
        if (name) {
            name->setVisible(true);
            name->setString(QZ_Format::fill("%s %d", label.c_str(), r.number));
            engine::Color3B colour;
            if (star >= 0 && QualityColour::of(star, colour)) name->setColor(colour);
        }
    }
    // Currency 2, which OnBuyClick pays from gold, has no branch of its own and takes the last
    // name along with unknown types.
    const char* currency = day.currencyType == 1   ? T::kCurrencyCoin
                           : day.currencyType == 3 ? T::kCurrencyReputation
                           : day.currencyType == 4 ? T::kCurrencyFourth
                                                   : T::kCurrencyOther;
    const std::string name = text(currency);
    setText(m_pDisountCurPrice, QZ_Format::fillKey(T::kCurPrice, day.currentPrice, name.c_str()));
    setText(m_pDisountOriPrice, QZ_Format::fillKey(T::kOriPrice, day.fullPrice, name.c_str()));
    setText(m_pDisountInfo, QZ_Format::fillKey(T::kSaleInfo, day.boughtCount, day.stock));
}

// Finds the day by button identity and leaves m_tab unchanged, so the same tab stays open on the
// new day. The redraw comes from dirty, not from here.
void QZ_LayerSevenConsume::OnMenuDayClick(engine::Ref* sender) {
    if (isWaitClose()) return tick(0);
    for (int i = 0; i < kDays; ++i) {
        if (sender != m_pMenuItemDay[i]) continue;
        engine::log("===OnMenuDayClick (%d)===", i);
        m_day = i;
        dirty();
        return;
    }
}

void QZ_LayerSevenConsume::OnDownMenuClick(engine::Ref* sender) {
    if (isWaitClose()) return tick(0);
    for (int i = 0; i < kTabs; ++i) {
        if (sender != m_pDownMenuItem[i]) continue;
        engine::log("===OnDownMenuClick (%d)===", i);
        m_tab = i;
        dirty();
        return;
    }
}

// Checks what can be known locally, then sends the request and waits; nothing is deducted or
// granted here. The outcome arrives in onServerMsgRecv as kBuyReply.
void QZ_LayerSevenConsume::OnBuyClick(engine::Ref*, unsigned) {
    if (isWaitClose()) return tick(0);
    const SevenConsumeData* day = selectedDay();
    if (!day) return;
    if (QZ_SevenConsumeManager::isRewardLayerShow()) {
        engine::log("===QZ_SevenConsumeManager::isRewardLayerShow=== buy cancel");
        return;
    }
    QZ_RoleData* role = QZ_RoleData::getInstance();
    const int64_t price = day->currentPrice;
    // The balance is tested for gold, coin and reputation. Other currency types go straight to the
    // server, whose reply then decides.
    switch (day->currencyType) {
    case 2:
        engine::log("gold=%d, GoldBoune=%d, curPrice=%d", int(role->getGold()), int(role->getGoldBoune()), int(price));
        // Ordinary and bonus gold count together: 300 and 150 cover a price of 450 but not 451.
        // The first operand is widened so that the sum is formed in 64 bits. Too little gold
        // offers the way to the recharge page, while the other currencies just show a message.
        if (int64_t(role->getGold()) + role->getGoldBoune() < price) {
            message()->showMessage("", text(T::kNeedGold).c_str(), text(T::kGoCharge).c_str(), text(T::kCancel).c_str(),
                                   this, menu_selector(QZ_LayerSevenConsume::goCharge), nullptr);
            return;
        }
        break;
    case 1:
        if (int64_t(role->getCoin()) < price) return message()->showMessage(text(T::kNeedCoin).c_str());
        break;
    case 3:
        if (int64_t(role->getReputation()) < price) return message()->showMessage(text(T::kNeedReputation).c_str());
        break;
    default: break;
    }
    message()->showMessage(text(T::kWait).c_str(), kBuyWaitSeconds);
    // The request is given the zero-based day index, whereas the reply carries a day number that
    // counts from 1.
    manager()->cs_sevenConsume_buy(m_day, day->saleID);
}

// Exactly one reward takes the single popup, which is tagged here; any other count goes to the
// manager's list popup. Both end up in the same reward queue call.
void QZ_LayerSevenConsume::showRewards(const std::vector<RewardValue>& rewards) {
    QZ_LayerWindow* popup = nullptr;
    if (rewards.size() == 1) {
        popup = QZ_LayerRewardOne::create(rewards[0].type, rewards[0].typeID, rewards[0].number);
        if (popup) popup->setTag(QZ_SevenConsumeManager::kRewardLayerTag);
    } else {
        popup = QZ_SevenConsumeManager::createLayerRewardMore(rewards);
    }
    QZ_RewardData::pushRewardLayer(popup);
}

// Results 1 to 3 have consecutive texts, so result 2 reads the key after firstKey. Any other code
// uses otherKey with the number filled in, which keeps an unknown code visible to the player.
void QZ_LayerSevenConsume::failureBox(const char* firstKey, const char* otherKey, uint8_t result) {
    const std::string body = result >= 1 && result <= 3 ? text(keyAt(firstKey, result - 1).c_str())
                                                        : QZ_Format::fillKey(otherKey, int(result));
    message()->showMessage(text(T::kFailTitle).c_str(), body.c_str(), text(T::kOk).c_str());
}

// 14802: read by the manager; the page redraws. 14807: u8 result (0 bought), u32 day number,
// u32 sale id. 14809: u8 result (0 rewarded), u32 day number, u32 task id.
void QZ_LayerSevenConsume::onServerMsgRecv(engine::Node*, void* data) {
    uint16_t number = 0;
    SerBuffer* buffer = QZ_Replies::open(data, number);
    if (!buffer) return;
    if (number == kOpenReply) {
        engine::log("===QZ_LayerSevenConsume::sc_sevenConsume_open===");
        dirty();
        return;
    }
    ReplyReader r(buffer);
    uint8_t result = 0;
    uint32_t dayNumber = 0, id = 0;
    r.u8(result);
    r.u32(dayNumber);
    r.u32(id);
    // One check after the three reads covers them together, so a reply that is too short is
    // dropped before its values are used.
    if (!r.ok()) return;
    // Clears the wait message raised by OnBuyClick. It has to come before the failure box, which
    // would otherwise be removed as well.
    message()->removeALLMessage();
    // Day number 1 in the reply is index 0 in the manager's list.
    const int32_t dayIndex = int32_t(dayNumber) - 1;
    if (number == kBuyReply) {
        if (result != 0) return failureBox(T::kBuyFailed1, T::kBuyFailedOther, result);
        if (SevenConsumeData* sale = manager()->getSellDataByID(dayIndex, int32_t(id))) showRewards(sale->rewards);
        dirty();
    } else if (number == kRewardReply) {
        engine::log("===sc_sevenConsume_reward=== result=%d, day=%d, task_id=%d", int(result), int(dayNumber), int(id));
        if (result != 0) return failureBox(T::kRewardFailed1, T::kRewardFailedOther, result);
        if (m_table) {
            // reloadData can move the list, so the offset is saved and put back, leaving the
            // player at the task just claimed.
            const engine::Point offset = m_table->getContentOffset();
            m_table->reloadData();
            m_table->setContentOffset(offset);
        }
        if (RandomTaskData* task = manager()->getTaskDataByID(dayIndex, int32_t(id))) showRewards(task->rewards);
    }
}

// Gives 0 for a day without data and for a tab without a task list.
unsigned QZ_LayerSevenConsume::numberOfCellsInTableView(TableView*) {
    const SevenConsumeData* day = selectedDay();
    const std::vector<RandomTaskData>* list = day ? listOf(*day, m_tab) : nullptr;
    return list ? static_cast<unsigned>(list->size()) : 0;
}

TableViewCell* QZ_LayerSevenConsume::tableCellAtIndex(TableView* table, unsigned idx) {
    TableViewCell* cell = table->dequeueEmptiedCell();
    const SevenConsumeData* day = selectedDay();
    const std::vector<RandomTaskData>* list = day ? listOf(*day, m_tab) : nullptr;
    // The list is looked up again for each cell, so an index past its current end returns the cell
    // without content instead of reading outside the vector.
    if (!list || idx >= list->size()) return cell;
    if (QZ_NodeSevenConsume* node = QZ_NodeSevenConsume::create()) {
        // Centres the row in the cell by subtracting the position the node reports: a cell 600
        // wide and a reported x of 20 put the node at x 280.
        const engine::Point at = node->getSizePosition();
        node->setPosition(engine::Point(m_cellSize.width / 2 - at.x, m_cellSize.height / 2 - at.y));
        node->setData(m_day, m_tab, (*list)[idx]);
        cell->addChild(node, kCellZOrder, kCellTag);
    }
    return cell;
}
