// The loading layer's creation and teardown of the data managers.
#include "Game/Login/QZ_SceneLoading.h"

#include "Common/QZ_LiveManagerCount.h"
#include "Game/Activity/ExploreManager.h"
#include "Game/Activity/QZ_AchievementManager.h"
#include "Game/Activity/QZ_ActivityData.h"
#include "Game/Activity/QZ_DataAnniversary.h"
#include "Game/Activity/QZ_NewFuncTipRoute.h"
#include "Game/Activity/QZ_DragonTreasureData.h"
#include "Game/Activity/QZ_EventGiftData.h"
#include "Game/Activity/QZ_FireCrackerManager.h"
#include "Game/Activity/QZ_GiftMoneyManager.h"
#include "Game/Activity/QZ_KingTreasuresEventManager.h"
#include "Game/Activity/QZ_LevelMatchManager.h"
#include "Game/Activity/QZ_LimitTimeGodData.h"
#include "Game/Activity/QZ_MoneyEevntManager.h"
#include "Game/Activity/QZ_OldUserReturnData.h"
#include "Game/Activity/QZ_OnlineRewardData.h"
#include "Game/Activity/QZ_PowerMatchManager.h"
#include "Game/Activity/QZ_ServerMissionManager.h"
#include "Game/Activity/QZ_SevenConsumeManager.h"
#include "Game/Activity/QZ_SignData.h"
#include "Game/Activity/QZ_TaskManager.h"
#include "Game/Activity/QZ_TutorialManager.h"
#include "Game/Arena/QZ_ArenaManager.h"
#include "Game/Arena/QZ_DataExtreme.h"
#include "Game/Arena/QZ_DataPVPManager.h"
#include "Game/Arena/QZ_EmperorDataManager.h"
#include "Game/Arena/QZ_KingDataManager.h"
#include "Game/Arena/QZ_OnesData.h"
#include "Game/Arena/QZ_TVTManager.h"
#include "Game/Arena/QZ_TreasureScrambleManager.h"
#include "Game/Arena/QZ_UnrivaledManager.h"
#include "Game/BloodWar/QZ_ManagerBloodWar.h"
#include "Game/BloodWar/QZ_ManagerPalaceTreasure.h"
#include "Game/Campaign/QZ_ChapterManager.h"
#include "Game/Campaign/QZ_DataWanted.h"
#include "Game/Campaign/QZ_ExplorerManager.h"
#include "Game/Campaign/QZ_GodDataManager.h"
#include "Game/CityWar/QZ_CityBattleData.h"
#include "Game/CityWar/QZ_QZWarData.h"
#include "Game/Dungeon/QZ_DiviningData.h"
#include "Game/Dungeon/QZ_EventManager.h"
#include "Game/Dungeon/QZ_MiniGameData.h"
#include "Game/Dungeon/QZ_MiningDataManager.h"
#include "Game/Dungeon/QZ_TerraceData.h"
#include "Game/Fight/QZ_ActionData.h"
#include "Game/General/QZ_CallGeneralData.h"
#include "Game/General/QZ_DataShowPic.h"
#include "Game/General/QZ_GerManager.h"
#include "Game/General/QZ_StarGerManager.h"
#include "Game/General/QZ_TalentData.h"
#include "Game/Guild/QZ_GuildDataManager.h"
#include "Game/Guild/QZ_GuildPillageData.h"
#include "Game/Guild/QZ_UnionBossData.h"
#include "Game/Guild/QZ_UnionScienceData.h"
#include "Game/Guild/QZ_UnionShopData.h"
#include "Game/Guild/QZ_UnionStorageData.h"
#include "Game/Guild/QZ_UnionWarDataManager.h"
#include "Game/Item/ItemManager.h"
#include "Game/Item/QZ_DataSmeltManager.h"
#include "Game/Item/QZ_FactorySystemData.h"
#include "Game/Item/QZ_PreciousData.h"
#include "Game/Item/QZ_RuneData.h"
#include "Game/Login/QZ_PublicNoticeData.h"
#include "Game/RedCliff/QZ_DataRedCliff.h"
#include "Game/RedCliff/QZ_WorldWarData.h"
#include "Game/Role/QZ_MajestyData.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/Role/QZ_TitleManager.h"
#include "Game/Shop/QZ_AuctionData.h"
#include "Game/Shop/QZ_MammonData.h"
#include "Game/Shop/QZ_ShopManager.h"
#include "Game/Social/QZ_ChartsManager.h"
#include "Game/Social/QZ_ChatDataManager.h"
#include "Game/Social/QZ_FriendManager.h"
#include "Game/Social/QZ_MailData.h"
#include "Game/Social/QZ_NotificationManager.h"
#include "Game/Team/QZ_TeamData.h"
#include "Game/UI/WarningManager.h"
#include "engine/Log.h"
#include "engine/NotificationCenter.h"

// The fixed order of creation: a manager named again is only reached again. Every request has no
// fields unless its sender takes an argument. The smelting manager is only made here; whether its
// two requests go out is decided when loading finishes, on the role's data then.
void QZ_SceneLoading::LoadInstance() {
    // Nothing in this list waits for an answer. initData() has registered the loading layer for
    // the counted numbers before it calls this, so a reply can be counted however early it comes,
    // and tick() checks the count later. A new manager added here also needs its teardown in
    // UnloadInstance(), or it lives on into the next login. This one is only made here; its own
    // requests follow further down.
    QZ_EventManager::getInstence();
    QZ_EmperorDataManager::getInstance();
    // Two counted arrivals hang on this request. Its reply 10102 is counted itself, and
    // countReply() then asks QZ_DataPVPManager for its list, whose reply 10802 is counted too.
    // Loading registers 26 numbers and counts 25 of them, so losing this pair leaves 23 different
    // numbers, one short of the 24 needed.
    QZ_RoleData::getInstance()->cs_role_info();
    QZ_RoleData::getInstance()->cs_invite_info();
    QZ_RoleData::getInstance()->cs_monthVIP_info();
    QZ_RoleData::getInstance()->cs_card_times();
    // While loading, this manager stands for the counted replies 14027 and 14502. countReply()
    // drops both registrations after the first arrival, so a reply that comes in several pages
    // raises the count by one only.
    QZ_GerManager::getInstance()->cs_ger_info();
    QZ_GerManager::getInstance()->cs_ger_letter_get_info();
    // Of the item replies, 14028, 10605 and 11002 are counted, and 14028 just once because its
    // registration is dropped after the first arrival. 10602 reaches the layer without raising the
    // count.
    ItemManager::getInstance()->cs_item_bag();
    ItemManager::getInstance()->cs_item_equip();
    // The team data stands for four counted numbers, 10412, 10451, 10460 and 10470, so it weighs
    // more in the progress than any other manager. The rest of its requests go out further down.
    QZ_TeamData::getInstance()->cs_ger_pos_list();
    QZ_ChapterManager::getInstance()->cs_battle_progress();
    QZ_ExplorerManager::getInstance()->cs_explore_list();
    QZ_ExplorerManager::getInstance()->cs_shop_encounter();
    QZ_UnionShopData::getInstance();
    QZ_ShopManager::getInstance()->cs_shop_buy_num();
    QZ_ShopManager::getInstance()->cs_box_shop_info();
    QZ_ActionData::getInstance();
    // This request has a counterpart in countReply(), which sends cs_king_quit() as soon as the
    // king's entry reply arrives. Whoever moves or drops one of the two has to look at the other,
    // or the player stays entered after loading.
    QZ_KingDataManager::getInstance()->cs_king_enter();
    QZ_TreasureScrambleManager::getInstance()->cs_plunder_info();
    QZ_CallGeneralData::getInstance()->cs_card_get_list();
    ItemManager::getInstance()->cs_daily_get_list();
    QZ_PublicNoticeData::getInstance()->cs_message_notice();
    QZ_MailData::getInstance()->cs_mail_unread_num();
    QZ_MoneyEevntManager::getInstance()->cs_activity_get_list();
    QZ_MoneyEevntManager::getInstance()->cs_activity_energy();
    QZ_MoneyEevntManager::getInstance()->cs_activity_special_activity_icon();
    QZ_EventManager::getInstence()->cs_hron_open_time();
    QZ_EventManager::getInstence()->cs_hula_open_time();
    QZ_EventManager::getInstence()->cs_nanm_open_time();
    QZ_FactorySystemData::getInstance()->cs_armament_info();
    // Both calls go to one manager whose replies loading knows under the single number 11602. That
    // number stays registered after its first arrival, so each answer can raise the count.
    QZ_DataShowPic::getInstance()->cs_gather_get_list(1);
    QZ_DataShowPic::getInstance()->cs_gather_get_list(2);
    QZ_FriendManager::getInstance();
    QZ_TutorialManager::getInstance()->cs_role_get_all_guide_state();
    QZ_RoleData::getInstance()->cs_role_setting();
    QZ_ExplorerManager::getInstance()->cs_explore_auto_explore_check();
    QZ_TeamData::getInstance()->cs_ger_lieu_pos_list();
    QZ_TeamData::getInstance()->cs_ger_lieu_info_list();
    QZ_TeamData::getInstance()->cs_ger_lieu_tie_info();
    QZ_TeamData::getInstance()->cs_ger_lieu_refresh_freetimes();
    QZ_TeamData::getInstance()->cs_reinforcements_pos_info();
    QZ_ChatDataManager::getInstance()->cs_get_gag_list();
    // The emperor manager has existed since the second line of this list; only its request waits
    // until here.
    QZ_EmperorDataManager::getInstance()->cs_emperor_get_open_time();
    QZ_MoneyEevntManager::getInstance()->cs_activity_sign_emperor_info();
    QZ_RoleData::getInstance()->cs_role_buy_coin_value();
    QZ_RoleData::getInstance()->cs_role_challengegod_info();
    QZ_OnesData::getInstance()->cs_cross_info(0);
    QZ_GodDataManager::getInstance();
    QZ_KingTreasuresEventManager::getInstance()->cs_onLoading_Scene();
    QZ_FireCrackerManager::getInstance()->cs_onLoading_scene();
    QZ_GiftMoneyManager::getInstance()->cs_onLoading_Scene();
    QZ_LevelMatchManager::getInstance()->cs_activity_levelRank_open();
    QZ_PowerMatchManager::getInstance()->cs_activity_fightpowerRank_open();
    QZ_AchievementManager::getInstance()->cs_achievement_info();
    QZ_GuildDataManager::getInstance();
    QZ_TaskManager::getInstance()->cs_task_info();
    QZ_TaskManager::getInstance()->cs_exppool_info();
    // The pointer is shorthand for this run of requests and reaches the manager made a few lines
    // above. It must not be kept beyond this function, because UnloadInstance() destroys the
    // manager at the next loading layer's init().
    QZ_GuildDataManager* guild = QZ_GuildDataManager::getInstance();
    guild->cs_family_get_info();
    guild->cs_family_get_log_list();
    guild->cs_family_request_list();
    guild->cs_family_get_member_power();
    guild->cs_family_get_role_send_energy_list();
    guild->cs_family_get_contribute_info();
    guild->cs_family_get_send_role_energy_list();
    guild->cs_familyShip_QzInfo();
    QZ_UnionWarDataManager::getInstance();
    QZ_UnionStorageData::getInstance()->cs_family_storage_info();
    QZ_StarGerManager::getInstance()->cs_gerstar_openneed();
    // The reply 14802 belongs to this manager and is counted once: its registration is dropped
    // after the first arrival, so later ones leave the progress unchanged.
    QZ_SevenConsumeManager::getInstance()->cs_sevenConsume_open();
    QZ_MiningDataManager::getInstance()->cs_mine_info();
    QZ_MiningDataManager::getInstance()->cs_mine_explore();
    QZ_MiningDataManager::getInstance()->cs_mine_partner_invite_list();
    QZ_DiviningData::getInstance()->cs_augur_info(false);
    QZ_OldUserReturnData::getInstance()->cs_iback_info();
    QZ_OnlineRewardData::getInstance()->cs_onlineRwd_info();
    QZ_UnionBossData::getInstance();
    QZ_UnionScienceData::getInstance()->cs_familytek_info();
    QZ_LimitTimeGodData::getInstance()->cs_pray_info();
    QZ_WorldWarData::getInstance()->cs_alien_info();
    QZ_WorldWarData::getInstance()->cs_alien_guess_info();
    QZ_CityBattleData::getInstance()->cs_family_city_info();
    QZ_DragonTreasureData::getInstance()->cs_dragontreasure_open();
    QZ_DragonTreasureData::getInstance()->cs_dragontreasure_area_rewards();
    QZ_ChartsManager::getInstance()->cs_ranking_open(true);
    QZ_ServerMissionManager::getInstance();
    QZ_DataWanted::getInstance()->cs_rewardTask_info();
    QZ_DataAnniversary* anniversary = QZ_DataAnniversary::getInstance();
    anniversary->cs_anniversaryPacket_state();
    anniversary->cs_wishAct_wishTree();
    anniversary->cs_wishAct_exchange();
    anniversary->cs_wishAct_welfare();
    QZ_MajestyData::getInstance()->cs_talent_info();
    QZ_DataRedCliff::getInstance()->cs_familyShip_fight_info();
    QZ_DataRedCliff::getInstance()->cs_familyShip_choseUpdate();
    QZ_TerraceData::getInstance()->cs_terrace_info();
    QZ_DataExtreme::getInstance()->cs_extreme_info();
    QZ_PreciousData::getInstance()->cs_gemstone_info();
    QZ_SignData::getInstance()->cs_sign_all_reward();
    QZ_SignData::getInstance()->cs_sign_info();
    QZ_MammonData::getInstance()->cs_fortune_info();
    ExploreManager::getInstance()->cs_offlineRwd_buybackinfo();
    QZ_UnrivaledManager* unrivaled = QZ_UnrivaledManager::getInstance();
    unrivaled->cs_through_ger_list();
    unrivaled->cs_through_schedule();
    unrivaled->cs_through_draw_state();
    QZ_TVTManager::getInstance()->cs_teampvp_is_open(false);
    QZ_ArenaManager::getInstance()->cs_arena_info();
    QZ_GuildPillageData::getInstance()->cs_familygarrison_info();
    QZ_EventGiftData::getInstance()->cs_redPacket_state();
    QZ_AuctionData::getInstance()->cs_auction_state();
    QZ_RuneData* runes = QZ_RuneData::getInstance();
    runes->cs_rune_config();
    runes->cs_rune_stone();
    runes->cs_rune_info();
    QZ_MiniGameData::getInstance()->cs_killGer_info();
    QZ_TalentData::getInstance()->cs_genius_info();
    QZ_DataSmeltManager::getInstance();
    // This manager and the next are made last and also go last: UnloadInstance() destroys them in
    // its second group, after the live-manager count has been read.
    QZ_ManagerBloodWar::getInstance()->cs_blood_activityStatus();
    QZ_ManagerPalaceTreasure::getInstance();
}

// The first group holds the managers the live-manager count covers; the red-cliff and extreme
// managers are obtained (made when missing) right before they go. The server-list store and the
// socket client stay.
void QZ_SceneLoading::UnloadInstance() {
    // init() reaches this through clearData() before the layer's first LoadInstance() as well, so
    // a destroy call in this list can meet a manager that was never made and has to cope with
    // that. Destroying the role data here means that its level and limits are unknown until the
    // next 10102 arrives, which is why sendSmeltRequests() checks for that arrival first.
    QZ_RoleData::destroyInstance();
    QZ_GerManager::destroyInstance();
    ItemManager::destroyInstance();
    QZ_TeamData::destroyInstance();
    QZ_ChapterManager::destroyInstance();
    QZ_ExplorerManager::destroyInstance();
    QZ_CallGeneralData::destroyInstance();
    QZ_ShopManager::destroyInstance();
    QZ_KingDataManager::destroyInstance();
    QZ_TreasureScrambleManager::destroyInstance();
    QZ_PublicNoticeData::destroyInstance();
    QZ_MailData::destroyInstance();
    QZ_MoneyEevntManager::destroyInstance();
    QZ_EventManager::destroyInstance();
    QZ_DataShowPic::destroyInstance();
    QZ_FriendManager::destroyInstance();
    QZ_TutorialManager::destroyInstance();
    QZ_ChatDataManager::destroyInstance();
    // The teardown method is not spelled alike in all classes: destroyInstance, destoryInstance,
    // DestroyInstance, DestoryInstance and destroy all occur in this list. Each call has to use
    // the spelling its class declares.
    QZ_EmperorDataManager::destoryInstance();
    QZ_OnesData::destroyInstance();
    QZ_GodDataManager::destroyInstance();
    QZ_KingTreasuresEventManager::destroyInstance();
    QZ_FireCrackerManager::destroyInstance();
    QZ_GiftMoneyManager::destroyInstance();
    QZ_LevelMatchManager::destroy();
    QZ_PowerMatchManager::destroy();
    QZ_GuildDataManager::destroyInstance();
    QZ_TaskManager::destroyInstance();
    QZ_AchievementManager::destroyInstance();
    QZ_UnionWarDataManager::destroyInstance();
    QZ_MiningDataManager::destoryInstance();
    QZ_StarGerManager::destroyInstance();
    QZ_DiviningData::destroyInstance();
    QZ_OldUserReturnData::destroyInstance();
    QZ_OnlineRewardData::destroyInstance();
    QZ_UnionBossData::destoryInstance();
    QZ_UnionScienceData::destoryInstance();
    QZ_UnionShopData::destoryInstance();
    QZ_UnionStorageData::destoryInstance();
    QZ_LimitTimeGodData::destroyInstance();
    QZ_WorldWarData::destroyInstance();
    QZ_DragonTreasureData::destroyInstance();
    QZ_FactorySystemData::destroyInstance();
    QZ_SevenConsumeManager::destroyInstance();
    QZ_ChartsManager::DestroyInstance();
    QZ_CityBattleData::destroyInstance();
    QZ_ServerMissionManager::DestroyInstance();
    QZ_ActionData::destroyInstance();
    QZ_MajestyData::destroyInstance();
    QZ_DataWanted::destroyInstance();
    QZ_DataAnniversary::destroyInstance();
    // For this pair and the next, the get call has to stay in front of the destroy call. The other
    // way round it would make a fresh manager that survives the teardown and is still alive when
    // the count is read below.
    QZ_DataRedCliff::getInstance();
    QZ_DataRedCliff::destroyInstance();
    QZ_DataExtreme::getInstance();
    QZ_DataExtreme::destroyInstance();
    QZ_TerraceData::destroyInstance();
    QZ_PreciousData::destroyInstance();
    QZ_SignData::destroyInstance();
    QZ_MammonData::destroyInstance();
    // LoadInstance() does not make this one, so it exists only if other code has asked for it. It
    // still belongs before the count.
    QZ_NewFuncTipRoute::destroyInstance();
    // ExploreManager and QZ_ExplorerManager, destroyed near the top, are two separate classes.
    // LoadInstance() makes both, the one for cs_offlineRwd_buybackinfo() and the other for the
    // explore requests, so each needs its own teardown.
    ExploreManager::destoryInstance();
    QZ_UnrivaledManager::DestoryInstance();
    QZ_TVTManager::destroyInstance();
    QZ_ArenaManager::destroyInstance();
    QZ_GuildPillageData::destroyInstance();
    QZ_EventGiftData::destoryInstance();
    QZ_AuctionData::destroyInstance();
    QZ_RuneData::destroyInstance();
    QZ_MiniGameData::destroyInstance();
    QZ_TalentData::destroyInstance();
    QZ_DataSmeltManager::destroyInstance();
    // The count is read once, at this point: 0 logs nothing, while 3 logs "left 3 singleton not
    // destroyed". It is a report only, and the teardown goes on either way. A counted manager
    // whose destroy call is moved below this line would be reported as left although it goes a
    // moment later.
    if (uint16_t left = QZ_LiveManagerCount::get()) engine::log("left %d singleton not destroyed", left);
    // Made on first use and not counted; a survivor would keep the last player's records.
    QZ_QZWarData::destroyInstance();
    // The arena manager is not in LoadInstance() either. countReply() brings it into being when
    // the role information arrives, so after this teardown the next login makes a new one at that
    // moment.
    QZ_DataPVPManager::destroyInstance();
    QZ_ActivityData::destroyInstance();
    WarningManager::destroyInstance();
    QZ_TitleManager::purgeData();
    // Unlike the arena manager, these two are made by LoadInstance(). They go after the count has
    // been read, so the log line above is no check on their teardown.
    QZ_ManagerBloodWar::destroyInstance();
    QZ_ManagerPalaceTreasure::destroyInstance();
}

// init() calls this before it chooses between loading and reconnecting, so both ways start without
// the managers of an earlier login. On a reconnection this layer makes them again only after the
// version check and the account login have succeeded and initData() runs.
void QZ_SceneLoading::clearData() {
    engine::NotificationCenter::getInstance()->purge();
    // The notification manager is not part of UnloadInstance(), so calling that function alone
    // would leave it alive. initData() obtains it again to remove its tips just before
    // LoadInstance().
    QZ_NotificationManager::purgeData();
    UnloadInstance();
}
