/*
 * Announces the feature that unlocks at the role's current level and carries the player to it.
 * getIsGoNewTip looks the level up in a fixed feature order and opens the tip; the go button
 * repeats that lookup and runs the matching case of go. Most cases switch screens at once, some
 * send a request and leave the reply to QZ_NewFuncTipRoute, and the king's case waits for a reply
 * in this object. Closing is guarded by m_closing, because the tip lives on for a moment after it
 * has been told to close.
 */
#include "Game/Activity/QZ_LayerNewFuncTip.h"

#include "Common/QZ_Format.h"
#include "Common/QZ_ReplyManager.h"
#include "Common/QZ_TextMgr.h"
#include "Game/Activity/ExploreManager.h"
#include "Game/Activity/NewFuncTipIds.h"
#include "Game/Activity/QZ_NewFuncTipRoute.h"
#include "Game/Activity/QZ_TutorialManager.h"
#include "Game/Arena/QZ_ArenaManager.h"
#include "Game/Arena/QZ_DataExtreme.h"
#include "Game/Arena/QZ_KingDataManager.h"
#include "Game/Arena/QZ_TVTManager.h"
#include "Game/Campaign/QZ_DataWanted.h"
#include "Game/CityWar/QZ_CityBattleData.h"
#include "Game/Dungeon/QZ_MiniGameData.h"
#include "Game/Dungeon/QZ_MiningDataManager.h"
#include "Game/Main/QZ_LayerMain.h"
#include "Game/Main/QZ_LayerRoleInfoHeader.h"
#include "Game/Main/QZ_SceneMain.h"
#include "Game/RedCliff/QZ_DataRedCliff.h"
#include "Game/RedCliff/QZ_WorldWarData.h"
#include "Game/Role/QZ_LayerRoleLevelUp.h"
#include "Game/Role/QZ_MajestyData.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "Game/UI/QZ_Message.h"
#include "Game/UI/QZ_MessageBox3.h"
#include "engine/Director.h"
#include "engine/Scene.h"

using namespace NewFuncTipIds;

namespace {

// The features in the go's order; the index is the go's case below.
enum Feature {
    // The order decides ties, as featureAt returns the first match. kFeatures has to stay last
    // because it is the loop bound, and a new entry also needs a case in unlockLevel and in go.
    kAdventure, kPvp, kCarbon, kPlunder, kHuaRong, kKing, kNanM, kChallengeGod, kLongBoard, kGuild,
    kMining, kWorldWar, kCityBattle, kExplore, kEvolution, kTalent, kTerrace, kPrecious, kReborn, kShip,
    kExtreme, kWanted, kGerAssis, kTvt, kArena, kQZWar, kBloodWar, kFeatures
};

// A result of 0 or less means the feature has no unlock level to compare with, and featureAt
// passes over it.
int unlockLevel(int feature) {
    const QZ_RoleData* r = QZ_RoleData::getInstance();
    switch (feature) {
    case kAdventure: return r->getRoleAdventureLimit();
    case kPvp: return r->getRolePvpLimit();
    case kCarbon: return r->getCarbonLimit();
    case kPlunder: return r->getRolePlunderLimit();
    case kHuaRong: return r->getRoleHuaRongLimit();
    case kKing: return r->getRoleKingLimit();
    case kNanM: return r->getRoleNanMLimit();
    case kChallengeGod: return r->getRoleChallengeGodLimit();
    case kLongBoard: return r->getRoleLongBoardLimit();
    case kGuild: return r->getRoleGuildLimit();
    case kMining: return r->getRoleMiningLimit();
    case kWorldWar: return r->getRoleWorldWarLimit();
    case kCityBattle:  // asked only of a live manager: the check must not create one
        // Without a manager the answer is 0, so city battle simply does not match.
        return QZ_CityBattleData::exists() ? static_cast<int>(QZ_CityBattleData::getInstance()->getCityBattleLevel()) : 0;
    case kExplore: return r->getExploreLimit();
    case kEvolution: return r->getEvolutionLimit();
    case kTalent: return r->getTalentLimit();
    case kTerrace: return r->getTerraceLimit();
    case kPrecious: return r->getPreciousLimit();
    case kReborn: return r->getRebornLimit();
    case kShip: return r->getShipLimit();
    case kExtreme: return r->getExtremeLimit();
    case kWanted: return r->getWantedLimit();
    case kGerAssis: return r->getGerAssisLimit();
    case kTvt: return r->getTvtLimit();
    case kArena: return r->getArenaLimit();
    case kQZWar: return r->getQZWarLevelLimit();
    case kBloodWar: return r->getBloodWarLimit();
    default: return 0;
    }
}

QZ_SceneMain* mainScene() { return QZ_SceneMain::getRunning(); }
// Does nothing when no main scene is running.
void enter(int group, int screen, bool flag) {
    if (QZ_SceneMain* main = mainScene()) main->enterLayer(group, screen, flag);
}
QZ_Message* prompts() { return QZ_Message::sharedQZ_Message(); }
void notice(const char* key) { prompts()->showMessage(QZ_TextMgr::getText(key).c_str()); }
// Call this before sending the request, so that the route is already waiting when the reply comes.
// A mask time of 0 shows no message.
void awaitWith(uint16_t number, float maskSeconds) {
    QZ_NewFuncTipRoute::await(number);
    if (maskSeconds > 0) prompts()->showMessage("", maskSeconds);
}

}  // namespace

// Covers a tip destroyed without closeTip, for example together with its scene, which would
// otherwise leave its registration behind.
QZ_LayerNewFuncTip::~QZ_LayerNewFuncTip() { QZ_Replies::unregisterAll(this); }

// The match is exact, not "at least": with an unlock level of 12, level 12 matches and level 13
// does not. If kPvp and kCarbon both unlock at 12, the result is 1, kPvp, and kCarbon is not
// reached.
int QZ_LayerNewFuncTip::featureAt(int level) {
    for (int f = 0; f < kFeatures; ++f) {
        const int unlock = unlockLevel(f);
        if (unlock > 0 && unlock == level) return f;
    }
    return kNoFeature;
}

// On false the callback has been neither stored nor called, so the caller still has to carry on by
// itself.
bool QZ_LayerNewFuncTip::getIsGoNewTip(engine::Ref* target, engine::SEL_CallFuncO selector) {
    // Checked before anything is created, because init derives the layout's file name from the
    // level and only an unlock level is expected to have one.
    if (featureAt(QZ_RoleData::getInstance()->getLevel()) == kNoFeature) return false;
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    QZ_LayerNewFuncTip* tip = scene ? QZ_LayerNewFuncTip::create() : nullptr;
    if (!tip) return false;
    // Has to follow create, since init clears the callback.
    tip->setCallBack(target, selector);
    scene->addChild(tip, kZOrder);
    return true;
}

bool QZ_LayerNewFuncTip::init() {
    // Level 7 selects the layout ending in lv07, as the number is padded to two digits.
    const std::string layout = QZ_Format::fill(kLayoutFormat, static_cast<int>(QZ_RoleData::getInstance()->getLevel()));
    return initWithLayout(layout.c_str());
}

// Only the king's answers are the tip's own: the level-up's 15502 must not route a tip that
// never asked for it.
bool QZ_LayerNewFuncTip::initWithLayout(const char* layout) {
    if (!QZ_LayerWindow::init()) return false;
    QZ_Replies::registerAll(this, {kKingEnterReply, kKingClosedReply}, callfuncND_selector(QZ_LayerNewFuncTip::onServerMsgRecv));
    QZ_MessageBox3::addBackdrop(this, 0);
    QZ_LayoutFile::readInto(this, layout, this);
    // Every tip starts without a callback, including a derived one that enters through this
    // method.
    setCallBack(nullptr, nullptr);
    return true;
}

bool QZ_LayerNewFuncTip::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    return false;
}

engine::SEL_MenuHandler QZ_LayerNewFuncTip::onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) { return nullptr; }

engine::SEL_ControlHandler QZ_LayerNewFuncTip::onResolveCCBCCControlSelector(engine::Ref* target, const std::string& selectorName) {
    QZ_BIND_CONTROL("onGoIndexClick", QZ_LayerNewFuncTip::onGoIndexClick);
    QZ_BIND_CONTROL("onCloseClick", QZ_LayerNewFuncTip::onCloseClick);
    return nullptr;
}

void QZ_LayerNewFuncTip::setCallBack(engine::Ref* target, engine::SEL_CallFuncO selector) {
    m_target = target;
    m_selector = selector;
}

void QZ_LayerNewFuncTip::closeTip() {
    // The removal is deferred, so a second press or a reply can still arrive; the flag makes
    // closing happen once.
    if (m_closing) return;
    m_closing = true;
    // Done now rather than in the destructor, so no reply reaches the tip while it waits to be
    // removed.
    QZ_Replies::unregisterAll(this);
    closeDeferred();
}

void QZ_LayerNewFuncTip::onCloseClick(engine::Ref*, unsigned int) {
    if (m_closing) return;
    // Both values are copied out before the members are cleared. The target is held weakly, so one
    // that has been destroyed reads as null and the call is skipped.
    engine::Ref* target = m_target.get();
    const engine::SEL_CallFuncO selector = m_selector;
    setCallBack(nullptr, nullptr);  // once, even when the callback opens another tip
    if (target && selector) (target->*selector)(target);
    QZ_LayerRoleLevelUp::markMainViewDirty();
    closeTip();
}

void QZ_LayerNewFuncTip::onGoIndexClick(engine::Ref*, unsigned int) {
    if (m_closing) return;
    QZ_TutorialManager* tutorial = QZ_TutorialManager::getInstance();
    if (tutorial->getIsOpen()) tutorial->triggerComplete(false);
    // The level is read again at the press, so the go follows the current level and not the one
    // the tip opened with. When no feature matches, go falls to its default and the tip just
    // closes.
    if (go(featureAt(QZ_RoleData::getInstance()->getLevel()))) closeTip();
}

// The result tells the caller whether to close. It is false for the king, whose reply is still to
// come, and for a blocked ship.
bool QZ_LayerNewFuncTip::go(int feature) {
    switch (feature) {
    case kAdventure: enter(2, 18, true); break;
    case kPvp: enter(3, 31, true); break;
    case kCarbon: enter(2, 20, true); break;
    case kPlunder: enter(3, 32, true); break;
    case kHuaRong: enter(2, 21, true); break;
    // The tip has to stay open and registered, because onServerMsgRecv picks the screen from the
    // reply.
    case kKing: QZ_KingDataManager::getInstance()->cs_king_enter(); return false;
    case kNanM: enter(2, 22, true); break;
    case kChallengeGod: enter(2, 25, true); break;
    case kLongBoard: enter(2, 26, true); break;
    case kGuild:
        // The main screen is entered first, so that the layer looked up next is the one to switch.
        // If it is not a QZ_LayerMain, the sub-layer step is skipped.
        enter(1, 8, true);
        if (QZ_SceneMain* main = mainScene())
            if (auto* layer = dynamic_cast<QZ_LayerMain*>(main->getLayerMain())) layer->enterSubLayer(8);
        break;
    case kMining:
        enter(12, 56, false);
        QZ_MiningDataManager::getInstance()->cs_mine_info();
        QZ_MiningDataManager::getInstance()->cs_mine_explore();
        break;
    case kWorldWar:
        enter(3, 39, true);
        QZ_WorldWarData::getInstance()->cs_alien_info();
        QZ_WorldWarData::getInstance()->cs_alien_guess_info();
        break;
    case kCityBattle:
        // The tip closes as soon as this case returns, so the route has to hear the reply in its
        // place. The same holds for the other awaitWith cases.
        awaitWith(kCityInfoReply, kCityWaitSeconds);
        QZ_CityBattleData::getInstance()->cs_family_city_info();
        break;
    case kExplore:
        awaitWith(kBuybackInfoReply, kExploreWaitSeconds);
        ExploreManager::getInstance()->cs_offlineRwd_buybackinfo();
        break;
    case kEvolution: enter(10, 0, false); break;
    case kTalent:
        awaitWith(kTalentInfoReply, kTalentWaitSeconds);
        QZ_MajestyData::getInstance()->cs_talent_info();
        break;
    case kTerrace: enter(12, 55, false); break;
    case kPrecious: enter(11, 0, false); break;
    case kReborn:
        // After the screen change the header's commit handler is called directly, as if its button
        // had been pressed; a null sender is passed.
        enter(1, 0, false);
        if (QZ_SceneMain* main = mainScene())
            if (QZ_LayerRoleInfoHeader* header = main->getLayerRoleInfoHeader()) header->onCommitClicked(nullptr);
        break;
    case kShip:
        // Checked before any screen change, so a refused press shows the notice and leaves the
        // player on the open tip.
        if (QZ_DataRedCliff::getInstance()->getStatus() == kRedCliffBlocking) {
            notice(kShipBlockedText);
            return false;
        }
        enter(3, 44, false);
        break;
    case kExtreme:
        // Waits without a mask message, as does the wanted case below.
        awaitWith(kExtremeInfoReply, 0);
        QZ_DataExtreme::getInstance()->cs_extreme_info();
        break;
    case kWanted:
        awaitWith(kWantedInfoReply, 0);
        QZ_DataWanted::getInstance()->cs_rewardTask_info();
        break;
    case kGerAssis: enter(4, 58, true); break;
    case kTvt: QZ_TVTManager::getInstance()->gotoTvtView(); break;
    case kArena: QZ_ArenaManager::getInstance()->gotoArenaView(); break;
    case kQZWar: QZ_MiniGameData::getInstance()->gotoHorseRunEntry(); break;
    case kBloodWar: enter(3, 50, false); break;
    // kNoFeature, which is -1, ends here and returns true without going anywhere.
    default: break;
    }
    return true;
}

// 12102 and 12103 carry fields the king's data reads; here they only route.
void QZ_LayerNewFuncTip::onServerMsgRecv(engine::Node*, void* data) {
    uint16_t number = 0;
    // A reply that cannot be opened is dropped, and so is one that comes after closing has begun.
    if (!QZ_Replies::open(data, number) || m_closing) return;
    // Closes before the screen changes. The object is still alive for the lines below because its
    // removal is deferred.
    closeTip();
    if (number == kKingEnterReply) {
        enter(3, 34, false);
    } else if (number == kKingClosedReply) {
        notice(kKingClosedText);
        // A closed hall leads to the same screen as the kPvp case, but with the flag false.
        enter(3, 31, false);
    }
}
