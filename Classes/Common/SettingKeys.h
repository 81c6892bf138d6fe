// Keys of the settings store written at start-up and by the sound switches.
#pragma once

namespace SettingKeys {

// Class path prefix of the shell's common classes, written at every renderer start-up.
constexpr const char* kPackage = "PACKEAGE";
constexpr const char* kPackageValue = "com/velquor/common/";
// True once a login has finished loading; false at launch.
constexpr const char* kGameInitOver = "isGameInitOver";
// The login screens' update check has run in this process; false at launch.
constexpr const char* kCheckedUpdate = "ischeckedupdate";
// The player's switches: background music off, sound effects off (missing reads false).
constexpr const char* kMusicOff = "musicOff";
constexpr const char* kSoundOff = "soundOff";
// The resource download server's directory (an http address ending in "/").
constexpr const char* kUpdateURL = "UpdateURL";
// The file cipher's key (0 to 255) of the ".xb" twins and saved files; missing reads the shipped one.
constexpr const char* kFileCipherKey = "FileCipherKey";
constexpr int kFileCipherKeyValue = 0x5D;

}  // namespace SettingKeys
