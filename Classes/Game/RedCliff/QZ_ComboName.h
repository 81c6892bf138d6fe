// One streak name of "xml/worldkill.xml".
#pragma once

#include <cstdint>
#include <string>

#include "engine/Ref.h"

// Pairs a streak level with its name; a new autoreleased object starts at zero and empty.
class QZ_ComboName : public engine::Ref {
public:
    static QZ_ComboName* create() { return engine::autoreleased(new QZ_ComboName()); }

    int32_t level = 0;
    std::string name;
};
