// QZ_LayerMain: the click handlers of the layout's buttons.
#include "Common/QZ_Format.h"
#include "Common/QZ_TextMgr.h"
#include "Common/SocketManager.h"
#include "Game/Activity/ExploreManager.h"
#include "Game/Activity/QZ_AchievementManager.h"
#include "Game/Activity/QZ_DataAnniversary.h"
#include "Game/Activity/RedPacketInfo.h"
#include "Game/Activity/WishActWishExchangeInfo.h"
#include "Game/Activity/WishActWishTreeInfo.h"
#include "Game/Activity/WishActWishwelfareInfo.h"
#include "Game/Activity/QZ_LayerDailyReward.h"
#include "Game/Activity/QZ_LayerLevelReward.h"
#include "Game/Activity/QZ_LayerOnlineReward.h"
#include "Game/Activity/QZ_LayerSign.h"
#include "Game/Activity/QZ_LayerTask.h"
#include "Game/Activity/QZ_LayerTitleReward.h"
#include "Game/Activity/QZ_MoneyEevntManager.h"
#include "Game/Activity/QZ_OldUserReturnData.h"
#include "Game/Activity/QZ_OnlineRewardData.h"
#include "Game/Activity/QZ_SignData.h"
#include "Game/Campaign/QZ_LayerExplore.h"
#include "Game/Dungeon/QZ_MiningDataManager.h"
#include "Game/General/QZ_LayerEvolution.h"
#include "Game/Item/ItemManager.h"
#include "Game/Item/QZ_FactorySystemData.h"
#include "Game/Item/QZ_LayerPrecious.h"
#include "Game/Main/MainTutorial.h"
#include "Game/Main/QZ_LayerAutoMatic.h"
#include "Game/Main/QZ_LayerMain.h"
#include "Game/Main/QZ_SceneMain.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/Shop/QZ_LayerMammon.h"
#include "Game/Social/QZ_ChartsManager.h"
#include "Game/Social/QZ_LayerInviteHelp.h"
#include "Game/Team/QZ_TeamData.h"
#include "Game/UI/QZ_Message.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/NotificationCenter.h"

namespace {
// This wait and the others below go to showMessage along with an empty text, by handlers that have
// sent a request and open no screen themselves.
constexpr float kAchievementWait = 30.0f;
constexpr float kChartsWait = 30.0f;
constexpr float kFactoryWait = 20.0f;
constexpr float kSpecialWait = 30.0f;
constexpr float kExploreTick = 0.1f;
// The ids given to registerOnDemand. A handler registers its id before it sends the matching
// request, so that a reply finds its handler in place.
constexpr uint16_t kFactoryInfo = 15002;
constexpr uint16_t kActivityInfo = 11911;

QZ_RoleData* role() { return QZ_RoleData::getInstance(); }
QZ_Message* message() { return QZ_Message::sharedQZ_Message(); }
int level() { return role()->getLevel(); }
// A lite message of a language text used as a format with a level.
void limitToast(const char* key, int limit) { message()->showMessage(QZ_Format::fillKey(key, limit).c_str()); }
// Shows a text that takes no number. Where the message has to name the level limit, limitToast
// fills it into the text instead.
void toast(const char* key) { message()->showMessage(QZ_TextMgr::getText(key).c_str()); }
}  // namespace

// ---------------------------------------------------------------- line-up slots

void QZ_LayerMain::onGerClick(int slot) {
    // The slot is the button's position, 0 to 5, while pos is what getSlotMap gives for it: one of
    // the two markers or an index into the team. The markers have to be sorted out before pos is
    // used as an index. A locked slot ignores the click without a message.
    int pos = getSlotMap(slot);
    if (pos == kSlotLocked) return;
    if (pos == kSlotEmpty) {
        enterLayer(4, 51);
        return;
    }
    // The index is set before the screen is entered, so code that runs during enterLayer already
    // finds the chosen member.
    QZ_TeamData::getInstance()->setCurIndex(pos);
    enterLayer(4, 52);
}

void QZ_LayerMain::onGer1Click(engine::Ref*) { onGerClick(0); }
void QZ_LayerMain::onGer2Click(engine::Ref*) { onGerClick(1); }
void QZ_LayerMain::onGer3Click(engine::Ref*) { onGerClick(2); }
void QZ_LayerMain::onGer4Click(engine::Ref*) { onGerClick(3); }
void QZ_LayerMain::onGer5Click(engine::Ref*) { onGerClick(4); }
void QZ_LayerMain::onGer6Click(engine::Ref*) { onGerClick(5); }

// ---------------------------------------------------------------- shortcuts

// The layout shows a shortcut's lock node while it is locked; the message is "10000216", the
// notice label's text and "。".
bool QZ_LayerMain::shortcutLocked(NodeMember lock, LabelMember notice) const {
    // The visibility of the lock node is the whole test, with no level compared here, so the
    // result is as current as the last update of that node. A true result means the player has
    // already been told why, and the caller has to stop without a message of its own.
    if (!nodeVisible(lock)) return false;
    std::string text = QZ_TextMgr::getText("10000216");
    // A layout without the notice label still gives a message, just without that middle part.
    if (m_labels[notice]) text += m_labels[notice]->getString();
    text += "。";
    message()->showMessage(text.c_str());
    return true;
}

void QZ_LayerMain::onBattleClicked(engine::Ref*) {
    // The lock test comes before the tutorial call, so a click on a locked shortcut does not
    // complete a tutorial step.
    if (shortcutLocked(kNormalLock, kNormalNotice)) return;
    MainTutorial::completeStep();
    enterLayer(2, 17);
}

void QZ_LayerMain::onContactClicked(engine::Ref*) {
    if (shortcutLocked(kAdventureLock, kAdventureNotice)) return;
    enterLayer(2, 18);
    MainTutorial::completeStep();
}

void QZ_LayerMain::onHuLaoClicked(engine::Ref*) {
    if (!shortcutLocked(kCarbonLock, kCarbornNotice)) enterLayer(2, 20);
}

void QZ_LayerMain::onPVPRankClicked(engine::Ref*) {
    if (!shortcutLocked(kPvpLock, kPvpNotice)) enterLayer(3, 31);
}

void QZ_LayerMain::onPVPTreasureClicked(engine::Ref*) {
    if (!shortcutLocked(kPlunderLock, kPlunderNotice)) enterLayer(3, 32);
}

void QZ_LayerMain::onPVPKingClicked(engine::Ref*) {
    if (!shortcutLocked(kPvpKingLock, kPvpKingNotice)) enterLayer(3, 34);
}

void QZ_LayerMain::onActivityClicked(engine::Ref*) { enterLayer(6, 0); }

// ---------------------------------------------------------------- the scrolling menu

void QZ_LayerMain::onScrollSettingClicked(engine::Ref*) { enterLayer(8, 0); }

void QZ_LayerMain::onScrollGerClicked(engine::Ref*) { enterSubLayer(2); }

void QZ_LayerMain::onScrollEquipClicked(engine::Ref*) {
    engine::log("onScrollEquipClicked");
    enterSubLayer(3);
}

void QZ_LayerMain::onScrollTreasureClicked(engine::Ref*) {
    engine::log("onScrollTreasureClicked");
    enterSubLayer(4);
}

void QZ_LayerMain::onScrollItemClicked(engine::Ref*) {
    engine::log("onScrollItemClicked");
    MainTutorial::completeStep();
    enterSubLayer(5);
}

void QZ_LayerMain::onScrollFriendClicked(engine::Ref*) {
    engine::log("onScrollFriendClicked");
    enterSubLayer(7);
}

void QZ_LayerMain::onScrollGuildClicked(engine::Ref*) {
    // The limit itself is enough: with a limit of 20, level 20 enters and level 19 gets the
    // message with 20 filled in. The home and letter entries below follow the same pattern with
    // their own limits.
    if (level() >= role()->getRoleGuildLimit())
        enterSubLayer(8);
    else
        limitToast("10000217", role()->getRoleGuildLimit());
}

void QZ_LayerMain::onScrollHomeClicked(engine::Ref*) {
    if (level() >= role()->getHomeLimit())
        enterSubLayer(57);
    else
        limitToast("10000468", role()->getHomeLimit());
}

void QZ_LayerMain::onScrollGerLetterClicked(engine::Ref*) {
    engine::log("[QZ_LayerMain::onScrollGerLetterClicked]");
    if (level() >= role()->getGerLetterLevelLimit())
        enterSubLayer(11);
    else
        limitToast("70000065", role()->getGerLetterLevelLimit());
}

void QZ_LayerMain::onScrollClanClicked(engine::Ref*) { engine::log("onScrollClanClicked"); }

void QZ_LayerMain::onScrollActiveClicked(engine::Ref*) { engine::log("onScrollActiveCliccked"); }

void QZ_LayerMain::onScrollGonglveClicked(engine::Ref*) { engine::log("onScrollGonglveClicked"); }

// ---------------------------------------------------------------- reward and event icons

void QZ_LayerMain::onDailyRewardClicked(engine::Ref*) {
    engine::log("onDailyRewardClicked");
    MainTutorial::completeStep();
    // The list is requested and the layer is pushed in the same click. Nothing here waits for a
    // reply, so the layer can be on screen before new data is there.
    ItemManager::getInstance()->cs_daily_get_list();
    pushInPlace(QZ_LayerDailyReward::create());
}

void QZ_LayerMain::onTitleRewardClicked(engine::Ref*) {
    engine::log("onTitleRewardClicked");
    pushInPlace(QZ_LayerTitleReward::create());
}

void QZ_LayerMain::onLevelRewardClicked(engine::Ref*) {
    engine::log("onLevelRewardClicked");
    pushInPlace(QZ_LayerLevelReward::create());
}

void QZ_LayerMain::onClickOpenMission(engine::Ref*) {
    // Below the limit the click ends in a fixed text. The mission icon stays visible at such
    // levels, since checkIndexIconValidState hides just its dot, so this test is what keeps the
    // screen closed.
    if (level() < role()->getRoleTaskLimit()) {
        toast("60000095");
        return;
    }
    pushInPlace(QZ_LayerTask::create());
}

// The achievement screen opens on the next registered reply (the common tail of channel 12).
void QZ_LayerMain::OnClickAchievement(engine::Ref*) {
    QZ_AchievementManager::getInstance()->cs_achievement_info();
    message()->showMessage("", kAchievementWait);
    // No layer is pushed in this method. The channel number is what remains of the click once it
    // returns, and the reply's handling needs it to choose the screen.
    m_currentChannel = 12;
}

void QZ_LayerMain::OnClickCharts(engine::Ref*) {
    // Read once, so that the test and the log line use the same number.
    int limit = role()->getRankingLevelLimit();
    if (level() < limit) {
        engine::log("OnClickCharts failed for getRankingLevelLimit %d", limit);
        toast("10000603");
        return;
    }
    // Set after the level test, so a refused click leaves the current channel as it was, and
    // before the request, so the value is in place for the reply.
    m_currentChannel = 13;
    requestCharts();
    message()->showMessage("", kChartsWait);
}

void QZ_LayerMain::onEvolutClick(engine::Ref*) {
    // The same limit decides in checkIndexIconValidState whether icon 2 is visible. The test here
    // also covers an icon that has not been updated since the limit or the level changed.
    if (level() < role()->getEvolutionLimit()) {
        toast("10000603");
        return;
    }
    pushInPlace(QZ_LayerEvolution::create());
}

// The explore screen opens 0.1 s later when its data has come (normally the reply to the
// loading's own request), or once the process-wide wait reaches 15 s; otherwise the wait mask
// ends by its own time.
void QZ_LayerMain::onExploreClick(engine::Ref*) {
    if (level() < role()->getExploreLimit()) {
        toast("10000603");
        return;
    }
    // The mask lasts as long as the wait limit that tickAutoReward compares against. No code in
    // this handler takes it down, so when the tick finds no data it stays for its full time.
    message()->showMessage("", kExploreOpenSeconds);
    // scheduleOnce gives a single tick for a click, not a polling loop. A tick that finds no data
    // just returns, and another click is needed for another try.
    scheduleOnce(schedule_selector(QZ_LayerMain::tickAutoReward), kExploreTick);
    ExploreManager::getInstance()->cs_offlineRwd_buybackinfo();
}

void QZ_LayerMain::tickAutoReward(float dt) {
    // The total is kept across clicks and is not set back here. It can therefore reach the limit
    // through several clicks, each adding the dt of its own tick.
    s_exploreWaited += dt;
    ExploreManager* explore = ExploreManager::getInstance();
    if (!explore->getExploreMsgRecv() && s_exploreWaited < kExploreOpenSeconds) return;
    // The wait mask goes before the new layer comes, so that it does not stay over the explore
    // screen.
    message()->removeALLMessage();
    pushInPlace(QZ_LayerExplore::create());
    // Sent after the screen has been pushed, so a tick that gave up above does not send it.
    explore->cs_offlineRwd_offlineRwd();
}

// A full treasure or equipment bag (800 or more) leads to the bag instead.
void QZ_LayerMain::onFactorySystemClicked(engine::Ref*) {
    ItemManager* items = ItemManager::getInstance();
    const char* button = QZ_TextMgr::getText("60000022").c_str();
    // The treasure bag is tested before the equipment bag. With both full the player sees the
    // treasure message alone, and meets the equipment one on a later click once the treasures are
    // below the limit. A count of 799 passes and 800 stops.
    if (items->treasureArray->count() >= ItemManager::kBagFull) {
        message()->showMessage("", QZ_TextMgr::getText("60000037").c_str(), button, this,
                               menu_selector(QZ_LayerMain::BagMaxGoTre));
        return;
    }
    if (items->equipArray->count() >= ItemManager::kBagFull) {
        message()->showMessage("", QZ_TextMgr::getText("60000038").c_str(), button, this,
                               menu_selector(QZ_LayerMain::BagMaxGoEqu));
        return;
    }
    // Reached with room in both bags. The handler is registered first, then the mask is shown and
    // the request sent; the factory screen is not opened in this method.
    registerOnDemand(kFactoryInfo);
    message()->showMessage("", kFactoryWait);
    QZ_FactorySystemData::getInstance()->cs_armament_info();
}

// The main layer again (screen 3 or 4), then its list of that channel.
static void openBagList(int channel) {
    // A static function on purpose of its steps: it works through the running scene and does not
    // touch the layer whose button was pressed. Without a running main scene it does nothing.
    QZ_SceneMain* main = QZ_SceneMain::getRunning();
    if (!main) return;
    main->enterLayer(1, channel, false);
    // The main layer is fetched after enterLayer, because that call may have put another one in
    // place. The cast gives null for a different kind of layer, and then no list is opened.
    if (auto* layer = dynamic_cast<QZ_LayerMain*>(main->getLayerMain())) layer->enterSubLayer(channel);
}

void QZ_LayerMain::BagMaxGoEqu(engine::Ref*) { openBagList(3); }

void QZ_LayerMain::BagMaxGoTre(engine::Ref*) { openBagList(4); }

void QZ_LayerMain::onClickOpenCoin(engine::Ref*) { enterLayer(6, 68); }

void QZ_LayerMain::OnClickSevenConsume(engine::Ref*) { enterLayer(6, 64); }

void QZ_LayerMain::onOldUserReturnClick(engine::Ref*) {
    QZ_OldUserReturnData* back = QZ_OldUserReturnData::getInstance();
    // Both conditions must hold, the player's own flag and the open event. Otherwise the click is
    // dropped without a message.
    if (back->getIsIback() && back->IsOpen()) enterLayer(6, 69);
}

void QZ_LayerMain::onFisrtChargeClick(engine::Ref*) {
    // Any non-zero paid amount leads to the ordinary charge page, and zero to the first-charge
    // one.
    if (role()->getGoldPay() != 0)
        role()->goCharge();
    else
        role()->goFirstCharge();
}

void QZ_LayerMain::onInviteClicked(engine::Ref*) { pushInPlace(QZ_LayerInviteHelp::create()); }

void QZ_LayerMain::onMineInviteClick(engine::Ref*) { QZ_MiningDataManager::getInstance()->askInviteListToShow(); }

// The guide popup reads one value per guide kind: it gets all eight.
void QZ_LayerMain::OnClickOpenAuto(engine::Ref*) {
    // The popup is pushed only if it could be created, so pushLayer is not handed a null here.
    if (QZ_LayerAutoMatic* popup = QZ_LayerAutoMatic::create(m_autoMatic)) pushLayer(popup, false);
}

void QZ_LayerMain::OnClickSign(engine::Ref*) {
    // Until the sign data has arrived the click does nothing. createIndexIcon asks for that data
    // when it builds the sign icon, so normally a later click works.
    if (QZ_SignData::getInstance()->getIsRecvInfo()) pushInPlace(QZ_LayerSign::create());
}

void QZ_LayerMain::OnClickPrecious(engine::Ref*) { pushInPlace(QZ_LayerPrecious::create()); }

void QZ_LayerMain::OnClickMammon(engine::Ref*) { pushInPlace(QZ_LayerMammon::create()); }

// One information request per special activity; the screen opens on the last reply.
void QZ_LayerMain::OnClickSpecial(engine::Ref*) {
    engine::Array* list = QZ_MoneyEevntManager::getInstance()->getSpecialList();
    // With nothing to ask for, the method leaves before a mask is shown, since no reply would come
    // to end the wait.
    if (!list || list->empty()) return;
    bool first = true;
    for (engine::Ref* r : *list) {
        auto* activity = dynamic_cast<QZ_MoneyEevntData*>(r);
        if (!activity) continue;
        // Raised once per request, and before it is sent, so the counter matches the replies still
        // expected. An entry of another type is skipped above without being counted: three entries
        // with one of them foreign raise it by 2.
        ++m_specialPending;
        registerOnDemand(kActivityInfo);
        QZ_MoneyEevntManager::getInstance()->cs_activity_info(activity->getActivityID());
        // One mask serves the whole batch. It goes up with the first request really sent, so a
        // list of foreign entries alone shows none.
        if (first) message()->showMessage("", kSpecialWait);
        first = false;
    }
}

void QZ_LayerMain::OnClickAnniversary(engine::Ref*) {
    // The four parts are independent. Each is asked for by its own condition, so one click can
    // send from none to four requests, and this method neither shows a mask nor opens a screen.
    QZ_DataAnniversary* a = QZ_DataAnniversary::getInstance();
    if (a->wishTreeInfo->getIsOpen()) a->cs_wishAct_wishTree();
    if (a->wishExchangeInfo->getIsOpen()) a->cs_wishAct_exchange();
    if (a->wishWelfareInfo->getIsOpen()) a->cs_wishAct_welfare();
    if (a->redPacketInfo->getpacketState() == 1) a->cs_anniversaryPacket_info();
}

void QZ_LayerMain::onOnlineRewardClick() {
    // Without a reward the click ends before the tutorial call, so it does not complete a step.
    if (!QZ_OnlineRewardData::getInstance()->getHasReward()) return;
    MainTutorial::completeStep();
    if (QZ_LayerOnlineReward* popup = QZ_LayerOnlineReward::create()) pushLayer(popup, false);
}

void QZ_LayerMain::OldUserMessageCB(engine::Ref*) {
    // This drops every observer the layer has registered, not just the one for this message. Later
    // notifications do not reach it unless it is added again, and the redraw asked for below is
    // what brings the new state on screen.
    engine::NotificationCenter::getInstance()->removeAllObservers(this);
    dirty();
}
