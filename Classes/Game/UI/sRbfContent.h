// The content record of a rich text: the limits it is laid out in and its marked-up text.
#pragma once

#include <string>

// Callers write the fields directly (RichBox::getRbContent) and then ask for a re-parse.
struct sRbfContent {
    float rowSpace = 0.0f;
    std::string fontName = "Arial";
    float lockWidth = 200.0f;
    float lockHeight = 100.0f;
    bool isLockHeight = true;
    std::string text;
};
