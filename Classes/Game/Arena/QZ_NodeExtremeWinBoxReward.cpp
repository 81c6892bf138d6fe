/*
 * Runs the popup for one win box, from locked through unlocking to ready. setBoxPos picks the
 * position and refreshWindow rebuilds the view from the box that QZ_DataExtreme holds there,
 * deriving the state from the box's end time and the server clock. Clicks only send requests; the
 * view changes when onServerMsgRecv gets the reply or when tick sees the time run out. Closing
 * goes through close, which also tells the main screen that the popup is gone.
 */
#include "Game/Arena/QZ_NodeExtremeWinBoxReward.h"

#include "Common/QZ_ReplyManager.h"
#include "Common/ReplyReader.h"
#include "Common/SocketClient.h"
#include "Game/Arena/ExtremeIds.h"
#include "Game/Arena/QZ_DataExtreme.h"
#include "Game/Arena/QZ_LayerExtremeMain.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "Game/UI/QZ_Message.h"
#include "Game/UI/QZ_PopupFrame.h"
#include "engine/Array.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/Sprite.h"

using namespace ExtremeIds;

namespace {
// This helper and setText ignore a null pointer, so the code below need not care which nodes the
// layout supplied.
void show(engine::Node* node, bool shown) {
    if (node) node->setVisible(shown);
}
void setText(engine::LabelTTF* label, const std::string& text) {
    if (label) label->setString(text);
}
// Signed, so an end time already past gives a negative number: an end of 1000 at server time 1030
// gives -30, not a huge count.
int64_t secondsLeft(const BoxWinInfo& box) {
    return static_cast<int64_t>(box.BoxTime) - SocketClient::getInstance()->getServerTime();
}
}  // namespace

QZ_NodeExtremeWinBoxReward* QZ_NodeExtremeWinBoxReward::create() {
    auto* popup = new QZ_NodeExtremeWinBoxReward();
    return engine::autoreleasedIfInit(popup, popup->init());
}

QZ_NodeExtremeWinBoxReward::~QZ_NodeExtremeWinBoxReward() {
    // The registration refers to this object, so it must go before the object does, or a later
    // reply would be sent to freed memory.
    QZ_Replies::unregisterAll(this);
    for (engine::LabelTTF** l : {&m_pLabelName, &m_pLabelNeed, &m_pLabelOtherBoxIsOpen, &m_pLabelTime})
        engine::safeRelease(*l);
    engine::safeRelease(m_pButtonOpen);
    engine::safeRelease(m_pNodeQuickOpen);
    QZ_RELEASE_MEMBER_ARRAY(m_pNode);
    QZ_RELEASE_MEMBER_ARRAY(m_pSpriteLow);
    QZ_RELEASE_MEMBER_ARRAY(m_pSpriteMid);
    QZ_RELEASE_MEMBER_ARRAY(m_pSpriteHigh);
    QZ_RELEASE_MEMBER_ARRAY(m_pLabelRewardName);
}

bool QZ_NodeExtremeWinBoxReward::init() {
    if (!QZ_LayerWindow::init()) return false;
    // The order matters for kUnlockReply: refreshWindow reads the end time that the manager stores
    // from that same reply.
    QZ_DataExtreme::getInstance();  // its handler runs first
    QZ_Replies::registerAll(this, {kBoxOpenReply, kForceNeedReply, kBoxForceReply, kUnlockReply},
                            callfuncND_selector(QZ_NodeExtremeWinBoxReward::onServerMsgRecv));
    QZ_LayoutFile::readInto(this, kBoxRewardLayout, this);
    // Clears the layout's sample name until setBoxPos supplies a box; it must follow readInto,
    // which binds the label.
    setText(m_pLabelName, "");
    return true;
}

bool QZ_NodeExtremeWinBoxReward::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                           engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_pLabelName", engine::LabelTTF*, m_pLabelName);
    QZ_BIND_MEMBER("m_pLabelNeed", engine::LabelTTF*, m_pLabelNeed);
    QZ_BIND_MEMBER("m_pLabelOtherBoxIsOpen", engine::LabelTTF*, m_pLabelOtherBoxIsOpen);
    QZ_BIND_MEMBER("m_pLabelTime", engine::LabelTTF*, m_pLabelTime);
    QZ_BIND_MEMBER("m_pButtonOpen", engine::Node*, m_pButtonOpen);
    QZ_BIND_MEMBER("m_pNodeQuickOpen", engine::Node*, m_pNodeQuickOpen);
    QZ_BIND_MEMBER_ARRAY("node%d", engine::Node*, m_pNode, 1);
    QZ_BIND_MEMBER_ARRAY("m_pSpriteLow%d", engine::Sprite*, m_pSpriteLow, 1);
    QZ_BIND_MEMBER_ARRAY("m_pSpriteMid%d", engine::Sprite*, m_pSpriteMid, 1);
    QZ_BIND_MEMBER_ARRAY("m_pSpriteHigh%d", engine::Sprite*, m_pSpriteHigh, 1);
    QZ_BIND_MEMBER_ARRAY("m_pLabelName%d", engine::LabelTTF*, m_pLabelRewardName, 1);
    return false;
}

engine::SEL_MenuHandler QZ_NodeExtremeWinBoxReward::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                                  const std::string& selectorName) {
    QZ_BIND_MENU("onCloseClick", QZ_NodeExtremeWinBoxReward::onCloseClick);
    return nullptr;
}

engine::SEL_ControlHandler QZ_NodeExtremeWinBoxReward::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                    const std::string& selectorName) {
    QZ_BIND_CONTROL("onOpenClick", QZ_NodeExtremeWinBoxReward::onOpenClick);
    QZ_BIND_CONTROL("onQuickOpenClick", QZ_NodeExtremeWinBoxReward::onQuickOpenClick);
    return nullptr;
}

// The state passed in lasts only when the position holds no box; otherwise refreshWindow replaces
// it at once with the one it derives.
void QZ_NodeExtremeWinBoxReward::setBoxPos(int position, kBoxState state) {
    m_pos = position;
    m_state = state;
    refreshWindow();
}

// slot is an index from 0 to 2. The type picks one of three sprites laid over the same slot: 1
// low, 2 mid, 3 high; a higher type shows the name with no sprite.
void QZ_NodeExtremeWinBoxReward::showReward(int slot, const WinBoxRewardTemplete& reward) {
    show(m_pNode[slot], true);
    show(m_pSpriteLow[slot], reward.TypeId == 1);
    show(m_pSpriteMid[slot], reward.TypeId == 2);
    show(m_pSpriteHigh[slot], reward.TypeId == 3);
    setText(m_pLabelRewardName[slot], reward.Name);
}

// Hides the optional parts and stops the timer first, then turns on what the current state needs.
// That makes it fit to be called again at any change, with nothing left over from the state
// before.
void QZ_NodeExtremeWinBoxReward::refreshWindow() {
    show(m_pButtonOpen, false);
    show(m_pNodeQuickOpen, false);
    show(m_pLabelOtherBoxIsOpen, false);
    for (engine::Node* n : m_pNode) show(n, false);
    unschedule(schedule_selector(QZ_NodeExtremeWinBoxReward::tick));
    QZ_DataExtreme* data = QZ_DataExtreme::getInstance();
    const BoxWinInfo* box = data->getBoxWinInfoByPos(m_pos);
    // A box whose id has no template still gets its state and buttons below, with a blank name and
    // no rewards.
    const WinBoxTemplete* row = box ? data->getWinBoxById(box->BoxId) : nullptr;
    setText(m_pLabelName, row ? row->Name : std::string());
    if (!box) return;
    if (row) {
        // Room for two, so a template row may carry at most two rewards with a TypeId above 0.
        const WinBoxRewardTemplete* valid[2] = {};
        int count = 0;
        for (const WinBoxRewardTemplete& reward : row->rewards)
            if (reward.TypeId > 0) valid[count++] = &reward;
        // Slot 2 is the place for a single reward, while slots 0 and 1 are used together for a
        // pair. With no valid reward the three stay hidden.
        if (count == 1) showReward(2, *valid[0]);
        for (int i = 0; count == 2 && i < 2; ++i) showReward(i, *valid[i]);
    }
    // An end time of 0 means unlocking has not begun. Otherwise the clock decides: with an end of
    // 1000, server time 999 leaves 1 second and is still unlocking, while 1000 leaves 0 and is
    // ready.
    if (box->BoxTime == 0) m_state = kBoxLocked;
    else m_state = secondsLeft(*box) >= 1 ? kBoxUnlocking : kBoxReady;
    switch (m_state) {
        case kBoxLocked:
            // The unlock button is offered only when the manager reports -1; any other value shows
            // the note about another box in its place.
            if (data->checkPosWinBoxOpening() == -1) show(m_pButtonOpen, true);
            else show(m_pLabelOtherBoxIsOpen, true);
            break;
        case kBoxUnlocking:
            // The price comes later with kForceNeedReply; until then m_pLabelNeed keeps its former
            // text.
            data->cs_extreme_forceNeed(static_cast<uint8_t>(m_pos));
            show(m_pNodeQuickOpen, true);
            // Called by hand because the schedule first fires after a second, and the time label
            // would show old text until then.
            tick(0);
            schedule(schedule_selector(QZ_NodeExtremeWinBoxReward::tick), 1.0f);
            break;
        case kBoxReady: show(m_pButtonOpen, true); break;
    }
}

// Recomputes the time from the server clock on each call instead of counting down, so a late or
// missed call causes no drift.
void QZ_NodeExtremeWinBoxReward::tick(float) {
    const BoxWinInfo* box = QZ_DataExtreme::getInstance()->getBoxWinInfoByPos(m_pos);
    if (!box) return;
    int64_t remaining = secondsLeft(*box);
    if (remaining < 1) {
        unschedule(schedule_selector(QZ_NodeExtremeWinBoxReward::tick));
        // With no second left this finds the box ready and swaps the quick-open part for the open
        // button.
        refreshWindow();
        // A negative value would turn into a huge number in the unsigned cast below: -1 would
        // become 4294967295 seconds.
        remaining = 0;
    }
    setText(m_pLabelTime, QZ_PopupFrame::hoursMinutesSeconds(static_cast<uint32_t>(remaining)));
}

// One button serves two states: it starts the unlocking of a locked box and opens a ready one.
// While the box is unlocking a click does nothing.
void QZ_NodeExtremeWinBoxReward::onOpenClick(engine::Ref*, unsigned int) {
    QZ_DataExtreme* data = QZ_DataExtreme::getInstance();
    if (m_state == kBoxLocked) data->cs_extreme_boxWin_unLock(static_cast<uint8_t>(m_pos));
    else if (m_state == kBoxReady) data->cs_extreme_boxOpen(kOpenWinBox, static_cast<uint8_t>(m_pos));
}

void QZ_NodeExtremeWinBoxReward::onQuickOpenClick(engine::Ref*, unsigned int) {
    QZ_DataExtreme::getInstance()->cs_extreme_boxForce(static_cast<uint8_t>(m_pos));
}

void QZ_NodeExtremeWinBoxReward::onCloseClick(engine::Ref*) { close(); }

void QZ_NodeExtremeWinBoxReward::close() {
    // The main screen is looked up through the parent, so this has to happen before popLayer takes
    // the popup off it.
    if (QZ_LayerExtremeMain* main = QZ_LayerExtremeMain::findAbove(getParent())) main->setHaveWinRewardNode(false);
    unscheduleAllSelectors();
    popLayer(false);
}

// 16819: u8 result (the main screen shows the rewards). 16821: u8 result, on 0 u32 price.
// 16823: u8 result, on 0 the reward block. 16827: u8 result (the manager set the unlock end).
void QZ_NodeExtremeWinBoxReward::onServerMsgRecv(engine::Node*, void* payload) {
    uint16_t number = 0;
    SerBuffer* buffer = QZ_Replies::open(payload, number);
    if (!buffer) return;
    // Done ahead of the tests below, so that a refused request, or a reply reaching an already
    // closed popup, clears the messages too.
    QZ_Message::sharedQZ_Message()->removeALLMessage();
    if (!getParent()) return;  // already closed in this frame
    ReplyReader r(buffer);
    // A refusal leaves the popup as it is, ready for another try. This read also moves the reader
    // on to the data after the result byte.
    if (r.get<uint8_t>() != 0) return;
    switch (number) {
        case kBoxOpenReply: close(); break;
        case kForceNeedReply: setText(m_pLabelNeed, engine::formatString("%u", r.get<uint32_t>())); break;
        case kBoxForceReply: {
            unscheduleAllSelectors();
            // The rewards are read and handed over before close, since finding the main screen
            // needs the parent.
            engine::Array* values = QZ_LayerExtremeMain::readRewardValues(r);
            if (QZ_LayerExtremeMain* main = QZ_LayerExtremeMain::findAbove(getParent())) main->showRewards(values);
            close();
            break;
        }
        case kUnlockReply:
            unscheduleAllSelectors();
            // The box now has an end time, so this moves the view to unlocking, asks for the price
            // and starts the timer.
            refreshWindow();
            break;
        default: break;
    }
}
