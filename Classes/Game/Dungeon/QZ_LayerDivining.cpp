/*
 * Drives the divining screen as a loop of clicks, requests to QZ_DiviningData and server replies.
 * A click hides the buttons it has used and sends a request; the reply comes back to
 * onServerMsgRecv, which refreshes the view, plays the timeline through runStart or flies a star
 * through startCollectAnimation. When the timeline or the flight ends, onStartOver or
 * onCollectOver asks for new data. The automatic mode turns the order round: the timeline plays
 * first and the request follows at its end. m_busy, m_auto and m_pending carry the state between
 * these steps.
 */
#include "Game/Dungeon/QZ_LayerDivining.h"

#include "Common/QZ_Format.h"
#include "Common/QZ_TextMgr.h"
#include "Common/ReplyReader.h"
#include "Game/Dungeon/QZ_DiviningData.h"
#include "Game/Dungeon/QZ_LayerDiviningHelp.h"
#include "Game/Dungeon/SideModeIds.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "Game/UI/QZ_Message.h"
#include "engine/ControlButton.h"
#include "engine/LabelTTF.h"
#include "engine/LayoutAnimationManager.h"
#include "engine/Sprite.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/EaseInOut.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Sequence.h"

using namespace SideModeIds;

namespace {
constexpr float kStarFlySeconds = 0.3f;
constexpr float kStarFadeSeconds = 0.2f;

QZ_DiviningData* data() { return QZ_DiviningData::getInstance(); }

// Accepts null, so a layout that lacks a node just goes without it.
void show(engine::Node* node, bool visible) {
    if (node) node->setVisible(visible);
}

void toast(const std::string& text) { QZ_Message::sharedQZ_Message()->showMessage(text.c_str()); }
}  // namespace

QZ_LayerDivining* QZ_LayerDivining::create() {
    auto* screen = new QZ_LayerDivining();
    return engine::autoreleasedIfInit(screen, screen->init());
}

QZ_LayerDivining::QZ_LayerDivining() {
    // These five numbers are the cases of the switch in onServerMsgRecv; a new reply needs an
    // entry in both places.
    QZ_Replies::registerAll(this, {kAugurInfoReply, kAugurStartReply, kAugurAlterReply, kAugurCollectReply, kAugurRaidsReply},
                            callfuncND_selector(QZ_LayerDivining::onServerMsgRecv));
}

QZ_LayerDivining::~QZ_LayerDivining() {
    QZ_Replies::unregisterAll(this);
    // The callback points at this screen, so it is cleared before the reference is dropped, in
    // case the manager lives on elsewhere.
    if (m_pAnimationManager) m_pAnimationManager->clearAnimationCompletedCallback();
    engine::safeRelease(m_pAnimationManager);
    for (engine::Node* n : std::initializer_list<engine::Node*>{
             m_pStarGerNum, m_pGetStarGerNum, m_pDiveTime, m_pNodeSuccess, m_pNodeFail, m_pChangeCost, m_pAllChangeCost,
             m_pNodeDivine, m_pNodeChange, m_pNodeCollect, m_pSpriteAnimStar, m_pNodeStarEndPos, m_pVipLimit})
        engine::safeRelease(n);
}

bool QZ_LayerDivining::init() {
    if (!QZ_LayerWindow::init()) return false;
    QZ_LayoutFile::readInto(this, kLayout, this, m_pAnimationManager);
    show(m_pNodeFail, false);
    show(m_pNodeSuccess, true);
    // Both ends of the star's flight are kept now, because the flight itself moves the sprite away
    // from its layout position.
    if (m_pNodeStarEndPos) m_starEnd = m_pNodeStarEndPos->getPosition();
    if (m_pSpriteAnimStar) {
        m_pSpriteAnimStar->setVisible(false);
        m_starStart = m_pSpriteAnimStar->getPosition();
    }
    onResetWnd();
    return true;
}

bool QZ_LayerDivining::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_pStarGerNum", engine::LabelTTF*, m_pStarGerNum);
    QZ_BIND_MEMBER("m_pGetStarGerNum", engine::LabelTTF*, m_pGetStarGerNum);
    QZ_BIND_MEMBER("m_pDiveTime", engine::LabelTTF*, m_pDiveTime);
    QZ_BIND_MEMBER("m_pNodeSuccess", engine::Node*, m_pNodeSuccess);
    QZ_BIND_MEMBER("m_pNodeFail", engine::Node*, m_pNodeFail);
    QZ_BIND_MEMBER("m_pChangeCost", engine::LabelTTF*, m_pChangeCost);
    QZ_BIND_MEMBER("m_pAllChangeCost", engine::LabelTTF*, m_pAllChangeCost);
    QZ_BIND_MEMBER("m_pNodeDivine", engine::Node*, m_pNodeDivine);
    QZ_BIND_MEMBER("m_pNodeChange", engine::Node*, m_pNodeChange);
    QZ_BIND_MEMBER("m_pNodeCollect", engine::Node*, m_pNodeCollect);
    QZ_BIND_MEMBER("m_pSpriteAnimStar", engine::Sprite*, m_pSpriteAnimStar);
    QZ_BIND_MEMBER("m_pNodeStarEndPos", engine::Node*, m_pNodeStarEndPos);
    QZ_BIND_MEMBER("m_pVipLimit", engine::Node*, m_pVipLimit);
    // Reached for names that the bindings above did not take. The cast gives null for other node
    // types, which then fall through to false.
    if (auto* button = dynamic_cast<engine::ControlButton*>(node)) {
        button->setZoomOnTouchDown(false);
        return true;
    }
    return false;
}

engine::SEL_MenuHandler QZ_LayerDivining::onResolveCCBCCMenuItemSelector(engine::Ref* target, const std::string& selectorName) {
    QZ_BIND_MENU("onDetailClicked", QZ_LayerDivining::onDetailClicked);
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerDivining::onResolveCCBCCControlSelector(engine::Ref* target, const std::string& selectorName) {
    QZ_BIND_CONTROL("onDivineClick", QZ_LayerDivining::onDivineClick);
    QZ_BIND_CONTROL("onChaneLifeClick", QZ_LayerDivining::onChaneLifeClick);
    QZ_BIND_CONTROL("onCollectClick", QZ_LayerDivining::onCollectClick);
    QZ_BIND_CONTROL("onDivineAutoClick", QZ_LayerDivining::onDivineAutoClick);
    return nullptr;
}

// Rebuilds the view from the data manager. A nonzero augur state means a result is waiting, so
// change and collect are shown; zero shows divine. This is also what brings back buttons that the
// click handlers have hidden.
void QZ_LayerDivining::onResetWnd() {
    QZ_DiviningData* d = data();
    bool waiting = d->getAugurState() != 0;
    show(m_pNodeChange, waiting);
    show(m_pNodeCollect, waiting);
    show(m_pNodeDivine, !waiting);
    if (m_pGetStarGerNum) m_pGetStarGerNum->setString(QZ_Format::fill("%d", d->getStarSoul()));
    std::string total = QZ_Format::fill("%d", d->getStarSoulTotal());
    if (m_pStarGerNum && m_pStarGerNum->getString() != total) m_pStarGerNum->setString(total);
    // Shows the times left, not the times used: a limit of 10 with 3 used gives "(7/10)".
    if (m_pDiveTime)
        m_pDiveTime->setString(QZ_Format::fill("(%d/%d)", d->getAugurTimesLimit() - d->getAugurTimes(), d->getAugurTimesLimit()));
    if (m_pChangeCost) m_pChangeCost->setString(QZ_Format::fillKey("80000010", d->getAlterCost()));
    if (m_pAllChangeCost) m_pAllChangeCost->setString(QZ_Format::fillKey("80000010", d->getAutoAlterCost()));
    show(m_pVipLimit, vipTooLow());
    // Must come after the show calls above, since it overrides one of them: with the alter limit
    // reached the change node goes, while collect stays.
    if (waiting && d->getAlterTimes() >= d->getAlterTimesLimit()) show(m_pNodeChange, false);
}

// A level equal to the limit is enough: with a limit of 3, level 2 is too low and level 3 passes.
bool QZ_LayerDivining::vipTooLow() const {
    QZ_RoleData* role = QZ_RoleData::getInstance();
    return role->getVipLevel() < role->getDiviningAutoUpdataVipLimit();
}

void QZ_LayerDivining::onDivineClick(engine::Ref*, unsigned int) {
    if (m_busy) return;
    if (data()->getAugurTimes() < data()->getAugurTimesLimit()) {
        // m_busy is not set until the reply starts the timeline, so hiding the node is what keeps
        // a second click from sending another start meanwhile.
        show(m_pNodeDivine, false);
        data()->cs_augur_start();
    } else {
        toast(QZ_TextMgr::getText("80000042"));
    }
}

void QZ_LayerDivining::onChaneLifeClick(engine::Ref*, unsigned int) {
    if (m_busy) return;
    QZ_RoleData* role = QZ_RoleData::getInstance();
    // The sum is taken in 64 bits: 2,000,000,000 + 500,000,000 would not fit into 32. A balance
    // equal to the cost is enough.
    if (static_cast<int64_t>(role->getGold()) + role->getGoldBoune() < data()->getAlterCost()) {
        QZ_Message::sharedQZ_Message()->showMessage("", QZ_TextMgr::getText("80000040").c_str(),
                                                     QZ_TextMgr::getText("80000041").c_str(),
                                                     QZ_TextMgr::getText("10000003").c_str(), this,
                                                     menu_selector(QZ_LayerDivining::onRechargeClick),
                                                     menu_selector(QZ_LayerDivining::onBoxCloseClick));
        return;
    }
    data()->cs_augur_alter();
    // Both choices stay hidden until a refresh, so the waiting result cannot be collected while it
    // is being altered.
    show(m_pNodeChange, false);
    show(m_pNodeCollect, false);
}

void QZ_LayerDivining::onCollectClick(engine::Ref*, unsigned int) {
    if (m_busy) return;
    // Read before the animation starts, because startCollectAnimation sets the stored amount to 0.
    m_collectAmount = data()->getStarSoul();
    data()->cs_augur_collect();
    show(m_pNodeCollect, false);
    show(m_pNodeChange, false);
}

// The VIP check and the auto flag also run while busy; the divination waits for the running one.
void QZ_LayerDivining::onDivineAutoClick(engine::Ref*, unsigned int) {
    if (vipTooLow()) {
        int limit = QZ_RoleData::getInstance()->getDiviningAutoUpdataVipLimit();
        QZ_Message::sharedQZ_Message()->showMessage("", QZ_Format::fillKey("80000197", limit).c_str(),
                                                     QZ_TextMgr::getText("60000010").c_str(),
                                                     QZ_TextMgr::getText("60000011").c_str(), this,
                                                     menu_selector(QZ_LayerDivining::onRechargeClick),
                                                     menu_selector(QZ_LayerDivining::onBoxCloseClick));
        return;
    }
    // Set before the busy check on purpose: onStartOver reads the flag when the running timeline
    // ends and then sends the raids request instead of the plain refresh.
    m_auto = true;
    // Drops the text of an alter whose timeline is still running, so onStartOver shows no toast
    // for it.
    m_pending.clear();
    if (m_busy) return;
    if (data()->getAugurTimes() < data()->getAugurTimesLimit()) {
        show(m_pNodeDivine, false);
        // No request has gone out yet; cs_augur_raids follows from onStartOver.
        runStart();
    } else {
        toast(QZ_TextMgr::getText("80000042"));
    }
}

void QZ_LayerDivining::onDetailClicked(engine::Ref*) { pushLayer(QZ_LayerDiviningHelp::create(), false); }

void QZ_LayerDivining::onRechargeClick(engine::Ref*) { QZ_RoleData::getInstance()->goCharge(); }

// The message box wants a second handler. There is nothing to undo, as both callers return before
// they change state or send a request.
void QZ_LayerDivining::onBoxCloseClick(engine::Ref*) {}

// Plays the timeline and ends in onStartOver on either path.
void QZ_LayerDivining::runStart() {
    // Set before the direct call below, because onStartOver clears it.
    m_busy = true;
    // Without the timeline no completion would arrive and m_busy would stay set, so the end is
    // called by hand.
    if (!m_pAnimationManager || !m_pAnimationManager->findSequence(kTimeline)) {
        onStartOver();
        return;
    }
    m_pAnimationManager->setAnimationCompletedCallback(this, callfunc_selector(QZ_LayerDivining::onStartOver));
    m_pAnimationManager->runAnimationsForSequenceNamed(kTimeline);
}

void QZ_LayerDivining::onStartOver() {
    // Removed first, so that the end of some other timeline does not land here again.
    if (m_pAnimationManager) m_pAnimationManager->clearAnimationCompletedCallback();
    if (m_auto)
        data()->cs_augur_raids();
    else
        data()->cs_augur_info(false);
    m_busy = false;
    // The text is kept after the toast; the paths that lead to runStart clear or replace it first.
    if (!m_pending.empty()) toast(m_pending);
}

// Every reply starts with u8 result.
//   13902: the window refreshes on the next tick.
//   13904: the divination runs.
//   13906: u32 star soul, u32 rate (hundredths): 1 a success text, 2 a failure text, shown when
//          the divination ends; others only refresh.
//   13908: the collect animation with the amount taken at the click.
//   13910: u32 collected (when not 0): the collect animation; the auto mode ends.
void QZ_LayerDivining::onServerMsgRecv(engine::Node*, void* message) {
    uint16_t number = 0;
    SerBuffer* buffer = QZ_Replies::open(message, number);
    if (!buffer) return;
    ReplyReader r(buffer);
    // Read ahead of the switch, which leaves the reader at the fields that follow the result.
    uint8_t result = r.get<uint8_t>();
    switch (number) {
        case kAugurInfoReply: dirty(); break;
        case kAugurStartReply:
            m_pending.clear();
            show(m_pNodeSuccess, true);
            show(m_pNodeFail, false);
            runStart();
            break;
        case kAugurAlterReply: {
            m_pending.clear();
            if (result != 1 && result != 2) {
                // The refresh brings back the two nodes that the click on alter has hidden.
                dirty();
                break;
            }
            // The star soul value is not used here, but it has to be read to move the reader on to
            // the rate.
            r.get<uint32_t>();
            // A raw rate of 1250 becomes 12.5.
            double rate = r.get<uint32_t>() / 100.0;
            m_pending = QZ_Format::fillKey(result == 1 ? "80000043" : "80000044", rate);
            show(m_pNodeSuccess, result == 1);
            show(m_pNodeFail, result == 2);
            runStart();
            break;
        }
        case kAugurCollectReply: startCollectAnimation(); break;
        case kAugurRaidsReply:
            // Cleared before the result is tested, so a run that yields nothing also ends the
            // automatic mode.
            m_auto = false;
            if (result == 0) break;
            // Replaces any amount left from a collect click, since onCollectOver reports this
            // member.
            m_collectAmount = static_cast<int>(r.get<uint32_t>());
            startCollectAnimation();
            break;
        default: break;
    }
}

void QZ_LayerDivining::startCollectAnimation() {
    // Zeroed locally at once, so a refresh during the flight does not bring the old amount back.
    data()->setStarSoul(0);
    if (m_pGetStarGerNum) m_pGetStarGerNum->setString("0");
    // Without a star to fly, the toast and the data request still have to happen.
    if (!m_pSpriteAnimStar) {
        onCollectOver();
        return;
    }
    // Stops a flight still under way together with its final callback, so that onCollectOver does
    // not run for both.
    m_pSpriteAnimStar->stopAllActions();
    m_pSpriteAnimStar->setVisible(true);
    // The last flight left the sprite faded out at the end point, so opacity and position are both
    // put back.
    m_pSpriteAnimStar->setOpacity(255);
    m_pSpriteAnimStar->setPosition(m_starStart);
    m_pSpriteAnimStar->setTag(m_collectAmount);
    // Moves for 0.3 s, fades for 0.2 s and then calls onCollectOver, half a second in all. The
    // closing nullptr ends the argument list.
    m_pSpriteAnimStar->runAction(engine::Sequence::create(
        engine::EaseInOut::create(engine::MoveTo::create(kStarFlySeconds, m_starEnd), 1.0f),
        engine::FadeOut::create(kStarFadeSeconds), engine::CallFunc::create(this, callfunc_selector(QZ_LayerDivining::onCollectOver)), nullptr));
}

void QZ_LayerDivining::onCollectOver() {
    if (m_pSpriteAnimStar) m_pSpriteAnimStar->setVisible(false);
    toast(QZ_Format::fillKey("80000002", m_collectAmount));
    data()->cs_augur_info(false);
    // Shows the total known now; when the reply refreshes the screen, onResetWnd rewrites the
    // label if the total differs.
    if (m_pStarGerNum) m_pStarGerNum->setString(QZ_Format::fill("%d", data()->getStarSoulTotal()));
}
