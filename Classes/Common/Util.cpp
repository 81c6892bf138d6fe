#include "Common/Util.h"

#include "Common/QZ_Format.h"
#include "Common/QZ_TextMgr.h"
#include "Common/ReplyReader.h"
#include "engine/Log.h"

// Leading blanks, an optional "+", then decimal digits; 0 when there are none, the largest value
// when they overflow. A minus sign reads as no number.
uint64_t Util::StringToU64(const std::string& text) {
    size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r'))) ++i;
    if (i < text.size() && text[i] == '+') ++i;
    uint64_t v = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        uint64_t digit = static_cast<uint64_t>(text[i] - '0');
        if (v > (UINT64_MAX - digit) / 10) return UINT64_MAX;
        v = v * 10 + digit;
    }
    return v;
}

std::string Util::U64ToString(uint64_t value) { return engine::formatString("%llu", static_cast<unsigned long long>(value)); }

bool Util::read_p_add_attr(SerBuffer* buffer, uint16_t attrs[kAddAttrCount], uint32_t& attack, uint32_t& hp) {
    if (!buffer) return false;
    ReplyReader reader(buffer);
    return read_p_add_attr(reader, attrs, attack, hp);
}

bool Util::read_p_add_attr(ReplyReader& reader, uint16_t attrs[kAddAttrCount], uint32_t& attack, uint32_t& hp) {
    for (int i = 0; i < kAddAttrCount; ++i) reader.read(attrs[i]);
    reader.read(attack);
    reader.read(hp);
    return reader.ok();
}

bool Util::read_p_add_attr(SerBuffer* buffer, uint16_t attrs[kAddAttrCount], uint32_t extra[2]) {
    return extra && read_p_add_attr(buffer, attrs, extra[0], extra[1]);
}

// Below a million the digits; up to 99,999,999 the text "70000148" with value / 10000; above, the
// text "10000581" with value / 10^8 rounded to two decimals the way the game always has (single
// precision x 100, + 0.5, cut, / 100).
std::string Util::getShortDesc(uint64_t value) {
    if (value < 1000000ULL) return U64ToString(value);
    if (value <= 99999999ULL) return QZ_Format::fillKey("70000148", value / 10000);
    float hundredths = static_cast<float>(static_cast<double>(value) / 100000000.0) * 100.0f;
    double rounded = static_cast<double>(static_cast<long long>(hundredths + 0.5f)) / 100.0;
    return QZ_Format::fillKey("10000581", rounded);
}

std::string Util::getShortDesc2(uint64_t value) {
    if (value < 1000000ULL) return U64ToString(value);
    if (value <= 9999999999ULL) return QZ_Format::fillKey("70000148", value / 10000);
    return QZ_Format::fillKey("70000147", value / 100000000);
}

// Characters walked by their lead byte (1 to 6 bytes, cut at the end of the text); a byte that
// cannot lead a character (128 to 193, 254, 255) is one character of its own. 1- and 2-byte
// characters count half a full-width one. A character is kept while the running width, itself
// included, is at least from and below to; the first that is not ends the walk, and "..." marks
// a text that was cut short after something was kept.
std::string Util::subUTF8(const std::string& text, int from, int to) {
    std::string out;
    if (to < from) return out;
    float width = 0.0f;
    size_t pos = 0;
    while (pos < text.size()) {
        unsigned char lead = static_cast<unsigned char>(text[pos]);
        size_t len = 1;
        if (lead >= 194 && lead <= 223) len = 2;
        else if (lead >= 224 && lead <= 239) len = 3;
        else if (lead >= 240 && lead <= 247) len = 4;
        else if (lead >= 248 && lead <= 251) len = 5;
        else if (lead >= 252 && lead <= 253) len = 6;
        if (len > text.size() - pos) len = text.size() - pos;
        width += len <= 2 ? 0.5f : 1.0f;
        if (width < static_cast<float>(from) || width >= static_cast<float>(to)) break;
        out.append(text, pos, len);
        pos += len;
    }
    if (pos < text.size() && !out.empty()) out += "...";
    return out;
}

std::string Util::fitBuffer(const std::string& text, size_t bufferBytes) {
    if (bufferBytes == 0) return std::string();
    if (text.size() < bufferBytes) return text;
    size_t n = bufferBytes - 1;
    while (n > 0 && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80) --n;
    return text.substr(0, n);
}

void Util::get_msg_short_show(const std::string& text, std::string& out, uint8_t width) { out = subUTF8(text, 0, width); }

std::string Util::convertToRbfString(const std::string& text) {
    std::string out = text;
    for (char& c : out) {
        if (c == '{') c = '<';
        else if (c == '}') c = '>';
    }
    return out;
}

// Full-width forms look the same in the game's fonts and open no tag and no line break.
std::string Util::escapeRbfText(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '<') out += "\xEF\xBC\x9C";
        else if (c == '>') out += "\xEF\xBC\x9E";
        else if (c == '{') out += "\xEF\xBD\x9B";
        else if (c == '}') out += "\xEF\xBD\x9D";
        else if (c == '/' && i + 1 < text.size() && text[i + 1] == 'n') out += "\xEF\xBC\x8F";
        else out += c;
    }
    return out;
}
