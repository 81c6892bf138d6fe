// The general slot node's nineteen types as one table: layout, text, badges and tap.
#pragma once

#include <cstdint>

#include "Game/General/GeneralViewIds.h"

namespace ger_aid {

enum class Badge : uint8_t { Main, Lieutenant, Assistant };
// What a tap does, and on which host (the first ancestor of that kind).
enum class Tap : uint8_t {
    None,
    MoveEquipTutorial,  // equipment page: the tutorial step completes, then moveToIndex
    MoveEquip,          // equipment page: moveToIndex with the parent's tag
    ListOnEquip,        // equipment page: pushes the general list
    ListOnTeam,         // line-up page: pushes the general list
    Unlock,             // opens the slot for reputation
    Command,            // command menu: the line-up's now-general, then enterGerEquip
    MoveCompare,        // compare view
    MoveArena,          // arena main screen
    MoveUniqueSkill,    // unique-skill screen
    MoveRune,           // rune screen
};

struct Kind {
    const char* layout;   // read by init() without arguments
    const char* infoKey;  // "m_pInfo" filled with it and the data; none
    bool passTouches;     // the menu stops swallowing touches
    bool general;         // badges and the general of data are drawn
    Badge badge;
    Tap tap;
    int listLayer, listType;  // the general list a tap pushes
    uint16_t request;         // the open-slot request
    const char* shortKey;     // the text when the reputation is short
};

using namespace general_view;

constexpr Kind kKinds[19] = {
    /* 0 */ {kSlotSkipper, nullptr, true, true, Badge::Main, Tap::MoveEquipTutorial, 0, 0, 0, nullptr},
    /* 1 */ {kSlotAdd, nullptr, true, false, Badge::Main, Tap::ListOnEquip, kListEquip, 0, 0, nullptr},
    /* 2 */ {kSlotSkipper, nullptr, true, true, Badge::Lieutenant, Tap::MoveEquip, 0, 0, 0, nullptr},
    /* 3 */ {kSlotLocked, kLockedText, false, false, Badge::Main, Tap::None, 0, 0, 0, nullptr},
    /* 4 */ {kSlotAdd, nullptr, true, false, Badge::Main, Tap::ListOnEquip, kListEquip, 2, 0, nullptr},
    /* 5 */ {kSlotUntie, kUnlockPriceText, true, false, Badge::Main, Tap::Unlock, 0, 0, kLieuUntie, kRepuShortText},
    /* 6 */ {kSlotSkipper, nullptr, true, true, Badge::Assistant, Tap::MoveEquipTutorial, 0, 0, 0, nullptr},
    /* 7 */ {kSlotLocked, kLockedText, false, false, Badge::Main, Tap::None, 0, 0, 0, nullptr},
    /* 8 */ {kSlotAdd, nullptr, true, false, Badge::Main, Tap::ListOnEquip, kListEquip, 0, 0, nullptr},
    /* 9 */ {kSlotUntie, kUnlockPriceText, true, false, Badge::Main, Tap::Unlock, 0, 0, kReinActive, kRepuShortText},
    /* 10 */ {kSlotActivation, nullptr, false, true, Badge::Main, Tap::Command, 0, 0, 0, nullptr},
    /* 11 */ {kSlotAssisLocked, kLockedText, false, false, Badge::Main, Tap::None, 0, 0, 0, nullptr},
    /* 12 */ {kSlotAssisAdd, nullptr, false, false, Badge::Main, Tap::ListOnTeam, kListLineup, 2, 0, nullptr},
    /* 13 */ {kSlotUntie2, kUnlockPriceText2, false, false, Badge::Main, Tap::Unlock, 0, 0, kLieuUntie, kRepuShortText2},
    /* 14 */ {kSlotSkipper, nullptr, true, true, Badge::Main, Tap::MoveCompare, 0, 0, 0, nullptr},
    /* 15 */ {kSlotSkipper, nullptr, true, true, Badge::Main, Tap::MoveCompare, 0, 0, 0, nullptr},
    /* 16 */ {kSlotSkipper, nullptr, true, true, Badge::Main, Tap::MoveArena, 0, 0, 0, nullptr},
    /* 17 */ {kIcon2Layout, nullptr, false, false, Badge::Main, Tap::MoveUniqueSkill, 0, 0, 0, nullptr},
    /* 18 */ {kIcon2Layout, nullptr, false, false, Badge::Main, Tap::MoveRune, 0, 0, 0, nullptr},
};

}  // namespace ger_aid
