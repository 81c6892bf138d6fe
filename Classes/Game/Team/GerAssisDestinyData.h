// One row of "xml/item/ger_assistant_destiny.xml": what an assistant's item rank unlocks.
#pragma once

#include <cstdint>

#include "Common/QZ_Property.h"

// From item rank itemLevel on, the assistant counts destinyNumber destinies and its skill has
// level skillLevel (the last row reached wins).
class GerAssisDestinyData {
    QZ_PROPERTY(int32_t, ItemLevel)
    QZ_PROPERTY(int32_t, DestinyNumber)
    QZ_PROPERTY(int32_t, SkillLevel)

public:
    virtual ~GerAssisDestinyData() = default;
};
