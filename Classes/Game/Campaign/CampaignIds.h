// Message numbers, chapter types, tags and layout names of the campaign's chapters and dungeons.
#pragma once

#include <cstdint>

namespace CampaignIds {

// --- messages
constexpr uint16_t kProgressRequest = 10201;
// One above its request, which is the reply CampaignWire::sendU16 assumes when none is given.
constexpr uint16_t kProgressReply = 10202;
constexpr uint16_t kChapterInfoRequest = 10203;
constexpr uint16_t kChapterInfoReply = 10204;
constexpr uint16_t kFightNormalRequest = 10206;
// The only fight reply named for the normal, elite and hard requests. It is one above the normal
// request alone.
constexpr uint16_t kFightReply = 10207;
constexpr uint16_t kPerfectRewardRequest = 10208;
constexpr uint16_t kPerfectRewardReply = 10209;
// The reply cannot be left to the number + 1 rule of sendU16: that would be 10214, which is
// kSweepRequest.
constexpr uint16_t kFightEliteRequest = 10213;
constexpr uint16_t kSweepRequest = 10214;
constexpr uint16_t kSweepReply = 10215;
// The number + 1 rule would give 10217 here, which has no name in this list.
constexpr uint16_t kFightHardRequest = 10216;
constexpr uint16_t kEncounterDungeonsRequest = 10504;
constexpr uint16_t kEncounterDungeonsReply = 10505;
constexpr uint16_t kEncounterFightRequest = 10507;
constexpr uint16_t kEncounterFightReply = 10508;
// Has no request beside it, so a screen can only listen for it.
constexpr uint16_t kEncounterClosedPush = 10509;
constexpr uint16_t kCollectRequest = 10514;
constexpr uint16_t kCollectReply = 10515;
constexpr uint16_t kEncounterRewardRequest = 10520;
constexpr uint16_t kEncounterRewardReply = 10521;
constexpr uint16_t kUnlockPlaceRequest = 10530;
constexpr uint16_t kUnlockPlaceReply = 10531;

// --- chapter types (the three sets) and the place kinds of the maps
constexpr uint8_t kTypeNormal = 0;
constexpr uint8_t kTypeEncounter = 1;
// Has the same value as kTypeClimb, so the number alone cannot tell the two apart, and a switch
// with both as cases would not compile.
constexpr uint8_t kTypeEncounterNoGiveUp = 7;
constexpr uint8_t kTypeFirstBoss = 6;
constexpr uint8_t kTypeClimb = 7;
constexpr uint8_t kTypeLockedPlace = 8;
constexpr uint8_t kTypeEmptyPlace = 9;
constexpr uint8_t kTypeEventMark = 10;
constexpr uint8_t kTypeEventEncounter = 11;
// The three sets are 0, 12 and 13, so a type cannot serve directly as an index into a table of
// three.
constexpr uint8_t kTypeElite = 12;
constexpr uint8_t kTypeHard = 13;
constexpr uint8_t kTypePillage = 15;

// --- the hub's screens
constexpr int kScreenNormalMap = 17;
constexpr int kScreenAdventure = 18;
// Screens are numbered apart from chapter types: the first boss is screen 20 but type 6, and the
// climb is screen 21 but type 7. Number 19 has no name here, so the screens are not one unbroken
// range.
constexpr int kScreenFirstBoss = 20;
constexpr int kScreenClimb = 21;
constexpr int kScreenSecondBoss = 22;
// The elite and hard maps follow each other, but the normal map is screen 17, so the set cannot be
// found by counting on from it.
constexpr int kScreenEliteMap = 23;
constexpr int kScreenHardMap = 24;
constexpr int kScreenChallengeGod = 25;
constexpr int kScreenChangban = 26;
constexpr int kScreenDivining = 27;
constexpr int kScreenUnrivaled = 28;
constexpr int kScreenTerrace = 29;
constexpr int kScreenPalace = 30;

// --- the PvE menu
constexpr const char* kPveCommandLayout = "ccbfiles/gui_main_command_2.ccbi";
constexpr const char* kPveCommandListLayout = "ccbfiles/obj_command_list_2.ccbi";
constexpr uint16_t kBuyEnergyReply = 10106;
constexpr uint16_t kRoleLevelPush = 10107;
constexpr uint16_t kEnergyPush = 10114;
constexpr uint16_t kDiscoveryPush = 10115;
constexpr uint16_t kClimbOpenTimeReply = 11361;
constexpr uint16_t kBossStatePush = 12501;
constexpr uint16_t kUnrivaledScheduleReply = 15704;
// The screen router's group of the campaign hub.
constexpr int kHubGroup = 2;

// --- tags and z-orders
constexpr int kTagMainScene = 101;
constexpr int kTagHub = 102;
constexpr int kTagPlaceNode = 60;
constexpr int kTagRowNode = 103;
// Tags are looked up among the children of one node, so a small number like this need only be
// unique among its siblings.
constexpr int kTagRewardRow = 1;
constexpr int kTagChapterMarker = 1020;
constexpr int kTagTutorialPointer = 1021;
constexpr int kTagSweepSummary = 8889;
// One above kZPanelOnScene, so the summary is drawn over a panel when both have the same parent.
// Z-orders compare siblings only.
constexpr int kZSweepSummary = 5;
constexpr int kZPanelOnScene = 4;
// Above kZShare, so under a common parent the popup covers the share layer.
constexpr int kZRewardPopup = 30;
constexpr int kZShare = 20;

// --- layouts
constexpr const char* kEventsViewLayout = "ccbfiles/gui_main_chapter_3.ccbi";
constexpr const char* kStoryLayout = "ccbfiles/obj_dungeon_description.ccbi";
constexpr const char* kNavigationListLayout = "ccbfiles/obj_dungeon_navigation_bg.ccbi";
constexpr const char* kNavigationRowLayout = "ccbfiles/obj_dungeon_navigation.ccbi";
constexpr const char* kHubLayout = "ccbfiles/gui_main_adventure.ccbi";
constexpr const char* kMapFrameLayout = "ccbfiles/gui_main_chapter_2.ccbi";
// The normal set has no number in its file name, while elite and hard carry 2 and 3. The row
// layouts and the scroll position keys follow the same pattern.
constexpr const char* kNormalMapLayout = "ccbfiles/obj_worldmap.ccbi";
constexpr const char* kEliteMapLayout = "ccbfiles/obj_worldmap2.ccbi";
constexpr const char* kHardMapLayout = "ccbfiles/obj_worldmap3.ccbi";
constexpr const char* kPopupLayout = "ccbfiles/gui_main_campaign_3.ccbi";
constexpr const char* kEncounterListLayout = "ccbfiles/gui_main_encounterlist.ccbi";
constexpr const char* kChapterBattleWarn = "ccbfiles/obj_chapter_battlewarn.ccbi";
constexpr const char* kDungeonBattleWarn = "ccbfiles/obj_dungeon_battlewarn.ccbi";
// The digit in the constant is not the digit in the file: 4 goes with obj_chapter_state_1 and 5
// with obj_chapter_state_2.
constexpr const char* kCollectStateLayout4 = "ccbfiles/obj_chapter_state_1.ccbi";
constexpr const char* kCollectStateLayout5 = "ccbfiles/obj_chapter_state_2.ccbi";
// A sprite sheet rather than a layout, hence no "ccbfiles/" folder in the name.
constexpr const char* kChapterSheet = "pic_chapter_1.plist";
constexpr const char* kRowLayout = "ccbfiles/obj_dungeon_unit.ccbi";
constexpr const char* kRowLayoutElite = "ccbfiles/obj_dungeon_unit2.ccbi";
constexpr const char* kRowLayoutHard = "ccbfiles/obj_dungeon_unit3.ccbi";
constexpr const char* kSweepSmallLayout = "ccbfiles/gui_reward_battlesweep1.ccbi";
constexpr const char* kSweepLargeLayout = "ccbfiles/gui_reward_battlesweep2.ccbi";
constexpr const char* kSweepRowLayout = "ccbfiles/obj_sweep_crusadelist.ccbi";
constexpr const char* kSweepListLayout = "ccbfiles/gui_main_sweep.ccbi";
constexpr const char* kGodMainLayout = "ccbfiles/gui_main_god.ccbi";
constexpr const char* kGodBoardLayout = "ccbfiles/obj_god_dungeonlist.ccbi";
constexpr const char* kGodCellLayout = "ccbfiles/obj_dungeon_godunit.ccbi";
constexpr const char* kGodReadyLayout = "ccbfiles/gui_god_ready.ccbi";
constexpr const char* kGodHeadLayout = "ccbfiles/obj_general_god.ccbi";
constexpr uint16_t kGodInfoRequest = 12701;
constexpr uint16_t kGodInfoReply = 12702;
constexpr uint16_t kGodChooseRequest = 12703;
constexpr uint16_t kGodChooseReply = 12704;
constexpr uint16_t kGodOnceRequest = 12705;
constexpr uint16_t kGodOnceReply = 12706;
constexpr uint16_t kGodTenRequest = 12707;
// Two above its request, unlike the other three replies of this group. A sender relying on number
// + 1 would expect 12708, so this number has to be given explicitly.
constexpr uint16_t kGodTenReply = 12709;
constexpr const char* kGodSweepListLayout = "ccbfiles/gui_main_sweep2.ccbi";
constexpr const char* kResultLayout = "ccbfiles/gui_result_pve.ccbi";
constexpr const char* kResultGerPanel = "ccbfiles/gui_result_gerlvup.ccbi";
constexpr const char* kResultRolePanelShare = "ccbfiles/gui_result_rolelvup.ccbi";
// Has the same file name as the layout above; only the folder "ccbfiles_2" tells them apart.
constexpr const char* kResultRolePanelLight = "ccbfiles_2/gui_result_rolelvup.ccbi";
constexpr const char* kResultStarLayout = "ccbfiles/obj_result_star.ccbi";

// --- settings keys of the maps' scroll positions
constexpr const char* kNormalMapKey = "posofbattle";
constexpr const char* kEliteMapKey = "posofbattle2";
constexpr const char* kHardMapKey = "posofbattle3";

// The set's number of map anchors ("chapter01" .. "chapter19").
constexpr int kMapAnchors = 19;

}  // namespace CampaignIds
