// One row of a floor-climbing rank list: score, role id and name.
#pragma once

#include <cstdint>
#include <string>

#include "Common/QZ_Property.h"
#include "engine/Ref.h"

class QZ_EventRole : public engine::Ref {
public:
    ENGINE_CREATE_FUNC(QZ_EventRole)
    bool init() { return true; }

    QZ_PROPERTY(uint16_t, Sore)
    QZ_PROPERTY(int32_t, RoleID)

public:
    std::string name;
};
