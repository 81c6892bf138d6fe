// One run of a rich text (text in one set of attributes) or a line break.
#pragma once

#include <cstdint>
#include <string>

#include "engine/Geometry.h"

struct sRbText {
    static constexpr int kTypeText = 0;
    static constexpr int kTypeReturn = 3;
    static constexpr uint32_t kDefaultColor = 0xFFFFFFFFu;  // opaque white
    static constexpr float kDefaultFontSize = 14.0f;

    int type = kTypeText;
    engine::Size size;     // measured size of the text
    std::string text;      // UTF-8, tag removed
    uint32_t color = 0;    // opacity in the top byte, then red, green, blue
    std::string fontName;
    float fontSize = 0.0f;
    int hAlign = 0;        // of the row the run ends in: 0 left, 1 centred, 2 right
    int vAlign = 0;        // in its row: 0 top, 1 middle, anything else bottom

    // A run with the defaults of a content whose font is fontName.
    static sRbText run(const std::string& fontName) {
        sRbText t;
        t.color = kDefaultColor;
        t.fontName = fontName;
        t.fontSize = kDefaultFontSize;
        return t;
    }
    // A line break: every field 0 or empty but the type.
    static sRbText lineBreak() {
        sRbText t;
        t.type = kTypeReturn;
        return t;
    }
};
