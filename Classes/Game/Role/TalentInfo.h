// The role's state of one talent position: the talent there and its level.
#pragma once

#include "Common/QZ_Property.h"
#include "engine/Ref.h"

class TalentInfo : public engine::Ref {
    QZ_PROPERTY(bool, IsOpen)
    QZ_PROPERTY(int, Level)
    QZ_PROPERTY(int, TalentId)

public:
    static TalentInfo* create() { return engine::autoreleased(new TalentInfo()); }
};
