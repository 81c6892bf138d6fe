/*
 * Draws the firecracker page from the state that QZ_FireCrackerManager holds, and turns clicks
 * into that manager's requests. init() registers for the replies, binds the layout and asks for
 * the opening data; onServerMsgRecv() then redraws the parts that a reply touches and opens the
 * reward and rank popups. The counts, prices and tiers shown are read from the manager, so it must
 * have stored a reply before this page handles it. A one-second timer runs beside this:
 * updateTime() picks the phase, counts down to its end and leaves for the entry screen once the
 * event is closed.
 */
#include "Game/Activity/QZ_MainLayerFireCracker.h"

#include <algorithm>

#include "Common/QZ_Format.h"
#include "Common/QZ_ReplyManager.h"
#include "Common/ReplyReader.h"
#include "Common/SocketClient.h"
#include "Game/Activity/CStatusButton.h"
#include "Game/Activity/EventHub.h"
#include "Game/Activity/QZ_FireCrackerManager.h"
#include "Game/Activity/QZ_LayerAllEvent.h"
#include "Game/Activity/QZ_LayerBlessTenTimes.h"
#include "Game/Activity/QZ_LayerFireCrackerRank.h"
#include "Game/Activity/QZ_LayerFireCrackerRuleDetail.h"
#include "Game/Activity/p_discount.h"
#include "Game/Main/QZ_SceneMain.h"
#include "Game/UI/QZ_LayerMultiBoxShow.h"
#include "Game/UI/QZ_LayerRewardMore.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "Game/UI/QZ_Message.h"
#include "Game/UI/QZ_RewardData.h"
#include "engine/Array.h"
#include "engine/LabelTTF.h"
#include "engine/Control.h"
#include "engine/Log.h"
#include "engine/Sprite.h"

using namespace FireCrackerMsg;
using namespace FireCrackerIds;

namespace {
QZ_FireCrackerManager* fire() { return QZ_FireCrackerManager::getInstance(); }
QZ_Message* message() { return QZ_Message::sharedQZ_Message(); }
// The labels and nodes come from the layout and start as null, so show() and setText() skip one
// that was not bound.
void show(engine::Node* node, bool shown) {
    if (node) node->setVisible(shown);
}
void setText(engine::LabelTTF* label, const std::string& text) {
    if (label) label->setString(text);
}
// Without a running main scene nothing happens and the page stays where it is.
void toRouter() {
    if (QZ_SceneMain* main = QZ_SceneMain::getRunning()) main->enterLayer(kEntryGroup, kEntryScreen, false);
}
}  // namespace

QZ_MainLayerFireCracker* QZ_MainLayerFireCracker::create() {
    auto* page = new QZ_MainLayerFireCracker();
    return engine::autoreleasedIfInit(page, page->init());
}

// Unregistering comes first, so that no reply is delivered to a page being destroyed. The close
// request is sent only while the manager still exists, because the page may outlive it at
// shutdown. The releases balance the references held by the bound members and the retain() calls
// in init().
QZ_MainLayerFireCracker::~QZ_MainLayerFireCracker() {
    QZ_Replies::unregisterAll(this);
    if (QZ_FireCrackerManager::exists()) fire()->cs_firecracker_close();
    for (CStatusButton*& m : m_marks) engine::safeRelease(m);
    engine::safeRelease(label_server_setoff_times);
    engine::safeRelease(self_setoff_times);
    engine::safeRelease(return_gold);
    engine::safeRelease(label_time_left);
    engine::safeRelease(time_desc);
    engine::safeRelease(label_current_price);
    engine::safeRelease(label_original_price);
    engine::safeRelease(sprite_firecracker);
    engine::safeRelease(node_current_price);
    engine::safeRelease(node_original_price);
    engine::safeRelease(price_underline);
    engine::safeRelease(node_get_reward);
    engine::safeRelease(price_cost_node);
    engine::safeRelease(ger_reward_btn);
    engine::safeRelease(progress_bar);
    QZ_RELEASE_MEMBER_ARRAY(discount_);
    QZ_RELEASE_MEMBER_ARRAY(count_);
    QZ_RELEASE_MEMBER_ARRAY(open_);
    QZ_RELEASE_MEMBER_ARRAY(close_);
}

// The order matters: the reply handler is registered before the opening request goes out, and the
// layout is read before anything uses its nodes. The rank reply is left out here, since
// onRankbarClick() registers it when it is needed.
bool QZ_MainLayerFireCracker::init() {
    if (!QZ_LayerWindow::init()) return false;
    QZ_Replies::registerAll(this, {kOpenReply, kInfoSync, kSetOffReply, kGetRewardReply},
                            callfuncND_selector(QZ_MainLayerFireCracker::onServerMsgRecv));
    QZ_LayoutFile::readInto(this, kPageLayout, this);
    // Each mark switches between the open and close node of its tier. This must follow readInto(),
    // which fills open_ and close_; earlier, the marks would be handed null nodes.
    for (int i = 0; i < kTiers; ++i) {
        m_marks[i] = CStatusButton::create();
        m_marks[i]->retain();
        m_marks[i]->setOnNode(open_[i]);
        m_marks[i]->setOffNode(close_[i]);
    }
    schedule(schedule_selector(QZ_MainLayerFireCracker::updateTime), 1.0f);
    fire()->cs_firecracker_open();
    // Draws what the manager holds now, so the page is filled before the opening reply arrives;
    // that reply calls onResetWnd() again.
    onResetWnd();
    return true;
}

bool QZ_MainLayerFireCracker::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                        engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("label_server_setoff_times", engine::LabelTTF*, label_server_setoff_times);
    QZ_BIND_MEMBER("self_setoff_times", engine::LabelTTF*, self_setoff_times);
    QZ_BIND_MEMBER("return_gold", engine::LabelTTF*, return_gold);
    QZ_BIND_MEMBER("label_time_left", engine::LabelTTF*, label_time_left);
    QZ_BIND_MEMBER("time_desc", engine::LabelTTF*, time_desc);
    QZ_BIND_MEMBER("label_current_price", engine::LabelTTF*, label_current_price);
    QZ_BIND_MEMBER("label_original_price", engine::LabelTTF*, label_original_price);
    QZ_BIND_MEMBER_ARRAY("discount_%d", engine::LabelTTF*, discount_, 1);
    QZ_BIND_MEMBER_ARRAY("count_%d", engine::LabelTTF*, count_, 1);
    QZ_BIND_MEMBER("sprite_firecracker", engine::Node*, sprite_firecracker);
    QZ_BIND_MEMBER("node_current_price", engine::Node*, node_current_price);
    QZ_BIND_MEMBER("node_original_price", engine::Node*, node_original_price);
    QZ_BIND_MEMBER("price_underline", engine::Node*, price_underline);
    QZ_BIND_MEMBER("node_get_reward", engine::Node*, node_get_reward);
    QZ_BIND_MEMBER("price_cost_node", engine::Node*, price_cost_node);
    QZ_BIND_MEMBER("ger_reward_btn", engine::Node*, ger_reward_btn);
    QZ_BIND_MEMBER("progress_bar", engine::Sprite*, progress_bar);
    QZ_BIND_MEMBER_ARRAY("open%d", engine::Node*, open_, 1);
    QZ_BIND_MEMBER_ARRAY("close%d", engine::Node*, close_, 1);
    return false;
}

engine::SEL_MenuHandler QZ_MainLayerFireCracker::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                                const std::string& selectorName) {
    QZ_BIND_MENU("onSetOffClicked", QZ_MainLayerFireCracker::onSetOffClicked);
    QZ_BIND_MENU("onSetOffTenTimesClicked", QZ_MainLayerFireCracker::onSetOffTenTimesClicked);
    QZ_BIND_MENU("onSetOffHundredTimesClicked", QZ_MainLayerFireCracker::onSetOffHundredTimesClicked);
    return nullptr;
}

engine::SEL_ControlHandler QZ_MainLayerFireCracker::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                  const std::string& selectorName) {
    QZ_BIND_CONTROL("onRankbarClick", QZ_MainLayerFireCracker::onRankbarClick);
    QZ_BIND_CONTROL("onRuleViewClick", QZ_MainLayerFireCracker::onRuleViewClick);
    QZ_BIND_CONTROL("onGetRewardClicked", QZ_MainLayerFireCracker::onGetRewardClicked);
    return nullptr;
}

// Full redraw, used at creation and for the opening reply. A reward already taken hides the button
// even if getCouldGetReward() still says yes; otherwise the button is enabled again, whether or
// not it is visible at that moment.
void QZ_MainLayerFireCracker::onResetWnd() {
    QZ_LayerWindow::onResetWnd();
    if (ger_reward_btn) {
        ger_reward_btn->setVisible(fire()->getCouldGetReward());
        if (fire()->getHasGotReward())
            ger_reward_btn->setVisible(false);
        else if (auto* control = dynamic_cast<engine::Control*>(ger_reward_btn))
            control->setEnabled(true);
    }
    updateSetoffNumber();
    updatePrice();
    updateDiscount();
}

// Each reached tier is worth one equal segment, and the count's progress towards the next tier
// adds part of another. With three tiers, full 300, index 0, current 100, next 200 and count 150,
// the width is 100 + 100 * 50 / 100 = 150. Before the first tier the index is -1 and current is 0,
// so count 25 towards 100 gives 0 + 25 = 25.
float QZ_MainLayerFireCracker::barWidth(float full, int currentIndex, uint32_t count, uint32_t current, uint32_t next,
                                        bool same) {
    if (same || next <= current) return full;  // a zero span fills the bar
    float segment = full / kTiers;
    int index = std::min(currentIndex, kTiers - 1);  // tiers past the third count as the third
    // The count becomes a double before the subtraction; in unsigned arithmetic a count below
    // current would wrap to a huge value. Here it gives a negative part, and the clamp below keeps
    // the result between 0 and full. At the third tier the finished segments alone already make up
    // the full width.
    float width = static_cast<float>(index + 1) * segment +
                  segment * static_cast<float>(static_cast<double>(count) - current) / static_cast<float>(next - current);
    return std::max(0.0f, std::min(full, width));
}

// Redraws the three counters, the tier marks and the bar from the manager. Reply handlers call it
// after the manager has new numbers.
void QZ_MainLayerFireCracker::updateSetoffNumber() {
    setText(label_server_setoff_times, QZ_Format::fill("%d", fire()->getServerSetoffNumber()));
    setText(self_setoff_times, QZ_Format::fill("%d", fire()->getSetOffNumber()));
    setText(return_gold, QZ_Format::fill("%u", fire()->getReturnGold()));
    int now = fire()->getNowDiscount();
    for (int i = 0; i < kTiers; ++i) {
        // All tiers up to the present one are open: with now at 1, marks 0 and 1 open and mark 2
        // closes. A negative index means that no tier is reached and closes them all.
        bool opened = now >= 0 && i <= now;
        if (opened)
            m_marks[i]->open();
        else
            m_marks[i]->close();
    }
    if (!progress_bar) return;
    // The uncut rectangle is taken once, before the first setTextureRect(). Reading it on each
    // redraw would take the already shortened bar as the full one, and the bar would shrink every
    // time.
    if (!m_barTaken) {
        m_barFull = progress_bar->getTextureRect();
        m_barTaken = true;
    }
    p_discount* current = fire()->getCurrentDiscount();
    p_discount* next = fire()->getNextDiscount();
    // No next tier, or a next tier that is the same object as the current one, means there is
    // nothing left to reach, and barWidth() returns the full width. The zero passed for a missing
    // next tier is therefore never divided by.
    bool same = !next || current == next;
    float width = barWidth(m_barFull.size.width, now, fire()->getServerSetoffNumber(), current ? current->number : 0,
                           next ? next->number : 0, same);
    progress_bar->setTextureRect(engine::Rect(m_barFull.origin.x, m_barFull.origin.y, width, m_barFull.size.height));
}

// When both prices are equal, only the original price is shown, without its underline. The label
// for the current price then keeps its old text, which is harmless to the display because its node
// is hidden. The whole cost node disappears during the reward phase.
void QZ_MainLayerFireCracker::updatePrice() {
    show(price_cost_node, !fire()->getIsRewardTime());
    uint8_t marked = fire()->getMarkedPrice();
    uint8_t current = fire()->getCurrentTradedPrice();
    show(node_original_price, true);
    show(node_current_price, marked != current);
    show(price_underline, marked != current);
    setText(label_original_price, QZ_Format::fillKey("30000175", marked));
    if (marked != current) setText(label_current_price, QZ_Format::fillKey("30000175", current));
}

// The manager fills the temporary array; if it reports false, the labels keep their present texts.
// The loop stops at the shorter of the label count and the list, so extra tiers are not drawn.
void QZ_MainLayerFireCracker::updateDiscount() {
    engine::Array* tiers = engine::Array::create();
    if (!fire()->getDiscountList(tiers)) return;
    for (unsigned i = 0; i < static_cast<unsigned>(kTiers) && i < tiers->count(); ++i) {
        auto* tier = static_cast<p_discount*>(tiers->objectAtIndex(i));
        setText(discount_[i], QZ_Format::fillKey("10000551", tier->discount));
        setText(count_[i], QZ_Format::fillKey("30000160", tier->number));
    }
}

// Decision 22: at the count-down's end the open request goes at most once per 5 s of server time.
void QZ_MainLayerFireCracker::askOpenAgain() {
    uint32_t now = SocketClient::getInstance()->getServerTime();
    // The timer calls this every second while the count-down stands at zero, so most calls end
    // here. After asking at 1000, a call at 1004 returns and one at 1005 asks again. The
    // difference is unsigned: if server time steps back, it wraps to a large number and the
    // request goes out at once.
    if (m_asked && now - m_lastAsk < kAskAgainSeconds) return;
    m_asked = true;
    m_lastAsk = now;
    message()->showMessage("", kWaitSeconds);
    fire()->cs_firecracker_open();
}

// Handles three phases in order: closed, reward time, and the set-off phase before it. Both ways
// out stop the timer before calling toRouter(), so a later tick cannot leave the page a second
// time, and return directly afterwards.
void QZ_MainLayerFireCracker::updateTime(float) {
    QZ_FireCrackerManager* f = fire();
    int64_t now = SocketClient::getInstance()->getServerTime();
    if (f->getIsClose()) {
        setText(time_desc, QZ_TextMgr::getText("10000552"));
        show(label_time_left, false);
        show(node_get_reward, false);
        show(sprite_firecracker, false);
        unschedule(schedule_selector(QZ_MainLayerFireCracker::updateTime));
        toRouter();
        return;
    }
    show(label_time_left, true);
    int64_t left = 0;
    if (f->getIsRewardTime()) {
        // Only hidden here; updatePrice() is what shows the cost node again outside the reward
        // phase.
        show(price_cost_node, false);
        setText(time_desc, QZ_TextMgr::getText("10000553"));
        show(node_get_reward, true);
        show(sprite_firecracker, false);
        left = static_cast<int64_t>(f->getCloseTime()) - now;
    } else {
        // The close time has passed although the manager reports neither closed nor reward time,
        // so the page clears the open flag itself and leaves without waiting for a reply.
        if (now >= f->getCloseTime()) {
            f->setOpenFlag(false);
            unschedule(schedule_selector(QZ_MainLayerFireCracker::updateTime));
            toRouter();
            return;
        }
        // Widened to a signed 64-bit value, so a reward time in the past gives a negative number
        // and not a wrapped one.
        left = static_cast<int64_t>(f->getRewardTime()) - now;
        show(sprite_firecracker, true);
        show(node_get_reward, false);
        if (left < 1) {
            askOpenAgain();
            left = 0;  // zero while the answer still carries a past time
        }
    }
    // Splits the seconds into days, hours, minutes and seconds: 93784 gives 1, 2, 3 and 4. A
    // negative value, possible in the reward phase once the close time has passed, leaves the last
    // text standing.
    if (left >= 0)
        setText(label_time_left, QZ_Format::fillKey("10000554", left / 86400, left % 86400 / 3600, left % 3600 / 60, left % 60));
}

// Shared by the three set-off buttons. The waiting message stays up until the set-off reply
// removes it or its own time runs out; the outcome, including a refusal, is decided by that
// reply's result.
void QZ_MainLayerFireCracker::setOff(uint8_t kind) {
    message()->showMessage("", kWaitSeconds);
    fire()->cs_firecracker_setoff(kind);
}

void QZ_MainLayerFireCracker::onSetOffClicked(engine::Ref*) { setOff(kOnce); }
void QZ_MainLayerFireCracker::onSetOffTenTimesClicked(engine::Ref*) { setOff(kTen); }
void QZ_MainLayerFireCracker::onSetOffHundredTimesClicked(engine::Ref*) { setOff(kHundred); }

void QZ_MainLayerFireCracker::onRankbarClick(engine::Ref*, unsigned) {
    // Registered before the request is sent, so that the reply finds the page. The handler
    // unregisters it again when the ranking arrives.
    SocketClient::getInstance()->registerResponseObject(kRankReply, callfuncND_selector(QZ_MainLayerFireCracker::onServerMsgRecv),
                                                        this);
    message()->showMessage("", kWaitSeconds);
    fire()->cs_firecracker_rank();
}

void QZ_MainLayerFireCracker::onRuleViewClick(engine::Ref*, unsigned) {
    // The rules need no server data, so the popup opens directly, with no waiting message.
    addToHub(QZ_LayerFireCrackerRuleDetail::create(), "rules");
}

void QZ_MainLayerFireCracker::onGetRewardClicked(engine::Ref*, unsigned) {
    message()->showMessage("", kWaitSeconds);
    fire()->cs_firecracker_get_reward();
}

// Decided: without a hub above the page the popup is logged and not shown.
void QZ_MainLayerFireCracker::addToHub(QZ_LayerWindow* popup, const char* what) {
    if (!popup) return;
    if (QZ_LayerAllEvent* hub = EventHub::above(this))
        hub->addChild(popup, 0, kHubPopupTag);
    else
        engine::log("QZ_MainLayerFireCracker: no events hub, the %s popup is not shown", what);
}

// 13102 and 13104 (the manager's); 13107: u8 result; 1: u32, u16, u8 (the manager's), u16 n reward
// blocks. 13109: the rank rows (the manager's). 13112: u8 result; 1: u16 has-reward, a block when set.
void QZ_MainLayerFireCracker::onServerMsgRecv(engine::Node*, void* data) {
    // Works on the replies in the manager's wake: state comes from the manager, while the reward
    // blocks are read here from the buffer. A message that cannot be opened is ignored.
    uint16_t number = 0;
    SerBuffer* buffer = QZ_Replies::open(data, number);
    if (!buffer) return;
    ReplyReader r(buffer);
    switch (number) {
    case kOpenReply: onResetWnd(); return;
    case kInfoSync:
        // A sync changes the tiers and counts only; the price and the reward button are not
        // redrawn.
        updateDiscount();
        updateSetoffNumber();
        return;
    case kRankReply:
        message()->removeALLMessage();
        SocketClient::getInstance()->unregisterResponseObject(kRankReply, this);
        addToHub(QZ_LayerFireCrackerRank::create(), "rank");
        return;
    case kSetOffReply: {
        // The waiting message goes first; removing messages after the result text was shown would
        // take that text away too.
        message()->removeALLMessage();
        uint8_t result = 0;
        if (!r.u8(result)) return;
        // Results 2 to 4 map to texts 0 to 2 of the table. Any other failure code ends the wait
        // without a text.
        if (result >= 2 && result <= 4) message()->showMessage(QZ_TextMgr::getText(FireCrackerText::kSetOff[result - 2]).c_str());
        if (result != 1) return;
        uint32_t own = 0;
        uint16_t gold = 0, n = 0;
        uint8_t could = 0;
        // These three values are read to move the reader on to the block count; the display takes
        // its numbers from the manager.
        r.u32(own);
        r.u16(gold);
        r.u8(could);
        if (!r.u16(n)) return;
        engine::log("sc_firecracker_setoff count:%d", static_cast<int>(n));
        engine::Array* blocks = engine::Array::create();
        // Reading stops at the first block that cannot be built, so blocks may hold fewer than n.
        // The popup is still chosen by n.
        for (auto list = r.entries(n, QZ_RewardData::kEmptyBlockBytes); list.next();) {
            QZ_RewardData* block = QZ_RewardData::create(r);
            if (!block) break;
            blocks->addObject(block);
        }
        engine::Array* values = engine::Array::create();
        // The ten-times popup takes the blocks whole, one per set-off. For the other counts the
        // contents of all blocks are flattened into one list of values.
        if (n != 10)
            for (engine::Ref* b : *blocks) static_cast<QZ_RewardData*>(b)->convert2TemplateValueArray(values);
        if (n == 1) {
            EventHub::pushPopup(this, QZ_LayerRewardMore::create(values, 0));
        } else if (n == 10) {
            QZ_LayerBlessTenTimes* ten = QZ_LayerBlessTenTimes::create();
            if (ten) ten->setRewardContainer(blocks);
            EventHub::pushPopup(this, ten);
        } else if (n != 0) {
            values->retain();  // the multi-box takes the array over
            EventHub::pushPopup(this, QZ_LayerMultiBoxShow::create(values, false));
        }
        updateSetoffNumber();
        updatePrice();
        return;
    }
    case kGetRewardReply: {
        message()->removeALLMessage();
        uint8_t result = 0;
        if (!r.u8(result)) return;
        engine::log("getReward result = %d", static_cast<int>(result));
        // Results 2 to 5 map to texts 0 to 3 of the table.
        if (result >= 2 && result <= 5) {
            message()->showMessage(QZ_TextMgr::getText(FireCrackerText::kGetReward[result - 2]).c_str());
            return;
        }
        if (result != 1) return;
        uint16_t has = 0;
        // A zero flag is a success without a reward block. The button is hidden in either case,
        // even when the block could not be read.
        if (r.u16(has) && has != 0)
            if (QZ_RewardData* block = QZ_RewardData::create(r)) block->showReward(EventHub::above(this), 0);
        show(ger_reward_btn, false);
        return;
    }
    default: return;
    }
}
