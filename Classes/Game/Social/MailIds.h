// Message numbers, tabs, tables, texts and layouts of the mail store and its screens.
#pragma once

#include <cstdint>

namespace MailIds {

// Tabs of the store (kmMailsTable values).
constexpr uint8_t kTabSystem = 1;
constexpr uint8_t kTabPerson = 2;
constexpr uint8_t kTabGuild = 3;
constexpr uint8_t kTabPvpReports = 4;
constexpr uint8_t kTabPlunderReports = 5;
// Equals the highest tab number because tabs count from 1; an array indexed directly by tab would
// need one entry more.
constexpr uint8_t kTabCount = 5;

// Mail types.
constexpr int kTypeNotice = 1;
// Types are numbered apart from tabs: 2 is a reward here but the person tab above, so the two must
// not be compared.
constexpr int kTypeReward = 2;
constexpr int kTypeRequest = 3;
constexpr int kTypeRequest2 = 4;
constexpr int kTypePersonal = 5;
constexpr int kTypeAnswerable = 6;
constexpr int kTypePvpReport = 7;
constexpr int kTypePlunderReport = 8;

// Report flags.
constexpr uint8_t kFlagPvp = 0x10;         // bit 4: type 7, else 8
// Flags combine in one byte: 0x90 is a type 7 report with the player's name first, while 0x20
// leaves bit 4 clear and so is type 8.
constexpr uint8_t kFlagOwnFirst = 0x80;    // bit 7: the player's name first in a replay
// A mask of two bits that includes kFlagOwnFirst. A test for nonzero passes with either bit, a
// test for equality needs both.
constexpr uint8_t kFlagsBeatBackPvp = 0xC0;  // bits 7 and 6
constexpr uint8_t kFlagBeatBackPlunder = 0x20;  // bit 5

// Requests and their replies.
constexpr uint16_t kInfoRequest = 11401;
// Each reply in this list is numbered one above its request, as with 11401 and 11402.
constexpr uint16_t kInfoReply = 11402;
constexpr uint16_t kDrawRequest = 11406;
constexpr uint16_t kDrawReply = 11407;
constexpr uint16_t kDeleteRequest = 11408;
constexpr uint16_t kDeleteReply = 11409;
constexpr uint16_t kNewRequest = 11410;
constexpr uint16_t kNewReply = 11411;
constexpr uint16_t kUnreadRequest = 11420;
constexpr uint16_t kUnreadReply = 11421;
constexpr uint16_t kMoreRequest = 11430;
constexpr uint16_t kMoreReply = 11431;
constexpr uint16_t kAgreeRequest = 11440;
constexpr uint16_t kAgreeReply = 11441;
constexpr uint16_t kDeleteAllRequest = 11442;
constexpr uint16_t kDeleteAllReply = 11443;
constexpr uint16_t kHistListRequest = 11501;
constexpr uint16_t kHistListReply = 11502;
constexpr uint16_t kHistMoreRequest = 11510;
constexpr uint16_t kHistMoreReply = 11511;
constexpr uint16_t kHistReplayRequest = 11520;
constexpr uint16_t kHistReplayReply = 11521;
// A push, so no request constant goes with it.
constexpr uint16_t kHistUnreadPush = 11531;

// Batch types of 11442.
constexpr uint8_t kBatchDraw = 2;
// The batch type tells drawing from deleting, as both travel in request 11442 despite its name.
constexpr uint8_t kBatchDelete = 5;

constexpr float kWaitSeconds = 15.0f;
// Has the same value as kTypePvpReport but is a separate number; changing one does not call for
// changing the other.
constexpr int kReplayFightType = 7;

// Tables.
constexpr const char* kGameInfo = "gameinfo.xml";
constexpr const char* kMailContent = "email_content.xml";
constexpr const char* kQuestResult = "mail_quest_result.xml";
constexpr const char* kRewardResult = "mail_rewardget_result.xml";
constexpr const char* kDeleteResult = "mail_delete_result.xml";
constexpr const char* kAgreeResult = "mail_agree_friend_result.xml";
constexpr const char* kMoreResult = "mail_more_result.xml";
constexpr const char* kSendResult = "mail_send_result.xml";
constexpr uint16_t kWaitText = 0;
// This and the numbers around it are integers, unlike the language keys below, which are strings.
constexpr uint16_t kTipTitle = 23;
constexpr uint16_t kToday = 26;
constexpr uint16_t kDaysAgo = 27;
constexpr uint16_t kReceiverHint = 28;
constexpr uint16_t kContentHint = 29;

// Language keys.
constexpr const char* kTipButton = "10000005";
// The text itself and not a key, so it must not go through a key lookup.
constexpr const char* kTableError = "table error！！！";
constexpr const char* kReplayFailed = "30000746";
constexpr const char* kContentPlaceholder = "30000747";
constexpr const char* kEmptyContent = "30000748";
constexpr const char* kEmptyReceiver = "30000749";
constexpr const char* kTooLong = "30000750";
constexpr const char* kNoMoreReports = "30000751";
constexpr const char* kHeldTwice = "30000752";
constexpr const char* kCellLoading = "30000753";
constexpr const char* kBadCharacters = "50000131";

// Layouts.
constexpr const char* kEnterLayout = "ccbfiles/obj_index_mail.ccbi";
constexpr const char* kMainLayout = "ccbfiles/gui_main_maillist.ccbi";
constexpr const char* kCellLayout = "ccbfiles/obj_mail_type.ccbi";
constexpr const char* kReportCellLayout = "ccbfiles/obj_battlemail_type_1.ccbi";
constexpr const char* kMoreLayout = "ccbfiles/obj_list_more.ccbi";
constexpr const char* kReportListLayout = "ccbfiles/gui_main_pvprc_1.ccbi";
constexpr const char* kEditLayout = "ccbfiles/gui_mail_edit.ccbi";

constexpr int kRewardShareType = 10003;
// Counted in bytes, while the receiver's limit below is in characters. In UTF-8 a common Chinese
// character takes three bytes, so 84 bytes hold 28 of them.
constexpr uint32_t kContentBytes = 84;
constexpr int kReceiverChars = 16;

}  // namespace MailIds
