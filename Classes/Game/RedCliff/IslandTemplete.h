// One row of "xml/battleship_island.xml".
#pragma once

#include <cstdint>
#include <string>

#include "Common/QZ_Property.h"
#include "engine/Ref.h"

// Made zeroed; one accessor pair per field in wire order.
class IslandTemplete : public engine::Ref {
public:
    static IslandTemplete* create() { return engine::autoreleased(new IslandTemplete()); }

    QZ_PROPERTY(int, IslandId)
    QZ_PROPERTY(std::string, IslandName)
    QZ_PROPERTY(int, IslandResource)
};
