// The fight scene's creation, set-up, layout binding, cards, assistants, peris and header.
#include "Game/Fight/QZ_SceneGame.h"

#include <cstdlib>

#include "Common/QZ_Audio.h"
#include "Common/QZ_GameInfo.h"
#include "Game/Arena/QZ_DataPVPRank.h"
#include "Game/CityWar/CB_Replay.h"
#include "Game/Dungeon/QZ_NodeBattlePeri.h"
#include "Game/Fight/FightConstants.h"
#include "Game/Fight/FightNodes.h"
#include "Game/Fight/QZ_NodeShow.h"
#include "Game/General/QZ_NodeGer.h"
#include "Game/Guild/p_result_pillage.h"
#include "Game/Role/QZ_RoleData.h"
#include "engine/Director.h"
#include "engine/LayoutAnimationManager.h"
#include "engine/Log.h"
#include "engine/Menu.h"
#include "engine/Scene.h"
#include "engine/Scheduler.h"

using namespace fight;

namespace {
// Period in seconds of the tickInEnter timer that init starts.
constexpr float kEnterInterval = 0.2f;
// The poll only mirrors slot states that setAssisState writes, so a dead mark can trail its state
// by up to one period.
constexpr float kAssistPollInterval = 0.2f;

// Members named with a number: "a1".."a6", "m_pNodeMyAssis0".."2".
std::string numbered(const char* stem, int n) { return stem + std::to_string(n); }
}  // namespace

// The time table is loaded here because it does not depend on the record. Everything that calls an
// overridable step waits for init, since a virtual call made in a constructor would not reach a
// variant's override.
QZ_SceneGame::QZ_SceneGame() { m_actionTimeTable.load(); }

// Two-phase creation: the bare object first, then init. The result may be null, so the scene()
// builders below check it or pass it to wrap, which accepts null.
QZ_SceneGame* QZ_SceneGame::create(sc_fight* fight) {
    QZ_SceneGame* layer = new QZ_SceneGame();
    return engine::autoreleasedIfInit(layer, layer->init(fight));
}

// Frees the record, the reward and the result records, and lets every card and member go.
QZ_SceneGame::~QZ_SceneGame() {
    // The callback targets this layer, so it is cleared first. Otherwise a timeline ending while
    // something else still holds the manager would call showStart on a destroyed object.
    if (m_pAnimationManager) m_pAnimationManager->clearAnimationCompletedCallback();
    // Lets go only of the references that addCard took. A card placed on the field is also held by
    // its position node.
    releaseCards();
    for (auto& m : m_members) m.second->release();
    engine::safeRelease(m_pLayoutRoot);
    engine::safeRelease(m_pAnimationManager);
    engine::safeRelease(m_pReplay);
    deleteFightRecord(m_pFight);
    deleteFightReward(m_pReward);
    delete m_pRankingResult;
    delete m_pPillageResult;
    engine::log("QZ_SceneGame ~QZ_SceneGame Over");
}

// Called while the layout is being read, once for each named node. Nodes meant for another target
// are refused. Accepted ones are retained, so getMember stays valid even if the node later leaves
// the tree.
bool QZ_SceneGame::onAssignCCBMemberVariable(engine::Ref* target, const std::string& name, engine::Node* node) {
    if (target != this || !node) return false;
    auto it = m_members.find(name);
    // A name bound twice keeps the later node, and the reference held for the earlier one is given
    // back here.
    if (it != m_members.end()) it->second->release();
    node->retain();
    m_members[name] = node;
    return true;
}

// Maps the button name in the layout to a handler; any other name gets null. Because
// onMainMenuClick is virtual, the pointer to member still reaches a variant's override.
engine::SEL_MenuHandler QZ_SceneGame::onResolveCCBCCMenuItemSelector(engine::Ref* target, const std::string& name) {
    if (target == this && name == "goMainMenu") return menu_selector(QZ_SceneGame::onMainMenuClick);
    return nullptr;
}

engine::SEL_ControlHandler QZ_SceneGame::onResolveCCBCCControlSelector(engine::Ref* target, const std::string& name) {
    if (target == this && name == "onSpeedUpClick") return control_selector(QZ_SceneGame::onSpeedUpClick);
    return nullptr;
}

// A name the layout does not bind gives null, so callers either test the result or hand it to a
// helper such as showNode.
engine::Node* QZ_SceneGame::getMember(const std::string& name) const {
    auto it = m_members.find(name);
    return it == m_members.end() ? nullptr : it->second;
}

engine::Node* QZ_SceneGame::getField() const {
    // A layer whose layout could not be read serves as its own field, so the result is never null.
    // The cast is needed because this is a const method returning a node that callers may change.
    return m_pLayoutRoot ? m_pLayoutRoot : const_cast<QZ_SceneGame*>(this);
}

// Set-up: the layout (its timelines' end calls showStart), the hidden header parts, the cards,
// the speed, the entry timer, the fight music and the assistants.
bool QZ_SceneGame::init(sc_fight* fight) {
    if (!engine::Layer::init() || !fight) return false;
    // From here the destructor frees the record. The null check comes first because the steps
    // below read the record without testing it again.
    m_pFight = fight;
    // Reading the layout fills m_members through onAssignCCBMemberVariable, so it must come before
    // any getMember call, including those in loadArmy and setUpSides. layoutFile is virtual, which
    // lets a variant bring its own layout.
    m_pLayoutRoot = readLayout(layoutFile(), this, &m_pAnimationManager);
    if (m_pLayoutRoot) {
        m_pLayoutRoot->retain();
        addChild(m_pLayoutRoot);
    } else {
        // A missing layout does not fail init. Member lookups then give null and the record is
        // still set up, but cards find no position node.
        engine::log("QZ_SceneGame: layout %s cannot be read", layoutFile());
    }
    if (m_pAnimationManager)
        m_pAnimationManager->setAnimationCompletedCallback(this, callfunc_selector(QZ_SceneGame::showStart));
    // These parts start hidden, and setResult and setDoungeon show some of them again. Those
    // setters must therefore run after init, as the scene() builders do.
    for (const char* name : {"m_pNodeJump", "m_pNodeRole", "m_pNodeOtherRole", "m_pNodeDungeon", "morehide", "moreshow"})
        showNode(getMember(name), false);
    m_isOver = false;
    m_skipPending = false;
    // Playback starts at the head of the record's action list.
    m_pCurAction = m_pFight->actionList;
    loadArmy();
    m_fActionElapsed = 0.0f;
    m_fActionPause = 0.0f;
    setTouchMode(engine::TouchMode::OneByOne);
    setTouchPriority(0);
    setSwallowsTouches(true);
    setTouchEnabled(false);
    m_touchOn = true;
    applySpeed(speedUpAllowed());
    schedule(schedule_selector(QZ_SceneGame::tickInEnter), kEnterInterval);
    QZ_Audio::getInstance()->playBackGround(QZ_GameInfo::GetConfigValue("background_music.xml", 1, "filepath").c_str(), true);
    // Must follow loadArmy: it reads m_periFlags, which checkAndShowPeri sets at the end of
    // loadArmy.
    setUpSides();
    return true;
}

// Here side is 0 for the first side and 1 for the second, unlike the +1 and -1 used by cardsOf and
// positionHolder. addCard converts between the two.
QZ_NodeShow* QZ_SceneGame::createCard(p_fighter* fighter, int side) {
    return QZ_NodeShow::createQZ_NodeShow(fighter, side, this);
}

void QZ_SceneGame::releaseCards() {
    for (int i = 0; i < kCardsPerSide; ++i) {
        engine::safeRelease(m_myCards[i]);
        engine::safeRelease(m_enemyCards[i]);
    }
}

// The position node of a card index on a side: "a", "b" or (second side) "boss" and index + 1.
engine::Node* QZ_SceneGame::positionHolder(int side, int index, bool boss) const {
    // Only the sign of side counts, and boss matters on the second side alone. For example side
    // -1, index 2 gives "b3", or "boss3" with boss set, while side 1, index 2 gives "a3".
    const char* stem = side > 0 ? "a" : (boss ? "boss" : "b");
    engine::Node* holder = getMember(numbered(stem, index + 1));
    if (!holder) reportMissingMember(layoutFile(), numbered(stem, index + 1).c_str());
    return holder;
}

void QZ_SceneGame::placeCard(QZ_NodeShow* card, engine::Node* holder) {
    // Without a holder the card stays in its side's array but is not on the field.
    if (!holder) return;
    holder->addChild(card, kZCard);
    // Hiding the holder hides the card in it, so a placed card is not seen until its holder is
    // made visible.
    holder->setVisible(false);
}

// Averages the heights of two position nodes in this layer's coordinates: heights 300 and 200 give
// 250. A missing node drops out of the average, so one node alone gives its own height, and none
// gives 0.
float QZ_SceneGame::sideCentreOf(const char* first, const char* second) const {
    engine::Node* a = getMember(first);
    engine::Node* b = getMember(second);
    float sum = 0.0f;
    int n = 0;
    for (engine::Node* node : {a, b}) {
        if (!node) continue;
        sum += positionIn(node, this).y;
        ++n;
    }
    return n ? sum / n : 0.0f;
}

// The card of a fighter, kept at its side's index (its card position); none, logged, for a
// fighter at position 0 or beyond ±9.
QZ_NodeShow* QZ_SceneGame::addCard(p_fighter* fighter, int& side, int& index) {
    // The sign of the position picks the side and its size the slot. Position -3 gives side -1 and
    // index 2, so the card goes to m_enemyCards[2] and is created with side 1.
    int pos = fighter->gerPos;
    if (pos == 0 || pos > kCardsPerSide || pos < -kCardsPerSide) {
        engine::log("%s: no card for position %d", layoutFile(), pos);
        return nullptr;
    }
    // side and index are written only once the position is accepted, so a caller may use them only
    // when a card is returned.
    side = pos > 0 ? 1 : -1;
    index = std::abs(pos) - 1;
    QZ_NodeShow* card = createCard(fighter, side > 0 ? 0 : 1);
    if (!card) return nullptr;
    QZ_NodeShow** slot = &cardsOf(side)[index];
    // If two fighters share a position, the later one takes the slot and the array's reference to
    // the earlier card is dropped.
    engine::safeRelease(*slot);
    card->retain();
    *slot = card;
    card->setCardPos(index);
    return card;
}

// One card per fighter in list order. Second-side cards at index 0..5 go to their "b" node (or
// "boss" node when the mask says so), first-side cards at 0..5 to their "a" node; indexes 6..8
// (assistants) wait off the field. A fighter at position 0 or beyond ±9 gets no card.
void QZ_SceneGame::loadArmy() {
    releaseCards();
    // Computed once from the position nodes of each side, in the order first side, second side.
    m_sideCenterY[0] = sideCentreOf("a2", "a5");
    m_sideCenterY[1] = sideCentreOf("b2", "b5");
    bool bossMode = isDamageSumType(m_pFight->fightType);
    for (p_fighter* f = m_pFight->fighterList; f; f = f->next) {
        int side = 0, index = 0;
        QZ_NodeShow* card = addCard(f, side, index);
        if (!card) continue;
        // Indexes 6 to 8 skip this block, so assistants get a card in the array but no position
        // node.
        if (index < 6) {
            // bossFlags is read by card index, and only for the second side. A '1' at index 0
            // sends the fighter at position -1 to "boss1" instead of "b1".
            bool boss = side < 0 && m_pFight->bossFlags[index] == '1';
            if (boss) card->setBoss(true);
            placeCard(card, positionHolder(side, index, boss));
        }
        // Sums the starting hit points of the second side in damage-sum fights only; otherwise the
        // total is left alone. Assistants count too, since this stands outside the index test, but
        // a fighter without a card does not.
        if (side < 0 && bossMode) m_nPreHp += f->gerHp;
        card->setDetailShow(true);
    }
    // Runs after the cards and raises the m_periFlags bits that setUpSides needs.
    checkAndShowPeri();
}

// A peri node in each side's holder whose record names a peri.
void QZ_SceneGame::checkAndShowPeri() {
    struct Peri {
        uint32_t id;
        const char* holder;
        // Bit 1 is the first side and bit 2 the second, the same layout as m_assistFlags, so
        // setUpSides can test both for the second side with & 2.
        int bit;
    };
    for (const Peri& p : {Peri{m_pFight->myPeriID, "m_pNodeMyPeri", 1}, Peri{m_pFight->enemyPeriID, "m_pNodeEnemyPeri", 2}}) {
        // A peri id of 0 means the side has none, and its flag bit stays clear.
        if (p.id == 0) continue;
        QZ_NodeBattlePeri* peri = QZ_NodeBattlePeri::create();
        if (!peri) continue;
        peri->showPeriPic(static_cast<int>(p.id));
        if (engine::Node* holder = getMember(p.holder)) holder->addChild(peri);
        m_periFlags |= p.bit;
    }
}

bool QZ_SceneGame::isAssistPos(int pos) const {
    // Positions 7 to 9 on either side are the assistants. Subtracting 7 from the absolute position
    // gives their slot, 0 to 2.
    int k = std::abs(pos);
    return k >= 7 && k <= 9;
}

// Fills the assistant slots' type ids from the fighters (bit 0: the first side has assistants,
// bit 1: the second); slots whose assistant stands up in the record wait (state 0).
void QZ_SceneGame::checkIsAssistOn() {
    m_assistFlags = 0;
    for (p_fighter* f = m_pFight->fighterList; f; f = f->next) {
        if (!isAssistPos(f->gerPos)) continue;
        int side = f->gerPos > 0 ? 0 : 1;
        // For example position -8 fills side 1, slot 1 and raises bit 2 of m_assistFlags.
        m_assistType[side][std::abs(f->gerPos) - 7] = f->gerTypeID;
        m_assistFlags |= side == 0 ? 1 : 2;
    }
    if (!m_assistFlags) return;
    // Slots start as kAssistNone, which update counts as settled. Marking those with a coming
    // stand-up as waiting keeps the polling alive until they have stood up and died.
    for (p_action* a = m_pFight->actionList; a; a = a->next)
        if (actionIdOf(a) == kActionStandUp && isAssistPos(a->gerPos)) setAssisState(a->gerPos, kAssistWaiting);
}

void QZ_SceneGame::initAssist(bool firstSide) {
    int side = firstSide ? 0 : 1;
    const char* head = firstSide ? "m_pNodeMyAssis" : "m_pNodeEnemyAssis";
    const char* dead = firstSide ? "m_pNodeMyAssisDead" : "m_pNodeEnemyAssisDead";
    for (int i = 0; i < 3; ++i) {
        // The dead marks start hidden; update shows them once a slot's state is kAssistDead.
        showNode(getMember(numbered(dead, i)), false);
        engine::Node* holder = getMember(numbered(head, i));
        // A type id of 0 means the slot has no assistant, so its holder stays empty.
        if (holder && m_assistType[side][i] != 0) holder->addChild(QZ_NodeGer::create(m_assistType[side][i], 0, 0));
    }
}

void QZ_SceneGame::setUpSides() {
    checkIsAssistOn();
    showNode(getMember("m_pNodeMyExtGer"), true);
    showNode(getMember("m_pNodeEnemyGer"), false);
    initAssist(true);
    // The second side's panel opens for assistants or for a peri alone. In the latter case
    // initAssist adds no heads but still hides the dead marks.
    bool enemyPanel = (m_assistFlags & 2) || (m_periFlags & 2);
    if (enemyPanel) {
        showNode(getMember("m_pNodeEnemyGer"), true);
        initAssist(false);
    }
    // With only a second-side peri every slot is empty, so the first poll finds all six settled
    // and stops. A first-side peri alone does not start the polling.
    if ((m_assistFlags & 1) || enemyPanel) {
        schedule(schedule_selector(QZ_SceneGame::update), kAssistPollInterval);
        m_assistPolling = true;
    }
}

void QZ_SceneGame::setAssisState(int pos, int state) {
    // Positions that are not assistant ones are ignored, which also keeps the indexes below in
    // range: 7 maps to [0][0] and -9 to [1][2].
    if (!isAssistPos(pos)) return;
    m_assistState[pos > 0 ? 0 : 1][std::abs(pos) - 7] = state;
}

int QZ_SceneGame::getAssisState(int pos) const {
    if (!isAssistPos(pos)) return kAssistNone;
    return m_assistState[pos > 0 ? 0 : 1][std::abs(pos) - 7];
}

// Every 0.2 s while polling: the dead marks follow the slot states; the polling stops once more
// than five slots are dead or empty.
void QZ_SceneGame::update(float) {
    if (!m_assistPolling) return;
    int settled = 0;
    for (int side = 0; side < kSides; ++side) {
        // A hidden panel's marks are left untouched, but its slots are still counted below, so it
        // cannot hold up the end of the polling.
        bool shown = side == 0 ? (getMember("m_pNodeMyExtGer") && getMember("m_pNodeMyExtGer")->isVisible())
                               : (getMember("m_pNodeEnemyGer") && getMember("m_pNodeEnemyGer")->isVisible());
        const char* dead = side == 0 ? "m_pNodeMyAssisDead" : "m_pNodeEnemyAssisDead";
        for (int i = 0; i < 3; ++i) {
            int state = m_assistState[side][i];
            if (shown) showNode(getMember(numbered(dead, i)), state == kAssistDead);
            if (state == kAssistDead || state == kAssistNone) ++settled;
        }
    }
    // There are six slots, so this means all of them. With five empty and one waiting the count is
    // 5 and polling goes on; when that assistant dies it reaches 6 and the timer is removed.
    if (settled > 5) {
        m_assistPolling = false;
        unschedule(schedule_selector(QZ_SceneGame::update));
    }
}

// Shows the node in the assistant slot's prohibit holder (assistant positions only).
void QZ_SceneGame::ProhibitEffect(engine::Node* node, int pos) {
    if (!node || !isAssistPos(pos)) return;
    const char* stem = pos > 0 ? "m_pNodeMyAssisProhibit" : "m_pNodeEnemyAssisProhibit";
    // Position 8 gives "m_pNodeMyAssisProhibit1" and position -7 gives
    // "m_pNodeEnemyAssisProhibit0".
    engine::Node* holder = getMember(numbered(stem, std::abs(pos) - 7));
    if (!holder) return;
    holder->setVisible(true);
    holder->addChild(node, kZDebuff);
}

int64_t QZ_SceneGame::getGerEndHP(uint16_t gerTypeID, bool firstSide) const {
    const std::map<uint16_t, int64_t>& hp = m_endHp[firstSide ? 0 : 1];
    auto it = hp.find(gerTypeID);
    // A general that is not listed and one listed with no hit points both give 0, so callers
    // cannot tell them apart.
    return it == hp.end() ? 0 : it->second;
}

// --- the header

void QZ_SceneGame::setResult(const char* attackName, const char* defenceName) {
    // A null name becomes empty, because building a std::string from a null pointer is undefined.
    m_attackName = attackName ? attackName : "";
    m_defenceName = defenceName ? defenceName : "";
    engine::log("attackName:%s  defenceName:%s", m_attackName.c_str(), m_defenceName.c_str());
    showNode(getMember("m_pNodeOtherRole"), true);
    showNode(getMember("m_pNodeRole"), true);
    // The attacker goes to the "other role" side of the header and the defender to the "role"
    // side. The other setResult forms fill the same labels, and getAttackName and getDefenceName
    // read them back.
    setLabelText(getMember("m_pOtherRoleName"), m_attackName);
    setLabelText(getMember("m_pRoleName"), m_defenceName);
    // This form is given names only, so both level labels are hidden.
    showNode(getMember("m_pOtherRoleLevel"), false);
    showNode(getMember("m_pRoleLevel"), false);
}

void QZ_SceneGame::setResult(p_result_ranking* ranking) {
    if (!ranking) return;
    // The scene owns the ranking result: a previous one is freed here and the last one in the
    // destructor. The caller must not delete it after passing it in.
    delete m_pRankingResult;
    m_pRankingResult = ranking;
    QZ_RoleData* role = QZ_RoleData::getInstance();
    showNode(getMember("m_pNodeOtherRole"), true);
    showNode(getMember("m_pNodeRole"), true);
    // The opponent is the ladder's target entry.
    int level = ranking->target ? ranking->target->getRoleLevel() : 0;
    m_attackName = ranking->target ? ranking->target->name : std::string();
    m_defenceName = role->getName();
    setLabelText(getMember("m_pOtherRoleName"), m_attackName);
    setLabelText(getMember("m_pOtherRoleLevel"), std::to_string(level));
    setLabelText(getMember("m_pRoleName"), m_defenceName);
    setLabelText(getMember("m_pRoleLevel"), std::to_string(role->getLevel()));
    // Level 0 arises when there is no target entry, or when the entry itself reports 0; the label
    // is then hidden rather than showing "0".
    if (level == 0) showNode(getMember("m_pOtherRoleLevel"), false);
}

void QZ_SceneGame::setResult(p_team_member* first, p_team_member* second) {
    // Both members are needed, and with either missing the header is left as it was. They are only
    // read here, so ownership stays with the caller.
    if (!first || !second) return;
    showNode(getMember("m_pNodeOtherRole"), true);
    showNode(getMember("m_pNodeRole"), true);
    m_attackName = second->name;
    m_defenceName = first->name;
    setLabelText(getMember("m_pOtherRoleName"), second->name);
    setLabelText(getMember("m_pOtherRoleLevel"), std::to_string(second->level));
    setLabelText(getMember("m_pRoleName"), first->name);
    setLabelText(getMember("m_pRoleLevel"), std::to_string(first->level));
}

void QZ_SceneGame::setResult(p_result_pillage* pillage) {
    if (!pillage) return;
    delete m_pPillageResult;
    m_pPillageResult = pillage;
    // The pillage record is kept, and its two texts go through the name form, which also hides the
    // levels.
    setResult(pillage->attackerText.c_str(), pillage->defenderText.c_str());
    engine::log("11:%s,22:%s", pillage->attackerText.c_str(), pillage->defenderText.c_str());
}

void QZ_SceneGame::setResult(sTreasureRobResult* rob) {
    // Copied by value, so the caller's object need not outlive the call. Null keeps the current
    // values.
    if (rob) m_treasureRob = *rob;
}

void QZ_SceneGame::setDoungeon(uint16_t dungeon) {
    m_dungeon = dungeon;
    // Dungeon 0 is stored but leaves the header's dungeon part hidden.
    if (dungeon < 1) return;
    showNode(getMember("m_pNodeDungeon"), true);
    setLabelText(getMember("m_pLabelDungeonLevel"), std::to_string(dungeon));
}

void QZ_SceneGame::setReward(p_reward* reward) {
    // Setting the same reward again must do nothing, or the lines below would free it and then
    // keep the dangling pointer.
    if (reward == m_pReward) return;
    deleteFightReward(m_pReward);
    m_pReward = reward;
}

void QZ_SceneGame::setReward(int value1, int value2) {
    m_rewardValue1 = value1;
    m_rewardValue2 = value2;
}

void QZ_SceneGame::setReplay(CB_Replay* replay) {
    // The new replay is retained before the old one is released, so passing the one already held
    // cannot destroy it.
    engine::safeRetain(replay);
    engine::safeRelease(m_pReplay);
    m_pReplay = replay;
}

std::string QZ_SceneGame::getAttackName() const {
    engine::Node* label = getMember("m_pOtherRoleName");
    // The label on screen wins; the stored name is used only when the layout has no such label.
    return label ? labelText(label) : m_attackName;
}

std::string QZ_SceneGame::getDefenceName() const {
    engine::Node* label = getMember("m_pRoleName");
    return label ? labelText(label) : m_defenceName;
}

// Only a result of exactly 1 counts as a win; every other value, or no record, gives false.
bool QZ_SceneGame::getBattleResult() const { return m_pFight && m_pFight->fightResult == 1; }

// --- scenes

namespace {
engine::Scene* wrap(QZ_SceneGame* layer) {
    // Passing null through lets builders call wrap without testing the layer first.
    if (!layer) return nullptr;
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(layer);
    return scene;
}
}  // namespace

engine::Scene* QZ_SceneGame::scene(sc_fight* fight) { return wrap(create(fight)); }

engine::Scene* QZ_SceneGame::scene(sc_fight* fight, p_reward* reward, uint16_t dungeon) {
    QZ_SceneGame* layer = create(fight);
    if (!layer) {
        // No layer took the reward over, so it is freed here; on success setReward makes the scene
        // its owner.
        deleteFightReward(reward);
        return nullptr;
    }
    layer->setDoungeon(dungeon);
    layer->setReward(reward);
    return wrap(layer);
}

engine::Scene* QZ_SceneGame::scene(sc_fight* fight, int value1, int value2) {
    QZ_SceneGame* layer = create(fight);
    engine::Scene* s = wrap(layer);
    if (layer) layer->setReward(value1, value2);
    return s;
}

engine::Scene* QZ_SceneGame::scene(sc_fight* fight, const char* attackName, const char* defenceName) {
    QZ_SceneGame* layer = create(fight);
    if (layer) layer->setResult(attackName, defenceName);
    return wrap(layer);
}

engine::Scene* QZ_SceneGame::scene(sc_fight* fight, const char* attackName, const char* defenceName, int value) {
    QZ_SceneGame* layer = create(fight);
    if (!layer) return nullptr;
    layer->m_rewardValue1 = value;
    layer->setResult(attackName, defenceName);
    return wrap(layer);
}

engine::Scene* QZ_SceneGame::scene(sc_fight* fight, const char* attackName, const char* defenceName,
                                   uint64_t replayId, uint8_t table, uint8_t replayType) {
    QZ_SceneGame* layer = create(fight);
    if (!layer) return nullptr;
    layer->setResult(attackName, defenceName);
    layer->setReplayID(replayId);
    layer->setTable(table);
    layer->setReplayType(replayType);
    return wrap(layer);
}

engine::Scene* QZ_SceneGame::scene(sc_fight* fight, const char* attackName, const char* defenceName,
                                   uint64_t replayId, uint8_t table, uint8_t replayType, CB_Replay* replay) {
    engine::Scene* s = scene(fight, attackName, defenceName, replayId, table, replayType);
    // Relies on wrap having added the layer as the scene's first child. The replay is retained
    // only if the scene was made.
    if (s) static_cast<QZ_SceneGame*>(s->getChildren()->objectAtIndex(0))->setReplay(replay);
    return s;
}

engine::Scene* QZ_SceneGame::scene(sc_fight* fight, const char* attackName, const char* defenceName,
                                   uint64_t replayId, uint8_t table, uint8_t replayType, uint16_t islandId) {
    engine::Scene* s = scene(fight, attackName, defenceName, replayId, table, replayType);
    if (s) static_cast<QZ_SceneGame*>(s->getChildren()->objectAtIndex(0))->setIslandId(islandId);
    return s;
}

engine::Scene* QZ_SceneGame::scene(sc_fight* fight, p_team_member* first, p_team_member* second) {
    QZ_SceneGame* layer = create(fight);
    if (layer) layer->setResult(first, second);
    return wrap(layer);
}

engine::Scene* QZ_SceneGame::scene(sc_fight* fight, p_result_pillage* pillage) {
    QZ_SceneGame* layer = create(fight);
    if (!layer) {
        // Without a layer nobody would own the pillage record, so it is deleted here. Either way
        // it belongs to this function once passed in.
        delete pillage;
        return nullptr;
    }
    layer->setResult(pillage);
    return wrap(layer);
}

engine::Scene* QZ_SceneGame::scene(sc_fight* fight, p_result_ranking* ranking) {
    QZ_SceneGame* layer = create(fight);
    if (!layer) {
        // The same ownership rule as for the pillage record: the ranking result is consumed even
        // when no scene can be made.
        delete ranking;
        return nullptr;
    }
    layer->setResult(ranking);
    return wrap(layer);
}

engine::Scene* QZ_SceneGame::scene(sc_fight* fight, sTreasureRobResult* rob) {
    QZ_SceneGame* layer = create(fight);
    if (layer) layer->setResult(rob);
    return wrap(layer);
}
