// The pictures of the main screen's special-activity button.
#pragma once

#include <string>

// first: the sprite sheet and the normal frame joined by "/"; second: the selected frame.
struct p_special_icon {
    std::string first;
    std::string second;
};
