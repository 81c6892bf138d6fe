/*
 * Turns UTF-8 text into lines with widths and positions by arithmetic on the font size, without
 * looking at a font. Both the widths and the wrapping decode through nextCodepoint(), so they
 * agree on what one character is. layoutLines() cuts the text at line feeds and wrapParagraph()
 * fills lines from each piece; measure() and placeLines() both start from that result, so a
 * measured box matches the placed lines when the wrap width is the same. No state is kept between
 * calls.
 */
#include "engine/TextMetrics.h"

#include <algorithm>

namespace engine {

bool TextMetrics::isHalfWidth(uint32_t cp) {
    return cp < 0x80 || (cp >= 0xFF61 && cp <= 0xFFDC) || (cp >= 0xFFE8 && cp <= 0xFFEE);
}

float TextMetrics::advance(uint32_t cp, float fontSize) {
    if (cp == '\n' || cp == '\r') return 0.0f;
    return isHalfWidth(cp) ? fontSize * 0.5f : fontSize;
}

// Needs pos < text.size(), as the first byte is read unchecked. Each failure returns the lead byte
// and moves one byte, so loops always advance and the bytes after it get their own chance: E2 82
// 41 gives two invalid bytes, then a valid "A".
uint32_t TextMetrics::nextCodepoint(const std::string& text, size_t& pos, bool& valid) {
    const unsigned char* s = reinterpret_cast<const unsigned char*>(text.data());
    size_t n = text.size();
    unsigned char c = s[pos];
    valid = true;
    if (c < 0x80) {
        ++pos;
        return c;
    }
    int len = 0;
    uint32_t cp = 0;
    uint32_t min = 0;
    if ((c & 0xE0) == 0xC0) {
        len = 2, cp = c & 0x1F, min = 0x80;
    } else if ((c & 0xF0) == 0xE0) {
        len = 3, cp = c & 0x0F, min = 0x800;
    } else if ((c & 0xF8) == 0xF0) {
        len = 4, cp = c & 0x07, min = 0x10000;
    }
    // A length of 0 means a stray continuation byte or a lead of F8 and above; the second test
    // catches a sequence cut off by the end of the text.
    if (len == 0 || pos + len > n) {
        valid = false;
        ++pos;
        return c;
    }
    for (int i = 1; i < len; ++i) {
        unsigned char cc = s[pos + i];
        if ((cc & 0xC0) != 0x80) {
            valid = false;
            ++pos;
            return c;
        }
        cp = (cp << 6) | (cc & 0x3F);
    }
    // Rejects overlong forms (C0 80 decodes to 0, below the minimum 0x80 for two bytes), values
    // past the Unicode range and surrogates.
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        valid = false;
        ++pos;
        return c;
    }
    pos += len;
    return cp;
}

namespace {
// Advance of the character that was decoded (an invalid byte is half-width).
float advanceOf(uint32_t cp, bool valid, float fontSize) {
    return valid ? TextMetrics::advance(cp, fontSize) : fontSize * 0.5f;
}

bool isWordChar(uint32_t cp, bool valid) { return valid && cp < 0x80 && cp != ' '; }

float widthOf(const std::string& text, size_t from, size_t to, float fontSize) {
    float w = 0.0f;
    size_t pos = from;
    bool valid = true;
    while (pos < to) {
        uint32_t cp = TextMetrics::nextCodepoint(text, pos, valid);
        w += advanceOf(cp, valid, fontSize);
    }
    return w;
}

// Drops trailing spaces from a line and their width.
void trimTrailingSpaces(TextLine& line, float fontSize) {
    while (!line.text.empty() && line.text.back() == ' ') {
        // A space is one byte and half-width, so popping it takes off exactly what advance() added
        // for it.
        line.text.pop_back();
        line.width -= fontSize * 0.5f;
    }
    if (line.width < 0.0f) line.width = 0.0f;
}

// Lays out one line of text (no "\n" inside) into out.
void wrapParagraph(const std::string& para, float fontSize, float wrapWidth, std::vector<TextLine>& out) {
    TextLine line;
    bool continuation = false;  // the current line follows a wrap
    size_t breakAt = std::string::npos;  // byte offset in line.text where the next line may start
    size_t pos = 0;
    while (pos < para.size()) {
        size_t start = pos;
        bool valid = true;
        uint32_t cp = TextMetrics::nextCodepoint(para, pos, valid);
        float adv = advanceOf(cp, valid, fontSize);
        // pos has already moved past the space, so continue drops it.
        if (continuation && line.text.empty() && cp == ' ') continue;  // spaces after a wrap
        // The test for an empty line lets the first character in whatever its width, which also
        // keeps a very narrow wrap width from producing endless empty lines.
        if (wrapWidth > 0.0f && !line.text.empty() && line.width + adv > wrapWidth) {
            if (cp == ' ') {
                trimTrailingSpaces(line, fontSize);
                out.push_back(std::move(line));
                line = TextLine();
                continuation = true;
                breakAt = std::string::npos;
                continue;
            }
            // Moves the unfinished word down. With font size 20 and wrap width 50, "ab cdef" holds
            // "ab cd" at 50 when "e" would make 60; breakAt is 3, so "ab" goes out at width 20,
            // "cd" starts the next line at 20, and "ef" brings it to 40.
            if (isWordChar(cp, valid) && breakAt != std::string::npos && breakAt > 0) {
                TextLine head;
                head.text = line.text.substr(0, breakAt);
                head.width = widthOf(head.text, 0, head.text.size(), fontSize);
                trimTrailingSpaces(head, fontSize);
                std::string rest = line.text.substr(breakAt);
                out.push_back(std::move(head));
                size_t lead = rest.find_first_not_of(' ');
                // When the break point is the very end of the line, rest is empty and lead is
                // npos, which substr() would throw on.
                rest = lead == std::string::npos ? std::string() : rest.substr(lead);
                line = TextLine();
                line.text = rest;
                line.width = widthOf(rest, 0, rest.size(), fontSize);
            } else {
                trimTrailingSpaces(line, fontSize);
                out.push_back(std::move(line));
                line = TextLine();
            }
            // The pending character is added below without a second width check: in the word case
            // the head took at least one half-width character away and this one is half-width, so
            // it fits.
            continuation = true;
            breakAt = std::string::npos;
        }
        line.text.append(para, start, pos - start);
        line.width += adv;
        // Break points: after a space, after a full-width character.
        if (cp == ' ' || !isWordChar(cp, valid)) breakAt = line.text.size();
    }
    // An empty paragraph still yields its empty line, but nothing is added when a wrap was
    // followed only by spaces.
    if (!line.text.empty() || !continuation) out.push_back(std::move(line));
}
}  // namespace

float TextMetrics::lineWidth(const std::string& text, float fontSize) {
    return widthOf(text, 0, text.size(), fontSize);
}

std::vector<TextLine> TextMetrics::layoutLines(const std::string& text, float fontSize, float wrapWidth) {
    std::vector<TextLine> lines;
    // Needed because wrapParagraph() would turn empty text into one empty line.
    if (text.empty()) return lines;
    size_t start = 0;
    std::string para;
    while (true) {
        size_t nl = text.find('\n', start);
        para.assign(text, start, nl == std::string::npos ? std::string::npos : nl - start);
        para.erase(std::remove(para.begin(), para.end(), '\r'), para.end());
        wrapParagraph(para, fontSize, wrapWidth, lines);
        if (nl == std::string::npos) break;
        // After a final line feed, start equals the text size; the next round assigns an empty
        // paragraph and adds the last empty line.
        start = nl + 1;
    }
    return lines;
}

Size TextMetrics::measure(const std::string& text, float fontSize, const Size& dimensions) {
    std::vector<TextLine> lines = layoutLines(text, fontSize, dimensions.width);
    float longest = 0.0f;
    for (const auto& l : lines) longest = std::max(longest, l.width);
    float width = dimensions.width > 0.0f ? dimensions.width : longest;
    float height = dimensions.height > 0.0f ? dimensions.height : static_cast<float>(lines.size()) * lineHeight(fontSize);
    return Size(width, height);
}

std::vector<PlacedLine> TextMetrics::placeLines(const std::string& text, float fontSize, float wrapWidth,
                                                const Size& boxSize, TextAlignment hAlignment,
                                                VerticalTextAlignment vAlignment) {
    std::vector<TextLine> lines = layoutLines(text, fontSize, wrapWidth);
    float lh = lineHeight(fontSize);
    float textHeight = lh * static_cast<float>(lines.size());
    // top is the upper edge of the block of lines, with y up. In a box 100 high, two lines at font
    // size 20 are 50 tall; centred, top is 75 and the lines' origins lie at 50 and 25.
    float top = boxSize.height;
    if (vAlignment == VerticalTextAlignment::Center)
        top = (boxSize.height + textHeight) * 0.5f;
    else if (vAlignment == VerticalTextAlignment::Bottom)
        top = textHeight;
    std::vector<PlacedLine> out;
    out.reserve(lines.size());
    for (size_t i = 0; i < lines.size(); ++i) {
        PlacedLine p;
        p.text = std::move(lines[i].text);
        p.width = lines[i].width;
        float x = 0.0f;
        if (hAlignment == TextAlignment::Center)
            x = (boxSize.width - p.width) * 0.5f;
        else if (hAlignment == TextAlignment::Right)
            x = boxSize.width - p.width;
        p.origin = Point(x, top - lh * static_cast<float>(i + 1));
        out.push_back(std::move(p));
    }
    return out;
}

}  // namespace engine
