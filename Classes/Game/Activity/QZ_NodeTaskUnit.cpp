/*
 * Shows one task as a row and handles its two buttons: claim the reward, or go to the place where
 * the task is done. setTaskData fills the row from a record and its template and keeps only the
 * mission id. Both click paths start from that id, the claim sending it to the task manager and
 * the other looking the template up again to choose a screen by mission type. A row must therefore
 * get its data before its buttons mean anything.
 */
#include "Game/Activity/QZ_NodeTaskUnit.h"

#include "Common/QZ_Format.h"
#include "Game/Activity/CounterRowKit.h"
#include "Game/Activity/QZ_TaskManager.h"
#include "Game/Activity/TaskIds.h"
#include "Game/Main/QZ_LayerMain.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "Game/UI/QZ_Message.h"
#include "engine/LabelTTF.h"
#include "engine/MenuItem.h"
#include "engine/actions/CallFunc.h"

using namespace TaskIds;

namespace {
void show(engine::Node* node, bool shown) {
    if (node) node->setVisible(shown);
}
}  // namespace

QZ_NodeTaskUnit* QZ_NodeTaskUnit::create() {
    auto* row = new QZ_NodeTaskUnit();
    return engine::autoreleasedIfInit(row, row->init());
}

QZ_NodeTaskUnit::~QZ_NodeTaskUnit() {
    engine::safeRelease(size);
    engine::safeRelease(m_pNodeFinish);
    engine::safeRelease(m_pNodeGo);
    engine::safeRelease(node_icon);
    engine::safeRelease(m_pTaskTimes);
    engine::safeRelease(m_pTaskReward);
    engine::safeRelease(m_pTaskName);
    engine::safeRelease(m_pTaskDes);
    engine::safeRelease(m_pActive);
    engine::safeRelease(m_pGetReward);
}

// Binds the nodes only; the row keeps the layout's own content until setTaskData is called.
bool QZ_NodeTaskUnit::init() {
    if (!QZ_LayerWindow::init()) return false;
    QZ_LayoutFile::readInto(this, kLayout, this);
    return true;
}

bool QZ_NodeTaskUnit::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("size", engine::Node*, size);
    QZ_BIND_MEMBER("m_pNodeFinish", engine::Node*, m_pNodeFinish);
    QZ_BIND_MEMBER("m_pNodeGo", engine::Node*, m_pNodeGo);
    QZ_BIND_MEMBER("node_icon", engine::Node*, node_icon);
    QZ_BIND_MEMBER("m_pTaskTimes", engine::LabelTTF*, m_pTaskTimes);
    QZ_BIND_MEMBER("m_pTaskReward", engine::LabelTTF*, m_pTaskReward);
    QZ_BIND_MEMBER("m_pTaskName", engine::LabelTTF*, m_pTaskName);
    QZ_BIND_MEMBER("m_pTaskDes", engine::LabelTTF*, m_pTaskDes);
    QZ_BIND_MEMBER("m_pActive", engine::LabelTTF*, m_pActive);
    QZ_BIND_MEMBER("m_pGetReward", engine::MenuItem*, m_pGetReward);
    return false;
}

engine::SEL_MenuHandler QZ_NodeTaskUnit::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                        const std::string& selectorName) {
    QZ_BIND_MENU("onGetRewardClick", QZ_NodeTaskUnit::onGetRewardClick);
    QZ_BIND_MENU("onGoTaskClick", QZ_NodeTaskUnit::onGoTaskClick);
    return nullptr;
}

engine::SEL_ControlHandler QZ_NodeTaskUnit::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

// A null record leaves the row as it was. The id is stored before the template lookup, and the
// drawing below needs the template.
void QZ_NodeTaskUnit::setTaskData(QZ_TaskData* record) {
    if (!record) return;
    m_id = record->getMissionId();
    QZ_TaskTemplete* t = QZ_TaskManager::getInstance()->getTempleteByMessionsID(m_id);
    if (!t) return;
    int progress = record->getMissionCompleteTimes();
    int target = t->getMissionTimes();
    // A negative count marks a reward already claimed. With a target of 3, a count of -1 is
    // claimed, 3 or more is claimable, and 2 shows the go node.
    bool claimed = progress < 0;
    bool claimable = !claimed && progress >= target;
    show(m_pNodeFinish, claimed || claimable);
    show(m_pNodeGo, !claimed && !claimable);
    // Claimed and claimable tasks share the finish node; the button being enabled or not is what
    // tells them apart.
    if ((claimed || claimable) && m_pGetReward) m_pGetReward->setEnabled(claimable);
    // A finished task shows its target as the progress, so neither the -1 of a claimed task nor a
    // count of 5 out of 3 reaches the label.
    if (m_pTaskTimes) m_pTaskTimes->setString(CounterRowKit::progressText(claimed || claimable ? target : progress, target, false));
    if (m_pActive) m_pActive->setString(QZ_Format::fillKey(kActivePoints, static_cast<int>(t->getMissionActive())));
    if (m_pTaskName) m_pTaskName->setString(t->getMissionName());
    if (m_pTaskDes) m_pTaskDes->setString(CounterRowKit::description(t->getMissionDes()));
    // Only the first reward of the template is shown, even when it holds several.
    CounterRowKit::showReward(m_pTaskReward, CounterRowKit::firstReward(t->getRewardArray()), true);
    CounterRowKit::showIcon(node_icon, t->getMissionIcon());
}

void QZ_NodeTaskUnit::onGetRewardClick(engine::Ref*) {
    // The waiting message goes up before the request is sent. The row itself does not change here;
    // it shows the claim after setTaskData gets the updated record.
    QZ_Message::sharedQZ_Message()->showMessage(" ", kClaimWaitSeconds);
    QZ_TaskManager::getInstance()->cs_task_reward(m_id);
}

void QZ_NodeTaskUnit::onGoTaskClick(engine::Ref*) {
    // Run as an action rather than called directly, so the menu can finish handling the click
    // before goTask changes the screen that holds this row.
    runAction(engine::CallFunc::create(this, callfunc_selector(QZ_NodeTaskUnit::goTask)));
}

// Where each kind is counted; a level check below its unlock level shows "50000082" ("50000083"
// for the long board).
void QZ_NodeTaskUnit::goTask() {
    using CounterRowKit::enter;
    // Without the main scene there is nowhere to go, and no level message is shown either.
    if (!CounterRowKit::mainScene()) return;
    QZ_TaskTemplete* t = QZ_TaskManager::getInstance()->getTempleteByMessionsID(m_id);
    if (!t) return;
    QZ_RoleData* r = QZ_RoleData::getInstance();
    // True when the role's level is below the limit; the message is shown by the same call, so the
    // cases only have to skip the jump.
    auto blocked = [](int limit) { return CounterRowKit::levelBlocked(limit, kLevelTooLow); };
    // Opens a screen of the first group, then a channel inside it. The main layer is asked for
    // after enter, since the jump may change it, and without one the channel step is skipped.
    auto enterMain = [](int screen, int channel) {
        enter(1, screen);
        if (QZ_LayerMain* main = CounterRowKit::mainLayer()) main->enterSubLayer(channel);
    };
    // Each level check comes before its jump, so a blocked task leaves the player on the current
    // screen. Types not listed, such as 15 and 17, do nothing.
    switch (t->getMissionType()) {
    case 1: enter(2, 17); break;
    case 2: if (!blocked(r->getRoleAdventureLimit())) enter(2, 18); break;
    case 3: if (!blocked(r->getRolePvpLimit())) enter(3, 31); break;
    case 4: if (!blocked(r->getRolePlunderLimit())) enter(3, 32); break;
    case 5: if (!blocked(r->getRoleChallengeGodLimit())) enter(2, 25); break;
    case 6: case 25: enter(4, 52); break;
    case 7: enter(6, 68); break;
    case 8: if (!CounterRowKit::levelBlocked(r->getRoleLongBoardLimit(), kLongBoardTooLow)) enter(2, 26); break;
    case 9: if (!blocked(r->getRoleHulaoLimit())) enter(2, 20); break;
    case 10: if (!blocked(r->getRoleNanMLimit())) enter(2, 22); break;
    // The first number is the screen and the second the channel: type 11 runs enter(1, 2) and then
    // enterSubLayer(2).
    case 11: enterMain(2, 2); break;
    case 12: enterMain(3, 3); break;
    case 14: enterMain(14, 14); break;
    case 18: enterMain(4, 4); break;
    case 13: enter(6, 65); break;
    case 16: enter(6, 66); break;
    case 19: if (!blocked(r->getRoleHuaRongLimit())) enter(2, 21); break;
    // Both kinds lead to the same place and share one level limit, as do 22 and 23 below.
    case 20: case 21: if (!blocked(r->getRoleGuildLimit())) enterMain(8, 8); break;
    case 22: case 23: if (!blocked(r->getRoleMiningLimit())) enter(3, 37); break;
    case 24: if (!blocked(r->getRoleDivineLimit())) enter(2, 27); break;
    case 26: enter(7, 0); break;
    default: break;
    }
}
