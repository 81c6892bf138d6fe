/*
 * Feeds chosen generals to one target general to raise its experience and level. m_uid names the
 * target and m_food holds the generals to be eaten; build draws the target, and reloadData draws
 * the food with the level it would lead to. After the checks cs_ger_eat sends the request, and the
 * food stays in m_food until the reply. On success reloadShow starts the bar's run from the level
 * last shown to the new one, then empties m_food. m_shownLevel records how far that run has come,
 * so it may trail the general's real level while the bar is moving.
 */
#include "Game/General/QZ_LayerGerUpdate.h"

#include <algorithm>
#include <string>
#include <vector>

#include "Common/QZ_Format.h"
#include "Common/QZ_ReplyManager.h"
#include "Common/QZ_TextMgr.h"
#include "Common/SocketClient.h"
#include "Common/SocketManager.h"
#include "Common/Util.h"
#include "Game/General/GerData.h"
#include "Game/General/GerDisplay.h"
#include "Game/General/GerRankHead.h"
#include "Game/General/GerTemplete.h"
#include "Game/General/GeneralIds.h"
#include "Game/General/QZ_GerManager.h"
#include "Game/General/QZ_LayerGerAutoUpdate.h"
#include "Game/General/QZ_LayerGerDetail.h"
#include "Game/General/QZ_LayerGerEquipment.h"
#include "Game/General/QZ_NodeGer.h"
#include "Game/General/QZ_NodeGerCard.h"
#include "Game/General/QZ_NodeGerList.h"
#include "Game/General/QZ_NodeUpdateGerList.h"
#include "Game/General/QZ_StarGerManager.h"
#include "Game/Main/MainTutorial.h"
#include "Game/Main/QZ_SceneMain.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/Team/QZ_TeamData.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "Game/UI/QZ_Message.h"
#include "engine/Array.h"
#include "engine/ControlButton.h"
#include "engine/LabelTTF.h"
#include "engine/LayoutAnimationManager.h"
#include "engine/Log.h"
#include "engine/Menu.h"
#include "engine/MenuItemImage.h"
#include "engine/ParticleSystem.h"
#include "engine/ProgressTimer.h"
#include "engine/Sprite.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/ProgressFromTo.h"
#include "engine/actions/ProgressTo.h"
#include "engine/actions/Sequence.h"

namespace {
const char* text(const char* key) { return QZ_TextMgr::getText(key).c_str(); }

// The number is appended directly, so any space or colon between caption and value has to be in
// the text entry.
void setLine(engine::LabelTTF* label, const char* key, unsigned long long value) {
    if (label) label->setString(QZ_TextMgr::getText(key) + std::to_string(value));
}

void show(engine::Node* node, bool shown) {
    if (node) node->setVisible(shown);
}

QZ_RoleData* role() { return QZ_RoleData::getInstance(); }
}  // namespace

QZ_LayerGerUpdate* QZ_LayerGerUpdate::create(unsigned long long uid) {
    QZ_LayerGerUpdate* screen = new QZ_LayerGerUpdate();
    return engine::autoreleasedIfInit(screen, screen->init(uid));
}

QZ_LayerGerUpdate::QZ_LayerGerUpdate() : m_food(engine::Array::create()) {
    // The created array is not yet owned by this screen; the retain keeps it until the
    // destructor's release.
    m_food->retain();
    // Registered here rather than in build, because readLoadGer runs build again on the same
    // object and would register a second time.
    SocketManager::getInstance()->registerResponseObject(
        general_ids::kGerEatReply, callfuncND_selector(QZ_LayerGerUpdate::onServerMsgRecv), this);
}

QZ_LayerGerUpdate::~QZ_LayerGerUpdate() {
    // Skipped when the socket client no longer exists, as may happen when the program closes with
    // this screen open.
    if (SocketClient::isAlive()) SocketManager::getInstance()->unregisterAllResponseObjectForTarget(this);
    releaseMembers();
    m_food->release();
}

// Used by the destructor and by readLoadGer, so it must leave nothing behind that can still call
// into the old state of the screen.
void QZ_LayerGerUpdate::releaseMembers() {
    // Something else may keep the manager alive, so the callback is cut before the reference is
    // given up.
    if (m_animationManager) m_animationManager->clearAnimationCompletedCallback();
    engine::safeRelease(m_animationManager);
    // The bar's queued steps call changeLevel on this object; they are stopped before the labels
    // and particles it uses are released.
    if (m_bar) m_bar->stopAllActions();
    engine::safeRelease(m_bar);
    engine::safeRelease(m_pGerName);
    engine::safeRelease(m_pTextLevel);
    engine::safeRelease(m_pTextNextExp);
    engine::safeRelease(m_pTextAttack);
    engine::safeRelease(m_pTextLife);
    engine::safeRelease(m_pTextExp);
    engine::safeRelease(m_pExpBar);
    engine::safeRelease(m_pCard);
    engine::safeRelease(m_pUpdateBt);
    engine::safeRelease(m_pCollect);
    engine::safeRelease(m_pMenu);
    engine::safeRelease(m_pItem);
    QZ_RELEASE_MEMBER_ARRAY(m_pParticleLevelUp);
    QZ_RELEASE_MEMBER_ARRAY(m_pGer);
    QZ_RELEASE_MEMBER_ARRAY(m_par);
    engine::safeRelease(m_pLowLevelNode);
    engine::safeRelease(m_pHeightLevelNode);
}

bool QZ_LayerGerUpdate::init(unsigned long long uid) {
    if (!QZ_LayerWindow::init()) return false;
    build(uid);
    return true;
}

// Rebuilds the screen for another target. The order counts: a pending autoAdd is stopped, the old
// members and children go, and the food is cleared before build. Otherwise the reloadData inside
// build would draw the old food for the new target, and the new target might even be part of it.
void QZ_LayerGerUpdate::readLoadGer(unsigned long long uid) {
    stopAllActions();
    releaseMembers();
    removeAllChildren();
    m_food->removeAllObjects();
    build(uid);
}

// Shared by init and readLoadGer. Members bound by an earlier call must have been released, since
// reading the layout binds them again.
void QZ_LayerGerUpdate::build(unsigned long long uid) {
    m_uid = uid;
    m_foodExp = 0;
    // Binds the members used below, so nothing above this line may touch them.
    QZ_LayoutFile::readInto(this, kLayout, this, m_animationManager);
    // The level-up particles are held still until changeLevel restarts them.
    for (engine::ParticleSystem* p : m_pParticleLevelUp)
        if (p) p->stopSystem();
    for (engine::Node* n : m_par) show(n, false);
    // Matched by the release in releaseMembers.
    if ((m_bar = Util::createBloodBar(m_pExpBar))) m_bar->retain();

    GerData* ger = m_uid == kNoTarget ? nullptr : QZ_GerManager::getInstance()->getGerDataByUID(m_uid);
    if (!ger) {
        if (m_uid != kNoTarget) engine::log("gerUID:%llu not exist.", static_cast<unsigned long long>(m_uid));
        // A uid that names no general counts as no target from here on, so later clicks get the
        // message for a missing target.
        m_uid = kNoTarget;
        if (m_bar) m_bar->setPercentage(0);
        // Captions without a number take the place of the values.
        const std::pair<engine::LabelTTF*, const char*> bare[] = {{m_pTextAttack, "10000189"}, {m_pTextLife, "10000190"},
                                                                  {m_pTextLevel, "10000191"}, {m_pTextExp, "10000192"},
                                                                  {m_pTextNextExp, "10000193"}};
        for (const auto& line : bare)
            if (line.first) line.first->setString(QZ_TextMgr::getText(line.second));
        if (m_pGerName) m_pGerName->setString(" ");
        for (engine::ControlButton* b : {m_pUpdateBt, m_pCollect})
            if (b) b->setEnabled(false);
        return;
    }
    showTarget(ger);
    // Exactly one of the two nodes is shown: with a limit of 20, a role at level 19 gets the low
    // one and at level 20 the other.
    const bool low = role()->getLevel() < role()->getGerLevelupLimit();
    show(m_pLowLevelNode, low);
    show(m_pHeightLevelNode, !low);
}

// Needs a general that exists. Its template may be missing; star, attack and life then count as 0.
void QZ_LayerGerUpdate::showTarget(GerData* ger) {
    QZ_GerManager* gers = QZ_GerManager::getInstance();
    GerTemplete* t = gers->getGerTempleteByID(ger->getGerTypeID());
    if (m_pCard) {
        if (QZ_NodeGerCard* card = QZ_NodeGerCard::create(static_cast<long long>(m_uid))) m_pCard->addChild(card, 0, 1);
    }
    const int star = t ? t->getGerStar() : 0;
    GerRankHead::showName(m_pGerName, ger, star);
    const int32_t attack = t ? static_cast<int32_t>(t->getGerAttack()) : 0;
    const int64_t hp = t ? t->getGerHpMax() : 0;
    const uint16_t level = ger->getGerLevel(), rank = ger->getGerQuallity();
    // With a template, the reloadData call below rewrites these lines with the outcome of the
    // food. Without one it returns early and these stay.
    setLine(m_pTextAttack, "10000189", static_cast<unsigned long long>(QZ_GerManager::calGerAttack(attack, level, rank)));
    setLine(m_pTextLife, "10000190", static_cast<unsigned long long>(QZ_GerManager::calGerHP(hp, level, rank)));
    setLine(m_pTextLevel, "10000191", level);
    reloadData();
    m_shownExp = ger->getGerExp();
    m_shownLevel = level;
    // The total experience at which the level ends. With 300 here and 120 gained so far, the line
    // below tells 180.
    m_nextExp = gers->getExpByLevel(level);
    if (m_pTextNextExp)
        m_pTextNextExp->setString(QZ_Format::fillKey("10000194", static_cast<unsigned long long>(m_nextExp - m_shownExp)));
    // The bar spans from the end of the previous level to the end of this one, hence level - 1.
    if (m_bar)
        m_bar->setPercentage(QZ_LayerGerDetail::expPercent(m_shownExp, gers->getExpByLevel(level - 1), m_nextExp));
}

// Adds the worth of one food to total and stops at INT64_MAX. As a double the limit below rounds
// up to 2^63, so a sum too large for int64_t is caught before the cast, while the next smaller
// double, 2^63 - 1024, still fits. A total already at the limit stays there when more is added.
int64_t QZ_LayerGerUpdate::addFood(int64_t total, int star, uint64_t exp) {
    double sum = static_cast<double>(total) + QZ_GerManager::eatValue(star, exp);
    if (sum >= 9223372036854775807.0) return INT64_MAX;
    // A fraction is dropped at each call, not once at the end: if two foods were worth 10.5 each,
    // the total would go to 10, then 20, not 21.
    return static_cast<int64_t>(sum);
}

// False for null or when the slots are full, with the food left as it was. Neither this nor
// removeData redraws, so reloadData has to follow before the change is seen.
bool QZ_LayerGerUpdate::addData(GerData* ger) {
    if (!ger || m_food->count() >= static_cast<unsigned>(kSlots)) return false;
    m_food->addObject(ger);
    return true;
}

void QZ_LayerGerUpdate::removeData(GerData* ger) {
    if (ger) m_food->removeObject(ger);
}

// Draws the food and what eating it would bring, without changing any general. Without a target
// the icons and the total are still drawn; only the preview is left out.
void QZ_LayerGerUpdate::reloadData() {
    QZ_GerManager* gers = QZ_GerManager::getInstance();
    // All slots are emptied first, so those beyond the food come out blank.
    for (engine::Node* slot : m_pGer)
        if (slot) slot->removeAllChildren();
    int64_t total = 0;
    // The second bound protects m_pGer should the array hold more food than there are slots.
    for (unsigned i = 0; i < m_food->count() && i < static_cast<unsigned>(kSlots); ++i) {
        auto* food = static_cast<GerData*>(m_food->objectAtIndex(i));
        if (m_pGer[i]) {
            if (QZ_NodeGer* icon = QZ_NodeGer::create(static_cast<unsigned long long>(food->getGerID())))
                m_pGer[i]->addChild(icon);
        }
        GerTemplete* ft = gers->getGerTempleteByID(food->getGerTypeID());
        // Food without a template is counted as having zero stars, not left out.
        total = addFood(total, ft ? ft->getGerStar() : 0, food->getGerExp());
    }
    m_foodExp = total;
    if (m_pTextExp) m_pTextExp->setString(QZ_Format::fillKey("10000195", static_cast<unsigned long long>(total)));
    GerData* ger = m_uid == kNoTarget ? nullptr : gers->getGerDataByUID(m_uid);
    GerTemplete* t = ger ? gers->getGerTempleteByID(ger->getGerTypeID()) : nullptr;
    if (!t) return;
    const uint16_t level = ger->getGerLevel(), rank = ger->getGerQuallity();
    // The level after the meal, cut at the role's cap: if the experience would do for level 43 and
    // the cap is 40, reach is 40.
    const uint16_t reach = std::min<uint16_t>(gers->calLevelByExp(ger->getGerExp() + static_cast<uint64_t>(total)),
                                              role()->getGerAndItemMaxLv());
    const int32_t attack = static_cast<int32_t>(t->getGerAttack());
    const int64_t hp = t->getGerHpMax();
    // Happens when the target stands above the cap: level 41 with a cap of 40 gives a reach of 40.
    // There is no gain to preview, so the plain values are shown instead of a fall.
    if (level > reach) {
        setLine(m_pTextLevel, "10000191", level);
        setLine(m_pTextAttack, "10000189", static_cast<unsigned>(QZ_GerManager::calGerAttack(attack, level, rank)));
        setLine(m_pTextLife, "10000190", static_cast<unsigned long long>(QZ_GerManager::calGerHP(hp, level, rank)));
        return;
    }
    // Food too small for a new level gives the same number for both places.
    if (m_pTextLevel) m_pTextLevel->setString(QZ_Format::fillKey("10000196", static_cast<int>(level), static_cast<int>(reach)));
    if (m_pTextAttack)
        m_pTextAttack->setString(QZ_Format::fillKey("10000197", QZ_GerManager::calGerAttack(attack, level, rank),
                                                    QZ_GerManager::calGerAttack(attack, reach, rank)));
    if (m_pTextLife)
        m_pTextLife->setString(QZ_Format::fillKey("10000198", static_cast<long long>(QZ_GerManager::calGerHP(hp, level, rank)),
                                                  static_cast<long long>(QZ_GerManager::calGerHP(hp, reach, rank))));
}

// ---------------------------------------------------------------- level up

GerData* QZ_LayerGerUpdate::targetBelowCap() {
    // Looked up afresh, as the general may have gone since the screen was built. Null means the
    // player has already been told why, so callers simply return.
    GerData* ger = m_uid == kNoTarget ? nullptr : QZ_GerManager::getInstance()->getGerDataByUID(m_uid);
    if (!ger) {
        QZ_Message::sharedQZ_Message()->showMessage(text("10000199"));
        return nullptr;
    }
    if (ger->getGerLevel() >= role()->getGerAndItemMaxLv()) {
        QZ_Message::sharedQZ_Message()->showMessage(text("60000241"));
        return nullptr;
    }
    return ger;
}

void QZ_LayerGerUpdate::onUpdateClick(engine::Ref*) {
    // The click itself completes the tutorial step, even when a check below turns it down.
    MainTutorial::completeStep();
    QZ_Message* message = QZ_Message::sharedQZ_Message();
    // Comes ahead of the food test so that a missing target is reported first. targetBelowCap
    // below still catches a uid whose general has since gone.
    if (m_uid == kNoTarget) {
        message->showMessage(text("10000199"));
        return;
    }
    if (m_food->count() == 0) {
        message->showMessage(text("10000200"));
        return;
    }
    if (!targetBelowCap()) return;
    QZ_GerManager* gers = QZ_GerManager::getInstance();
    // The first food in slot order that needs a question decides which one is asked, and within
    // one food the tests rank as written. If the first has three stars and the second a letter
    // level other than 0, only "10000203" is asked. Confirming it sends the whole meal.
    for (engine::Ref* r : *m_food) {
        auto* food = static_cast<GerData*>(r);
        GerTemplete* t = gers->getGerTempleteByID(food->getGerTypeID());
        if (food->getGerLetterLevel() != 0) return confirmEat("70000188");
        if (QZ_StarGerManager::getInstance()->isGerStar(food->getGerID())) return confirmEat("70000187");
        if (t && t->getGerStar() > 2) return confirmEat("10000203");
    }
    cs_ger_eat();
}
void QZ_LayerGerUpdate::onUpdateClick(engine::Ref* sender, unsigned int) { onUpdateClick(sender); }

void QZ_LayerGerUpdate::confirmEat(const char* key) {
    QZ_Message::sharedQZ_Message()->showMessage(text("10000202"), text(key), text("10000204"), text("10000003"), this,
                                                menu_selector(QZ_LayerGerUpdate::onConfirmEat), nullptr);
}

void QZ_LayerGerUpdate::onConfirmEat(engine::Ref*) { cs_ger_eat(); }

// The food goes out with the request but stays in m_food: a refusal leaves the choice intact, and
// after a success reloadShow still needs the count.
void QZ_LayerGerUpdate::cs_ger_eat() {
    engine::log("go update");
    QZ_Message::sharedQZ_Message()->showMessage(text("10000208"), kWaitSeconds);
    QZ_GerManager::getInstance()->cs_ger_eat(m_uid, m_food);
}

// 10423: u8 result. 1: the manager has removed the eaten generals; the screen animates. Other
// results: the manager's message, the screen keeps its state.
void QZ_LayerGerUpdate::onServerMsgRecv(engine::Node*, void* data) {
    uint8_t result = 0;
    if (!QZ_Replies::result(data, result) || result != 1) return;
    QZ_Message::sharedQZ_Message()->removeALLMessage();
    reloadShow();
}

// Plays the result of a successful meal. m_shownLevel is still the level from before it, while the
// general already has the new experience; the difference decides how often the bar fills. m_food
// must be emptied last, since its count tells how many m_par nodes to show.
void QZ_LayerGerUpdate::reloadShow() {
    QZ_GerManager* gers = QZ_GerManager::getInstance();
    GerData* ger = m_uid == kNoTarget ? nullptr : gers->getGerDataByUID(m_uid);
    if (!ger) {
        // With the target gone there is nothing to animate; the slots and the total are just
        // cleared.
        m_food->removeAllObjects();
        reloadData();
        return;
    }
    GerTemplete* t = gers->getGerTempleteByID(ger->getGerTypeID());
    const int level = ger->getGerLevel();
    m_nextExp = gers->getExpByLevel(level);
    const float p = QZ_LayerGerDetail::expPercent(ger->getGerExp(), gers->getExpByLevel(level - 1), m_nextExp);

    for (engine::Node* n : m_par) show(n, false);
    const unsigned lit = std::min<unsigned>(m_food->count(), kSlots);
    for (unsigned i = 0; i < lit; ++i) show(m_par[i], true);
    // Runs only if food was eaten and the layout has the sequence.
    if (lit && m_animationManager && m_animationManager->findSequence(kSequence))
        m_animationManager->runAnimationsForSequenceNamed(kSequence);

    if (m_bar) {
        // A run cut short leaves m_shownLevel at the level it had reached, so the new run makes up
        // the rest. Stopped at 11 on the way to 13, with the general now at 14, there are three
        // levels to play.
        m_bar->stopAllActions();
        if (level > m_shownLevel) {
            // From level 10 to 13 with p at 40: the bar fills to 100, goes twice from 0 to 100 and
            // once from 0 to 40, and each of the last three moves is followed by changeLevel. That
            // is four moves and three calls, one call per level gained.
            std::vector<engine::FiniteTimeAction*> steps{engine::ProgressTo::create(kBarStep, 100)};
            auto step = callfunc_selector(QZ_LayerGerUpdate::changeLevel);
            for (int between = m_shownLevel + 1; between < level; ++between) {
                steps.push_back(engine::ProgressFromTo::create(kBarStep, 0, 100));
                steps.push_back(engine::CallFunc::create(this, step));
            }
            steps.push_back(engine::ProgressFromTo::create(kBarStep, 0, p));
            steps.push_back(engine::CallFunc::create(this, step));
            m_bar->runAction(engine::Sequence::create(steps));
        } else {
            // No level was gained, so the bar moves straight to p and changeLevel is not called.
            m_shownLevel = level;
            m_bar->runAction(engine::ProgressTo::create(kBarStep, p));
        }
    }
    // autoAdd measures the missing experience from this value, so it has to be renewed after each
    // meal.
    m_shownExp = ger->getGerExp();
    if (m_pTextNextExp)
        m_pTextNextExp->setString(QZ_Format::fillKey("10000194", static_cast<unsigned long long>(m_nextExp - m_shownExp)));
    const uint16_t rank = ger->getGerQuallity();
    const int32_t attack = t ? static_cast<int32_t>(t->getGerAttack()) : 0;
    const int64_t hp = t ? t->getGerHpMax() : 0;
    setLine(m_pTextAttack, "10000189",
            static_cast<unsigned long long>(QZ_GerManager::calGerAttack(attack, static_cast<uint16_t>(level), rank)));
    setLine(m_pTextLife, "10000190",
            static_cast<unsigned long long>(QZ_GerManager::calGerHP(hp, static_cast<uint16_t>(level), rank)));
    setLine(m_pTextLevel, "10000191", static_cast<unsigned long long>(m_shownLevel));
    m_food->removeAllObjects();
    reloadData();
}

// Called by the bar's sequence once per level gained. The minimum keeps the number from passing
// the general's own level: at 13 of 13, min(14, 13) stays 13. If the general is gone, the number
// does not move.
void QZ_LayerGerUpdate::changeLevel() {
    GerData* ger = m_uid == kNoTarget ? nullptr : QZ_GerManager::getInstance()->getGerDataByUID(m_uid);
    ++m_levelSteps;
    m_shownLevel = std::min(m_shownLevel + 1, ger ? static_cast<int>(ger->getGerLevel()) : m_shownLevel);
    setLine(m_pTextLevel, "10000191", static_cast<unsigned long long>(m_shownLevel));
    for (engine::ParticleSystem* p : m_pParticleLevelUp)
        if (p) p->resetSystem();
}

// ---------------------------------------------------------------- automatic fill

void QZ_LayerGerUpdate::onAutoUpdateClick(engine::Ref*) {
    MainTutorial::completeStep();
    QZ_Message* message = QZ_Message::sharedQZ_Message();
    if (m_uid == kNoTarget) {
        message->showMessage(text("10000199"));
        return;
    }
    if (m_food->count() >= static_cast<unsigned>(kSlots)) {
        message->showMessage(text("10000205"));
        return;
    }
    if (!targetBelowCap()) return;
    message->showMessage(text("10000206"), kWaitSeconds);
    // Run as an action instead of a direct call, so the click handler returns first and the
    // waiting message can appear before the search. readLoadGer drops it if it is still pending.
    runAction(engine::CallFunc::create(this, callfunc_selector(QZ_LayerGerUpdate::autoAdd)));
}
void QZ_LayerGerUpdate::onAutoUpdateClick(engine::Ref* sender, unsigned int) { onAutoUpdateClick(sender); }

// Adds owned generals below three stars to the food until their worth covers what the target
// lacks, or until m_food holds eight. Food chosen earlier stays in place.
void QZ_LayerGerUpdate::autoAdd() {
    QZ_GerManager* gers = QZ_GerManager::getInstance();
    const unsigned before = m_food->count();
    const int cap = role()->getGerAndItemMaxLv();
    // As getExpByLevel(n) is where level n ends, the level at the cap begins at the value for cap
    // - 1. When the value for the cap itself is below 2, it is used as it stands.
    const uint64_t aim = gers->getExpByLevel(cap) < 2 ? gers->getExpByLevel(cap) : gers->getExpByLevel(cap - 1);
    // A target already past the aim gives a negative need, since the wrapped unsigned difference
    // turns negative in the cast: 100 - 150 becomes -50, and the loop adds nothing.
    int64_t need = static_cast<int64_t>(aim - m_shownExp);
    engine::Array* owned = gers->getGerDataArray();
    // Walks from the last general to the first. Testing before the decrement lets the unsigned
    // index end at 0 without wrapping into the loop, and a null array gives no rounds.
    for (unsigned i = owned ? owned->count() : 0; i-- > 0;) {
        auto* ger = static_cast<GerData*>(owned->objectAtIndex(i));
        // Generals in the team and the target must not be eaten, and one already chosen must not
        // be entered twice.
        if (QZ_TeamData::getInstance()->checkInTeam(ger) || ger->getGerID() == m_uid || m_food->containsObject(ger))
            continue;
        GerTemplete* t = gers->getGerTempleteByID(ger->getGerTypeID());
        if (!t || t->getGerStar() >= 3) continue;
        // Tested before adding, so the last food may overshoot: with 100 to cover and foods worth
        // 60 each, two are taken and the third is not.
        if (need <= 0) break;
        m_food->addObject(ger);
        if (m_food->count() > 7) break;
        need -= gers->calEatExpByUID(ger->getGerID());
    }
    // Takes down the waiting message. It has to come before the box below, which removeALLMessage
    // would otherwise remove as well.
    QZ_Message::sharedQZ_Message()->removeALLMessage();
    if (m_food->count() != 0) reloadData();
    // An unchanged count means the search added nothing, even if food chosen earlier is there.
    if (m_food->count() == 0 || m_food->count() == before)
        QZ_Message::sharedQZ_Message()->showMessage("", text("60000012"), text("60000010"), text("60000011"), this,
                                                    menu_selector(QZ_LayerGerUpdate::messageboxTipGo), nullptr);
}

void QZ_LayerGerUpdate::messageboxTipGo(engine::Ref*) {
    if (QZ_SceneMain* main = QZ_SceneMain::getOrMake()) main->enterLayer(5, 60, false);
}

// ---------------------------------------------------------------- other buttons

void QZ_LayerGerUpdate::onOneUpdateClick(engine::Ref*) {
    if (!targetBelowCap()) return;
    // The popup, like the list in onListClick, is handed m_food itself, so any change made to that
    // array is a change to this screen's food.
    if (QZ_LayerGerAutoUpdate* popup = QZ_LayerGerAutoUpdate::create(m_uid, m_food)) pushLayer(popup, false);
}

void QZ_LayerGerUpdate::onListClick(engine::Ref*) {
    if (QZ_NodeUpdateGerList* list = QZ_NodeUpdateGerList::create(m_food, m_uid)) pushLayer(list, true);
}

void QZ_LayerGerUpdate::onChangeGer(engine::Ref*) {
    if (QZ_NodeGerList* list = QZ_NodeGerList::create(2)) pushLayer(list, true);
}

// Back to an equipment page without refreshing it; else the window below refreshes.
void QZ_LayerGerUpdate::onCloseClick(engine::Ref*, unsigned int) {
    bool fromEquipment = false;
    // Follows the whole chain of parents, not just the window directly below, so an equipment page
    // several windows down counts too.
    for (QZ_LayerWindow* w = this; w && !fromEquipment; w = w->getLogicParent())
        fromEquipment = dynamic_cast<QZ_LayerGerEquipment*>(w) != nullptr;
    popLayer(!fromEquipment);
}

// Looks a label up by its member name. Null for a name not listed, and also for a listed label the
// layout did not bind. member must not be null, because a std::string is built from it.
engine::LabelTTF* QZ_LayerGerUpdate::getLabel(const char* member) const {
    const std::pair<const char*, engine::LabelTTF*> labels[] = {
        {"m_pGerName", m_pGerName},     {"m_pTextLevel", m_pTextLevel}, {"m_pTextNextExp", m_pTextNextExp},
        {"m_pTextAttack", m_pTextAttack}, {"m_pTextLife", m_pTextLife}, {"m_pTextExp", m_pTextExp}};
    for (const auto& l : labels)
        if (std::string(member) == l.first) return l.second;
    return nullptr;
}

// ---------------------------------------------------------------- binding

bool QZ_LayerGerUpdate::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                  engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_pGerName", engine::LabelTTF*, m_pGerName);
    QZ_BIND_MEMBER("m_pTextLevel", engine::LabelTTF*, m_pTextLevel);
    QZ_BIND_MEMBER("m_pTextNextExp", engine::LabelTTF*, m_pTextNextExp);
    QZ_BIND_MEMBER("m_pTextAttack", engine::LabelTTF*, m_pTextAttack);
    QZ_BIND_MEMBER("m_pTextLife", engine::LabelTTF*, m_pTextLife);
    QZ_BIND_MEMBER("m_pTextExp", engine::LabelTTF*, m_pTextExp);
    QZ_BIND_MEMBER("m_pExpBar", engine::Sprite*, m_pExpBar);
    QZ_BIND_MEMBER("m_pCard", engine::Node*, m_pCard);
    QZ_BIND_MEMBER("m_pUpdateBt", engine::ControlButton*, m_pUpdateBt);
    QZ_BIND_MEMBER("m_pCollect", engine::ControlButton*, m_pCollect);
    QZ_BIND_MEMBER("m_pMenu", engine::Menu*, m_pMenu);
    QZ_BIND_MEMBER("m_pItem", engine::MenuItemImage*, m_pItem);
    // The particles are numbered from 0 in the layout, the slots and the par nodes from 1. The par
    // names lack the m_ prefix of the member, so they must not be changed to match it.
    QZ_BIND_MEMBER_ARRAY("m_pParticleLevelUp%d", engine::ParticleSystem*, m_pParticleLevelUp, 0);
    QZ_BIND_MEMBER_ARRAY("m_pGer%d", engine::Node*, m_pGer, 1);
    QZ_BIND_MEMBER_ARRAY("par%d", engine::Node*, m_par, 1);
    QZ_BIND_MEMBER("m_pLowLevelNode", engine::Node*, m_pLowLevelNode);
    QZ_BIND_MEMBER("m_pHeightLevelNode", engine::Node*, m_pHeightLevelNode);
    return false;
}

engine::SEL_MenuHandler QZ_LayerGerUpdate::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                          const std::string& selectorName) {
    // onUpdateClick and onAutoUpdateClick are answered here and in the control resolver, so the
    // layout may use either kind of button. The control overloads drop the event number and call
    // the menu ones.
    QZ_BIND_MENU("onListClick", QZ_LayerGerUpdate::onListClick);
    QZ_BIND_MENU("onChangeGer", QZ_LayerGerUpdate::onChangeGer);
    QZ_BIND_MENU("onUpdateClick", QZ_LayerGerUpdate::onUpdateClick);
    QZ_BIND_MENU("onAutoUpdateClick", QZ_LayerGerUpdate::onAutoUpdateClick);
    QZ_BIND_MENU("onOneUpdateClick", QZ_LayerGerUpdate::onOneUpdateClick);
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerGerUpdate::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                            const std::string& selectorName) {
    QZ_BIND_CONTROL("onCloseClick", QZ_LayerGerUpdate::onCloseClick);
    QZ_BIND_CONTROL("onUpdateClick", QZ_LayerGerUpdate::onUpdateClick);
    QZ_BIND_CONTROL("onAutoUpdateClick", QZ_LayerGerUpdate::onAutoUpdateClick);
    return nullptr;
}
