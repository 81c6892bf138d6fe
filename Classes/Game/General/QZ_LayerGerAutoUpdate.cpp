/*
 * Works out how many levels a general can gain from the weak generals its owner holds, and lets
 * the player choose how many of them to take. A reset measures the level room first, then fills
 * the labels, and every press of a step button refills them. Filling the labels also rebuilds the
 * food list, which is shared with the level-up screen, so what the labels forecast is what that
 * screen finds when the player confirms. Confirming registers for the reply and hands the sending
 * to the parent screen, while closing empties the shared list first.
 */
#include "Game/General/QZ_LayerGerAutoUpdate.h"

#include <string>

#include "Common/QZ_ReplyManager.h"
#include "Common/QZ_TextMgr.h"
#include "Common/SocketClient.h"
#include "Common/SocketManager.h"
#include "Game/General/GerData.h"
#include "Game/General/GerTemplete.h"
#include "Game/General/GeneralIds.h"
#include "Game/General/QZ_GerManager.h"
#include "Game/General/QZ_LayerGerUpdate.h"
#include "Game/General/QZ_NodeGer.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/Team/QZ_TeamData.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "Game/UI/QZ_Message.h"
#include "engine/Array.h"
#include "engine/ControlButton.h"
#include "engine/LabelTTF.h"

namespace {
// Labels come from the layout by name, so one that was never bound is null and is skipped here.
void setText(engine::LabelTTF* label, const std::string& value) {
    if (label) label->setString(value);
}

std::string pair(long long from, long long to) { return std::to_string(from) + "->" + std::to_string(to); }
}  // namespace

QZ_LayerGerAutoUpdate* QZ_LayerGerAutoUpdate::create(unsigned long long uid, engine::Array* food) {
    QZ_LayerGerAutoUpdate* popup = new QZ_LayerGerAutoUpdate();
    return engine::autoreleasedIfInit(popup, popup->init(uid, food));
}

// SocketManager is only reached while the client is alive, because a popup can be destroyed during
// shutdown. The members released here are those the layout binding fills, plus the food list,
// which stays null when init stops before its retain.
QZ_LayerGerAutoUpdate::~QZ_LayerGerAutoUpdate() {
    if (SocketClient::isAlive()) SocketManager::getInstance()->unregisterAllResponseObjectForTarget(this);
    engine::safeRelease(m_food);
    engine::safeRelease(m_pGerNode);
    engine::safeRelease(m_pGerName);
    engine::safeRelease(m_pLevel);
    engine::safeRelease(m_pAttrack);
    engine::safeRelease(m_pBlood);
    engine::safeRelease(m_pExperience);
    engine::safeRelease(m_pEatGer);
    engine::safeRelease(m_pLevelCount);
    engine::safeRelease(m_pButton);
}

// A null food list fails the init before anything is retained. The layout is read before
// onResetWnd because the reset writes to the labels that reading binds.
bool QZ_LayerGerAutoUpdate::init(unsigned long long uid, engine::Array* food) {
    if (!QZ_LayerWindow::init() || !food) return false;
    m_uid = uid;
    m_food = food;
    m_food->retain();
    QZ_LayoutFile::readInto(this, kLayout, this);
    onResetWnd();
    return true;
}

// Both setMaxLevel and setSoldList filter through this test, so the food counted and the food
// picked follow one rule. A general whose template is missing counts as unusable, and three stars
// already fail.
bool QZ_LayerGerAutoUpdate::usable(GerData* ger) const {
    if (ger->getGerID() == m_uid || QZ_TeamData::getInstance()->checkInTeam(ger)) return false;
    GerTemplete* t = QZ_GerManager::getInstance()->getGerTempleteByID(ger->getGerTypeID());
    return t && t->getGerStar() < 3;
}

// Level n costs getExpByLevel(n - 1) minus the experience already held, and the search steps down
// from the cap until the food covers that cost. With level 5, experience 100, food 150 and table
// entries 220 at 5 and 400 at 6, level 7 would need 300 and fails, level 6 needs 120, so the
// result is 6. When the cap lies below the current level the loop never runs and the cap itself is
// returned.
int QZ_LayerGerAutoUpdate::reachOf(int64_t food, const GerData* target) const {
    QZ_GerManager* gers = QZ_GerManager::getInstance();
    const int level = target->getGerLevel();
    int reach = QZ_RoleData::getInstance()->getGerAndItemMaxLv();
    // The signed 64-bit value keeps the subtraction below from wrapping when the experience held
    // exceeds the table entry.
    const int64_t exp = static_cast<int64_t>(target->getGerExp());
    while (reach > level && static_cast<int64_t>(gers->getExpByLevel(reach - 1)) - exp > food) --reach;
    return reach;
}

void QZ_LayerGerAutoUpdate::setMaxLevel() {
    QZ_GerManager* gers = QZ_GerManager::getInstance();
    GerData* target = gers->getGerDataByUID(m_uid);
    // Both results are cleared before the target is looked up, so a target that is no longer owned
    // leaves no room and no food count behind.
    m_usable = 0;
    m_room = 0;
    if (!target) return;
    int64_t total = 0;
    engine::Array* owned = gers->getGerDataArray();
    // The index is tested before it is decremented, which lets an unsigned counter reach 0 and
    // makes an empty list end at once.
    for (unsigned i = owned->count(); i-- > 0;) {
        auto* ger = static_cast<GerData*>(owned->objectAtIndex(i));
        if (!usable(ger)) continue;
        ++m_usable;
        total += gers->calEatExpByUID(ger->getGerID());
    }
    // A role cap under the target's level gives a negative difference, for example 38 - 40 = -2,
    // which would wrap in the 16-bit field, so it becomes 0.
    const int room = reachOf(total, target) - target->getGerLevel();
    m_room = static_cast<uint16_t>(room > 0 ? room : 0);
}

// Rebuilds the shared list from scratch on each call. With 250 needed and generals worth 100 each,
// the need falls to 150, 50 and -50, so three are taken and the surplus is accepted. A need of
// zero or less takes none, and when the usable generals run out first the list simply holds them
// all.
void QZ_LayerGerAutoUpdate::setSoldList(long long need) {
    QZ_GerManager* gers = QZ_GerManager::getInstance();
    m_chosenFood = 0;
    m_food->removeAllObjects();
    engine::Array* owned = gers->getGerDataArray();
    for (unsigned i = owned->count(); i-- > 0;) {
        auto* ger = static_cast<GerData*>(owned->objectAtIndex(i));
        if (!usable(ger)) continue;
        if (need <= 0) break;
        m_food->addObject(ger);
        need -= gers->calEatExpByUID(ger->getGerID());
        ++m_chosenFood;
    }
}

// Food is taken in whole generals, so its total can carry the target further than the levels
// chosen; this measures the real gain from the list setSoldList has just filled. When the food
// does not reach the next level the gain is still set to 1, so the forecast shows one level up and
// the experience that level needs.
void QZ_LayerGerAutoUpdate::calculationActualUpgrade() {
    QZ_GerManager* gers = QZ_GerManager::getInstance();
    GerData* target = gers->getGerDataByUID(m_uid);
    if (!target) {
        m_actual = 1;
        return;
    }
    int64_t total = 0;
    for (engine::Ref* r : *m_food) total += gers->calEatExpByUID(static_cast<GerData*>(r)->getGerID());
    const int reach = reachOf(total, target);
    m_actual = reach == target->getGerLevel() ? 1 : reach - target->getGerLevel();
}

// The chosen count is written even when the target or its template is gone; the other labels and
// the food list then stay as they were.
void QZ_LayerGerAutoUpdate::setInfo() {
    QZ_GerManager* gers = QZ_GerManager::getInstance();
    setText(m_pLevelCount, std::to_string(m_chosen));
    GerData* target = gers->getGerDataByUID(m_uid);
    GerTemplete* t = target ? gers->getGerTempleteByID(target->getGerTypeID()) : nullptr;
    if (!t) return;
    const int level = target->getGerLevel();
    const int64_t exp = static_cast<int64_t>(target->getGerExp());
    // At level 5 with 3 levels chosen the aim is level 8, whose cost is table entry 7, less the
    // experience already held.
    setSoldList(static_cast<int64_t>(gers->getExpByLevel(level + m_chosen - 1)) - exp);
    // This has to follow setSoldList, since it adds up the list that call leaves behind, and the
    // lines below depend on its result.
    calculationActualUpgrade();
    const int to = level + m_actual;
    // The figure is what the forecast level requires, not the sum the picked food gives.
    setText(m_pExperience, std::to_string(static_cast<int64_t>(gers->getExpByLevel(to - 1)) - exp));
    setText(m_pLevel, pair(level, to));
    const int32_t attack = static_cast<int32_t>(t->getGerAttack());
    const uint16_t rank = target->getGerQuallity();
    // Quality is the same on both sides of the arrow, so the difference shown comes from the level
    // alone.
    setText(m_pAttrack, pair(QZ_GerManager::calGerAttack(attack, static_cast<uint16_t>(level), rank),
                             QZ_GerManager::calGerAttack(attack, static_cast<uint16_t>(to), rank)));
    setText(m_pBlood, pair(QZ_GerManager::calGerHP(t->getGerHpMax(), static_cast<uint16_t>(level), rank),
                           QZ_GerManager::calGerHP(t->getGerHpMax(), static_cast<uint16_t>(to), rank)));
    if (m_pEatGer) {
        m_pEatGer->setString(std::to_string(m_chosenFood) + "/" + std::to_string(m_usable));
        if (m_room == 0) m_pEatGer->setColor(engine::Color3B(255, 0, 0));
    }
}

// setMaxLevel runs first because setInfo prints the usable count and colours it by the room.
void QZ_LayerGerAutoUpdate::onResetWnd() {
    QZ_GerManager* gers = QZ_GerManager::getInstance();
    setMaxLevel();
    GerData* target = gers->getGerDataByUID(m_uid);
    GerTemplete* t = target ? gers->getGerTempleteByID(target->getGerTypeID()) : nullptr;
    if (t && m_pGerName) {
        // Each ten points of quality up to 30 select a title text, and the remainder becomes a
        // suffix. Quality 23 gives text 10000254 and "+3", 30 gives text 60000006 with no suffix,
        // and 7 gives no title and "+7".
        const int q = target->getGerQuallity();
        const char* prefix = q >= 30 ? "60000006" : q >= 20 ? "10000254" : q >= 10 ? "10000255" : nullptr;
        const int rest = q - (q >= 30 ? 30 : q >= 20 ? 20 : q >= 10 ? 10 : 0);
        std::string line = (prefix ? QZ_TextMgr::getText(prefix) : std::string()) + t->getGerName();
        if (rest != 0) line += "+" + std::to_string(rest);
        m_pGerName->setString(line);
    }
    if (target && m_pGerNode) {
        // The old node is removed first so that repeated resets do not stack portraits.
        m_pGerNode->removeAllChildren();
        if (QZ_NodeGer* node = QZ_NodeGer::create(target->getGerTypeID(), static_cast<short>(target->getGerLevel()),
                                                  static_cast<short>(target->getGerQuallity())))
            m_pGerNode->addChild(node);
    }
    setInfo();
}

// ---------------------------------------------------------------- chosen levels

void QZ_LayerGerAutoUpdate::onAdd1Click(engine::Ref*) {
    // With no room the count keeps its starting value of 1.
    if (m_room > m_chosen) ++m_chosen;
    setInfo();
}

void QZ_LayerGerAutoUpdate::onAdd10Click(engine::Ref*) {
    // Adds ten only when the result fits the room, otherwise jumps to the room. With a room of 25
    // the count goes 1, 11, 21, 25.
    m_chosen = m_chosen + 9 < m_room ? static_cast<uint16_t>(m_chosen + 10) : m_room;
    // A room of 0 would have been copied into the count, which must stay at least 1 because
    // setInfo derives the target level from it.
    if (m_chosen == 0) m_chosen = 1;
    setInfo();
}

void QZ_LayerGerAutoUpdate::onDec1Click(engine::Ref*) {
    if (m_chosen > 1) --m_chosen;
    setInfo();
}

void QZ_LayerGerAutoUpdate::onDec10Click(engine::Ref*) {
    // 25 becomes 15, while 10 or less drops to 1, so the unsigned count cannot wrap.
    m_chosen = m_chosen > 10 ? static_cast<uint16_t>(m_chosen - 10) : 1;
    setInfo();
}

// ---------------------------------------------------------------- confirm and cancel

void QZ_LayerGerAutoUpdate::onAutoUpdateClick(engine::Ref*, unsigned int) {
    if (m_room == 0) {
        QZ_Message::sharedQZ_Message()->showMessage(kNoFoodText);
        return;
    }
    // The handler is registered before the screen sends, so it is in place when the reply comes.
    // No food is gathered here, as the last setInfo has already left it in the shared list.
    SocketManager::getInstance()->registerResponseObject(
        general_ids::kGerEatReply, callfuncND_selector(QZ_LayerGerAutoUpdate::onServerMsgRecv), this);
    if (auto* screen = dynamic_cast<QZ_LayerGerUpdate*>(getLogicParent())) screen->cs_ger_eat();
}

// 10423: u8 result. The popup closes on every result (the manager has shown a failure).
void QZ_LayerGerAutoUpdate::onServerMsgRecv(engine::Node*, void* data) {
    if (!data) return;
    SocketManager::getInstance()->unregisterResponseObject(general_ids::kGerEatReply, this);
    uint8_t result = 0;
    // A reply that cannot be read is handled like a failure: messages on screen stay, and the
    // popup still closes.
    if (QZ_Replies::result(data, result) && result == 1) QZ_Message::sharedQZ_Message()->removeALLMessage();
    popLayer(false);
}

void QZ_LayerGerAutoUpdate::onCloseClick(engine::Ref*, unsigned int) {
    // The list belongs to the screen as well, so it is emptied before reloadShow makes that screen
    // redraw; otherwise the picked food would still be in it.
    m_food->removeAllObjects();
    if (auto* screen = dynamic_cast<QZ_LayerGerUpdate*>(getLogicParent())) screen->reloadShow();
    popLayer(false);
}

// ---------------------------------------------------------------- binding

bool QZ_LayerGerAutoUpdate::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                      engine::Node* node) {
    // The quoted names must match those stored in the layout file, and a name handled by neither
    // the base class nor this list returns false.
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_pGerNode", engine::Node*, m_pGerNode);
    QZ_BIND_MEMBER("m_pGerName", engine::LabelTTF*, m_pGerName);
    QZ_BIND_MEMBER("m_pLevel", engine::LabelTTF*, m_pLevel);
    QZ_BIND_MEMBER("m_pAttrack", engine::LabelTTF*, m_pAttrack);
    QZ_BIND_MEMBER("m_pBlood", engine::LabelTTF*, m_pBlood);
    QZ_BIND_MEMBER("m_pExperience", engine::LabelTTF*, m_pExperience);
    QZ_BIND_MEMBER("m_pEatGer", engine::LabelTTF*, m_pEatGer);
    QZ_BIND_MEMBER("m_pLevelCount", engine::LabelTTF*, m_pLevelCount);
    QZ_BIND_MEMBER("m_pButton", engine::ControlButton*, m_pButton);
    return false;
}

engine::SEL_MenuHandler QZ_LayerGerAutoUpdate::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                              const std::string& selectorName) {
    QZ_BIND_MENU("onAdd1Click", QZ_LayerGerAutoUpdate::onAdd1Click);
    QZ_BIND_MENU("onAdd10Click", QZ_LayerGerAutoUpdate::onAdd10Click);
    QZ_BIND_MENU("onDec1Click", QZ_LayerGerAutoUpdate::onDec1Click);
    QZ_BIND_MENU("onDec10Click", QZ_LayerGerAutoUpdate::onDec10Click);
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerGerAutoUpdate::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                const std::string& selectorName) {
    QZ_BIND_CONTROL("onCloseClick", QZ_LayerGerAutoUpdate::onCloseClick);
    QZ_BIND_CONTROL("onAutoUpdateClick", QZ_LayerGerAutoUpdate::onAutoUpdateClick);
    return nullptr;
}
