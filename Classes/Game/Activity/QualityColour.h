// The colour of a star in the "quality.xml" description table.
#pragma once

#include "Common/DescriptionCommonUnit.h"
#include "Common/QZ_DescriptionCommonTable.h"
#include "engine/Color.h"

namespace QualityColour {
// The row's "r", "g" and "b" into out; false when the star has no row.
inline bool of(int star, engine::Color3B& out) {
    DescriptionCommonUnit* row =
        QZ_DescriptionCommonTable::getInstance()->getDesCommon("quality.xml", static_cast<uint16_t>(star));
    if (!row) return false;
    out = engine::Color3B(static_cast<uint8_t>(row->queryValue("r")->toInt()),
                          static_cast<uint8_t>(row->queryValue("g")->toInt()),
                          static_cast<uint8_t>(row->queryValue("b")->toInt()));
    return true;
}
}  // namespace QualityColour
