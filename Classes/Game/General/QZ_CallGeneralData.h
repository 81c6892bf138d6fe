// The draw (recruitment) data of the generals' subsystem.
#pragma once

#include <cstdint>

#include "Game/General/sCallGeneralCard.h"

// TODO: stand-in with the card conversion the banner uses; the draw messages and state are missing.
class QZ_CallGeneralData {
public:
    // Card types 1 and 2: a card of that type with id = value and number 1; 3, 4 and 5: an item card
    // of gold (21101), coins (21100) or reputation (21102) with number = value; any other type
    // leaves the card as it was.
    static void convertDataToCard(sCallGeneralCard& card, uint8_t cardType, uint32_t value);
};
