// One fight report of a red cliff island.
#pragma once

#include <cstdint>
#include <string>

#include "Common/QZ_Property.h"
#include "engine/Ref.h"

// Made zeroed; one accessor pair per field in wire order.
class ReplayTemplete : public engine::Ref {
public:
    static ReplayTemplete* create() { return engine::autoreleased(new ReplayTemplete()); }

    QZ_PROPERTY(uint32_t, ReplayId)
    QZ_PROPERTY(std::string, AtkName)
    QZ_PROPERTY(std::string, DefName)
    QZ_PROPERTY(uint64_t, AtkFightPower)
    QZ_PROPERTY(uint64_t, DefFightPower)
    QZ_PROPERTY(std::string, WinnerName)
};
