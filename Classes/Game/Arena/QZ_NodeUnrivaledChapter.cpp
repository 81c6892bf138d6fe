/*
 * Runs one marker on the chapter map, which is either a fight or a reward box. The manager holds
 * the progress, the availability and the drawn boxes; the marker compares its own dungeon id with
 * that progress to choose its look and what a tap does. Taps send requests to the server, and the
 * replies come back through onServerMsgRecv, where waiting flags pick out the marker that asked. A
 * schedule reply can open the fight popup, and a draw reply the rewards. Popups go to the map
 * layer when one is found above the marker, else to the marker itself.
 */
#include "Game/Arena/QZ_NodeUnrivaledChapter.h"

#include "Common/QZ_ReplyManager.h"
#include "Common/QZ_TextMgr.h"
#include "Common/ReplyReader.h"
#include "Game/Arena/QZ_LayerUnrivaledChapter.h"
#include "Game/Arena/QZ_NodeChapterFight.h"
#include "Game/Arena/QZ_UnrivaledManager.h"
#include "Game/Arena/UnrivaledMessages.h"
#include "Game/Item/RewardTempleteValue.h"
#include "Game/UI/QZ_LayerRewardMore.h"
#include "Game/UI/QZ_LayerRewardOne.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "Game/UI/QZ_Message.h"
#include "engine/Array.h"
#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/MenuItem.h"
#include "engine/NodeSearch.h"
#include "engine/Sprite.h"

using namespace UnrivaledMsg;
using namespace UnrivaledUi;

namespace {
QZ_UnrivaledManager* mode() { return QZ_UnrivaledManager::getInstance(); }
void show(engine::Node* node, bool shown) {
    if (node) node->setVisible(shown);
}
void toast(const char* key) { QZ_Message::sharedQZ_Message()->showMessage(QZ_TextMgr::getText(key).c_str()); }
// An empty message shown while the schedule is awaited; onScheduleReply removes it.
void wait() { QZ_Message::sharedQZ_Message()->showMessage("", kWaitSeconds); }

// The rewards without entries of number or value id 0.
engine::Array* shownRewards(uint32_t id) {
    // Filtering comes before the popup is chosen, since the count decides its form: of two entries
    // with one of number 0, one remains and the single reward popup is used. A chapter without
    // rewards gives an empty array, not null.
    engine::Array* out = engine::Array::create();
    if (engine::Array* all = mode()->getChapterRewardById(id))
        for (engine::Ref* o : *all) {
            auto* v = static_cast<RewardTempleteValue*>(o);
            if (v->getNumber() != 0 && v->getValueID() != 0) out->addObject(v);
        }
    return out;
}

// None for no rewards.
QZ_LayerWindow* rewardPopup(engine::Array* rewards, uint8_t style) {
    if (rewards->count() == 0) return nullptr;
    if (rewards->count() == 1) {
        auto* v = static_cast<RewardTempleteValue*>(rewards->objectAtIndex(0));
        return QZ_LayerRewardOne::createNoShare(v->getType(), v->getValueID(), v->getNumber(), style);
    }
    return QZ_LayerRewardMore::create(rewards, style);
}
}  // namespace

// Shared by all markers, while m_waitingDraw belongs to one: together they say that a draw is
// running and whose it is.
bool QZ_NodeUnrivaledChapter::s_drawing = false;

QZ_NodeUnrivaledChapter* QZ_NodeUnrivaledChapter::create(int32_t dungeonId) {
    auto id = static_cast<uint32_t>(dungeonId);
    int32_t kind = mode()->getChapterTypeById(id);
    // Rejected before anything is built, because build uses the kind as an index: kinds 1 to 3
    // read marker layouts 0 to 2. Callers must expect null here.
    if (kind < 1 || kind > 3) {
        engine::log("chapter type error");
        return nullptr;
    }
    auto* marker = new QZ_NodeUnrivaledChapter(id, kind);
    return engine::autoreleasedIfInit(marker, marker->build());
}

QZ_NodeUnrivaledChapter::~QZ_NodeUnrivaledChapter() {
    // Ends the registration made in build, so that no reply is delivered to a destroyed marker.
    QZ_Replies::unregisterAll(this);
    // If the marker goes away before its reply, nobody else would clear the shared flag and every
    // later box would refuse to draw. Only the marker that set it may clear it, or a second draw
    // could start during another one's wait.
    if (m_waitingDraw) s_drawing = false;
    engine::safeRelease(m_pOpen);
    engine::safeRelease(m_pPass);
    engine::safeRelease(m_pName);
    engine::safeRelease(m_pNodeBattleWarn);
    engine::safeRelease(m_pRewarded);
}

// The manager is made first, so its handlers store a reply before this marker reads its state.
// 15704 and 15719 are acted on only while this marker asked for them.
bool QZ_NodeUnrivaledChapter::build() {
    if (!QZ_LayerWindow::init()) return false;
    mode();
    QZ_Replies::registerAll(this, {kDrawStateReply, kScheduleReply, kDrawRewardReply},
                            callfuncND_selector(QZ_NodeUnrivaledChapter::onServerMsgRecv));
    QZ_LayoutFile::readInto(this, kMarkerLayouts[m_kind - 1], this);
    std::string name = mode()->getChapterNameById(m_dungeonId);
    if (m_pName && !name.empty()) m_pName->setString(name);
    // Comes after the layout is read, since it shows and hides the nodes bound there.
    updateShow();
    return true;
}

bool QZ_NodeUnrivaledChapter::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                        engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_pOpen", engine::MenuItem*, m_pOpen);
    QZ_BIND_MEMBER("m_pPass", engine::MenuItem*, m_pPass);
    QZ_BIND_MEMBER("m_pName", engine::LabelTTF*, m_pName);
    QZ_BIND_MEMBER("m_pNodeBattleWarn", engine::Node*, m_pNodeBattleWarn);
    QZ_BIND_MEMBER("m_pRewarded", engine::Sprite*, m_pRewarded);
    return false;
}

engine::SEL_MenuHandler QZ_NodeUnrivaledChapter::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                               const std::string& selectorName) {
    QZ_BIND_MENU("onClickOpen", QZ_NodeUnrivaledChapter::onClickOpen);
    QZ_BIND_MENU("onClickClose", QZ_NodeUnrivaledChapter::onClickClose);
    return nullptr;
}

engine::SEL_ControlHandler QZ_NodeUnrivaledChapter::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

void QZ_NodeUnrivaledChapter::updateShow() {
    uint32_t progress = mode()->getProgressId();
    show(m_pRewarded, false);
    show(m_pNodeBattleWarn, false);
    if (isBox()) {
        // A box counts as reached at the progress itself: with progress 5, boxes 5 and 4 are
        // reached and box 6 is not. A fight, further down, is open only when its id equals the
        // progress.
        bool reached = m_dungeonId <= progress;
        show(m_pOpen, !reached);
        show(m_pPass, reached);
        if (reached && mode()->isChapterRewarded(m_dungeonId)) show(m_pRewarded, true);
        return;
    }
    bool current = m_dungeonId == progress;
    show(m_pOpen, current);
    show(m_pPass, !current);
    if (!current || !m_pNodeBattleWarn) return;
    // This method runs again after replies, so the earlier warning is removed first; otherwise a
    // further copy would be stacked on it each time.
    m_pNodeBattleWarn->removeAllChildrenWithCleanup(true);
    m_pNodeBattleWarn->setVisible(true);
    if (mode()->getAvailability() != 0) QZ_LayoutFile::readInto(m_pNodeBattleWarn, kBattleWarnLayout, nullptr);
}

// The flag is set before the request, as onServerMsgRecv drops a schedule reply for a marker that
// is not waiting.
void QZ_NodeUnrivaledChapter::askSchedule() {
    m_waitingSchedule = true;
    mode()->cs_through_schedule();
    wait();
}

// With availability 0 the tap is turned into a schedule request and refused for now. For the fight
// at the progress the tap is not lost, because onScheduleReply opens its popup if the reply makes
// the mode available. When m_nLayerOrder is not 0, the tap is ignored without a message.
bool QZ_NodeUnrivaledChapter::ready() {
    if (mode()->getAvailability() == 0) {
        askSchedule();
        return false;
    }
    return QZ_NodeChapterFight::m_nLayerOrder == 0;
}

void QZ_NodeUnrivaledChapter::onClickOpen(engine::Ref*) {
    if (!ready()) return;
    uint32_t progress = mode()->getProgressId();
    if (isBox()) {
        // A box that is already drawn or lies ahead of the progress only shows its contents; a
        // reached and undrawn one is drawn.
        if (mode()->isChapterRewarded(m_dungeonId) || m_dungeonId > progress) showPreview();
        else drawBox();
        return;
    }
    // With progress 6, fight 4 is reported as passed and fight 8 as not reached. Fight 6 asks for
    // the schedule again, and its popup opens only from the reply.
    if (m_dungeonId < progress) toast(kPassed);
    else if (m_dungeonId > progress) toast(kNotReached);
    else askSchedule();
}

// Boxes act here as in onClickOpen. The fight at the progress does nothing here, as opening it
// belongs to the other handler.
void QZ_NodeUnrivaledChapter::onClickClose(engine::Ref*) {
    if (!ready()) return;
    uint32_t progress = mode()->getProgressId();
    if (isBox()) {
        if (!mode()->isChapterRewarded(m_dungeonId) && m_dungeonId <= progress) drawBox();
        else showPreview();
        return;
    }
    if (m_dungeonId < progress) toast(kPassed);
    else if (m_dungeonId > progress) toast(kNotReached);
}

// One draw at a time: a second box would take the first box's reply as its own.
void QZ_NodeUnrivaledChapter::drawBox() {
    if (s_drawing) return;
    s_drawing = true;
    m_waitingDraw = true;
    mode()->cs_through_draw_reward(m_dungeonId);
    // Marked at once, before the server answers; onDrawReply asks for the states again if the draw
    // is refused.
    mode()->setChapterRewarded(m_dungeonId);
}

void QZ_NodeUnrivaledChapter::showPreview() {
    // Style 3 is used for the preview, while onDrawReply passes 0 for rewards obtained.
    QZ_LayerWindow* popup = rewardPopup(shownRewards(m_dungeonId), 3);
    if (!popup) return;
    QZ_LayerWindow* host = engine::findAncestor<QZ_LayerUnrivaledChapter>(this);
    (host ? host : static_cast<QZ_LayerWindow*>(this))->pushLayer(popup, false);
}

// Each marker registers for the same replies and so sees those meant for others. A draw state
// concerns them all and refreshes each; the other two are handled only under this marker's own
// waiting flag.
void QZ_NodeUnrivaledChapter::onServerMsgRecv(engine::Node*, void* data) {
    uint16_t number = 0;
    SerBuffer* buffer = QZ_Replies::open(data, number);
    if (!buffer) return;
    switch (number) {
        case kDrawStateReply: updateShow(); return;
        case kScheduleReply:
            if (m_waitingSchedule) onScheduleReply();
            return;
        case kDrawRewardReply:
            if (m_waitingDraw) {
                ReplyReader r(buffer);
                onDrawReply(r.get<uint32_t>());
            }
            return;
        default: return;
    }
}

// 15704 (the manager has stored it): a box answered at the progress only refreshes the map.
void QZ_NodeUnrivaledChapter::onScheduleReply() {
    m_waitingSchedule = false;
    QZ_Message::sharedQZ_Message()->removeALLMessage();
    // Read again here, as the progress may have moved since the tap. The id is therefore compared
    // once more below, and a fight no longer at the progress gets a toast and a map refresh in
    // place of the popup.
    uint32_t progress = mode()->getProgressId();
    QZ_LayerUnrivaledChapter* map = engine::findAncestor<QZ_LayerUnrivaledChapter>(this);
    if (mode()->getAvailability() == 0) {
        toast(kClosedToday);
        return;
    }
    if (progress < m_dungeonId || m_dungeonId < progress || isBox()) {
        if (progress < m_dungeonId) toast(kNotReached);
        else if (m_dungeonId < progress) toast(kPassed);
        if (map) map->dirty();
        return;
    }
    // Reached only by a fight exactly at the progress while the mode is available.
    QZ_NodeChapterFight* popup = QZ_NodeChapterFight::create(static_cast<int32_t>(m_dungeonId));
    if (!popup) return;
    engine::Size win = engine::Director::getInstance()->getWinSize();
    // Centred across the window and a little above its middle, at 61% of the height.
    popup->setPosition(engine::Point(0.5f * win.width, 0.61f * win.height));
    popup->setZOrder(kPopupZOrder);
    (map ? static_cast<QZ_LayerWindow*>(map) : this)->pushLayer(popup, false);
}

// 15719: u32 result. 1: the rewards as obtained; else the draw states are asked again, since the
// box was marked drawn before the reply.
void QZ_NodeUnrivaledChapter::onDrawReply(uint32_t result) {
    // Both flags are cleared before the result is looked at, so a refused draw also frees the
    // other boxes.
    m_waitingDraw = false;
    s_drawing = false;
    if (result == 1) {
        if (mode()->getChapterByChapterId(m_dungeonId)) {
            QZ_LayerWindow* popup = rewardPopup(shownRewards(m_dungeonId), 0);
            QZ_LayerWindow* host = engine::findAncestor<QZ_LayerUnrivaledChapter>(this);
            if (popup) (host ? host : static_cast<QZ_LayerWindow*>(this))->pushLayer(popup, false);
        } else {
            toast(kNoRow);
        }
    } else {
        mode()->cs_through_draw_state();
    }
    // Runs for either result; after a successful draw it shows the rewarded mark, as drawBox has
    // already noted the box as drawn.
    updateShow();
}
