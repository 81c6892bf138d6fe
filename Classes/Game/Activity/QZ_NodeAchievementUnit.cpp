/*
 * Fills one achievement row from a progress record and its template, and turns its buttons into a
 * claim request or a jump to another screen. After create() has read the layout,
 * setAchievementData() has to run before a press is useful, because it stores the id that both
 * buttons work from. setFinished() adjusts the look afterwards. A go press passes through a queued
 * action to goAchievement(), which picks the destination by template type; type 136 registers for
 * a server reply and completes its jump in onServerMsgRecv().
 */
#include "Game/Activity/QZ_NodeAchievementUnit.h"

#include "Common/QZ_ReplyManager.h"
#include "Common/QZ_TextMgr.h"
#include "Common/ReplyReader.h"
#include "Common/SocketClient.h"
#include "Game/Activity/AchievementIds.h"
#include "Game/Activity/CounterRowKit.h"
#include "Game/Activity/QZ_AchievementData.h"
#include "Game/Activity/QZ_AchievementManager.h"
#include "Game/Activity/QZ_LayerAchievement.h"
#include "Game/CityWar/QZ_CityBattleData.h"
#include "Game/Main/QZ_LayerMain.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "Game/UI/QZ_Message.h"
#include "engine/LabelTTF.h"
#include "engine/MenuItemImage.h"
#include "engine/NodeSearch.h"
#include "engine/actions/CallFunc.h"

using namespace AchievementIds;

namespace {
// Members the layout did not bind stay null, so visibility is changed through this check.
void show(engine::Node* node, bool shown) {
    if (node) node->setVisible(shown);
}
}  // namespace

QZ_NodeAchievementUnit* QZ_NodeAchievementUnit::create() {
    auto* row = new QZ_NodeAchievementUnit();
    return engine::autoreleasedIfInit(row, row->init());
}

QZ_NodeAchievementUnit::~QZ_NodeAchievementUnit() {
    // goAchievement() can leave a reply registration open while the player waits. It is dropped
    // before the members go, so a late reply cannot call into a destroyed row.
    QZ_Replies::unregisterAll(this);
    engine::safeRelease(m_pNodeSize);
    engine::safeRelease(m_pNodeFinish);
    engine::safeRelease(m_pNodeGo);
    engine::safeRelease(m_pNodeRewarded);
    engine::safeRelease(m_pNodeIcon);
    engine::safeRelease(m_pAchievementTimes);
    engine::safeRelease(m_pAchievementReward);
    engine::safeRelease(m_pAchievementName);
    engine::safeRelease(m_pAchievementDes);
    engine::safeRelease(m_pGetReward);
    engine::safeRelease(m_pLabelFinish);
}

bool QZ_NodeAchievementUnit::init() {
    if (!QZ_LayerWindow::init()) return false;
    QZ_LayoutFile::readInto(this, kLayout, this);
    return true;
}

// Also reports m_PNodeComplete and colorLayer as handled, without storing them, because the shared
// layout can name them and the row has no use for them.
bool QZ_NodeAchievementUnit::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                       engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_pNodeSize", engine::Node*, m_pNodeSize);
    QZ_BIND_MEMBER("m_pNodeFinish", engine::Node*, m_pNodeFinish);
    QZ_BIND_MEMBER("m_pNodeGo", engine::Node*, m_pNodeGo);
    QZ_BIND_MEMBER("m_pNodeRewarded", engine::Node*, m_pNodeRewarded);
    QZ_BIND_MEMBER("m_pNodeIcon", engine::Node*, m_pNodeIcon);
    QZ_BIND_MEMBER("m_pAchievementTimes", engine::LabelTTF*, m_pAchievementTimes);
    QZ_BIND_MEMBER("m_pAchievementReward", engine::LabelTTF*, m_pAchievementReward);
    QZ_BIND_MEMBER("m_pAchievementName", engine::LabelTTF*, m_pAchievementName);
    QZ_BIND_MEMBER("m_pAchievementDes", engine::LabelTTF*, m_pAchievementDes);
    QZ_BIND_MEMBER("m_pGetReward", engine::MenuItemImage*, m_pGetReward);
    QZ_BIND_MEMBER("m_pLabelFinish", engine::Node*, m_pLabelFinish);
    // The completion toast's own members.
    return target == this && (memberName == "m_PNodeComplete" || memberName == "colorLayer");
}

engine::SEL_MenuHandler QZ_NodeAchievementUnit::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                               const std::string& selectorName) {
    QZ_BIND_MENU("onGetRewardClick", QZ_NodeAchievementUnit::onGetRewardClick);
    QZ_BIND_MENU("onGoAchievementClick", QZ_NodeAchievementUnit::onGoAchievementClick);
    return nullptr;
}

engine::SEL_ControlHandler QZ_NodeAchievementUnit::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

engine::Size QZ_NodeAchievementUnit::getCellSize() const {
    return m_pNodeSize ? m_pNodeSize->getContentSize() : engine::Size();
}

// A null record leaves the row as it was. With no template for the id the row detaches itself and
// none of its labels are filled, so a caller must not assume that the row still has a parent
// afterwards.
void QZ_NodeAchievementUnit::setAchievementData(QZ_AchievementData* record) {
    if (!record) return;
    m_id = record->getAchievementsId();
    QZ_AchievementTemplete* t = QZ_AchievementManager::getInstance()->getTempleteByAchievementID(m_id);
    if (!t) {
        removeFromParent();
        return;
    }
    int32_t progress = record->getAchievementCompleteTimes();
    int32_t target = t->getAchievementTimes();
    // A rank improves downwards, so the comparison flips: with a target of 10, rank 7 is complete
    // and rank 12 is not, while a counter of 12 is complete and one of 7 is not.
    bool complete = t->getAchievementType() == kTypeRank ? progress <= target : progress >= target;
    // A negative count marks a reward already taken. It needs its own flag because a counter of -1
    // against a target of 10 would otherwise read as unfinished.
    bool taken = progress < 0;
    show(m_pNodeFinish, taken || complete);
    show(m_pNodeGo, !taken && !complete);
    // Filling the row hides the taken mark, so setFinished() has to be called after this method to
    // have an effect.
    show(m_pNodeRewarded, false);
    // Complete but not taken enables the claim button, and taken disables it. An unfinished row
    // leaves the enabled state alone.
    if ((taken || complete) && m_pGetReward) m_pGetReward->setEnabled(!taken);
    // Finished rows show the target itself: a counter of 12, a taken -1 or a rank of 7 against 10
    // all pass 10 as the done value, while an unfinished counter of 4 passes 4.
    int32_t done = taken || complete ? target : progress;
    if (m_pAchievementTimes) m_pAchievementTimes->setString(CounterRowKit::progressText(done, target, true));
    if (m_pAchievementName) m_pAchievementName->setString(t->getAchievementName());
    if (m_pAchievementDes) m_pAchievementDes->setString(CounterRowKit::description(t->getAchievementDes()));
    CounterRowKit::showReward(m_pAchievementReward, CounterRowKit::firstReward(t->getRewardArray()), false);
    CounterRowKit::showIcon(m_pNodeIcon, t->getAchievementIcon());
}

void QZ_NodeAchievementUnit::setFinished() {
    if (m_pNodeFinish && m_pNodeFinish->isVisible()) m_pNodeFinish->setVisible(false);
    show(m_pNodeRewarded, true);
}

// Only the id is sent, and the row does not change here. No method of this class handles the
// claim's reply, so a new look comes from another setAchievementData() or setFinished() call.
void QZ_NodeAchievementUnit::onGetRewardClick(engine::Ref*) {
    QZ_Message::sharedQZ_Message()->showMessage(" ", kClaimWaitSeconds);
    QZ_AchievementManager::getInstance()->cs_achievement_reward(m_id);
}

// goAchievement() may pop the screen that holds this row. Queued as an action, that happens after
// the menu's touch callback has returned instead of in the middle of it.
void QZ_NodeAchievementUnit::onGoAchievementClick(engine::Ref*) {
    runAction(engine::CallFunc::create(this, callfunc_selector(QZ_NodeAchievementUnit::goAchievement)));
}

// The main layer is fetched before the pop, because the pop may destroy the screen and this row
// with it. Callers should go on with the returned pointer and touch no member of the row
// afterwards.
QZ_LayerWindow* QZ_NodeAchievementUnit::closeOntoMainLayer() {
    auto* screen = engine::findAncestor<QZ_LayerAchievement>(this);
    auto* main = screen ? dynamic_cast<QZ_LayerMain*>(screen->getLogicParent()) : nullptr;
    if (!main) return nullptr;
    screen->popLayer(false);
    return main;
}

// Where each type is advanced; a level check below its unlock level shows "50000082".
void QZ_NodeAchievementUnit::goAchievement() {
    using CounterRowKit::enter;
    using CounterRowKit::levelBlocked;
    if (!CounterRowKit::mainScene()) return;
    QZ_AchievementTemplete* t = QZ_AchievementManager::getInstance()->getTempleteByAchievementID(m_id);
    if (!t) return;
    QZ_RoleData* r = QZ_RoleData::getInstance();
    // Calling this is also what shows the notice, so it is evaluated only inside the chosen case.
    auto blocked = [](int limit) { return levelBlocked(limit, kLevelTooLow); };
    auto subLayer = [this](int channel) {
        if (auto* main = dynamic_cast<QZ_LayerMain*>(closeOntoMainLayer())) main->enterSubLayer(channel);
    };
    // Two kinds of jump: enter() takes a pair of numbers, while subLayer() first closes the
    // achievement screen and then opens a channel on the main layer. Level checks come before
    // either, so a blocked player stays on this screen. An unlisted type falls to enter(0, 0).
    switch (static_cast<int>(t->getAchievementType())) {
    // The level selects the destination here instead of blocking: with a limit of 30, level 29
    // goes to 17 and level 30 to 23.
    case 101: case 115: enter(2, r->getLevel() < r->getRoleAdvanceLimit() ? 17 : 23); break;
    case 103: case 121: enter(6, 0); break;
    case 104: if (!blocked(r->getRoleAdventureLimit())) enter(2, 18); break;
    case 105: case 106: if (!blocked(r->getRolePvpLimit())) enter(3, 31); break;
    case 107: if (!blocked(r->getRoleHuaRongLimit())) enter(2, 21); break;
    case 108: case 109: if (!blocked(r->getRoleMiningLimit())) enter(3, 37); break;
    case 110: if (!blocked(r->getRoleHulaoLimit())) enter(2, 20); break;
    case 111: if (!blocked(r->getRoleNanMLimit())) enter(2, 22); break;
    case 113: case 127: enter(6, 68); break;
    case 114:
        if (!blocked(r->getRoleTaskLimit()))
            if (auto* main = dynamic_cast<QZ_LayerMain*>(closeOntoMainLayer())) main->onClickOpenMission(nullptr);
        break;
    case 116: case 123: case 140: case 141: case 142: case 143: enter(4, 52); break;
    case 117: subLayer(7); break;
    case 118: case 139: subLayer(2); break;
    case 119: case 120: case 125: case 126: enter(5, 63); break;
    case 124: case 147: case 148: case 149: subLayer(3); break;
    case 128: enter(5, 62); break;
    case 130: if (!blocked(r->getGerLetterLevelLimit())) subLayer(11); break;
    case 131: enter(6, 70); break;
    case 132: case 133: case 135: case 144: case 145: if (!blocked(r->getRoleGuildLimit())) subLayer(8); break;
    case 134: if (!blocked(r->getUnrivaledLimit())) enter(2, 28); break;
    case 136:
        if (blocked(r->getRoleWorldWarLimit())) break;
        // The listener is registered before the request goes out, so the reply finds it. The
        // achievement screen stays open meanwhile, and the jump is decided in onServerMsgRecv().
        SocketClient::getInstance()->registerResponseObject(
            kCityInfoReply, callfuncND_selector(QZ_NodeAchievementUnit::onServerMsgRecv), this);
        QZ_CityBattleData::getInstance()->cs_family_city_info();
        QZ_Message::sharedQZ_Message()->showMessage("", kClaimWaitSeconds);
        break;
    case 137: enter(2, 26); break;
    case 138: if (!blocked(r->getGerAssisLimit())) enter(4, 52); break;
    case 146: if (!blocked(r->getRoleDivineLimit())) enter(2, 27); break;
    default: enter(0, 0); break;
    }
}

// 15206: u8 result (0 the guild holds cities, 3 no guild); the rest is the city data's.
void QZ_NodeAchievementUnit::onServerMsgRecv(engine::Node*, void* data) {
    uint16_t number = 0;
    SerBuffer* buffer = QZ_Replies::open(data, number);
    // An unreadable message or another number leaves both the registration and the wait message in
    // place.
    if (!buffer || number != kCityInfoReply) return;
    // One request gets one answer. Without this, a later 15206 asked for elsewhere would make this
    // row jump again.
    SocketClient::getInstance()->unregisterResponseObject(kCityInfoReply, this);
    // The wait message is cleared before the result is handled; done later, it would also remove
    // the notice shown for result 3.
    QZ_Message::sharedQZ_Message()->removeALLMessage();
    ReplyReader r(buffer);
    uint8_t result = 0;
    // A reply too short for the result ends the wait and does nothing more, as does a result other
    // than 0 or 3.
    if (!r.u8(result)) return;
    if (result == 0)
        CounterRowKit::enter(3, 40);
    else if (result == 3)
        QZ_Message::sharedQZ_Message()->showMessage(QZ_TextMgr::getText(kCityNotJoined).c_str());
}
