// The deterministic text metric of the headless engine: how wide characters are, how lines wrap.
//
// Advance: fontSize / 2 for a half-width character, fontSize for any other. Half-width are ASCII
// (U+0000 to U+007F), the halfwidth katakana and hangul forms (U+FF61 to U+FFDC) and the halfwidth
// symbol forms (U+FFE8 to U+FFEE); a byte that is not valid UTF-8 counts as one half-width character.
// Line height: fontSize x 1.25.
//
// Lines: "\n" starts a new line, "\r" is dropped. Empty text has no line (it measures 0 x 0); every
// "\n" adds one, so "a\n" has two lines, the second empty.
//
// Wrapping (only with a wrap width above 0): each line is filled greedily, a character at a time,
// while its width stays within the wrap width. When the next character does not fit:
// - a space breaks the line there, and the spaces at the break are dropped;
// - an ASCII character that continues a word (a run of non-space ASCII) moves the whole word to the
//   next line when the line holds an earlier break point: after a space or after a full-width
//   character; the spaces before the word are dropped;
// - anything else (a full-width character, a word that fills a line by itself) breaks before the
//   character.
// A line always takes at least one character, so a character wider than the wrap width still shows.
// Spaces at the start of a wrapped line are dropped; those of a line after "\n" are kept.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Geometry.h"

namespace engine {

enum class TextAlignment { Left = 0, Center = 1, Right = 2 };
enum class VerticalTextAlignment { Top = 0, Center = 1, Bottom = 2 };

struct TextLine {
    std::string text;
    float width = 0.0f;
};

// A line placed in a box: its text, its width by the metric and its lower-left corner (y up).
struct PlacedLine {
    std::string text;
    float width = 0.0f;
    Point origin;
};

class TextMetrics {
public:
    static constexpr float kLineHeightFactor = 1.25f;

    static bool isHalfWidth(uint32_t codepoint);
    static float advance(uint32_t codepoint, float fontSize);
    static float lineHeight(float fontSize) { return fontSize * kLineHeightFactor; }
    // Width of the text as one line ("\n" and "\r" count nothing).
    static float lineWidth(const std::string& text, float fontSize);
    // The lines of the text by the rules above; wrapWidth <= 0 wraps nothing.
    static std::vector<TextLine> layoutLines(const std::string& text, float fontSize, float wrapWidth);
    // Each dimension above 0 replaces the measured one: width = dimensions.width or the longest
    // line, height = dimensions.height or lines x line height. A dimensions width above 0 wraps.
    static Size measure(const std::string& text, float fontSize, const Size& dimensions = Size::ZERO);
    // The lines wrapped at wrapWidth and placed inside a box of boxSize by the alignments: each line
    // is one line height tall, the block of lines sits at the top, middle or bottom of the box and
    // each line at its left, centre or right.
    static std::vector<PlacedLine> placeLines(const std::string& text, float fontSize, float wrapWidth,
                                              const Size& boxSize, TextAlignment hAlignment,
                                              VerticalTextAlignment vAlignment);

    // Decodes the character at pos and moves pos past it. An invalid byte gives valid = false and
    // moves one byte.
    static uint32_t nextCodepoint(const std::string& text, size_t& pos, bool& valid);
};

}  // namespace engine
