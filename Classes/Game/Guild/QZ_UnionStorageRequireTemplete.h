// One applicant for a guild storage entry.
#pragma once

#include <cstdint>

#include "Common/QZ_Property.h"
#include "engine/Ref.h"

class QZ_UnionStorageRequireTemplete : public engine::Ref {
public:
    QZ_PROPERTY(uint32_t, RoleID)
};
