// One lieutenant attribute box of "xml/item/LiBoxTemlete.xml".
#pragma once

#include <cstdint>
#include <string>

#include "Common/QZ_Property.h"
#include "engine/Ref.h"

// The special box's Value is the general type it asks for; attack and HP boxes' Value is their
// bonus in hundredths of a percent.
class LiBoxTemlete : public engine::Ref {
    QZ_PROPERTY(uint16_t, ID)
    QZ_PROPERTY(uint8_t, Type)
    QZ_PROPERTY(uint16_t, Star)
    QZ_PROPERTY(uint16_t, Value)

public:
    static LiBoxTemlete* create() { return engine::autoreleased(new LiBoxTemlete()); }

    std::string name;  // read directly by the screens
    std::string icon;
};
