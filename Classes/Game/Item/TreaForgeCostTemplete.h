// One treasure forge price: an item id (1 coins, 2 reputation) and its number.
#pragma once

#include <cstdint>
#include <string>

#include "Common/QZ_Property.h"
#include "engine/Ref.h"

// "xml/treasure_forge_cost.xml", element "cost".
class TreaForgeCostTemplete : public engine::Ref {
public:
    QZ_PROPERTY(uint64_t, ItemID)
    QZ_PROPERTY(int, ItemNum)

public:
    std::string name;
};
