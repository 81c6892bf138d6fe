// One row of the power ranking.
#pragma once

#include <cstdint>

#include "Game/Activity/QZ_RankMatchUnit.h"

class QZ_PowerMatchUnit : public QZ_RankMatchUnit {
public:
    QZ_PROPERTY(uint64_t, RoleFightPower)

public:
    // u64 fight power, u8 place, string name, reward block; autoreleased, null when cut.
    static QZ_PowerMatchUnit* create(ReplyReader& r);
};
