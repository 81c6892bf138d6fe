// The reward block of a world war record: two lists of entries (no screen reads it).
#pragma once

#include <vector>

#include "Game/RedCliff/QZ_MailBase.h"

struct QZ_MailReward {
    std::vector<QZ_MailBase> first;
    std::vector<QZ_MailBase> second;
};
