// Which installed font draws the text of a font name that layouts and code give ("Arial", ...).
#pragma once

#include <string>

namespace engine {

// One table: every name the game's layouts and code use maps to the one installed font family that
// covers Chinese (WenQuanYi Micro Hei, Debian's fonts-wqy-microhei), bold names to its bold face;
// a name the table lacks draws in the same family, regular.
class FontTable {
public:
    static constexpr const char* kFamily = "WenQuanYi Micro Hei";

    struct Face {
        const char* family;
        bool bold;
    };
    static Face faceFor(const std::string& fontName);
};

}  // namespace engine
