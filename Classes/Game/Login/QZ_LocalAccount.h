// The local account file "info.xml": the last account used on the device.
#pragma once

#include <string>

// <Signature><AccountInfo Account=".." Password=".." IsGuest="1|0" ServerID="-1"/></Signature>
// in the writable folder, saved indented in UTF-8 and written whole (a temp file, then a rename).
//
// The password is never written in the clear: the file holds kProtectedMarker followed by the
// shell's protected form (PlatformHelper::protectSecret). A value without the marker is a plain
// password of an older file; it is read as it is and the file is rewritten protected at once.
// When the shell cannot protect a password, it is left out of the file (an empty value).
struct QZ_LocalAccount {
    static constexpr const char* kProtectedMarker = "qzp1:";

    std::string account;
    std::string password;
    bool isGuest = false;

    // Reads the file into out: 0 when it was parsed, -1 when it is missing or unreadable (out is
    // then left empty).
    static int read(QZ_LocalAccount& out);
    // Writes the file whole; false when it could not be written.
    static bool write(const std::string& account, const std::string& password, bool isGuest);
    static std::string path();
};
