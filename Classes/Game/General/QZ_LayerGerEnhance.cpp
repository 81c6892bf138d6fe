/*
 * Raises a general's rank by using up another general of the same kind. Nearly everything shown is
 * worked out anew in onResetWnd from two uids, the target's and the cost general's: the route, the
 * cost general, the rank reached, the preview figures and the price. The reset methods only change
 * a uid and mark the window dirty. A commit checks the two generals again, may ask for
 * confirmation, and sends the request through the general manager. The reply comes back to
 * onServerMsgRecv, which redraws and plays the animation.
 */
#include "Game/General/QZ_LayerGerEnhance.h"

#include <algorithm>

#include "Common/QZ_Format.h"
#include "Common/QZ_ReplyManager.h"
#include "Common/QZ_TextMgr.h"
#include "Game/Campaign/QZ_DataWanted.h"
#include "Game/General/GerData.h"
#include "Game/General/GerRankHead.h"
#include "Game/General/GerTemplete.h"
#include "Game/General/QZ_GerManager.h"
#include "Game/General/QZ_LayerGerEnhanceSpecial.h"
#include "Game/General/QZ_LayerGerEquipment.h"
#include "Game/General/QZ_NodeGer.h"
#include "Game/General/QZ_NodeGerList.h"
#include "Game/General/QZ_StarGerManager.h"
#include "Game/Main/MainTutorial.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/Team/QZ_TeamData.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "Game/UI/QZ_Message.h"
#include "Game/UI/WarningManager.h"
#include "engine/ControlButton.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/Sprite.h"

namespace {
const char* text(const char* key) { return QZ_TextMgr::getText(key).c_str(); }

void show(engine::Node* node, bool shown) {
    if (node) node->setVisible(shown);
}

// A coin row's value, or false without the row.
bool coinOf(uint8_t star, int rank, int64_t& coin) {
    // Must come before the cast, which would turn -1 into rank 65535. On false the caller's coin
    // keeps its earlier value.
    if (rank < 0) return false;
    QZ_GerQualityCostTemplete* row = QZ_GerManager::getInstance()->getQualityCost(star, static_cast<uint16_t>(rank));
    if (!row) return false;
    coin = row->getCoin();
    return true;
}
}  // namespace

QZ_LayerGerEnhance* QZ_LayerGerEnhance::create(int entry, unsigned long long gerID) {
    QZ_LayerGerEnhance* screen = new QZ_LayerGerEnhance();
    return engine::autoreleasedIfInit(screen, screen->init(entry, gerID));
}

QZ_LayerGerEnhance::~QZ_LayerGerEnhance() {
    // These are the six nodes that onAssignCCBMemberVariable binds for this class. Keep the two
    // lists in step when a member is added or dropped.
    engine::safeRelease(m_pCostIcon);
    engine::safeRelease(m_pTextCostName);
    engine::safeRelease(m_pTextCostCoin);
    engine::safeRelease(m_pButtonCommit);
    engine::safeRelease(m_pButtonChange);
    engine::safeRelease(m_pNodeCover);
}

bool QZ_LayerGerEnhance::init(int entry, unsigned long long gerID) {
    if (!QZ_LayerWindow::init()) return false;
    // Both fields must be set before onResetWnd, which draws from m_gerID. The layout has to be
    // read before it as well, since unbound nodes are null and would simply be skipped.
    m_entry = entry;
    m_gerID = gerID;
    listenForRankUp(callfuncND_selector(QZ_LayerGerEnhance::onServerMsgRecv));
    QZ_LayoutFile::readInto(this, kLayout, this, m_animationManager);
    endRankUp();
    onResetWnd();
    return true;
}

void QZ_LayerGerEnhance::resetGerID(unsigned long long uid) {
    if (uid == m_gerID) return;
    m_gerID = uid;
    // The old cost general was picked for the old target. Zero makes the next redraw choose a
    // fitting one.
    m_costGerID = 0;
    dirty();
}

void QZ_LayerGerEnhance::resetCostGerID(unsigned long long uid) {
    // A general cannot be used up for its own rank. The kind is not checked here; chooseCost drops
    // a general of another kind on the next redraw. Passing 0 returns to the automatic choice.
    if (uid == m_gerID) return;
    m_costGerID = uid;
    dirty();
}

// Ranks 9, 19 and 29 are gates where the plain rank-up gives way to a special route, and the star
// decides how many gates there are. A 3-star general at rank 9 gets the god route only if it has a
// god entry, otherwise the tip. A 4-star general ends at 20 and higher stars at 30. Ranks in
// between, such as 12, take the plain route.
QZ_LayerGerEnhance::Route QZ_LayerGerEnhance::routeFor(int star, int rank, bool hasGodEntry) {
    if (star < 4) {
        if (rank == 9) return hasGodEntry ? kRouteGod : kRouteMaxTip;
        if (rank == 19) return kRouteMaxTip;
    } else if (star == 4) {
        if (rank == 9) return kRouteGod;
        if (rank == 19) return kRouteSaint;
        if (rank == 20) return kRouteMaxTip;
    } else {
        if (rank == 9) return kRouteGod;
        if (rank == 19) return kRouteSaint;
        if (rank == 29) return kRouteEmperor;
        if (rank == 30) return kRouteMaxTip;
    }
    return kRouteRank;
}

uint64_t QZ_LayerGerEnhance::rankUpCost(uint8_t star, int rank, int costRank, int target) {
    // The top rank is priced from the row just below it.
    int key = target == kTopRank ? kTopRank - 1 : target;
    int64_t to = 0, from = 0, food = 0;
    bool hasTo = coinOf(star, key, to);
    // Wide enough for any three table values, so the difference is never cut before its sign is seen.
    __int128 cost;
    // The table holds running totals, so what both generals have already reached is taken off.
    // With totals of 1000 at the target rank, 300 at the present one and 100 at the cost
    // general's, the price is 600. A costRank of -1 means no cost general and takes nothing off.
    // If one of the lower rows is missing the full 1000 is charged, and without the target row the
    // price is 0.
    if (hasTo && coinOf(star, rank, from) && (costRank < 0 || coinOf(star, costRank, food)))
        cost = static_cast<__int128>(to) - from - food;
    else cost = hasTo ? to : 0;
    // A negative difference would become a huge number as unsigned, so it counts as free.
    return cost < 0 ? 0 : static_cast<uint64_t>(cost);
}

void QZ_LayerGerEnhance::clearScreen() {
    clearHead();
    for (engine::LabelTTF* l : {m_pTextCostName, m_pTextCostCoin})
        if (l) l->setString("");
    if (m_pCostIcon) {
        m_pCostIcon->removeAllChildren();
        m_pCostIcon->setVisible(false);
    }
    // With no general chosen there is nothing to commit or change. onResetWnd enables both buttons
    // again once it has a target.
    for (engine::ControlButton* b : {m_pButtonCommit, m_pButtonChange})
        if (b) b->setEnabled(false);
    show(m_pNodeCover, false);
    m_route = kRouteRank;
    showRoute(kRouteRank);
}

void QZ_LayerGerEnhance::onResetWnd() {
    QZ_GerManager* gers = QZ_GerManager::getInstance();
    if (m_gerID == 0) {
        clearScreen();
        return;
    }
    GerTemplete* t = nullptr;
    // Fills in the template along with the general. When the lookup finds nothing the method stops
    // here and leaves the screen as it was.
    GerData* target = GerRankHead::lookUp(m_gerID, this, t);
    if (!target) return;
    const int star = t->getGerStar();
    const int rank = target->getGerQuallity();
    drawHead(target, star);
    for (engine::ControlButton* b : {m_pButtonCommit, m_pButtonChange})
        if (b) b->setEnabled(true);
    m_route = routeFor(star, rank, gers->getGodCostByID(t->getRankGodID()) != nullptr);
    showRoute(m_route);

    // Runs before anything about the cost is drawn, because it may replace or clear m_costGerID,
    // the uid a commit later sends.
    GerData* cost = chooseCost(target);
    int newLevel = target->getGerLevel();
    show(m_pNodeCover, !cost);
    if (m_pCostIcon) {
        m_pCostIcon->removeAllChildren();
        m_pCostIcon->setVisible(true);
        // Without a cost general the slot shows the target's kind at rank 0 beneath the cover, as
        // a picture of what is needed.
        QZ_NodeGer* icon = cost ? QZ_NodeGer::create(static_cast<unsigned long long>(cost->getGerID()))
                                : QZ_NodeGer::create(target->getGerTypeID(), 0, 0);
        if (icon) m_pCostIcon->addChild(icon);
    }
    if (cost) {
        if (m_pTextCostName) {
            m_pTextCostName->setString(GerRankHead::realName(cost->getGerTypeID(), cost->getGerQuallity()));
            m_pTextCostName->setColor(engine::Color3B(255, 255, 255));
        }
        // The target takes over the cost general's experience, and the new level is read from the
        // sum.
        newLevel = gers->calLevelByExp(target->getGerExp() + cost->getGerExp());
        // The cost general's own rank is carried over, plus one for the rank-up itself: 3 with a
        // cost general of 2 gives 3 + 2 + 1 = 6, never above kTopRank.
        m_targetRank = std::min(rank + cost->getGerQuallity() + 1, kTopRank);
    } else {
        if (m_pTextCostName) {
            m_pTextCostName->setString(GerRankHead::realName(target->getGerTypeID(), 0));
            m_pTextCostName->setColor(engine::Color3B(255, 0, 0));
        }
        // The preview then assumes a cost general of rank 0, which adds exactly one rank. The
        // level stays the same.
        m_targetRank = std::min(rank + 1, kTopRank);
    }
    const uint16_t level = target->getGerLevel();
    const uint16_t toLevel = static_cast<uint16_t>(newLevel);
    const uint16_t toRank = static_cast<uint16_t>(m_targetRank);
    if (m_pTextLevel)
        m_pTextLevel->setString(QZ_Format::fillKey("10000300", static_cast<int>(level), static_cast<int>(static_cast<int16_t>(toLevel))));
    // Both figures start from the template's base attack and go through the same formula, so they
    // differ only by level and rank. HP below works the same way.
    if (m_pTextAttack)
        m_pTextAttack->setString(QZ_Format::fillKey(
            "10000301", QZ_GerManager::calGerAttack(static_cast<int32_t>(t->getGerAttack()), level, static_cast<uint16_t>(rank)),
            QZ_GerManager::calGerAttack(static_cast<int32_t>(t->getGerAttack()), toLevel, toRank)));
    if (m_pTextLife)
        m_pTextLife->setString(QZ_Format::fillKey(
            "10000302", static_cast<long long>(QZ_GerManager::calGerHP(t->getGerHpMax(), level, static_cast<uint16_t>(rank))),
            static_cast<long long>(QZ_GerManager::calGerHP(t->getGerHpMax(), toLevel, toRank))));
    m_cost = rankUpCost(static_cast<uint8_t>(star), rank, cost ? cost->getGerQuallity() : -1, m_targetRank);
    if (m_pTextCostCoin) {
        m_pTextCostCoin->setString(QZ_Format::fillKey("10000303", static_cast<unsigned long long>(m_cost)));
        m_pTextCostCoin->setVisible(true);
        int coin = QZ_RoleData::getInstance()->getCoin();
        // A negative balance is tested first, because the cast would make it look like an enormous
        // fortune.
        bool shortOfCoins = coin < 0 || static_cast<uint64_t>(coin) < m_cost;
        // The colour carries meaning: onCommitClicked reads this exact red back to learn that
        // coins are short. Change it in both places or in neither.
        m_pTextCostCoin->setColor(shortOfCoins ? engine::Color3B(255, 0, 0) : engine::Color3B(255, 255, 255));
    }
}

// The chosen cost general while it is still owned, of the kind and not the target; else the first
// of the lowest rank of the kind outside the line-up and not on a wanted mission.
GerData* QZ_LayerGerEnhance::chooseCost(const GerData* target) {
    QZ_GerManager* gers = QZ_GerManager::getInstance();
    GerData* kept = m_costGerID ? gers->getGerDataByUID(m_costGerID) : nullptr;
    // A cost general already stored in m_costGerID is kept even if it is in the line-up or on a
    // wanted mission; those two tests apply only to the automatic pick below.
    if (kept && kept->getGerTypeID() == target->getGerTypeID() && kept->getGerID() != target->getGerID()) return kept;
    // Cleared before the search, so that a general no longer owned or of another kind cannot stay
    // behind as the cost when nothing is found.
    m_costGerID = 0;
    GerData* best = nullptr;
    engine::Array* owned = gers->getGerDataArray();
    for (unsigned i = 0; owned && i < owned->count(); ++i) {
        GerData* ger = dynamic_cast<GerData*>(owned->objectAtIndex(i));
        if (!ger || ger->getGerTypeID() != target->getGerTypeID() || ger->getGerID() == target->getGerID()) continue;
        if (QZ_TeamData::getInstance()->checkInTeam(ger)) continue;
        if (QZ_DataWanted::getInstance()->checkGerIsWorking(ger->getGerID())) continue;
        // The strict comparison keeps the earlier of two generals with equal rank.
        if (!best || ger->getGerQuallity() < best->getGerQuallity()) best = ger;
        // No rank is lower than 0, so the search can stop. The line above has made sure best is
        // set.
        if (best->getGerQuallity() == 0) break;
    }
    if (best) m_costGerID = best->getGerID();
    return best;
}

// ---------------------------------------------------------------- commit

void QZ_LayerGerEnhance::onCommitClicked(engine::Ref*, unsigned int) {
    // Both generals are looked up again by uid, since either may have gone since the last redraw.
    QZ_GerManager* gers = QZ_GerManager::getInstance();
    QZ_Message* message = QZ_Message::sharedQZ_Message();
    GerData* target = gers->getGerDataByUID(m_gerID);
    if (!target) return;
    if (target->getGerQuallity() >= kTopRank) {
        message->showMessage(text("10000304"));
        return;
    }
    GerData* cost = m_costGerID ? gers->getGerDataByUID(m_costGerID) : nullptr;
    if (!cost) {
        message->showMessage(text("10000305"));
        return;
    }
    // At most one question is asked: the letter level is tested first, and a star general only
    // after it.
    if (cost->getGerLetterLevel() != 0) {
        askCommit("70000188");
    } else if (QZ_StarGerManager::getInstance()->isGerStar(cost->getGerID())) {
        askCommit("70000187");
    } else if (m_pTextCostCoin && m_pTextCostCoin->getColor() == engine::Color3B(255, 0, 0)) {
        WarningManager::getInstance()->GoNoticeWarning(this, 3, 0);
    } else {
        cs_ger_up_rank();
    }
}

// Asking sends nothing. The message box is given onCommit as its callback, and the request goes
// out from there.
void QZ_LayerGerEnhance::askCommit(const char* key) {
    QZ_Message::sharedQZ_Message()->showMessage(text("10000202"), text(key), text("10000204"), text("10000003"), this,
                                                menu_selector(QZ_LayerGerEnhance::onCommit), nullptr);
}

void QZ_LayerGerEnhance::onCommit(engine::Ref*) { cs_ger_up_rank(); }

void QZ_LayerGerEnhance::cs_ger_up_rank() {
    // The waiting message goes up before the request is sent. The uids are those of the last
    // redraw, including a cost general that chooseCost picked by itself.
    QZ_Message::sharedQZ_Message()->showMessage("", kWaitSeconds);
    QZ_GerManager::getInstance()->cs_ger_up_rank(m_gerID, m_costGerID);
}

// 10425: u8 result. 1: the manager has removed the cost general and taken the new rank; the
// screen redraws and plays "rankup". Other results: the manager's message only.
void QZ_LayerGerEnhance::onServerMsgRecv(engine::Node*, void* data) {
    uint8_t result = 0;
    // Leaves on a reply that cannot be read as well as on a refusal, so the tutorial moves on only
    // after a real rank-up.
    if (!QZ_Replies::result(data, result) || result != 1) return;
    MainTutorial::completeStep();
    // The cost general is gone by now, so the redraw drops its uid and picks the next one.
    dirty();
    playRankUp(callfunc_selector(QZ_LayerGerEnhance::onAnimation));
}

void QZ_LayerGerEnhance::onAnimation() { endRankUp(); }

// ---------------------------------------------------------------- other buttons

void QZ_LayerGerEnhance::onChangeGerClicked(engine::Ref*) {
    if (QZ_NodeGerList* list = QZ_NodeGerList::create(3)) pushLayer(list, true);
}

void QZ_LayerGerEnhance::onChangeCostClicked(engine::Ref*, unsigned int) {
    // The list is narrowed to the target's kind and is told the target's uid, so without a target
    // there is nothing to open.
    GerData* target = QZ_GerManager::getInstance()->getGerDataByUID(m_gerID);
    if (!target) return;
    if (QZ_NodeGerList* list = QZ_NodeGerList::create(4, target->getGerTypeID(), m_gerID)) pushLayer(list, true);
}

void QZ_LayerGerEnhance::onGodClicked(engine::Ref*, unsigned int) {
    // The special screen takes the place of this one and is not stacked on top. It gets only the
    // uid, so the route shown here is not passed on.
    if (QZ_LayerGerEnhanceSpecial* special = QZ_LayerGerEnhanceSpecial::create(m_gerID)) replaceLayer(special, false);
}
// The three route buttons lead to the same special screen.
void QZ_LayerGerEnhance::onSaintClicked(engine::Ref* sender, unsigned int event) { onGodClicked(sender, event); }
void QZ_LayerGerEnhance::onEmperorClicked(engine::Ref* sender, unsigned int event) { onGodClicked(sender, event); }

// Back to an equipment page without refreshing it; else the window below refreshes.
void QZ_LayerGerEnhance::onCloseClicked(engine::Ref*, unsigned int) {
    bool fromEquipment = false;
    // The walk starts at this window and climbs all logic parents, so an equipment page counts
    // even when other windows lie between.
    for (QZ_LayerWindow* w = this; w && !fromEquipment; w = w->getLogicParent())
        fromEquipment = dynamic_cast<QZ_LayerGerEquipment*>(w) != nullptr;
    popLayer(!fromEquipment);
}

// ---------------------------------------------------------------- binding

bool QZ_LayerGerEnhance::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                   engine::Node* node) {
    // The base class gets the first chance at a name, then the six nodes of this class. The quoted
    // names must match the layout's, which is why "nodeCover" differs from its field.
    QZ_BIND_BASE(GerRankScreen);
    QZ_BIND_MEMBER("m_pCostIcon", engine::Node*, m_pCostIcon);
    QZ_BIND_MEMBER("m_pTextCostName", engine::LabelTTF*, m_pTextCostName);
    QZ_BIND_MEMBER("m_pTextCostCoin", engine::LabelTTF*, m_pTextCostCoin);
    QZ_BIND_MEMBER("m_pButtonCommit", engine::ControlButton*, m_pButtonCommit);
    QZ_BIND_MEMBER("m_pButtonChange", engine::ControlButton*, m_pButtonChange);
    QZ_BIND_MEMBER("nodeCover", engine::Node*, m_pNodeCover);
    return false;
}

engine::SEL_MenuHandler QZ_LayerGerEnhance::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                           const std::string& selectorName) {
    // Only the change-general button is a menu item. The others are controls with a different
    // handler type and must be listed in the resolver below.
    QZ_BIND_MENU("onChangeGerClicked", QZ_LayerGerEnhance::onChangeGerClicked);
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerGerEnhance::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                             const std::string& selectorName) {
    QZ_BIND_CONTROL("onChangeCostClicked", QZ_LayerGerEnhance::onChangeCostClicked);
    QZ_BIND_CONTROL("onCloseClicked", QZ_LayerGerEnhance::onCloseClicked);
    QZ_BIND_CONTROL("onCommitClicked", QZ_LayerGerEnhance::onCommitClicked);
    QZ_BIND_CONTROL("onGodClicked", QZ_LayerGerEnhance::onGodClicked);
    QZ_BIND_CONTROL("onSaintClicked", QZ_LayerGerEnhance::onSaintClicked);
    QZ_BIND_CONTROL("onEmperorClicked", QZ_LayerGerEnhance::onEmperorClicked);
    return nullptr;
}
