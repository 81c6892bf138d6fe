// The fight scene's playback: entry, opening actions, the loop, speed-up, skip and touches.
#include <algorithm>
#include <cstdlib>
#include <vector>

#include "Common/QZ_Audio.h"
#include "Common/QZ_Format.h"
#include "Common/QZ_GameInfo.h"
#include "Game/Fight/FightConstants.h"
#include "Game/Fight/FightNodes.h"
#include "Game/Fight/QZ_Action.h"
#include "Game/Fight/QZ_FightListener.h"
#include "Game/Fight/QZ_NodeShow.h"
#include "Game/Fight/QZ_SceneGame.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/UI/QZ_Message.h"
#include "engine/Director.h"
#include "engine/LayoutAnimationManager.h"
#include "engine/Log.h"
#include "engine/Menu.h"
#include "engine/Scheduler.h"
#include "engine/SettingsStore.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"

using namespace fight;

namespace {
constexpr int kMinSpeedLevel = 4;
constexpr int kSkipVip = 2;
constexpr int kSkipLevel = 15;
constexpr int kEntryLastIndex = 5;
constexpr int kRageFull = 100;
const char* const kRowGroups[] = {"Node-boss1", "Node-boss2", "Node-b1", "Node-b2", "Node-a1", "Node-a2"};

std::string speedKey() { return engine::formatString("speedup%d", QZ_RoleData::getInstance()->getUID()); }
bool gameInitOver() { return engine::SettingsStore::getInstance()->getBoolForKey("isGameInitOver"); }
}  // namespace

int QZ_SceneGame::actionIdOf(const p_action* action) {
    if (!action) return -1;
    return action->action ? action->action->actionID : action->actionID;
}

// Speed-up is on from level 5 once the game has loaded, when the player switched it on and the
// level or the VIP level reaches its limit.
bool QZ_SceneGame::speedUpAllowed() const {
    QZ_RoleData* role = QZ_RoleData::getInstance();
    if (role->getLevel() <= kMinSpeedLevel || !gameInitOver()) return false;
    if (!engine::SettingsStore::getInstance()->getBoolForKey(speedKey())) return false;
    return !(role->getVipLevel() < role->getRoleSpeedVipLimit() && role->getLevel() < role->getRoleSpeedLevelLimit());
}

void QZ_SceneGame::applySpeed(bool speedUp) {
    showNode(getMember("m_pNodeSpeed"), speedUp);
    bool offered = QZ_RoleData::getInstance()->getLevel() > kMinSpeedLevel && gameInitOver();
    showNode(getMember("m_pNodeNormal"), !speedUp && offered);
    engine::Director::getInstance()->getScheduler()->setTimeScale(speedUp ? kSpeedUp : kSpeedNormal);
}

void QZ_SceneGame::onSpeedUpClick(engine::Ref*, unsigned int) {
    if (m_isOver) return;
    QZ_RoleData* role = QZ_RoleData::getInstance();
    engine::log(" the levle limit :%d", role->getRoleSpeedLevelLimit());
    engine::log(" the vip limit :%d", role->getRoleSpeedVipLimit());
    engine::log(" the current levle :%d", role->getLevel());
    engine::log(" the current vip :%d", role->getVipLevel());
    engine::log("the QZ_SceneGame::onSpeedUpClick");
    if (role->getVipLevel() < role->getRoleSpeedVipLimit() && role->getLevel() < role->getRoleSpeedLevelLimit()) {
        std::string text = QZ_Format::fillKey("30000470", role->getRoleSpeedLevelLimit(), role->getRoleSpeedVipLimit());
        QZ_Message::sharedQZ_Message()->showMessage(text.c_str());
        engine::log("%s", text.c_str());
        return;
    }
    engine::SettingsStore* settings = engine::SettingsStore::getInstance();
    settings->setBoolForKey(speedKey(), !settings->getBoolForKey(speedKey()));
    bool on = settings->getBoolForKey(speedKey());
    engine::log(on ? "the speed state is true" : "the speed state is false");
    showNode(getMember("m_pNodeSpeed"), on);
    showNode(getMember("m_pNodeNormal"), !on);
    engine::Director::getInstance()->getScheduler()->setTimeScale(on ? kSpeedUp : kSpeedNormal);
}

// Every 0.2 s: the next card of each side among indexes 0..5 enters (empty places are passed
// over); once both sides are through, "ready" plays and its end calls showStart.
void QZ_SceneGame::tickInEnter(float) {
    revealNext(m_myCards, m_enterOur);
    revealNext(m_enemyCards, m_enterEnemy);
    if (m_enterOur > kEntryLastIndex && m_enterEnemy > kEntryLastIndex) {
        unschedule(schedule_selector(QZ_SceneGame::tickInEnter));
        runSequence("ready", callfunc_selector(QZ_SceneGame::showStart));
    }
}

void QZ_SceneGame::revealNext(QZ_NodeShow* const* cards, int& index) {
    while (index <= kEntryLastIndex && !cards[index]) ++index;
    if (index > kEntryLastIndex) return;
    QZ_NodeShow* card = cards[index++];
    showNode(card->getParent(), true);
    card->callAnimationByName("enter");
    if (card->getFighter()->gerSp >= kRageFull) card->showRageEffect();
}

// Runs a layout timeline whose end calls `then`; without the timeline `then` runs at once.
void QZ_SceneGame::runSequence(const std::string& name, engine::SEL_CallFunc then) {
    if (m_pAnimationManager && m_pAnimationManager->findSequence(name)) {
        m_pAnimationManager->setAnimationCompletedCallback(this, then);
        m_pAnimationManager->runAnimationsForSequenceNamed(name);
        return;
    }
    (this->*then)();
}

bool QZ_SceneGame::showsSkipButton() const {
    if (m_pFight->fightType != kTypePve) return true;
    return m_pReward && m_pReward->preBestScore >= 0;
}

bool QZ_SceneGame::isOpeningAction(const p_action* action) const {
    int id = actionIdOf(action);
    return id == 0 || (id >= 101 && id <= 121) || id > 140;
}

void QZ_SceneGame::showStart() {
    if (m_ended) return;
    if (!m_startShown) {
        m_startShown = true;
        showNode(getMember("m_pNodeJump"), showsSkipButton());
    }
    if (!m_pCurAction) {
        stopPlaybackLoop();
        onMainOver();
        return;
    }
    if (isOpeningAction(m_pCurAction)) {
        LoadOneFight(m_pCurAction);
        scheduleOnce(schedule_selector(QZ_SceneGame::showStartLater), m_fActionPause);
        return;
    }
    m_fActionPause = 0.0f;
    runSequence("start", callfunc_selector(QZ_SceneGame::startAnimation));
}

void QZ_SceneGame::showStartLater(float) { showStart(); }

void QZ_SceneGame::startAnimation() {
    if (m_ended) return;
    if (m_pAnimationManager) m_pAnimationManager->clearAnimationCompletedCallback();
    for (int i = 0; i < kCardsPerSide; ++i) {
        if (m_myCards[i]) m_myCards[i]->setDetailShow(m_isDetailShow);
        if (m_enemyCards[i]) m_enemyCards[i]->setDetailShow(m_isDetailShow);
    }
    showNode(getMember("morehide"), true);
    setTouchEnabled(true);
    restartPlaybackLoop();
}

void QZ_SceneGame::stopPlaybackLoop() { unschedule(schedule_selector(QZ_SceneGame::tickAniamtion)); }

void QZ_SceneGame::restartPlaybackLoop() { schedule(schedule_selector(QZ_SceneGame::tickAniamtion)); }

// Every frame (scaled by the fight speed): once the time since the last action exceeds its
// pause, the next action plays; with none left the end runs.
void QZ_SceneGame::tickAniamtion(float dt) {
    m_fActionElapsed += dt;
    if (m_fActionElapsed <= m_fActionPause) return;
    if (m_pCurAction) {
        m_fActionElapsed = 0.0f;
        LoadOneFight(m_pCurAction);
    } else {
        stopPlaybackLoop();
        onMainOver();
    }
}

float QZ_SceneGame::pauseBetween(const p_action* current, const p_action* next) const {
    return m_actionTimeTable.pause(current->action->actionType, next->action->actionType);
}

// Starts the action on its actor and takes the pause to the next one. An action without an actor
// card or a template is not played, and the cursor moves on all the same.
void QZ_SceneGame::LoadOneFight(p_action* action) {
    if (!action) return;
    QZ_NodeShow* actor = action->gerPos == 0 ? nullptr
                                             : getActorByindexAndType(std::abs(action->gerPos) - 1, action->gerPos > 0 ? 1 : -1);
    QZ_FightListener* listener = QZ_FightListener::get();
    if (actor && action->action) {
        if (listener) listener->onActionStarted(this, action);
        actor->startAction(action);
    } else {
        engine::log("QZ_SceneGame::LoadOneFight: action %d of position %d not played (%s)", action->actionID,
                    action->gerPos, actor ? "no template" : "no card");
        if (listener) listener->onActionSkipped(this, action);
    }
    if (m_pCurAction != action) return;
    p_action* next = m_pCurAction->next;
    m_fActionPause = next && m_pCurAction->action && next->action ? pauseBetween(m_pCurAction, next) : 0.0f;
    m_pCurAction = next;
}

QZ_NodeShow* QZ_SceneGame::getActorByindexAndType(int index, int side) const {
    QZ_NodeShow* const* cards = cardsOf(side);
    for (int i = 0; i < kCardsPerSide; ++i)
        if (cards[i] && cards[i]->getCardPos() == index) return cards[i];
    return nullptr;
}

QZ_NodeShow* QZ_SceneGame::getActorByTotalIndexAndType(int index, int side) const {
    if (index < 0 || index >= kCardsPerSide) return nullptr;
    return cardsOf(side)[index];
}

engine::Point QZ_SceneGame::getCenterByType(int type) const {
    return engine::Point(engine::Director::getInstance()->getWinSize().width / 2, m_sideCenterY[type != 0 ? 1 : 0]);
}

void QZ_SceneGame::setTouch(bool on) {
    m_touchOn = on;
    if (auto* menu = dynamic_cast<engine::Menu*>(getMember("m_pMenu"))) menu->setEnabled(on);
    if (on && !m_isDelayOver) m_isOver = false;
}

// Raises the card's row group above the others and its position node above its row.
void QZ_SceneGame::adjustCardsZOrder(QZ_NodeShow* card) {
    engine::Node* holder = card ? card->getParent() : nullptr;
    if (!holder) return;
    engine::Node* group = holder->getParent();
    for (const char* name : kRowGroups) {
        engine::Node* g = getMember(name);
        if (g && g->getParent()) g->getParent()->reorderChild(g, g == group ? 1 : 0);
    }
    if (!group) return;
    std::vector<engine::Node*> rows;
    engine::Array* children = group->getChildren();
    for (unsigned i = 0; i < children->count(); ++i) rows.push_back(static_cast<engine::Node*>(children->objectAtIndex(i)));
    for (engine::Node* row : rows) group->reorderChild(row, row == holder ? 1 : 0);
}

// Action 14: the assistant takes the place of the card at pos, which is hidden and loses its
// place; the dead card's death effect goes.
void QZ_SceneGame::onGerAssistantStandUp(QZ_NodeShow* card, int pos) {
    int index = std::abs(pos) - 1;
    int side = pos > 0 ? 1 : -1;
    QZ_NodeShow* replaced = pos == 0 ? nullptr : getActorByindexAndType(index, side);
    if (!card || !replaced) {
        engine::log("error, no valid pos for assis stand up");
        return;
    }
    engine::Node* holder = replaced->getParent();
    if (!holder) holder = positionHolder(side, index, false);
    replaced->setCardPos(-1);
    replaced->setVisible(false);
    getField()->removeChildByTag(kTagDeathEffectBase + replaced->getFighter()->gerPos, true);
    if (holder) {
        engine::RetainScope hold(card);
        if (card->getParent()) card->removeFromParentAndCleanup(false);
        holder->addChild(card, kZCard);
        holder->setVisible(true);
        card->setPosition(replaced->getPosition());
    }
    card->setCardPos(index);
    card->setVisible(true);
    if (QZ_FightListener* l = QZ_FightListener::get()) l->onStandUp(card, pos);
}

// The skip button: in a campaign fight only after a first clear; VIP 2 or level 15 needed.
void QZ_SceneGame::onMainMenuClick(engine::Ref*) {
    if (m_isOver) return;
    if (m_pFight->fightType == kTypePve && (!m_pReward || m_pReward->preBestScore <= 0)) {
        QZ_Message::sharedQZ_Message()->showMessage(QZ_TextMgr::getText("10000656").c_str());
        return;
    }
    QZ_RoleData* role = QZ_RoleData::getInstance();
    if (role->getVipLevel() >= kSkipVip || role->getLevel() >= kSkipLevel) onMainOver();
    else QZ_Message::sharedQZ_Message()->showMessage(QZ_TextMgr::getText("10000657").c_str());
}

// A touch while the fight runs with touch on swaps the card details and the hint nodes and is
// not claimed; any other touch is claimed and handled when it ends.
bool QZ_SceneGame::ccTouchBegan(engine::Touch*, engine::Event*) {
    if (m_isOver || !m_touchOn) return true;
    toggleCardDetails();
    engine::Node* hide = getMember("morehide");
    engine::Node* show = getMember("moreshow");
    bool hideShown = hide && hide->isVisible();
    showNode(hide, !hideShown);
    showNode(show, hideShown);
    return false;
}

void QZ_SceneGame::toggleCardDetails() {
    m_isDetailShow = !m_isDetailShow;
    for (int i = 0; i < kCardsPerSide; ++i) {
        if (m_myCards[i]) m_myCards[i]->setDetailShow(m_isDetailShow);
        if (m_enemyCards[i]) m_enemyCards[i]->setDetailShow(m_isDetailShow);
    }
}

// In the boss modes a touch before the end delay only marks the fight; otherwise a touch after
// the end leaves the scene.
void QZ_SceneGame::ccTouchEnded(engine::Touch*, engine::Event*) {
    if (usesBossTouchRule() && isBossTouchType(m_pFight->fightType) && !m_isDelayOver) {
        m_isOver = true;
        m_skipPending = true;
        return;
    }
    if (m_isOver) leaveScene(leaveLogLine());
}

void QZ_SceneGame::leaveScene(const char* logLine) {
    engine::log("%s", logLine);
    engine::RetainScope hold(this);
    if (m_pAnimationManager) m_pAnimationManager->clearAnimationCompletedCallback();
    removeAllChildrenWithCleanup(true);
    QZ_Audio::getInstance()->playBackGround(QZ_GameInfo::GetConfigValue("background_music.xml", 0, "filepath").c_str(), true);
    popAndPurge();
    m_isOver = false;
}

void QZ_SceneGame::popAndPurge() {
    engine::Director::getInstance()->popScene();
    engine::SpriteFrameCache::getInstance()->removeUnusedSpriteFrames();
    engine::TextureCache::getInstance()->removeUnusedTextures();
}
