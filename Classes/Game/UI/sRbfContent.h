// The content record of a rich text: the limits it is laid out in and its marked-up text.
#pragma once

#include <string>

// Callers write the fields directly (RichBox::getRbContent) and then ask for a re-parse.
struct sRbfContent {
    float rowSpace = 0.0f;          // extra space below every row
    std::string fontName = "Arial";  // font of runs whose tag names none
    float lockWidth = 200.0f;        // rows break at this width; the box's width
    float lockHeight = 100.0f;       // the box's fixed height when isLockHeight is set
    bool isLockHeight = true;        // fixed height, clipped and scrolled; else as tall as the text
    std::string text;                // the marked-up text
};
