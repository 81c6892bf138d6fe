/*
 * Runs the auction screen: a table of the items on offer, and the details, bid log and bid
 * controls of the selected one. The selected id m_selId ties the parts together: init or a touched
 * row sets it, and the update methods look up its records in QZ_AuctionData and paint from them. A
 * bid click checks gold and VIP level first, then raises a wait prompt and sends a request. The
 * manager stores the reply before onServerMsgRecv repaints from it. A one-second timer drives the
 * time labels and asks for a new sync of the selected item every 15 seconds.
 */
#include "Game/Shop/QZ_LayerAuctionMain.h"

#include <algorithm>
#include <limits>

#include "Common/QZ_Format.h"
#include "Common/QZ_GameInfo.h"
#include "Common/QZ_ReplyManager.h"
#include "Common/QZ_TextMgr.h"
#include "Common/SocketClient.h"
#include "Common/TableView.h"
#include "Common/TableViewCell.h"
#include "Common/Util.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/Shop/AuctionIds.h"
#include "Game/Shop/AuctionViewIds.h"
#include "Game/Shop/QZ_AuctionData.h"
#include "Game/Shop/QZ_NodeAuctionItem.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "Game/UI/QZ_Message.h"
#include "Game/UI/QZ_PopupFrame.h"
#include "Game/UI/QZ_RewardData.h"
#include "Game/UI/RichBox.h"
#include "engine/ControlButton.h"
#include "engine/EditBox.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/TextFieldTTF.h"

using namespace AuctionView;
namespace T = AuctionViewText;

namespace {
QZ_AuctionData* auction() { return QZ_AuctionData::getInstance(); }
QZ_RoleData* role() { return QZ_RoleData::getInstance(); }
QZ_Message* message() { return QZ_Message::sharedQZ_Message(); }
std::string text(const char* key) { return QZ_TextMgr::getText(key); }
// A label the layout did not bind is null and is skipped, here and in show, so callers need no
// check of their own.
void setText(engine::LabelTTF* label, const std::string& value) {
    if (label) label->setString(value);
}
void show(engine::Node* node, bool shown) {
    if (node) node->setVisible(shown);
}
// Takes finished text, not a key; a key has to go through text() first.
void toast(const std::string& value) { message()->showMessage(value.c_str()); }
// Gold the player can bid with: gold, bonus gold and gold frozen in own bids.
int64_t biddable() {
    // The first operand is widened so that the whole sum is done in 64 bits: 2,000,000,000 gold
    // plus 500,000,000 bonus gold would not fit an int32.
    return int64_t(role()->getGold()) + role()->getGoldBoune() + auction()->getFreezeGold();
}
const QZ_RewardData* rewardOf(const p_auction_info* info) { return info ? info->getReward() : nullptr; }
}  // namespace

QZ_LayerAuctionMain* QZ_LayerAuctionMain::create() {
    auto* screen = new QZ_LayerAuctionMain();
    return engine::autoreleasedIfInit(screen, screen->init());
}

QZ_LayerAuctionMain::QZ_LayerAuctionMain() {
    auction();  // the manager hears each reply before the screen
    // Lists just the replies this screen reacts to; the state reply stays with the manager.
    QZ_Replies::registerAll(this,
                            {AuctionMsg::kInfoReply, AuctionMsg::kSyncReply, AuctionMsg::kBidReply,
                             AuctionMsg::kAutoBidReply, AuctionMsg::kAutoBidCancelReply},
                            callfuncND_selector(QZ_LayerAuctionMain::onServerMsgRecv));
    // Paired with showRoleInfoHeader in the destructor.
    QZ_PopupFrame::hideRoleInfoHeader();
}

QZ_LayerAuctionMain::~QZ_LayerAuctionMain() {
    // The timer and the reply callbacks are cut off before the members they use are released.
    unscheduleAllSelectors();
    QZ_Replies::unregisterAll(this);
    QZ_PopupFrame::showRoleInfoHeader();
    // m_table and m_box give back the retain taken in init. Each member bound in
    // onAssignCCBMemberVariable also has its line here, so the two lists must be kept in step.
    engine::safeRelease(m_table);
    engine::safeRelease(m_box);
    engine::safeRelease(m_pMoney);
    engine::safeRelease(m_pFreezeMoney);
    engine::safeRelease(m_pCurMyBidMoney);
    engine::safeRelease(m_pCurItemIcon);
    engine::safeRelease(m_pCurItemName);
    engine::safeRelease(m_pStartPrice);
    engine::safeRelease(m_pItemScroll);
    engine::safeRelease(m_pCurPrice);
    engine::safeRelease(m_pCurBidder);
    engine::safeRelease(m_pHammerTime);
    engine::safeRelease(m_pEndTime);
    engine::safeRelease(m_pStartTime);
    engine::safeRelease(m_pButtonRefresh);
    engine::safeRelease(m_pMsgScroll);
    engine::safeRelease(m_pMsgIndDown);
    engine::safeRelease(m_pMsgIndUp);
    engine::safeRelease(m_pButtonStartAutoBidding);
    engine::safeRelease(m_pButtonStopAutoBidding);
    engine::safeRelease(m_pButtonAutoBiddingMask);
    engine::safeRelease(m_pEditPrice);
    engine::safeRelease(m_pEditMaxPrice);
    engine::safeRelease(m_pEditIncPrice);
    engine::safeRelease(m_pAutoBidTip);
    engine::safeRelease(m_pNodeDetail);
    engine::safeRelease(m_pNodeSize);
}

bool QZ_LayerAuctionMain::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                    engine::Node* node) {
    // The base window comes first. The quoted names below must match those in the layout files;
    // change one only here and that member stays unbound.
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_pMoney", engine::LabelTTF*, m_pMoney);
    QZ_BIND_MEMBER("m_pFreezeMoney", engine::LabelTTF*, m_pFreezeMoney);
    QZ_BIND_MEMBER("m_pCurMyBidMoney", engine::LabelTTF*, m_pCurMyBidMoney);
    QZ_BIND_MEMBER("m_pCurItemIcon", engine::Node*, m_pCurItemIcon);
    QZ_BIND_MEMBER("m_pCurItemName", engine::LabelTTF*, m_pCurItemName);
    QZ_BIND_MEMBER("m_pStartPrice", engine::LabelTTF*, m_pStartPrice);
    QZ_BIND_MEMBER("m_pItemScroll", engine::Node*, m_pItemScroll);
    QZ_BIND_MEMBER("m_pCurPrice", engine::LabelTTF*, m_pCurPrice);
    QZ_BIND_MEMBER("m_pCurBidder", engine::LabelTTF*, m_pCurBidder);
    QZ_BIND_MEMBER("m_pHammerTime", engine::LabelTTF*, m_pHammerTime);
    QZ_BIND_MEMBER("m_pEndTime", engine::LabelTTF*, m_pEndTime);
    QZ_BIND_MEMBER("m_pStartTime", engine::LabelTTF*, m_pStartTime);
    QZ_BIND_MEMBER("m_pButtonRefresh", engine::ControlButton*, m_pButtonRefresh);
    QZ_BIND_MEMBER("m_pMsgScroll", engine::Node*, m_pMsgScroll);
    QZ_BIND_MEMBER("m_pMsgIndDown", engine::Node*, m_pMsgIndDown);
    QZ_BIND_MEMBER("m_pMsgIndUp", engine::Node*, m_pMsgIndUp);
    QZ_BIND_MEMBER("m_pButtonStartAutoBidding", engine::ControlButton*, m_pButtonStartAutoBidding);
    QZ_BIND_MEMBER("m_pButtonStopAutoBidding", engine::ControlButton*, m_pButtonStopAutoBidding);
    QZ_BIND_MEMBER("m_pButtonAutoBiddingMask", engine::ControlButton*, m_pButtonAutoBiddingMask);
    QZ_BIND_MEMBER("m_pEditPrice", engine::EditBox*, m_pEditPrice);
    QZ_BIND_MEMBER("m_pEditMaxPrice", engine::EditBox*, m_pEditMaxPrice);
    QZ_BIND_MEMBER("m_pEditIncPrice", engine::EditBox*, m_pEditIncPrice);
    QZ_BIND_MEMBER("m_pAutoBidTip", engine::Node*, m_pAutoBidTip);
    QZ_BIND_MEMBER("m_pNodeDetail", engine::Node*, m_pNodeDetail);
    QZ_BIND_MEMBER("m_pNodeSize", engine::Node*, m_pNodeSize);
    return false;
}

// No menu item handler is offered, as the clicks of this screen arrive as control events, resolved
// in the next method.
engine::SEL_MenuHandler QZ_LayerAuctionMain::onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerAuctionMain::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                              const std::string& selectorName) {
    QZ_BIND_CONTROL("onCloseClick", QZ_LayerAuctionMain::onCloseClick);
    QZ_BIND_CONTROL("onBiddingClick", QZ_LayerAuctionMain::onBiddingClick);
    QZ_BIND_CONTROL("onStartAutoBidding", QZ_LayerAuctionMain::onStartAutoBidding);
    QZ_BIND_CONTROL("onStopAutoBidding", QZ_LayerAuctionMain::onStopAutoBidding);
    QZ_BIND_CONTROL("onRefreshClick", QZ_LayerAuctionMain::onRefreshClick);
    QZ_BIND_CONTROL("onDetailClose", QZ_LayerAuctionMain::onDetailClose);
    QZ_BIND_CONTROL("onDetailShow", QZ_LayerAuctionMain::onDetailShow);
    return nullptr;
}

bool QZ_LayerAuctionMain::init() {
    if (!QZ_LayerWindow::init()) return false;
    // Binds the members, so it has to run before anything below uses them. A member may still be
    // null afterwards, hence the checks.
    QZ_LayoutFile::readInto(this, kLayout, this);
    // Both layouts are read before m_pNodeSize is used, because either may bind members of this
    // screen.
    QZ_LayoutFile::readMembersOnly(kRowLayout, this);
    if (m_pNodeSize) m_rowSize = m_pNodeSize->getContentSize();
    if (m_pItemScroll) {
        m_table = TableView::create(this, m_pItemScroll->getContentSize());
        // Keeps the table alive independently of its parent node, since later updates go through
        // m_table; the destructor releases it.
        m_table->retain();
        m_table->setVerticalFillOrder(TableView::VerticalFillOrder::TopDown);
        m_table->setDelegate(this);
        m_table->setSwallowsTouches(true);
        m_table->setPosition(engine::Point::ZERO);
        m_pItemScroll->addChild(m_table);
    }
    if (m_pMsgScroll) {
        m_box = RichBox::create();
        m_box->retain();
        m_box->setTouchPriority(kBoxPriority);
        m_pMsgScroll->addChild(m_box);
    }
    for (engine::EditBox* box : {m_pEditPrice, m_pEditMaxPrice, m_pEditIncPrice}) setupEdit(box);
    if (m_pButtonAutoBiddingMask) m_pButtonAutoBiddingMask->setTouchPriority(kMaskPriority);
    // The template of a log line is fetched and converted once here, then filled for each bid by
    // logText.
    m_lineTemplate = Util::convertToRbfString(QZ_GameInfo::GetConfigValue(kLogTemplateFile, kLogTemplateEntry, "des"));
    // Prefers the item open for bidding now. If none is open, the next line takes the smallest
    // known id, as the map is ordered by id.
    m_selId = auction()->getValidBiddingItem();
    if (m_selId == 0 && !auction()->getBaseInfos().empty()) m_selId = auction()->getBaseInfos().begin()->first;
    // Must be set before onResetWnd below, which can reach updateTime through updateCurItemInfo; a
    // countdown at 0 would make that call send a sync of its own.
    m_syncCountDown = kSyncSeconds;
    schedule(schedule_selector(QZ_LayerAuctionMain::updateTime), 1.0f);
    show(m_pNodeDetail, false);
    // Asks for the live state of every known item. The answer comes later through onServerMsgRecv;
    // until then onResetWnd paints what the manager already holds.
    auction()->cs_auction_syncAllInfo();
    onResetWnd();
    return true;
}

// Skips a box the layout did not bind, so init can pass all three without checking.
void QZ_LayerAuctionMain::setupEdit(engine::EditBox* box) {
    if (!box) return;
    box->setFontColor(engine::Color3B(255, 255, 255));
    box->setInputMode(kInputMode);
    box->setDelegate(this);
    box->setPlaceHolder(text(T::kPlaceholder).c_str());
    box->setTouchEnabled(true);
}

// Can run again at any time: each step reads the manager's records anew and m_selId is kept.
void QZ_LayerAuctionMain::onResetWnd() {
    engine::log("QZ_LayerAuctionMain::onResetWnd");
    QZ_LayerWindow::onResetWnd();
    updateItemList();
    updateCurItemInfo();
    updateMsgList();
    updateAutoBidInfo();
}

// A list taller than its view is moved so the selected row shows; the offset stays within the
// content (the last rows never leave a gap under them).
void QZ_LayerAuctionMain::updateItemList() {
    // m_ids copies the ids in map order so that a row index leads to an id. It is filled before
    // reloadData, because tableCellAtIndex reads it to build the cells.
    m_ids.clear();
    m_ids.reserve(auction()->getBaseInfos().size());
    for (const auto& entry : auction()->getBaseInfos()) m_ids.push_back(entry.first);
    if (!m_table) return;
    m_table->reloadData();
    const float content = m_table->getContentSize().height;
    const float view = m_table->getViewSize().height;
    // When everything fits there is nothing to scroll, and moving the offset would only shift the
    // rows out of place.
    if (content <= view) return;
    auto at = std::find(m_ids.begin(), m_ids.end(), m_selId);
    if (at == m_ids.end()) return;
    engine::Point offset = m_table->getContentOffset();
    // Example: view 300, content 1000, rows of 100 and an offset of -700 after the reload. The row
    // at index 5 gives -700 + 500 = -200; index 9 would give 200 and is held at 0, the end of the
    // list.
    offset.y = std::min(0.0f, offset.y + float(at - m_ids.begin()) * m_rowSize.height);
    m_table->setContentOffset(offset, false);
}

// Paints only when the base record, its reward and the sync record are all there. Otherwise it
// logs the missing one and returns before any label is touched, so they keep their last values.
void QZ_LayerAuctionMain::updateCurItemInfo() {
    const p_auction_info* info = auction()->getBaseInfo(m_selId);
    if (!info) {
        engine::log("updateCurItemInfo NULL base info for id=%d", m_selId);
        return;
    }
    const QZ_RewardData* reward = info->getReward();
    if (!reward) {
        engine::log("updateCurItemInfo NULL pReward");
        return;
    }
    const p_auction_sync* sync = auction()->getSyncInfo(m_selId);
    if (!sync) {
        engine::log("updateCurItemInfo NULL sync info for id=%d", m_selId);
        return;
    }
    QZ_NodeAuctionItem::placeIcon(m_pCurItemIcon, reward);
    const std::string name = QZ_NodeAuctionItem::rewardName(reward);
    // VIP level 0 means no requirement, so the name stands alone; with level 3 the text "(会员3)"
    // follows it.
    setText(m_pCurItemName, info->need_vipLevel ? QZ_Format::fill("%s(会员%d)", name, info->need_vipLevel) : name);
    setText(m_pStartPrice, std::to_string(info->start_gold));
    setText(m_pStartTime, Util::getTimeDesc2(info->start_time));
    // With a dt of 0 the time labels are painted at once, without waiting for the next tick and
    // without moving the sync countdown.
    updateTime(0);
    setText(m_pCurPrice, std::to_string(sync->cur_bid));
    setText(m_pCurBidder, sync->role_name);
}

// Called by the timer with the elapsed seconds, and by updateCurItemInfo with 0. After the sync
// countdown it places the server time in one of three phases: before the start, from the end time
// on, or in between, where the hammer time matters as well.
void QZ_LayerAuctionMain::updateTime(float dt) {
    m_syncCountDown -= dt;
    if (m_syncCountDown <= kSyncDoneBelow) {
        // Refilled to the full period before the request goes out, so one expiry sends one sync,
        // for the selected item only. With ticks of 1 second, 15 falls to 0 on the 15th call.
        m_syncCountDown = kSyncSeconds;
        auction()->cs_auction_syncInfo(m_selId);
    }
    const p_auction_info* info = auction()->getBaseInfo(m_selId);
    if (!info) {
        engine::log("updateTime NULL base info for id=%d", m_selId);
        return;
    }
    const uint64_t now = SocketClient::getInstance()->getServerTime();
    auto paint = [this](const engine::Color3B& colour) {
        for (engine::LabelTTF* label : {m_pEndTime, m_pHammerTime})
            if (label) label->setColor(colour);
    };
    // The end time is cast to 32 bits, so a larger one is capped at UINT32_MAX first; a bare cast
    // would wrap it round to a much earlier time.
    auto countDown = [](uint64_t end) {
        return Util::getTimeString2(static_cast<uint32_t>(std::min<uint64_t>(end, UINT32_MAX)), true);
    };
    if (now < info->start_time) {
        paint(engine::Color3B(0, 255, 0));
        setText(m_pEndTime, text(T::kNotStarted));
        setText(m_pHammerTime, text(T::kNotStarted));
        return;
    }
    paint(engine::Color3B(255, 0, 0));
    // A server time equal to dead_time already counts as ended.
    if (now >= info->dead_time) {
        setText(m_pEndTime, text(T::kEnded));
        setText(m_pHammerTime, text(T::kEnded));
        return;
    }
    // Needs the base record alone, so it is painted even while no sync record has arrived.
    setText(m_pEndTime, countDown(info->dead_time));
    const p_auction_sync* sync = auction()->getSyncInfo(m_selId);
    if (!sync) {
        engine::log("updateTime NULL sync info for id=%d", m_selId);
        return;
    }
    // Without a leading bidder there is no hammer to wait for, so deal_time is not looked at.
    if (sync->role_name.empty()) {
        setText(m_pHammerTime, text(T::kNoBidder));
    } else if (now < sync->deal_time) {
        setText(m_pHammerTime, countDown(sync->deal_time));
    } else {
        // The hammer has fallen before the end time, so the end countdown written above is
        // replaced too.
        setText(m_pEndTime, text(T::kHammered));
        setText(m_pHammerTime, text(T::kHammered));
    }
}

// Builds one line per bid in the order of logs, joined by newlines with none at the end; an empty
// log gives an empty string.
std::string QZ_LayerAuctionMain::logText(const std::string& lineTemplate, const std::vector<p_auctionLog>& logs,
                                         const std::string& itemName) {
    std::string out;
    // Reserves room for the template plus some filled-in text per line; the string still grows if
    // that falls short.
    out.reserve(logs.size() * (lineTemplate.size() + 24));
    // Names are escaped because the result is set as rich text, where characters of a name could
    // be read as markup. The item name is the same on every line, so it is escaped once, outside
    // the loop.
    const std::string item = Util::escapeRbfText(itemName);
    for (const p_auctionLog& log : logs) {
        if (!out.empty()) out += '\n';
        // The template's placeholders must come in this order: bidder, bid, item.
        out += QZ_Format::fill(lineTemplate, Util::escapeRbfText(log.roleName), log.new_bid, item);
    }
    return out;
}

// Rebuilds the whole log text each time instead of adding new lines. If the sync record, base
// record or reward is missing, the box keeps its old text.
void QZ_LayerAuctionMain::updateMsgList() {
    const p_auction_sync* sync = auction()->getSyncInfo(m_selId);
    if (!sync) {
        engine::log("updateMsgList NULL sync info for id=%d", m_selId);
        return;
    }
    const p_auction_info* info = auction()->getBaseInfo(m_selId);
    if (!info) {
        engine::log("updateMsgList NULL base info for id=%d", m_selId);
        return;
    }
    const QZ_RewardData* reward = rewardOf(info);
    if (!reward) {
        engine::log("updateMsgList NULL pReward");
        return;
    }
    if (!m_box) return;
    std::string lines = logText(m_lineTemplate, sync->logs, QZ_NodeAuctionItem::rewardName(reward));
    Util::setRbfText(m_box, lines, true);
    // Measured after the new text is set, or it would judge the old one. Both arrows appear
    // together once the text is at least as tall as its view: 200 in a view of 200 shows them, 199
    // does not.
    const bool more = m_pMsgScroll && m_box->calculateRealHeight() >= m_pMsgScroll->getContentSize().height;
    show(m_pMsgIndDown, more);
    show(m_pMsgIndUp, more);
}

void QZ_LayerAuctionMain::updateAutoBidInfo() {
    setText(m_pMoney, std::to_string(int64_t(role()->getGold()) + role()->getGoldBoune()));
    setText(m_pFreezeMoney, text(T::kFrozen) + std::to_string(auction()->getFreezeGold()));
    setText(m_pCurMyBidMoney, text(T::kMyBid) + std::to_string(auction()->getCurBidGold()));
    // The current bid is a single number for the whole auction, so it shows only while the
    // selected item is the one open for bidding. The test against 0 is needed because
    // getValidBiddingItem returns 0 when none is open, which would equal an empty selection.
    show(m_pCurMyBidMoney, m_selId != 0 && m_selId == auction()->getValidBiddingItem());
    const QZ_AuctionData::AutoBid& autoBid = auction()->getAutoBid();
    // Id 0 means no automatic bid is running. The start and stop buttons swap on this alone.
    const bool on = autoBid.id != 0;
    show(m_pButtonStartAutoBidding, !on);
    show(m_pButtonStopAutoBidding, on);
    if (m_pButtonAutoBiddingMask) m_pButtonAutoBiddingMask->setEnabled(on);
    show(m_pAutoBidTip, on);
    // With no automatic bid the two boxes are left alone, so what the player is typing survives a
    // repaint.
    if (on) {
        if (m_pEditIncPrice) m_pEditIncPrice->setText(std::to_string(autoBid.addBid));
        if (m_pEditMaxPrice) m_pEditMaxPrice->setText(std::to_string(autoBid.maxBid));
    }
}

// Reads the leading digits and stops at the first other character: "12a3" gives 12, while "-5" and
// an empty text give 0.
uint32_t QZ_LayerAuctionMain::readWholeNumber(const std::string& value) {
    constexpr uint32_t kMax = uint32_t(std::numeric_limits<int32_t>::max());
    uint64_t n = 0;
    for (char c : value) {
        if (c < '0' || c > '9') break;
        // Capped at each step, not after the loop: n never exceeds 2,147,483,647, so n * 10 + 9
        // fits easily in 64 bits however many digits are typed.
        n = std::min<uint64_t>(n * 10 + uint64_t(c - '0'), kMax);
    }
    return static_cast<uint32_t>(n);
}

// Writes the number it understood back into the box, so the player sees the value that is used:
// "12a3" turns into "12". An unbound box counts as 0.
uint32_t QZ_LayerAuctionMain::readBox(engine::EditBox* box) {
    if (!box) return 0;
    const uint32_t n = readWholeNumber(box->getText());
    box->setText(std::to_string(n));
    return n;
}

// Called before the request is sent, so that the flag is already set when the reply comes;
// onServerMsgRecv removes the prompt only if it is.
void QZ_LayerAuctionMain::showWait() {
    m_waiting = true;
    message()->showMessage("", kWaitSeconds);
}

void QZ_LayerAuctionMain::vipBox(const std::string& body) {
    // The charge button calls the role manager, not this screen; cancel has no handler. The
    // temporary strings behind c_str() live until this call returns.
    message()->showMessage(text(T::kVipTitle).c_str(), body.c_str(), text(T::kCharge).c_str(), text(T::kCancel).c_str(),
                           role(), menu_selector(QZ_RoleData::goCharge), nullptr);
}

// The checks form one chain, so the first that fails shows its message and nothing is sent: an
// unknown item, then too little gold, then too low a VIP level.
void QZ_LayerAuctionMain::onBiddingClick(engine::Ref*, unsigned) {
    const p_auction_info* info = auction()->getBaseInfo(m_selId);
    if (!info) {
        toast(T::kNoItem);
        return;
    }
    const uint32_t bid = readBox(m_pEditPrice);
    if (biddable() < int64_t(bid)) {
        toast(text(T::kNotEnoughGold));
    } else if (role()->getVipLevel() < info->need_vipLevel) {
        vipBox(QZ_Format::fillKey(T::kVipNeeded, info->need_vipLevel));
    } else {
        showWait();
        auction()->cs_auction_bid(m_selId, bid);
    }
}

void QZ_LayerAuctionMain::onStartAutoBidding(engine::Ref*, unsigned) {
    const p_auction_info* info = auction()->getBaseInfo(m_selId);
    if (!info) {
        toast(T::kNoItem);
        return;
    }
    // Both boxes are read before any check, so both show their cleaned numbers even when the bid
    // is turned down.
    const uint32_t maximum = readBox(m_pEditMaxPrice);
    const uint32_t increment = readBox(m_pEditIncPrice);
    // The maximum has to be covered in full, not just the first increment.
    if (biddable() < int64_t(maximum)) {
        toast(text(T::kNotEnoughGold));
    } else if (increment < kMinIncrement) {
        toast(T::kIncrementTooSmall);
    } else if (maximum < increment) {
        toast(T::kIncrementTooLarge);
    } else if (role()->getVipLevel() < info->need_vipLevel) {
        // Two VIP levels apply: the item's own first, then the one for automatic bidding. At VIP
        // 2, an item needing 1 passes here but is stopped below if automatic bidding needs 3.
        vipBox(QZ_Format::fillKey(T::kVipNeeded, info->need_vipLevel));
    } else if (role()->getVipLevel() < auction()->getAutoNeedVipLevel()) {
        vipBox(QZ_Format::fillKey(T::kAutoVipNeeded, auction()->getAutoNeedVipLevel()));
    } else {
        showWait();
        // The increment goes before the maximum. Both are uint32_t, so swapping them would compile
        // without a warning.
        auction()->cs_auction_autoBid(m_selId, increment, maximum);
    }
}

void QZ_LayerAuctionMain::onStopAutoBidding(engine::Ref*, unsigned) {
    showWait();
    auction()->cs_auction_autoBidCancel(m_selId);
}

// Leaves m_syncCountDown as it is, so the next timed sync still comes when it was due.
void QZ_LayerAuctionMain::onRefreshClick(engine::Ref*, unsigned) {
    showWait();
    auction()->cs_auction_syncInfo(m_selId);
}

void QZ_LayerAuctionMain::onDetailShow(engine::Ref*, unsigned) { show(m_pNodeDetail, true); }
void QZ_LayerAuctionMain::onDetailClose(engine::Ref*, unsigned) { show(m_pNodeDetail, false); }
void QZ_LayerAuctionMain::onCloseClick(engine::Ref*, unsigned) { popLayer(false); }

// Replies of the screen's own requests close its wait mask; the timed sync's do not touch the
// player's prompts.
void QZ_LayerAuctionMain::onServerMsgRecv(engine::Node*, void* data) {
    uint16_t number = 0;
    if (!QZ_Replies::open(data, number)) return;
    if (m_waiting) {
        m_waiting = false;
        message()->removeALLMessage();
    }
    // These two replies can change the list, the details and the log, so the whole window is
    // marked for repainting. The automatic-bid replies touch only the bid panel. A bid reply
    // repaints nothing: it carries just a result, whose text the manager shows.
    if (number == AuctionMsg::kInfoReply || number == AuctionMsg::kSyncReply) {
        dirty();
    } else if (number == AuctionMsg::kAutoBidReply || number == AuctionMsg::kAutoBidCancelReply) {
        updateAutoBidInfo();
    }
}

TableViewCell* QZ_LayerAuctionMain::tableCellAtIndex(TableView* table, unsigned idx) {
    TableViewCell* cell = table->dequeueEmptiedCell();
    // An index beyond m_ids yields the cell without a row.
    if (idx >= m_ids.size()) return cell;
    const uint16_t id = m_ids[idx];
    // The tag hands the auction id to tableCellTouched. Cells are reused, so it has to be set on
    // each call.
    cell->setTag(id);
    if (QZ_NodeAuctionItem* row = QZ_NodeAuctionItem::create(id)) {
        row->setPosition(engine::Point(m_rowSize.width / 2, m_rowSize.height / 2));
        // The highlight is worked out from m_selId whenever a cell is built, so rows that scroll
        // back into view come out right.
        row->setActive(id == m_selId);
        cell->addChild(row, 0, kRowTag);
    }
    return cell;
}

void QZ_LayerAuctionMain::tableCellTouched(TableView* table, TableViewCell* cell) {
    if (!cell) return;
    const uint16_t id = static_cast<uint16_t>(cell->getTag());
    // Touching the selected row again neither repaints nor sends a request.
    if (id == m_selId) return;
    const uint16_t was = m_selId;
    // Has to change before the update methods run, as they read m_selId; the old id is kept to
    // find the row that loses its highlight.
    m_selId = id;
    engine::log("tableCellTouched  m_nSelBidId=%d", m_selId);
    updateCurItemInfo();
    updateMsgList();
    updateAutoBidInfo();
    auto at = std::find(m_ids.begin(), m_ids.end(), was);
    // The old row may be scrolled out of view and have no cell. Nothing is lost then, since
    // tableCellAtIndex draws it inactive when it returns.
    if (at != m_ids.end() && table)
        if (TableViewCell* old = table->cellAtIndex(static_cast<unsigned>(at - m_ids.begin())))
            if (auto* row = dynamic_cast<QZ_NodeAuctionItem*>(old->getChildByTag(kRowTag))) row->setActive(false);
    if (auto* row = dynamic_cast<QZ_NodeAuctionItem*>(cell->getChildByTag(kRowTag))) row->setActive(true);
    // The stored records have been painted already; this request brings the item's latest price
    // and log.
    auction()->cs_auction_syncInfo(id);
}

void QZ_LayerAuctionMain::scrollViewDidScroll(engine::ScrollView* view) {
    if (view) engine::log("scrollViewDidScroll offset.y=%f", view->getContentOffset().y);
}

// The edit callbacks only log. The text is not checked while it is typed; readBox reads it when a
// bid button is pressed.
void QZ_LayerAuctionMain::editBoxEditingDidBegin(engine::EditBox* box) {
    engine::log("editBoxEditingDidBegin %p !", static_cast<void*>(box));
}
void QZ_LayerAuctionMain::editBoxTextChanged(engine::EditBox* box, const std::string& value) {
    engine::log("editBoxTextChanged %p=(%s) !", static_cast<void*>(box), value.c_str());
}
void QZ_LayerAuctionMain::editBoxEditingDidEnd(engine::EditBox* box) {
    engine::log("editBoxEditingDidEnd %p=(%s) !", static_cast<void*>(box), box ? box->getText() : "");
}
void QZ_LayerAuctionMain::editBoxReturn(engine::EditBox* box) {
    engine::log("editBoxReturn %p=(%s) !", static_cast<void*>(box), box ? box->getText() : "");
}
bool QZ_LayerAuctionMain::onTextFieldAttachWithIME(engine::TextFieldTTF* sender) {
    engine::log("onTextFieldAttachWithIME %p", static_cast<void*>(sender));
    return false;
}
bool QZ_LayerAuctionMain::onTextFieldDetachWithIME(engine::TextFieldTTF* sender) {
    engine::log("onTextFieldDetachWithIME, %p", static_cast<void*>(sender));
    return false;
}
bool QZ_LayerAuctionMain::onTextFieldInsertText(engine::TextFieldTTF* sender, const char* value, int) {
    // A null value is logged as an empty string, because %s needs a valid pointer.
    engine::log("onTextFieldInsertText sender=%p (%s)", static_cast<void*>(sender), value ? value : "");
    return false;
}
