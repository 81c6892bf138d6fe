/*
 * Converts between UTF-8 and UTF-16 and counts or cuts UTF-8 text by code point. The counting
 * helpers only look for bytes that start a character and do not validate, while toUtf16 checks
 * each sequence and substitutes kReplacement for bad input. On malformed text the two can
 * disagree: the bytes 80 80 count as one character but convert to two replacements.
 */
#include "engine/Utf8.h"

namespace engine {

namespace {

// Continuation bytes have the bit pattern 10xxxxxx, so the top two bits alone identify them.
bool isContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// The range the second byte of a sequence must lie in, by its lead byte (the others take 80..BF).
bool secondByteFits(unsigned char lead, unsigned char b) {
    switch (lead) {
        case 0xE0: return b >= 0xA0 && b <= 0xBF;  // no over-long three-byte forms
        case 0xED: return b >= 0x80 && b <= 0x9F;  // no surrogates
        case 0xF0: return b >= 0x90 && b <= 0xBF;  // no over-long four-byte forms
        case 0xF4: return b >= 0x80 && b <= 0x8F;  // nothing above U+10FFFF
        default: return isContinuation(b);
    }
}

// Code points from 0x10000 up need a surrogate pair, ten bits in each half. U+1F600 leaves 0xF600
// after the subtraction, which splits into 0x3D and 0x200 and gives D83D DE00.
void appendUnit(std::u16string& out, unsigned cp) {
    if (cp < 0x10000) {
        out.push_back(static_cast<char16_t>(cp));
    } else {
        cp -= 0x10000;
        out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
        out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
    }
}

// The lead byte's high bits tell the length and each later byte carries six bits: U+20AC becomes
// E2 82 AC. Surrogates are not filtered here; fromUtf16 replaces lone ones before calling.
void appendUtf8(std::string& out, unsigned cp) {
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

}  // namespace

size_t Utf8::charCount(const std::string& text) {
    size_t n = 0;
    for (size_t i = 0; i < text.size(); ++i)
        if (!isContinuation(static_cast<unsigned char>(text[i])) || i == 0) ++n;
    return n;
}

// Steps back over continuation bytes to the start of the last character, so erasing this many
// bytes from the end removes it whole. For "a€" (61 E2 82 AC) it stops at index 1 and returns 3.
size_t Utf8::lastCharSize(const std::string& text) {
    if (text.empty()) return 0;
    size_t i = text.size() - 1;
    while (i > 0 && isContinuation(static_cast<unsigned char>(text[i]))) --i;
    return text.size() - i;
}

std::string Utf8::prefix(const std::string& text, size_t chars) {
    size_t n = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (i > 0 && isContinuation(static_cast<unsigned char>(text[i]))) continue;
        // Cuts where the next character starts, so no sequence is split: two characters of "a€b"
        // end at byte 4. If the text has no more than the requested number, the loop runs out and
        // all of it is returned.
        if (n == chars) return text.substr(0, i);
        ++n;
    }
    return text;
}

// Maximal ill-formed parts become one replacement each, as the Unicode standard recommends.
bool Utf8::toUtf16(const std::string& text, std::u16string& out) {
    out.clear();
    // No sequence yields more units than it has bytes (four bytes give two units), so the byte
    // count is enough.
    out.reserve(text.size());
    bool wellFormed = true;
    const size_t n = text.size();
    size_t i = 0;
    while (i < n) {
        unsigned char lead = static_cast<unsigned char>(text[i]);
        size_t extra;
        unsigned cp;
        if (lead < 0x80) {
            out.push_back(lead);
            ++i;
            continue;
        } else if (lead >= 0xC2 && lead <= 0xDF) {
            extra = 1, cp = lead & 0x1F;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            extra = 2, cp = lead & 0x0F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            extra = 3, cp = lead & 0x07;
        } else {
            // Reached by stray continuation bytes, by C0 and C1, which could only start over-long
            // forms, and by F5 to FF, which would lie above U+10FFFF.
            out.push_back(kReplacement);
            wellFormed = false;
            ++i;
            continue;
        }
        size_t k = 1;
        // Each accepted byte shifts six more bits in: E2 82 AC goes 0x2, 0x82, 0x20AC. The loop
        // also stops at the end of the text, so a truncated sequence is handled like a broken one.
        for (; k <= extra && i + k < n; ++k) {
            unsigned char b = static_cast<unsigned char>(text[i + k]);
            if (k == 1 ? !secondByteFits(lead, b) : !isContinuation(b)) break;
            cp = (cp << 6) | (b & 0x3F);
        }
        if (k <= extra) {  // broken off after k bytes: those become one replacement
            out.push_back(kReplacement);
            wellFormed = false;
            // The byte that did not fit is not consumed but read again as a possible lead. E2 82
            // 41 gives one replacement for the first two bytes and then "A".
            i += k;
            continue;
        }
        appendUnit(out, cp);
        i += extra + 1;
    }
    return wellFormed;
}

std::u16string Utf8::toUtf16(const std::string& text) {
    std::u16string out;
    toUtf16(text, out);
    return out;
}

std::string Utf8::fromUtf16(const std::u16string& units) {
    std::string out;
    // Three bytes per unit is the upper bound, as a surrogate pair makes four bytes from two
    // units.
    out.reserve(units.size() * 3);
    for (size_t i = 0; i < units.size(); ++i) {
        unsigned u = units[i];
        // A high surrogate counts only with a low one right after it. D83D DE00 gives 0x10000 +
        // 0xF400 + 0x200 = 0x1F600, and the extra ++i skips the second half.
        if (u >= 0xD800 && u <= 0xDBFF && i + 1 < units.size() && units[i + 1] >= 0xDC00 && units[i + 1] <= 0xDFFF) {
            appendUtf8(out, 0x10000 + ((u - 0xD800) << 10) + (units[i + 1] - 0xDC00));
            ++i;
        } else if (u >= 0xD800 && u <= 0xDFFF) {
            // A surrogate without its partner has no valid UTF-8 form, so it becomes a
            // replacement, and the unit after it is examined on its own.
            appendUtf8(out, kReplacement);
        } else {
            appendUtf8(out, u);
        }
    }
    return out;
}

}  // namespace engine
