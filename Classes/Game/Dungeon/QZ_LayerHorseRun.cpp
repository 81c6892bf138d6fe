/*
 * Runs the horse race from a timer: gameTick counts down, then step advances the clock, scrolls
 * two background strips, spawns obstacles and boxes on them and tests for hits. m_phase goes from
 * kCountdown through kRunning to kEnded, which is reached after the last stage or when health runs
 * out. The distance follows the stage times in the settings, not the scrolled pixels. Spawned
 * nodes are children of the strips, so they move with them. At the end the result is sent, and the
 * reply leads to the result screen or home.
 */
#include "Game/Dungeon/QZ_LayerHorseRun.h"

#include <cfloat>
#include <cmath>

#include "Common/QZ_Format.h"
#include "Common/QZ_ReplyManager.h"
#include "Common/ReplyReader.h"
#include "Common/SocketClient.h"
#include "Common/Util.h"
#include "Game/Dungeon/HorseRunKit.h"
#include "Game/Dungeon/HorseRunRandom.h"
#include "Game/Dungeon/QZ_LayerHorseRunResult.h"
#include "Game/Dungeon/QZ_MiniGameData.h"
#include "Game/Dungeon/QZ_NodeHorseRunObstacle.h"
#include "Game/Dungeon/SideModeIds.h"
#include "Game/Fight/QZ_NodeDamage.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "Game/UI/QZ_Message.h"
#include "engine/Actions.h"
#include "engine/LabelTTF.h"
#include "engine/LayoutAnimationManager.h"
#include "engine/Log.h"
#include "engine/ProgressTimer.h"
#include "engine/Sprite.h"

using namespace SideModeIds;

namespace {
constexpr float kDamageScale = 1.5f;
constexpr int kDamageZ = 20;

QZ_MiniGameData* data() { return QZ_MiniGameData::getInstance(); }
const stHorseRunSetting& setting() { return data()->getSetting(); }
void show(engine::Node* node, bool shown) {
    if (node) node->setVisible(shown);
}
// A missing sprite counts as height 0, which leaves the scrolling at a standstill.
float heightOf(const engine::Node* node) { return node ? node->getContentSize().height : 0.0f; }
}  // namespace

QZ_LayerHorseRun* QZ_LayerHorseRun::create() {
    auto* screen = new QZ_LayerHorseRun();
    return engine::autoreleasedIfInit(screen, screen->init());
}

QZ_LayerHorseRun::QZ_LayerHorseRun() {
    data();  // the manager stores the rewards before the screen reads the answer
    QZ_Replies::registerAll(this, {kKillGerDrawReply}, callfuncND_selector(QZ_LayerHorseRun::onServerMsgRecv));
    HorseRunKit::showMainFrame(false);
}

QZ_LayerHorseRun::~QZ_LayerHorseRun() {
    HorseRunKit::showMainFrame(true);
    // The timer and the reply handlers are stopped before the nodes they work on are released.
    unscheduleAllSelectors();
    QZ_Replies::unregisterAll(this);
    for (engine::Ref* r : std::initializer_list<engine::Ref*>{
             m_pBG1, m_pBG2, m_pMyHorse, m_pLeftPos, m_pRightPos, m_pEnemyHorse, m_pMyHead, m_pEnemyHead, m_pBloodBar,
             m_pDistanceBar, m_pDistance, m_pBoxGet, m_pHitObstacleNode, m_pHitBoxText, m_pEnemyTalkBG, m_pEnemyTalk,
             m_pAnimationManager})
        engine::safeRelease(r);
}

bool QZ_LayerHorseRun::init() {
    if (!QZ_LayerWindow::init()) return false;
    QZ_LayoutFile::readInto(this, kHorseRunLayout, this, m_pAnimationManager);
    // The layout positions are kept because the run moves these nodes and resetGame has to put
    // them back.
    if (m_pBG1) m_bgStart = m_pBG1->getPosition();
    if (m_pMyHead) m_myHeadStart = m_pMyHead->getPosition();
    if (m_pEnemyHead) m_enemyHeadStart = m_pEnemyHead->getPosition();
    m_hpBar = Util::createBloodBar(m_pBloodBar);
    m_distanceBar = Util::createBloodBar(m_pDistanceBar);
    // Needs the saved positions and both bars from above, since it ends in refreshHead; it comes
    // before the timer so that the first tick finds a complete state.
    resetGame();
    schedule(schedule_selector(QZ_LayerHorseRun::gameTick), kTick);
    return true;
}

bool QZ_LayerHorseRun::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                 engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_pBG1", engine::Sprite*, m_pBG1);
    QZ_BIND_MEMBER("m_pBG2", engine::Sprite*, m_pBG2);
    QZ_BIND_MEMBER("m_pMyHorse", engine::Node*, m_pMyHorse);
    QZ_BIND_MEMBER("m_pLeftPos", engine::Node*, m_pLeftPos);
    QZ_BIND_MEMBER("m_pRightPos", engine::Node*, m_pRightPos);
    QZ_BIND_MEMBER("m_pEnemyHorse", engine::Node*, m_pEnemyHorse);
    QZ_BIND_MEMBER("m_pMyHead", engine::Node*, m_pMyHead);
    QZ_BIND_MEMBER("m_pEnemyHead", engine::Sprite*, m_pEnemyHead);
    QZ_BIND_MEMBER("m_pBloodBar", engine::Sprite*, m_pBloodBar);
    QZ_BIND_MEMBER("m_pDistanceBar", engine::Sprite*, m_pDistanceBar);
    QZ_BIND_MEMBER("m_pDistance", engine::LabelTTF*, m_pDistance);
    QZ_BIND_MEMBER("m_pBoxGet", engine::LabelTTF*, m_pBoxGet);
    QZ_BIND_MEMBER("m_pHitObstacleNode", engine::Node*, m_pHitObstacleNode);
    QZ_BIND_MEMBER("m_pHitBoxText", engine::LabelTTF*, m_pHitBoxText);
    QZ_BIND_MEMBER("m_pEnemyTalkBG", engine::Node*, m_pEnemyTalkBG);
    QZ_BIND_MEMBER("m_pEnemyTalk", engine::LabelTTF*, m_pEnemyTalk);
    return false;
}

engine::SEL_MenuHandler QZ_LayerHorseRun::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                       const std::string& selectorName) {
    QZ_BIND_MENU("onGameViewClick", QZ_LayerHorseRun::onGameViewClick);
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerHorseRun::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

// Jumps to the lane that m_left names; if the horse or that lane's marker is missing, nothing
// moves.
void QZ_LayerHorseRun::placeHorse() {
    engine::Node* lane = m_left ? m_pLeftPos : m_pRightPos;
    if (m_pMyHorse && lane) m_pMyHorse->setPosition(lane->getPosition());
}

void QZ_LayerHorseRun::resetGame() {
    m_phase = kCountdown;
    m_elapsed = 0;
    if (m_pBG1) {
        m_pBG1->setPosition(m_bgStart);
        m_pBG1->removeAllChildrenWithCleanup(true);
    }
    if (m_pBG2) {
        // Stacks the second strip right on top of the first: with a start y of 0 and a height of
        // 1000 it sits at 1000. The height of m_pBG1 stands for both strips, so they need to be
        // equally tall.
        m_pBG2->setPosition(m_bgStart + engine::Point(0, heightOf(m_pBG1)));
        m_pBG2->removeAllChildrenWithCleanup(true);
    }
    if (m_pMyHead) m_pMyHead->setPosition(m_myHeadStart);
    // A finishing run still in progress would otherwise pull the horse off its lane.
    if (m_pMyHorse) m_pMyHorse->stopAllActions();
    m_left = true;
    placeHorse();
    m_hp = static_cast<int>(setting().maxHp);
    m_boxes = 0;
    m_distance = 0;
    show(m_pHitObstacleNode, false);
    show(m_pHitBoxText, false);
    show(m_pEnemyTalkBG, false);
    show(m_pEnemyTalk, false);
    refreshHead();
    if (m_pAnimationManager) m_pAnimationManager->runAnimationsForSequenceNamed(kHorseRunTimeline);
}

void QZ_LayerHorseRun::closeGame() { HorseRunKit::goHome(); }

void QZ_LayerHorseRun::startRun() {
    m_phase = kRunning;
    // Restarted so that the stage times count from the start of the run and not from the
    // countdown.
    m_elapsed = 0;
    m_startTime = SocketClient::getInstance()->getServerTime();
    // Because the run begins in stage 0 with no change of stage, the first box comes with stage 1.
    m_stage = 0;
    m_distance = 0;
    // Zero tells spawn that nothing has been placed yet.
    m_lastObstacle = 0;
    m_talkTimer = 0;
    m_boxPending = false;
}

// The countdown checks its end before it counts the tick.
void QZ_LayerHorseRun::gameTick(float dt) {
    // Repeated on each tick, so the main frame is hidden again if something has shown it
    // meanwhile.
    HorseRunKit::showMainFrame(false);
    if (m_phase == kCountdown) {
        if (m_elapsed >= kCountdownSeconds) startRun();
        else m_elapsed += dt;
    } else if (m_phase == kRunning) {
        step(dt);
    }
}

// Gives the speed in strip heights per second. With baseSpeed 4 and incSpeed 20, stage 2 gives
// 0.25 * 1.4 = 0.35. A baseSpeed of 0 gives 0 and avoids the division.
float QZ_LayerHorseRun::speedFactor(int stage) const {
    const stHorseRunSetting& s = setting();
    if (s.baseSpeed == 0) return 0.0f;
    return static_cast<float>((1.0 / s.baseSpeed) * (1.0 + stage * static_cast<double>(s.incSpeed) / 100.0));
}

void QZ_LayerHorseRun::step(float dt) {
    m_elapsed += dt;
    const std::vector<int>& stages = setting().stageTimes;
    const int n = static_cast<int>(stages.size());
    int stage = 0;
    float start = 0, end = 0;
    // Finds the current stage by adding up durations. With stages of 10 and 15 seconds and 12
    // elapsed, the first ends at 10 and is passed, the second ends at 25 and stops the loop, so
    // stage is 1 and start is 10. A moment exactly on a border belongs to the later stage.
    for (; stage < n; ++stage) {
        end = start + static_cast<float>(stages[stage]);
        if (end > m_elapsed) break;
        start = end;
    }
    if (stage != m_stage) {
        m_stage = stage;
        // Asks spawn for a box in place of the next obstacle.
        m_boxPending = true;
    }
    if (stage == n) {
        // Set to the exact full length, because the truncated value of the last tick would fall
        // short in the comparison made by endGame. An empty stage list ends here on the first
        // tick.
        m_distance = kStageLength * n;
        endGame();
        return;
    }
    // Full stages plus the share of the current one: 2 seconds into a 15-second stage adds 2/15 of
    // kStageLength, with the fraction cut off. The divisor is above 0, as the loop passes over a
    // stage of zero length.
    m_distance = static_cast<int>(static_cast<float>(kStageLength * stage) +
                                  (m_elapsed - start) * static_cast<float>(kStageLength) / static_cast<float>(stages[stage]));
    float f = speedFactor(stage);
    // A tick of 0.1 s at factor 0.25 moves strips of height 1000 down by 25.
    float moved = dt * heightOf(m_pBG1) * f;
    for (engine::Sprite* bg : {m_pBG1, m_pBG2})
        if (bg) bg->setPosition(bg->getPosition() - engine::Point(0, moved));
    if (m_pBG1 && m_pBG2) {
        engine::Sprite* low = m_pBG1->getPositionY() < m_pBG2->getPositionY() ? m_pBG1 : m_pBG2;
        engine::Sprite* other = low == m_pBG1 ? m_pBG2 : m_pBG1;
        float h = heightOf(m_pBG1);
        // Once the lower strip is more than one height below the start, it goes on top of the
        // other. With start 0, height 1000 and strips at -1010 and -10, it lands at 990; measuring
        // from the other strip leaves no gap. Its old obstacles are removed so they do not come
        // round again.
        if (m_bgStart.y - low->getPositionY() > h) {
            low->setPosition(engine::Point(low->getPositionX(), other->getPositionY() + h));
            while (engine::Node* old = low->getChildByTag(kHorseRunNodeTag)) old->removeFromParentAndCleanup(true);
        }
    }
    m_talkTimer += dt;
    if (m_talkTimer > kTalkEvery) {
        m_talkTimer = 0;
        showTaunt();
    }
    spawn(f);
    // A hit can end the run, and endGame has then refreshed the display itself, hence the phase
    // test that follows.
    checkHit();
    if (m_phase == kRunning) refreshHead();
}

void QZ_LayerHorseRun::showTaunt() {
    const std::vector<std::string>& words = data()->getWords();
    // Also keeps the modulo below from dividing by zero.
    if (words.empty()) return;
    const std::string& word = words[HorseRunRandom::next() % words.size()];
    if (m_pEnemyTalk) m_pEnemyTalk->setString(word);
    showFor(m_pEnemyTalk, m_pEnemyTalkBG);
}

// Shown now, hidden after kShownFor; a new showing restarts the delay.
void QZ_LayerHorseRun::showFor(engine::Node* node, engine::Node* partner) {
    for (engine::Node* n : {node, partner}) {
        if (!n) continue;
        // Cancels the pending hide of an earlier showing, which would cut this one short.
        n->stopAllActions();
        n->setVisible(true);
        n->runAction(engine::Sequence::create(engine::DelayTime::create(kShownFor), engine::Hide::create()));
    }
}

void QZ_LayerHorseRun::spawn(float factor) {
    // The first node does not wait; later ones wait m_interval seconds from the last one placed.
    if (!(m_lastObstacle < FLT_EPSILON) && m_elapsed - m_lastObstacle < m_interval) return;
    bool left = HorseRunRandom::next() % 100 > 50;
    QZ_NodeHorseRunObstacle* node = nullptr;
    if (m_boxPending) node = QZ_NodeHorseRunObstacle::create(QZ_NodeHorseRunObstacle::kBox, 0);
    else node = QZ_NodeHorseRunObstacle::create(QZ_NodeHorseRunObstacle::kObstacle, data()->getRandomObstacleId());
    // On a refusal m_lastObstacle and m_boxPending stay as they are, so a box still due is tried
    // again.
    if (!node || !placeNode(node, left)) return;
    if (node->getObType() == QZ_NodeHorseRunObstacle::kBox) m_boxPending = false;
    m_lastObstacle = m_elapsed;
    const stHorseRunSetting& s = setting();
    // With gapLow 20 and gapHigh 50 the gap runs from 20 to 49. Equal or reversed bounds skip the
    // random part, and with it a modulo by zero.
    float gap = static_cast<float>(s.gapLow);
    if (s.gapHigh > s.gapLow) gap += static_cast<float>(HorseRunRandom::next() % (s.gapHigh - s.gapLow));
    m_interval = gap / 100.0f;
    // The gap is in hundredths of a strip height, and dividing by the speed turns it into seconds:
    // a gap of 30 at factor 0.25 gives 0.3 / 0.25 = 1.2. Nodes thus stay equally far apart as the
    // run gets faster.
    if (factor != 0.0f) m_interval /= factor;
}

// Puts the node on the upper strip, or returns false when it does not fit there at the moment.
bool QZ_LayerHorseRun::placeNode(QZ_NodeHorseRunObstacle* node, bool left) {
    if (!node || !m_pBG1 || !m_pBG2) return false;
    engine::Sprite* bg = m_pBG2->getPositionY() > m_pBG1->getPositionY() ? m_pBG2 : m_pBG1;
    float H = heightOf(bg), Y = bg->getPositionY(), h = node->getNodeHeight();
    // Y + y comes to 2H + h/2 at any scroll position, so new nodes enter at one level. With H
    // 1000, h 100 and Y 1600, y is 450.
    float y = 2 * H - Y + h / 2;
    // Refuses a node that would reach over an edge of the strip: with H 1000 and h 100, y has to
    // lie between 50 and 950.
    if (y >= H - h / 2 || y <= h / 2) {
        engine::log("exceed pos, wait");
        // Lengthens the wait that spawn measures from the last placed node.
        m_interval += kRetryDelay;
        return false;
    }
    engine::Node* lane = left ? m_pLeftPos : m_pRightPos;
    float x = 0;
    // The lane marker is not on the strip, so its x goes through world space into the strip's own
    // coordinates.
    if (lane) x = bg->convertToNodeSpace(lane->convertToWorldSpace(lane->getAnchorPointInPoints())).x;
    node->setPosition(engine::Point(x, y));
    // The tag marks the node for checkHit and for the removal in step.
    bg->addChild(node, 0, kHorseRunNodeTag);
    return true;
}

void QZ_LayerHorseRun::checkHit() {
    // The horse's box is in its parent's coordinates, so the parent is needed to compare anything
    // with it.
    if (!m_pMyHorse || !m_pMyHorse->getParent()) return;
    engine::Rect box = m_pMyHorse->boundingBox();
    for (engine::Sprite* bg : {m_pBG1, m_pBG2}) {
        if (!bg) continue;
        for (engine::Ref* child : *bg->getChildren()) {
            auto* node = dynamic_cast<QZ_NodeHorseRunObstacle*>(child);
            // A node stays inside the box for several ticks; the hit mark makes it count once.
            if (!node || node->getTag() != kHorseRunNodeTag || node->getIsHit()) continue;
            engine::Point at = m_pMyHorse->getParent()->convertToNodeSpace(
                node->convertToWorldSpace(node->getAnchorPointInPoints()));
            // Tests the obstacle's anchor point, not its outline, against the horse's box.
            if (box.containsPoint(at)) {
                hit(node);
                // At most one hit is handled per tick.
                return;
            }
        }
    }
}

void QZ_LayerHorseRun::hit(QZ_NodeHorseRunObstacle* node) {
    node->setIsHit(true);
    if (node->getObType() == QZ_NodeHorseRunObstacle::kBox) {
        ++m_boxes;
        show(m_pHitObstacleNode, false);
        showFor(m_pHitBoxText, nullptr);
        return;
    }
    show(m_pHitBoxText, false);
    show(m_pHitObstacleNode, true);
    const stHorseRunObstacle* config = data()->getObStacleConfig(node->getObID());
    // An id without a configuration still shows the hit but costs no health.
    int damage = config ? config->damage : 0;
    if (m_pHitObstacleNode)
        if (QZ_NodeDamage* number = QZ_NodeDamage::create(-damage, false)) {
            number->setScale(kDamageScale);
            m_pHitObstacleNode->addChild(number, kDamageZ);
        }
    m_hp -= damage;
    if (m_hp <= 0) endGame();
}

void QZ_LayerHorseRun::refreshHead() {
    const int total = data()->getTotalDistance();
    const int maxHp = static_cast<int>(setting().maxHp);
    if (m_hpBar) m_hpBar->setPercentage(maxHp > 0 ? static_cast<float>(m_hp) * 100.0f / maxHp : 0.0f);
    // Share of the way covered; a total of 0 counts as finished and avoids the division.
    float r = total > 0 ? static_cast<float>(m_distance) / total : 1.0f;
    if (m_distanceBar) m_distanceBar->setPercentage(r * 100.0f);
    if (m_pMyHead)
        m_pMyHead->setPosition(engine::Point(m_myHeadStart.x * (1 - r) + r * m_enemyHeadStart.x, m_myHeadStart.y));
    if (m_pDistance) m_pDistance->setString(QZ_Format::fillKey("70000253", total - m_distance, total));
    if (m_pBoxGet) m_pBoxGet->setString(QZ_Format::fillKey("70000254", m_boxes));
}

void QZ_LayerHorseRun::endGame() {
    // Set first, as it stops both the ticks and the lane changes.
    m_phase = kEnded;
    engine::log("onGameEnd m_nCurHp=%d, costTime=%d, m_fGameTime=%f", m_hp,
                static_cast<int>(SocketClient::getInstance()->getServerTime() - m_startTime), m_elapsed);
    refreshHead();
    // A run cut short has no finish to show, and without both horses there is none to play, so the
    // report goes out at once.
    if (m_distance < data()->getTotalDistance() || !m_pMyHorse || !m_pEnemyHorse) {
        report();
        return;
    }
    engine::Point goal = m_pEnemyHorse->getPosition() - engine::Point(0, kFinishBelow);
    // The report waits until the horse has arrived.
    m_pMyHorse->runAction(engine::Sequence::create(engine::MoveTo::create(kFinishRun, goal),
                                                   engine::CallFunc::create([this] { report(); })));
}

void QZ_LayerHorseRun::report() {
    // The cast names the overload with a point pointer. onServerMsgRecv takes the message down
    // again.
    QZ_Message::sharedQZ_Message()->showMessage("", static_cast<const engine::Point*>(nullptr));
    // The casts narrow the values, so the distance has to stay within 65535 and the boxes within
    // 255.
    data()->cs_killGer_draw(static_cast<uint16_t>(m_distance), static_cast<uint8_t>(m_boxes),
                            data()->getHorseRunLeftCount());
}

void QZ_LayerHorseRun::onGameViewClick(engine::Ref*) {
    // Taps already work during the countdown; after the end they would pull the horse out of its
    // finishing run.
    if (m_phase == kEnded) return;
    m_left = !m_left;
    placeHorse();
}

// 17106: u8 result (the manager has stored the rewards); 1 shows the result screen, else home.
void QZ_LayerHorseRun::onServerMsgRecv(engine::Node*, void* message) {
    uint16_t number = 0;
    SerBuffer* buffer = QZ_Replies::open(message, number);
    if (!buffer || number != kKillGerDrawReply) return;
    ReplyReader r(buffer);
    // Starts at 0, so if the read leaves it untouched the screen goes home.
    uint8_t result = 0;
    r.u8(result);
    // Done before the result is tested, so the message from report is gone on both paths.
    QZ_Message::sharedQZ_Message()->removeALLMessage();
    if (result != 1) {
        closeGame();
        return;
    }
    if (QZ_LayerHorseRunResult* screen = QZ_LayerHorseRunResult::create()) pushLayer(screen, false);
}
