// One exploration's result: the cards reached in order, and the cards that replace board places.
#pragma once

#include <vector>

#include "Game/Activity/p_treaHouse_card.h"

struct p_treaHouse_card_oneTime {
    std::vector<p_treaHouse_card> reached;
    std::vector<p_treaHouse_card> replacements;
};
