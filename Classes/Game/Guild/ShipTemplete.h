// One row of the ship table ("xml/battleship_ship.xml"), also read by the battleship mode.
#pragma once

#include <string>

#include "Common/QZ_Property.h"
#include "engine/Ref.h"

class ShipTemplete : public engine::Ref {
public:
    QZ_PROPERTY(int, ShipType)  // the ship id
    QZ_PROPERTY(std::string, ShipName)
    QZ_PROPERTY(int, ShipCost)  // gold
    QZ_PROPERTY(int, ShipSpeed)
    QZ_PROPERTY(int, ShipBuildNumber)
    QZ_PROPERTY(std::string, HpBuff)
    QZ_PROPERTY(std::string, AtkBuff)
    QZ_PROPERTY(int, NeedTime)  // sailing time of one voyage, seconds
    QZ_PROPERTY(int, DeadTime)  // repair time of a sunk ship, seconds
    QZ_PROPERTY(std::string, Pic)
};
