// The passed flag of one tutorial step.
#pragma once

#include <cstdint>

#include "Common/QZ_Property.h"
#include "engine/Ref.h"

class QZ_TutorialData : public engine::Ref {
public:
    static QZ_TutorialData* create() { return engine::autoreleased(new QZ_TutorialData()); }

    QZ_PROPERTY(int32_t, TypeID)
    QZ_PROPERTY(bool, IsPassed)
};
