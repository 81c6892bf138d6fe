// The display record of one reward: icon, name, count and whether it is a piece.
#pragma once

#include <cstdint>
#include <string>

// TODO: stand-in; the mail subsystem owns the record and its screens.
struct p_items {
    std::string icon;     // picture path
    std::string name;
    uint32_t num = 0;
    bool isPiece = false;  // an item of types 20 to 23: callers mark its icon
};
