// One row of the level ranking.
#pragma once

#include <cstdint>

#include "Game/Activity/QZ_RankMatchUnit.h"

class QZ_LevelMatchUnit : public QZ_RankMatchUnit {
public:
    QZ_PROPERTY(uint64_t, RoleExp)

public:
    // u64 role experience, u8 place, string name, reward block; autoreleased, null when cut.
    static QZ_LevelMatchUnit* create(ReplyReader& r);
};
