/*
 * Tears down, by one static call after another, the process-wide managers and services that the
 * main scene and its screens create on first use, so that one test's state does not reach the
 * next. The first function empties the running scene and then destroys the managers; the second
 * ends services beside them and overlaps the first on role, general, title, team, majesty and
 * server-list data. Neither keeps state of its own: what they share lives in the classes they
 * call. Both therefore depend on a call being harmless when its instance is already gone.
 */
#include "support/MainSceneCleanup.h"

#include "Game/Activity/QZ_ActivityData.h"
#include "Game/Activity/QZ_DragonTreasureData.h"
#include "Game/Activity/QZ_FireCrackerManager.h"
#include "Game/Activity/QZ_KingTreasuresEventManager.h"
#include "Game/Activity/QZ_LevelMatchManager.h"
#include "Game/Activity/QZ_LimitTimeGodData.h"
#include "Game/Activity/QZ_PowerMatchManager.h"
#include "Game/Activity/QZ_ServerMissionManager.h"
#include "Game/Shop/QZ_AuctionData.h"
#include "Common/PayMentView.h"
#include "Common/QZ_Audio.h"
#include "Game/Activity/QZ_NewFuncTipRoute.h"
#include "Common/QZ_DescriptionCommonTable.h"
#include "Common/QZ_SDKFactory.h"
#include "Game/Activity/ExploreManager.h"
#include "Game/Activity/QZ_AchievementManager.h"
#include "Game/Activity/QZ_DataAnniversary.h"
#include "Game/Activity/QZ_GiftMoneyManager.h"
#include "Game/Activity/QZ_MoneyEevntManager.h"
#include "Game/Activity/QZ_OldUserReturnData.h"
#include "Game/Activity/QZ_OnlineRewardData.h"
#include "Game/Activity/QZ_SevenConsumeManager.h"
#include "Game/Activity/QZ_SignData.h"
#include "Game/Activity/QZ_TaskManager.h"
#include "Game/Activity/QZ_TutorialManager.h"
#include "Game/Arena/QZ_ArenaManager.h"
#include "Game/Arena/QZ_UnrivaledManager.h"
#include "Game/BloodWar/QZ_ManagerPalaceTreasure.h"
#include "Game/Campaign/QZ_ChapterManager.h"
#include "Game/Campaign/QZ_ExplorerManager.h"
#include "Game/Dungeon/QZ_DiviningData.h"
#include "Game/Campaign/QZ_DataWanted.h"
#include "Game/Dungeon/QZ_EventManager.h"
#include "Game/Dungeon/QZ_MiningDataManager.h"
#include "Game/Dungeon/QZ_TerraceData.h"
#include "Game/General/EvolutionManager.h"
#include "Game/General/QZ_DestinyManager.h"
#include "Game/General/QZ_GerManager.h"
#include "Game/General/QZ_SkillManager.h"
#include "Game/General/QZ_StarGerManager.h"
#include "Game/Guild/QZ_GuildDataManager.h"
#include "Game/Item/ItemManager.h"
#include "Game/Item/QZ_DataSmeltManager.h"
#include "Game/Item/QZ_FactorySystemData.h"
#include "Game/Arena/QZ_ArenaManager.h"
#include "Game/Arena/QZ_DataExtreme.h"
#include "Game/Arena/QZ_DataPVPManager.h"
#include "Game/Arena/QZ_EmperorDataManager.h"
#include "Game/Arena/QZ_KingDataManager.h"
#include "Game/Arena/QZ_OnesData.h"
#include "Game/Arena/QZ_TVTManager.h"
#include "Game/Arena/QZ_TreasureScrambleManager.h"
#include "Game/BloodWar/QZ_ManagerBloodWar.h"
#include "Game/CityWar/QZ_CityBattleData.h"
#include "Game/CityWar/QZ_QZWarData.h"
#include "Game/Dungeon/QZ_MiniGameData.h"
#include "Game/RedCliff/QZ_DataRedCliff.h"
#include "Game/Social/QZ_MailData.h"
#include "Game/Login/QZ_ServerList.h"
#include "Game/RedCliff/QZ_WorldWarData.h"
#include "Game/Role/QZ_MajestyData.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/Role/QZ_TitleManager.h"
#include "Game/Shop/QZ_MammonData.h"
#include "Game/Shop/QZ_ShopManager.h"
#include "Game/Social/QZ_ChartsManager.h"
#include "Game/Social/QZ_NotificationManager.h"
#include "Game/Activity/QZ_EventGiftData.h"
#include "Game/Social/QZ_ChatDataManager.h"
#include "Game/Social/QZ_FriendManager.h"
#include "Game/General/QZ_CallGeneralData.h"
#include "Game/General/QZ_TalentData.h"
#include "Game/Item/QZ_PreciousData.h"
#include "Game/Team/QZ_TeamData.h"
#include "Game/UI/QZ_Message.h"
#include "Game/UI/WarningManager.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "Common/QZ_WeChatManager.h"
#include "Game/Main/QZ_LayerAutoMatic.h"
#include "Game/UI/GameWndManager.h"
#include "SinaWeibo/WeiboManager.h"

namespace testsupport {

// The running scene's screens leave first: their exit hooks still reach the services.
void destroyMainSceneSingletons() {
    // Without a running scene this step is skipped. Only the children go; the scene itself stays
    // with the Director, empty. Were a manager destroyed before this line, a screen's exit hook
    // could reach it too late or, through an accessor that creates on first use, bring it back
    // after its turn had passed.
    if (engine::Scene* running = engine::Director::getInstance()->getRunningScene()) running->removeAllChildren();
    // The calls from here on go by several names: purge, purgeData, destroy, destroyInstance,
    // destoryInstance and DestroyInstance. Search by class name, not by call name, to see whether
    // a service is covered. One left out lives on into the next test of the same process with its
    // data.
    QZ_Message::purge();
    WarningManager::destroyInstance();
    QZ_EventManager::destroyInstance();
    QZ_MoneyEevntManager::destroyInstance();
    QZ_TutorialManager::destroyInstance();
    QZ_ServerList::destroyInstance();
    QZ_TeamData::destroyInstance();
    ItemManager::destroyInstance();
    QZ_StarGerManager::destroyInstance();
    QZ_TalentData::destroyInstance();
    QZ_CallGeneralData::destroyInstance();
    QZ_PreciousData::destroyInstance();
    QZ_GerManager::destroyInstance();
    QZ_DestinyManager::purgeData();
    // The first of two calls for this manager; the second comes with the general views' services
    // near the end.
    EvolutionManager::destoryInstance();
    QZ_DescriptionCommonTable::destroyInstance();
    QZ_SDKFactory::destroyInstance();
    QZ_MajestyData::destroyInstance();
    QZ_TitleManager::purgeData();
    QZ_DataAnniversary::destroyInstance();
    QZ_MammonData::destroyInstance();
    QZ_NewFuncTipRoute::destroyInstance();
    QZ_ShopManager::destroyInstance();
    QZ_FactorySystemData::destroyInstance();
    QZ_DataSmeltManager::destroyInstance();
    QZ_TreasureScrambleManager::destroyInstance();
    QZ_SignData::destroyInstance();
    QZ_TaskManager::destroyInstance();
    QZ_AchievementManager::destroyInstance();
    ExploreManager::destroyInstance();
    QZ_OldUserReturnData::destroyInstance();
    QZ_OnlineRewardData::destroyInstance();
    QZ_SevenConsumeManager::destroyInstance();
    QZ_GuildDataManager::destroyInstance();
    QZ_ChartsManager::destroyInstance();
    // Destroyed after the running scene's children have left, so no screen removed above is still
    // showing when the queue goes.
    QZ_NotificationManager::destroyInstance();  // its queued tips are engine objects
    QZ_FriendManager::destroyInstance();
    QZ_ChatDataManager::destroyInstance();
    QZ_EventGiftData::destoryInstance();
    QZ_MiningDataManager::destroyInstance();
    QZ_ChapterManager::destroyInstance();
    QZ_ExplorerManager::destroyInstance();
    QZ_ManagerPalaceTreasure::destroyInstance();
    QZ_DiviningData::destroyInstance();
    QZ_DataWanted::destroyInstance();
    QZ_TerraceData::destroyInstance();
    QZ_GiftMoneyManager::destroyInstance();
    QZ_WorldWarData::destroyInstance();
    QZ_QZWarData::destroyInstance();
    QZ_DataPVPManager::destroyInstance();
    // Also called twice. This call drops the instance that the screens used, and the later one
    // drops any instance made again by the steps between.
    QZ_ArenaManager::destroyInstance();
    QZ_MailData::destroyInstance();
    QZ_OnesData::destroyInstance();
    QZ_KingDataManager::destroyInstance();
    QZ_EmperorDataManager::destroyInstance();
    QZ_TVTManager::destroyInstance();
    QZ_DataExtreme::destroyInstance();
    QZ_DataRedCliff::destroyInstance();
    QZ_CityBattleData::destroyInstance();
    QZ_ManagerBloodWar::destroyInstance();
    QZ_MiniGameData::destroyInstance();
    PayMentView::destroyInstance();
    // What the activity registry reads (the activity screen and the hub rebuild it).
    QZ_ActivityData::destroyInstance();
    // This group follows the managers above, so anything that their teardown makes again among
    // these activity services is still removed here. Moving the group up would lose that.
    QZ_LevelMatchManager::destroy();
    QZ_PowerMatchManager::destroy();
    QZ_ServerMissionManager::DestroyInstance();
    QZ_LimitTimeGodData::destroyInstance();
    QZ_DragonTreasureData::destroyInstance();
    QZ_AuctionData::destroyInstance();
    QZ_KingTreasuresEventManager::destroyInstance();
    QZ_FireCrackerManager::destroyInstance();
    // What the general views make on first use.
    QZ_SkillManager::purgeData();
    // Repeats the call made earlier in this function. If nothing has asked for the manager since,
    // there is no instance left and the call has nothing to do.
    EvolutionManager::destoryInstance();
    QZ_UnrivaledManager::DestoryInstance();
    QZ_ArenaManager::destroyInstance();
    QZ_Audio::destroy();
    // The role data goes last here, so each teardown step above can still read it. A service added
    // to this function belongs above this line if its teardown needs the role.
    QZ_RoleData::destroyInstance();
}

// Can run after destroyMainSceneSingletons() or without it, which is why six classes appear in
// both. Unlike that function it does not touch the running scene, so screens still attached to it
// stay there while their services go.
void destroyScreenServices() {
    // A static call: the records belong to the class and not to one layer, so they would outlast
    // every layer object if they were not cleared here.
    QZ_LayerAutoMatic::clearRecords();
    WeiboManager::destroy();
    QZ_WeChatManager::destroyInstance();
    // From here to the server list, the calls repeat ones of the first function. They matter when
    // only this function runs, or when a screen made the data again after the first one.
    QZ_MajestyData::destroyInstance();
    QZ_TeamData::destroyInstance();
    QZ_GerManager::destroyInstance();
    QZ_ServerList::destroyInstance();
    // The window manager is ended only here, as are the two sharing services and the fight records
    // above; a test that uses them needs this function even if it calls the other.
    GameWndManager::destroyInstance();
    QZ_RoleData::destroyInstance();
    // Titles are purged after the role here, while the other function purges them long before it,
    // so this call runs with the role data already destroyed.
    QZ_TitleManager::purgeData();
}

}  // namespace testsupport
