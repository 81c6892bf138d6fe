// Message numbers, tags, layouts and settings keys of the login road.
#pragma once

namespace LoginIds {

// --- game server messages
constexpr int kVersionCheck = 12301;        // string client version
constexpr int kVersionCheckReply = 12302;   // u8 result, then 4 x (string, u16)
constexpr int kAccountLogin = 10001;        // u32 accid, u32 valid time, 3 strings, u16 server id
constexpr int kAccountLoginReply = 10002;   // u16 result [u8 has-role, u8 has-first-general, u8 code flag]

// The login background layer's tag in its scene; the first-login screen finds it by this tag.
constexpr int kLoginBackgroundTag = 115;
// The registration screen's bind mode (the node's tag).
constexpr int kRegistBindMode = 105;

// --- layouts
constexpr const char* kStartLayout = "ccbfiles/gui_start_loading.ccbi";
constexpr const char* kStory1Layout = "ccbfiles/dlg_start_1.ccbi";
constexpr const char* kStory2Layout = "ccbfiles/dlg_start_2.ccbi";
constexpr const char* kFirstLoginLayout = "ccbfiles/gui_login_first.ccbi";
constexpr const char* kAccountLoginLayout = "ccbfiles/gui_login_login.ccbi";  // login layer and account manager
constexpr const char* kServerRowLayout = "ccbfiles/obj_gameserver.ccbi";
constexpr const char* kServerListLayout = "ccbfiles/gui_login_choosegs.ccbi";
constexpr const char* kLauncherLayout = "ccbfiles/gui_start_launcher.ccbi";
constexpr const char* kRegistBindLayout = "ccbfiles/gui_main_regist.ccbi";
constexpr const char* kRegistLoginLayout = "ccbfiles/gui_login_regist.ccbi";
constexpr const char* kStoryTable = "xml/tutorial/tutorial_init.xml";

// --- timelines
constexpr const char* kDefaultTimeline = "Default Timeline";
constexpr const char* kLoginPressTimeline = "dianji";
constexpr const char* kLoginButtonTimeline = "dianjixiaoguo";

// --- settings keys (values shared with the account and update-check servers)
// Base address of the account server, ending with "/".
constexpr const char* kAccountServerURL = "AccountServerURL";
// Base address of the update-check server, ending with "/".
constexpr const char* kUpdateCheckURL = "UpdateCheckURL";
// The password salt (15 characters) and the login-key salt (12 characters) of the account server.
constexpr const char* kPasswordSalt = "AccountPasswordSalt";
constexpr const char* kLoginKeySalt = "AccountLoginKeySalt";
// The sharing service's last account name and binding kind.
constexpr const char* kLastLogin = "LastLogin";
constexpr const char* kLastWeiboType = "LastWeiboType";

// --- HTTP request tags
constexpr const char* kTagServerList = "get server list";
constexpr const char* kTagGuestLogin = "guest login";
constexpr const char* kTagServerSelect = "send serverid";
constexpr const char* kTagAccountCreate = "acc create";
constexpr const char* kTagGuestBind = "geuest bind";
constexpr const char* kTagVersionCheck = "version check";

// The local account file in the writable folder.
constexpr const char* kAccountFile = "info.xml";

}  // namespace LoginIds
