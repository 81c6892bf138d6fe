// One armament of the factory's lists.
#pragma once

#include "Common/QZ_Property.h"
#include "engine/Ref.h"

// TODO: stand-in row; the items subsystem fills the factory lists from 15002.
class QZ_ArmamentConfig : public engine::Ref {
    QZ_PROPERTY(bool, IsBegin)  // its production has begun

public:
    static QZ_ArmamentConfig* create(bool begun) {
        auto* a = new QZ_ArmamentConfig();
        a->m_IsBegin = begun;
        return engine::autoreleased(a);
    }
};
