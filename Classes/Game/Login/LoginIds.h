// Message numbers, settings keys and tags of entering the game, role creation and the settings.
#pragma once

#include <cstdint>

namespace LoginMsg {
constexpr uint16_t kVersionCheck = 12301;
constexpr uint16_t kVersionReply = 12302;
constexpr uint16_t kAccountLogin = 10001;
constexpr uint16_t kAccountLoginReply = 10002;
constexpr uint16_t kRoleCreate = 10003;
constexpr uint16_t kRoleCreateReply = 10004;
constexpr uint16_t kPhoneBind = 10133;
constexpr uint16_t kPhoneBindReply = 10134;
constexpr uint16_t kRoleAuth = 10135;
constexpr uint16_t kRoleAuthReply = 10136;
constexpr uint16_t kIdentifyState = 10137;
constexpr uint16_t kIdentifyStateReply = 10138;
constexpr uint16_t kPushSettingReply = 10151;
constexpr uint16_t kSelectGer = 10182;
constexpr uint16_t kSelectGerReply = 10183;
constexpr uint16_t kNotice = 10302;
constexpr uint16_t kNoticeReply = 10303;
constexpr uint16_t kGiftCode = 12201;
constexpr uint16_t kGiftCodeReply = 12202;
// Replies the loading counts that it also acts on.
constexpr uint16_t kRoleInfoReply = 10102;
constexpr uint16_t kKingEnterReply = 12102;
constexpr uint16_t kBagRegistered = 10602;
}  // namespace LoginMsg

namespace LoginKeys {
constexpr const char* kAutoMergeGerFragment = "isAutoMergeGerFragment";
constexpr const char* kAutoMergeEquipFragment = "isAutoMergeEquipFragment";
constexpr const char* kLockScreen = "LockScreen";
}  // namespace LoginKeys
