// One row of "xml/ger_fightNum_to_buff.xml": the bonus a lieutenant's fight power earns.
#pragma once

#include <cstdint>

#include "Common/QZ_Property.h"
#include "engine/Ref.h"

// From fight power FightPower on, the bonus is AddPower (rows in ascending thresholds).
class QZ_FightDataCover : public engine::Ref {
    QZ_PROPERTY(int32_t, FightPower)
    QZ_PROPERTY(int32_t, AddPower)

public:
    static QZ_FightDataCover* create() { return engine::autoreleased(new QZ_FightDataCover()); }
};
