/*
 * Runs an arena fight on top of the general fight scene, with one visible figure a side and a HUD
 * in place of the cards' own details. The scene functions create the layer, add the role data plus
 * a reward or a replay id, and wrap it in an engine scene. From there the base class drives the
 * fight and calls the overrides here for loading, entry, pauses and the end. Side values above 0
 * mean the own side, whose HUD members lack "Other" in their names. HUD values are read afresh
 * from the fighters by refreshSide, and delayOver picks the result layer by fight type.
 */
#include "Game/Fight/QZ_SceneArena.h"

#include <cstdlib>

#include "Common/QZ_Audio.h"
#include "Common/QZ_GameInfo.h"
#include "Common/QZ_TextMgr.h"
#include "Common/SerBuffer.h"
#include "Common/SocketResponse.h"
#include "Game/Arena/QZ_ArenaActionManager.h"
#include "Game/Arena/QZ_ArenaManager.h"
#include "Game/Arena/QZ_LayerResultArena.h"
#include "Game/Arena/QZ_LayerResultArenaRepLay.h"
#include "Game/Fight/FightConstants.h"
#include "Game/Fight/FightNodes.h"
#include "Game/Fight/QZ_Action.h"
#include "Game/Fight/QZ_NodeShowArena.h"
#include "Game/UI/QZ_Message.h"
#include "Game/UI/QZ_RewardData.h"
#include "Game/Role/QZ_RoleData.h"
#include "engine/Director.h"
#include "engine/LayoutAnimationManager.h"
#include "engine/Log.h"
#include "engine/ProgressTimer.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"

using namespace fight;

namespace {
constexpr float kDiceScale = 0.7f;
constexpr int kRageFull = 100;
// Stands in both buff texts at the start and returns whenever the second has nothing to list.
const char* const kNoBuff = "- -";
const char* const kJoin = "\xE3\x80\x81";  // 、
}  // namespace

QZ_SceneArena* QZ_SceneArena::create(sc_fight* fight) {
    QZ_SceneArena* layer = new QZ_SceneArena();
    return engine::autoreleasedIfInit(layer, layer->init(fight));
}

QZ_SceneArena::~QZ_SceneArena() {
    engine::log("QZ_SceneArena::~QZ_SceneArena 1");
    engine::safeRelease(m_pArenaReward);
    // Matches the retain createDiceNumber takes for each die besides the one held by the parent
    // node.
    for (engine::Sprite*& d : m_dice) engine::safeRelease(d);
    engine::safeRelease(m_pBloodBar);
    engine::safeRelease(m_pSpBar);
    engine::safeRelease(m_pOtherBloodBar);
    engine::safeRelease(m_pOtherSpBar);
    engine::log("QZ_SceneArena::~QZ_SceneArena 4");
}

namespace {
// Passes a failed creation on as a null scene, so callers need just one test.
engine::Scene* wrapArena(QZ_SceneArena* layer) {
    if (!layer) return nullptr;
    engine::Scene* s = engine::Scene::create();
    s->addChild(layer);
    return s;
}
}  // namespace

engine::Scene* QZ_SceneArena::scene(sc_fight* fight) { return wrapArena(create(fight)); }

engine::Scene* QZ_SceneArena::scene(sc_fight* fight, QZ_RewardData* reward, p_arena_role_data* own,
                                    p_arena_role_data* other) {
    QZ_SceneArena* layer = create(fight);
    if (!layer) return nullptr;
    // Needs the layout's members bound, so it comes after create. It shows the role nodes that
    // setUpSides hides, and would be undone if setUpSides ran later.
    layer->setResult(own, other);
    layer->setReward(reward);
    return wrapArena(layer);
}

engine::Scene* QZ_SceneArena::scene(sc_fight* fight, p_arena_role_data* own, p_arena_role_data* other,
                                    uint64_t replayId, uint8_t replayType) {
    QZ_SceneArena* layer = create(fight);
    if (!layer) return nullptr;
    layer->setResult(own, other);
    // Id and type are kept for rePlay, which uses them to ask for the fight again.
    layer->setReplayID(replayId);
    layer->setReplayType(replayType);
    return wrapArena(layer);
}

void QZ_SceneArena::setResult(p_arena_role_data* own, p_arena_role_data* other) {
    // Both roles are needed; with one missing, names and levels are left as they are and the role
    // nodes are not shown.
    if (!own || !other) return;
    showNode(getMember("m_pNodeOtherRole"), true);
    showNode(getMember("m_pNodeRole"), true);
    // The other role is stored as the attacker and the own role as the defender.
    m_attackName = other->roleName;
    m_defenceName = own->roleName;
    setLabelText(getMember("m_pOtherRoleName"), other->roleName);
    setLabelText(getMember("m_pOtherRoleLevel"), std::to_string(other->level));
    setLabelText(getMember("m_pRoleName"), own->roleName);
    setLabelText(getMember("m_pRoleLevel"), std::to_string(own->level));
}

void QZ_SceneArena::setReward(QZ_RewardData* reward) {
    // Retained first, so passing the reward already held does not free it. Null clears it.
    engine::safeRetain(reward);
    engine::safeRelease(m_pArenaReward);
    m_pArenaReward = reward;
}

// Makes the fighters created through this hook arena figures that know this scene.
QZ_NodeShow* QZ_SceneArena::createCard(p_fighter* fighter, int side) { return QZ_NodeShowArena::create(fighter, side, this); }

engine::Node* QZ_SceneArena::positionHolder(int side, int index, bool) const {
    // Further fighters have no place to stand, so they get no holder.
    if (index != 0) return nullptr;
    return getMember(side > 0 ? "m_pNodeGer" : "m_pNodeOtherGer");
}

// Every fighter gets a card; only the first of each side stands in its figure node, and its name
// goes to the HUD.
void QZ_SceneArena::loadArmy() {
    engine::log("=== loadArmy ===");
    // Old cards go before new ones are made, so loading again does not mix two armies.
    releaseCards();
    // Heights are converted to this layer's coordinates; entry 0 is the own side and entry 1 the
    // other.
    m_sideCenterY[0] = positionIn(getMember("m_pNodeGer"), this).y;
    m_sideCenterY[1] = positionIn(getMember("m_pNodeOtherGer"), this).y;
    for (p_fighter* f = m_pFight->fighterList; f; f = f->next) {
        int side = 0, index = 0;
        // addCard fills in side and index, which the placing below relies on. A fighter that
        // yields no card is skipped and the list goes on.
        QZ_NodeShow* card = addCard(f, side, index);
        if (!card) continue;
        if (index == 0) {
            placeCard(card, positionHolder(side, 0, false));
            // Copied from the card's label, so the HUD shows the same rank prefix and suffix that
            // nameFor built.
            setLabelText(getMember(side > 0 ? "m_pGerName" : "m_pOtherGerName"), labelText(card->getNameLabel()));
        }
        card->setDetailShow(true);
    }
    engine::log("===QZ_SceneArena ::loadArmy end m_nPreHp=%lld===", static_cast<long long>(m_nPreHp));
}

// The bar is passed by reference so that the scene's own field receives the new one.
void QZ_SceneArena::replaceProgressBar(const char* name, engine::ProgressTimer*& bar) {
    bar = replaceByBar(getMember(name), bar);
}

// The HUD: horizontal bars, the dice, the hidden dice node, skip button and role nodes, turn "00",
// the rage-full effects hidden and both buff texts "- -". Replaces the assistants and the peris.
void QZ_SceneArena::setUpSides() {
    replaceProgressBar("m_pBloodBar", m_pBloodBar);
    replaceProgressBar("m_pSpBar", m_pSpBar);
    replaceProgressBar("m_pOtherBloodBar", m_pOtherBloodBar);
    replaceProgressBar("m_pOtherSpBar", m_pOtherSpBar);
    createDiceNumber();
    for (const char* name : {"m_pNodeRandomNumber", "m_pNodeJump", "m_pNodeRole", "m_pNodeOtherRole", "m_pMaxSpEffect",
                             "m_pMaxSpEffectOther"})
        showNode(getMember(name), false);
    setLabelText(getMember("m_pCurTurn"), "00");
    setLabelText(getMember("m_pBuffDes1"), kNoBuff);
    setLabelText(getMember("m_pBuffDes2"), kNoBuff);
    // Comes last, once the new bars exist, to give them the fighters' values; a side without a
    // card is skipped.
    onChangeBoold();
}

void QZ_SceneArena::createDiceNumber() {
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("frm_24.plist");
    engine::Node* holder = getMember("m_pNodeRandomNumber");
    // Without the holder the size is zero, yet the dice are still made and kept, so setDiceNumber
    // has something to work on.
    engine::Size size = holder ? holder->getContentSize() : engine::Size();
    for (int i = 0; i < kDice; ++i) {
        engine::Sprite* dice = engine::Sprite::createWithSpriteFrameName("S_1.png");
        // An empty sprite takes the place of one whose frame is missing, so the calls below always
        // have an object.
        if (!dice) dice = engine::Sprite::create();
        dice->setAnchorPoint(engine::Point(0.5f, 0.5f));
        // Spaced by a fifth of the holder's width and centred in height: at width 500 the dice
        // stand at 0, 100, 200 and so on.
        dice->setPosition(static_cast<float>(i) * size.width / 5, size.height / 2);
        dice->setScale(kDiceScale);
        if (holder) holder->addChild(dice);
        // Releases the die of an earlier call, then the scene takes its own reference to the new
        // one.
        engine::safeRelease(m_dice[i]);
        dice->retain();
        m_dice[i] = dice;
    }
}

// Face 1 to 6 (values outside are held to that range); the fourth die has its own frames.
void QZ_SceneArena::setDiceNumber(int index, int n) {
    engine::log("setDiceNumber %d: %d", index, n);
    if (n < 1) n = 1;
    if (n > 6) n = 6;
    // For a 4, the die at index 3 uses "S_14.png" and the others "S_4.png".
    std::string name = index == 3 ? engine::formatString("S_1%1d.png", n) : engine::formatString("S_%1d.png", n);
    engine::Sprite* dice = getDice(index);
    engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->findSpriteFrame(name);
    if (dice && frame) dice->setDisplayFrame(frame);
    // The name is recorded even when no frame was found to show; the range test protects the array
    // from a bad index.
    if (index >= 0 && index < kDice) m_diceFrame[index] = name;
}

// Counts in steps of ten per cent: 3 shows "30%".
void QZ_SceneArena::showDiceBuff1(int n) { setLabelText(getMember("m_pBuffDes1"), engine::formatString("%d%%", n * 10)); }

void QZ_SceneArena::showDiceBuff2(const std::map<int, bool>& dice) {
    std::string text;
    // Only the keys matter, the bool is not read. A map keeps its keys unique and ascending, so
    // the same dice give the same text whatever order they were added in.
    for (const auto& d : dice) {
        if (!text.empty()) text += kJoin;
        text += QZ_ArenaActionManager::getBufDesByDiceNumber(d.first);
    }
    setLabelText(getMember("m_pBuffDes2"), text.empty() ? kNoBuff : text);
}

// Two digits, so turn 7 reads "07"; without an action the text stays.
void QZ_SceneArena::setTurn(const p_action* action) {
    if (action) setLabelText(getMember("m_pCurTurn"), engine::formatString("%02d", action->curTurn));
}

void QZ_SceneArena::refreshSide(int side) {
    QZ_NodeShow* card = getActorByindexAndType(0, side);
    // Tried when the first lookup finds nobody. If this fails too, the HUD keeps its last values.
    if (!card) card = getActorByTotalIndexAndType(0, side);
    if (!card) return;
    const p_fighter* f = card->getFighter();
    bool first = side > 0;
    engine::ProgressTimer* hpBar = first ? m_pBloodBar : m_pOtherBloodBar;
    engine::ProgressTimer* spBar = first ? m_pSpBar : m_pOtherSpBar;
    // 300 of 1200 gives 25. A maximum of 0 or less shows an empty bar, which also avoids the
    // division.
    if (hpBar) hpBar->setPercentage(f->gerHpMax > 0 ? static_cast<float>(f->gerHp) * 100.0f / static_cast<float>(f->gerHpMax) : 0.0f);
    if (spBar) spBar->setPercentage(static_cast<float>(f->gerSp));
    setLabelText(getMember(first ? "m_pGerHp" : "m_pOtherGerHp"),
                 engine::formatString("%lld / %lld", static_cast<long long>(f->gerHp), static_cast<long long>(f->gerHpMax)));
    setLabelText(getMember(first ? "m_pGerSp" : "m_pOtherGerSp"), engine::formatString("%d / %d", f->gerSp, kRageFull));
    // Shown from 100 points on, and hidden again once rage falls below that.
    showNode(getMember(first ? "m_pMaxSpEffect" : "m_pMaxSpEffectOther"), f->gerSp > 99);
}

// Redraws both sides, so the caller need not know whose values changed.
void QZ_SceneArena::onChangeBoold() {
    engine::log("onChangeBoold");
    refreshSide(1);
    refreshSide(-1);
}

void QZ_SceneArena::onGerIsDead(QZ_NodeShow*) { onChangeBoold(); }

void QZ_SceneArena::onGerAssistantStandUp(QZ_NodeShow* card, int pos) {
    engine::log("onGerAssistantStandUp %d->%d", card ? card->getFighter()->gerPos : 0, pos);
    QZ_SceneGame::onGerAssistantStandUp(card, pos);
    if (card) engine::log("QZ_SceneArena::onGerAssistantStandUp gerPos=%d cardPos=%d", card->getFighter()->gerPos, card->getCardPos());
}

// Reads the message number and does nothing further with it.
void QZ_SceneArena::onServerMsgRecv(engine::Node*, void* data) {
    if (!data) return;
    uint16_t number = 0;
    static_cast<SocketResponse*>(data)->startReading(number);
}

// Every 0.2 s: the first figure of each side enters, then "ready".
void QZ_SceneArena::tickInEnter(float) {
    engine::log("tickInEnter indexEnterOur=%d, indexEnterEnemy=%d", m_enterOur, m_enterEnemy);
    for (int side : {1, -1}) {
        // Requires that cardsOf gives at least one entry for either side; an empty entry is
        // skipped and the other side still enters.
        QZ_NodeShow* card = cardsOf(side)[0];
        if (!card) continue;
        showNode(card->getParent(), true);
        card->callAnimationByName("enter");
        // A fighter that starts with full rage shows the effect at once, without waiting for a
        // change.
        if (card->getFighter()->gerSp >= kRageFull) card->showRageEffect();
    }
    // Both sides enter in the same tick, so the counters go straight to 1.
    m_enterOur = m_enterEnemy = 1;
    // Ends the repeating timer; otherwise the next tick would play the entry and "ready" again.
    // The selector is that of the base class and must match the one used to schedule it.
    unschedule(schedule_selector(QZ_SceneGame::tickInEnter));
    runSequence("ready", callfunc_selector(QZ_SceneGame::showStart));
}

// Opening actions: not an arena action, and id 0 or above 100.
bool QZ_SceneArena::isOpeningAction(const p_action* action) const {
    int id = actionIdOf(action);
    return !isArenaAction(id) && (id == 0 || id > 100);
}

// After an arena action its template's own time (none from type 2 to type 5); otherwise the table.
float QZ_SceneArena::pauseBetween(const p_action* current, const p_action* next) const {
    // The current action must carry a template, as it is read without a test. The next one's
    // template is read when the current is an arena action of type 2.
    if (isArenaAction(current->action->actionID)) {
        if (current->action->actionType == 2 && next->action->actionType == 5) return 0.0f;
        return current->action->actionTime;
    }
    return QZ_SceneGame::pauseBetween(current, next);
}

void QZ_SceneArena::startAnimation() {
    engine::log("=== startAnimation ===");
    QZ_SceneGame::startAnimation();
}

void QZ_SceneArena::LoadOneFight(p_action* action) {
    if (!action) return;
    engine::log("LoadOneFight actionID=%d, (%s), (%d)->(%d), addhp=%lld", actionIdOf(action),
                action->action ? action->action->actionName.c_str() : "", action->gerPos, action->targetPos[0],
                static_cast<long long>(action->addHp));
    // The base class loads the action first; turn text and logged pause then reflect the state it
    // left.
    QZ_SceneGame::LoadOneFight(action);
    setTurn(action);
    engine::log("===m_nLastTimeStart=%.3f", m_fActionPause);
}

// Extends the base class's set with two more ids and takes none away.
bool QZ_SceneArena::settlesAtEnd(int id) const { return QZ_SceneGame::settlesAtEnd(id) || id == 239 || id == 240; }

void QZ_SceneArena::onSettleAction(const p_action* action) {
    engine::log("actionId=%d addHP=%lld", actionIdOf(action), static_cast<long long>(action->addHp));
}

void QZ_SceneArena::onMainOver() {
    engine::log("onMainOver start m_nPreHp = %lld", static_cast<long long>(m_nPreHp));
    QZ_SceneGame::onMainOver();
    engine::log("onMainOver end m_nPreHp = %lld", static_cast<long long>(m_nPreHp));
}

void QZ_SceneArena::delayOver(float) {
    engine::log("delayOver m_nPreHp=%lld", static_cast<long long>(m_nPreHp));
    // onAllover can take this scene off the stack, and the method still schedules a timer
    // afterwards, so the object has to stay alive to the end.
    engine::RetainScope hold(this);
    playEndSounds();
    if (m_pFight->fightType == kTypeArena) {
        QZ_NodeShow* own = getActorByTotalIndexAndType(0, 1);
        QZ_ArenaManager* arena = QZ_ArenaManager::getInstance();
        // Without an own card the fighter id passed on is 0. The reward may be null if setReward
        // was not called.
        addResult(QZ_LayerResultArena::create(m_pFight, own ? own->getFighter()->gerID : 0, arena->getRank(),
                                              arena->getLastScoreGain(), m_pArenaReward),
                  true);
        opened("QZ_LayerResultArena");
    } else if (m_pFight->fightType == kTypeArenaReplay) {
        addResult(QZ_LayerResultArenaRepLay::create(this), true);
        opened("QZ_LayerResultArenaRepLay");
    } else {
        // Fights of other types have no result layer here and close straight away.
        onAllover();
    }
    scheduleOnce(schedule_selector(QZ_SceneGame::whenDelayOver), 2.0f);
}

void QZ_SceneArena::onAllover() {
    engine::log("QZ_SceneArena::onAllover");
    engine::RetainScope hold(this);
    // Cleared before the children go, so that an animation cannot call back into a scene being
    // taken down.
    if (m_pAnimationManager) m_pAnimationManager->clearAnimationCompletedCallback();
    removeAllChildrenWithCleanup(true);
    QZ_Audio::getInstance()->playBackGround(QZ_GameInfo::GetConfigValue("background_music.xml", 0, "filepath").c_str(), true);
    // The hold above keeps this object valid past the pop, for the call that follows.
    popAndPurge();
    opened("onAllover");
}

void QZ_SceneArena::onMainMenuClick(engine::Ref*) {
    // Once the fight is over, the button does nothing, so the end is not started twice from here.
    if (m_isOver) return;
    QZ_RoleData* role = QZ_RoleData::getInstance();
    // Either condition is enough: level 15 without VIP may skip, VIP 1 at level 14 gets the
    // message.
    if (role->getVipLevel() >= 2 || role->getLevel() >= 15) onMainOver();
    else QZ_Message::sharedQZ_Message()->showMessage(QZ_TextMgr::getText("10000657").c_str());
}

bool QZ_SceneArena::ccTouchBegan(engine::Touch*, engine::Event*) {
    // While details cannot be toggled, the touch is answered with true; a touch that toggles them
    // returns false.
    if (m_isOver || !m_touchOn) return true;
    toggleCardDetails();
    return false;
}

void QZ_SceneArena::rePlay() {
    // Lets the first call through and ignores repeats, so one scene is popped and at most one
    // replay requested.
    if (m_replayStarted) return;
    m_replayStarted = true;
    engine::Director::getInstance()->popScene();
    // Other replay types just leave this scene.
    if (m_replayType == kReplayTypeArena) QZ_ArenaManager::getInstance()->cs_arena_view_replay(m_replayID);
}
