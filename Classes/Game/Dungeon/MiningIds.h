// The mining mode's message numbers and notification names.
#pragma once

#include <cstdint>

namespace MiningIds {
constexpr uint16_t kInfo = 13701;
constexpr uint16_t kInfoReply = 13702;
constexpr uint16_t kExplore = 13703;
constexpr uint16_t kExploreReply = 13704;
constexpr uint16_t kAttack = 13706;
constexpr uint16_t kAttackReply = 13707;
constexpr uint16_t kSelf = 13708;
constexpr uint16_t kSelfReply = 13709;
constexpr uint16_t kRefresh = 13710;
constexpr uint16_t kRefreshReply = 13711;
constexpr uint16_t kBuy = 13712;
constexpr uint16_t kBuyReply = 13713;
constexpr uint16_t kPartners = 13714;
constexpr uint16_t kPartnersReply = 13715;
constexpr uint16_t kInviteGuard = 13717;
constexpr uint16_t kInviteGuardReply = 13718;
constexpr uint16_t kInviteTipPush = 13719;
constexpr uint16_t kInviteList = 13720;
constexpr uint16_t kInviteListReply = 13721;
constexpr uint16_t kAnswerInvite = 13722;
constexpr uint16_t kCancelInvite = 13723;
constexpr uint16_t kCancelInviteReply = 13724;
constexpr uint16_t kBuffInfo = 13725;
constexpr uint16_t kBuffInfoReply = 13726;
constexpr uint16_t kBuff = 13727;
constexpr uint16_t kBuffReply = 13728;
constexpr uint16_t kDig = 13729;
constexpr uint16_t kDigReply = 13730;
constexpr uint16_t kHist = 13732;
constexpr uint16_t kHistReply = 13733;
constexpr uint16_t kReplay = 13735;
constexpr uint16_t kReplayReply = 13736;
constexpr uint16_t kHistAddPush = 13737;
constexpr uint16_t kDetail = 13738;
constexpr uint16_t kDetailReply = 13739;
constexpr uint16_t kUnreadHist = 13740;
constexpr uint16_t kUnreadHistReply = 13741;
constexpr uint16_t kAnswerInviteReply = 13742;
constexpr uint16_t kBuffPush = 13743;

// Posted after a new invitation list (13721) is read.
constexpr const char* kInviteListNotice = "mine_msg_iv_list";
// Posted by the mining result screen when it closes; an open attack popup refreshes.
constexpr const char* kAttackNotice = "mine_msg_attack";
// The settings key of the last seen report id, followed by the role id.
constexpr const char* kReportKey = "MineReportID";
// The mine table.
constexpr const char* kMineTable = "xml/mine_data/mine.xml";
constexpr const char* kHelpTable = "xml/mine_data/mine_help_content.xml";
// Fight type of a mining attack.
constexpr uint8_t kFightTypeMining = 12;
// Replay source of a mining report on the fight scene.
constexpr uint8_t kReplaySource = 6;
}  // namespace MiningIds
