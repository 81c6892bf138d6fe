/*
 * Presents the outcome of a ladder fight and routes the player onward. init stores the result and
 * then reads two layouts; the texts are written while those reads run, inside
 * onAssignCCBMemberVariable, and not afterwards. The exits share leave(), which sets the flag that
 * the handlers test first. Whatever an exit has to pass on is either stored before leave() or
 * copied into locals, because the result belongs to the scene being popped.
 */
#include "Game/Arena/QZ_LayerResultPVPRanking.h"

#include "Common/QZ_Audio.h"
#include "Common/QZ_GameInfo.h"
#include "Common/QZ_TextMgr.h"
#include "Game/Activity/QZ_TutorialManager.h"
#include "Game/Arena/ArenaIds.h"
#include "Game/Arena/QZ_DataPVPManager.h"
#include "Game/Arena/QZ_DataPVPRank.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/Role/RebornUpTemplete.h"
#include "Game/Team/QZ_TeamData.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "Game/UI/QZ_Message.h"
#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "engine/LayoutAnimationManager.h"
#include "engine/NodeLoaderLibrary.h"
#include "engine/Scene.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"

using namespace ArenaIds;

namespace {
constexpr float kFightAgainWait = 10.0f;

// The cast lets a null node or one that is not a label pass without effect, so callers need not
// check the type.
void setLabel(engine::Node* node, const std::string& text) {
    if (auto* label = dynamic_cast<engine::LabelTTF*>(node)) label->setString(text);
}

// Does nothing unless the tutorial is open, so the handlers can call it on ordinary visits too.
void completeTutorialStep() {
    QZ_TutorialManager* tutorial = QZ_TutorialManager::getInstance();
    if (tutorial->getIsOpen()) tutorial->triggerComplete(false);
}
}  // namespace

QZ_LayerResultPVPRanking* QZ_LayerResultPVPRanking::create(p_result_ranking* result) {
    auto* screen = new QZ_LayerResultPVPRanking();
    return engine::autoreleasedIfInit(screen, screen->init(result));
}

engine::Scene* QZ_LayerResultPVPRanking::scene(p_result_ranking* result) {
    engine::Scene* scene = engine::Scene::create();
    // If the screen cannot be created, the caller still gets a scene, only an empty one.
    if (QZ_LayerResultPVPRanking* screen = create(result)) scene->addChild(screen);
    return scene;
}

QZ_LayerResultPVPRanking::~QZ_LayerResultPVPRanking() {
    engine::safeRelease(m_pAnimationManager);
    // The library is a shared instance, so once a screen is destroyed, a layout that needs a
    // loader of this name has to have it registered again.
    engine::NodeLoaderLibrary::getInstance()->unregisterNodeLoader("QZ_LayerResultPVPRanking");
}

bool QZ_LayerResultPVPRanking::init(p_result_ranking* result) {
    if (!QZ_LayerWindow::init()) return false;
    // This must come before the first read: the binding callback asks won() and prints the ranks
    // from m_result while the layout loads. Set later, a win would be laid out as a loss.
    m_result = result;
    QZ_LayoutFile::readInto(this, kResultLayout, this, m_pAnimationManager);
    if (m_pAnimationManager) m_pAnimationManager->runAnimationsForSequenceNamed(won() ? "win" : "lose");
    // The second read does not take the animation manager, so m_pAnimationManager still belongs to
    // the first layout. Its nodes pass through the same binding callback, and the win and loss
    // rules apply to them as well.
    QZ_LayoutFile::readInto(this, kResultButtonsLayout, this);
    dirty();
    return true;
}

// The bonus replaces the base amount and is not added to it. It is divided by 100 first and then
// multiplied: a bonus of 200 gives 2, so a win reads "+400" and a loss "+320", while a bonus of
// 100 gives the same amounts as no rebirth.
std::string QZ_LayerResultPVPRanking::reputationText(bool won) {
    int base = won ? kReputationWon : kReputationLost;
    QZ_RoleData* role = QZ_RoleData::getInstance();
    if (role->getRebornNum() != 0)
        if (RebornUpTemplete* bonus = role->getRebornUpTemByNum()) return "+" + std::to_string(bonus->getPvpUp() / 100 * base);
    return "+" + std::to_string(base);
}

// The members are filled as the layouts are read: a win shows both ranks and hides the fight
// button and the loss marks; a loss hides the old rank and the arrow and shows "70000071".
bool QZ_LayerResultPVPRanking::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                         engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    // Only nodes assigned to this screen are handled; any other target is reported as not taken.
    if (target != this || !node) return false;
    // won() is true only with a result, so this branch may read m_result unchecked. The loss
    // branch must not, since the result can be null there. Nodes are changed on the spot and not
    // stored, which is why the destructor has no labels to release.
    if (won()) {
        if (memberName == "rank_old") setLabel(node, std::to_string(m_result->oldRank));
        else if (memberName == "rank_new") setLabel(node, std::to_string(m_result->newRank));
        else if (memberName == "button_fight" || memberName == "fail" || memberName == "fail1") node->setVisible(false);
        else if (memberName == "reputation") setLabel(node, reputationText(true));
        else return false;
    } else {
        if (memberName == "rank_old" || memberName == "rank_to") node->setVisible(false);
        else if (memberName == "rank_new") setLabel(node, QZ_TextMgr::getText("70000071"));
        else if (memberName == "reputation") setLabel(node, reputationText(false));
        else return false;
    }
    return true;
}

engine::SEL_MenuHandler QZ_LayerResultPVPRanking::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                               const std::string& selectorName) {
    // Menu items call back with the sender alone, controls with the sender and an event, so each
    // name has to be bound in the resolver that fits its handler's signature.
    QZ_BIND_MENU("onGerEntranceClick", QZ_LayerResultPVPRanking::onGerEntranceClick);
    QZ_BIND_MENU("onEquiEntranceClick", QZ_LayerResultPVPRanking::onEquiEntranceClick);
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerResultPVPRanking::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                 const std::string& selectorName) {
    QZ_BIND_CONTROL("onFightClicked", QZ_LayerResultPVPRanking::onFightClicked);
    QZ_BIND_CONTROL("onCompareClicked", QZ_LayerResultPVPRanking::onCompareClicked);
    QZ_BIND_CONTROL("onBackClicked", QZ_LayerResultPVPRanking::onBackClicked);
    return nullptr;
}

void QZ_LayerResultPVPRanking::leave() {
    // Only the flag is set here; testing it is left to the callers, which must return early when
    // it is already set or the scene would be popped twice.
    m_leaving = true;
    QZ_Audio::getInstance()->playBackGround(QZ_GameInfo::GetConfigValue("background_music.xml", 0, "filepath").c_str(),
                                            true, 0.0f);
    engine::Director::getInstance()->popScene();
    engine::SpriteFrameCache::getInstance()->removeUnusedSpriteFrames();
    engine::TextureCache::getInstance()->removeUnusedTextures();
}

// The tutorial step is completed before the leaving check, so a second press completes it again.
void QZ_LayerResultPVPRanking::onBackClicked(engine::Ref*, unsigned int) {
    completeTutorialStep();
    if (m_leaving) return;
    leave();
}

void QZ_LayerResultPVPRanking::onGerEntranceClick(engine::Ref*) {
    completeTutorialStep();
    if (m_leaving) return;
    // The layer to show is stored before the pop, so it is in place when the scene below takes
    // over. The check above keeps a later press from changing that choice.
    QZ_RoleData::getInstance()->setWillShowLayer(kSceneTipGerList);
    leave();
}

void QZ_LayerResultPVPRanking::onEquiEntranceClick(engine::Ref*) {
    // Unlike the general entrance, this way out does not touch the tutorial.
    if (m_leaving) return;
    QZ_RoleData::getInstance()->setWillShowLayer(kSceneTipEquipList);
    leave();
}

// The same opponent again: the target is read before the fight scene goes, the request after.
void QZ_LayerResultPVPRanking::onFightClicked(engine::Ref*, unsigned int) {
    QZ_Message::sharedQZ_Message()->showMessage("", kFightAgainWait);
    QZ_DataPVPRank* target = m_result ? m_result->target : nullptr;
    // Both values are copied because the target hangs on the fight scene's result. After leave()
    // the pointer serves only as a null test and is not followed.
    uint32_t roleID = target ? target->getRoleID() : 0;
    uint16_t rank = target ? target->getRoleRank() : 0;
    if (m_leaving) return;
    leave();
    // Without a target the screen is still left, but no fight is requested.
    if (target) QZ_DataPVPManager::getInstance()->cs_pvp_fight(roleID, rank);
}

void QZ_LayerResultPVPRanking::onCompareClicked(engine::Ref*, unsigned int) {
    // Comparing keeps the screen open, so m_leaving is neither tested nor set.
    if (m_result && m_result->target) QZ_TeamData::getInstance()->cs_ger_view_other(m_result->target->getRoleID(), 0);
}
