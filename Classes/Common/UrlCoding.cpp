/*
 * Encodes byte by byte, so a multi-byte UTF-8 character becomes several escapes. Both public
 * methods share one loop and differ only in their treatment of slash and space.
 */
#include "Common/UrlCoding.h"

namespace {

bool unreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~';
}

std::string encode(const std::string& text, bool keepSlash, bool spaceAsPlus) {
    static const char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (unsigned char c : text) {
        if (unreserved(c) || (keepSlash && c == '/')) {
            out += static_cast<char>(c);
        } else if (c == ' ' && spaceAsPlus) {
            out += '+';
        } else {
            out += '%';
            // The byte is unsigned, so both indices stay within 0 to 15: 0xE9 gives 14 and 9,
            // hence "%E9".
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

}  // namespace

std::string UrlCoding::queryValue(const std::string& text) { return encode(text, false, true); }

std::string UrlCoding::path(const std::string& text) { return encode(text, true, false); }
