#include "engine/Utf8.h"

namespace engine {

namespace {

bool isContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

}  // namespace

size_t Utf8::charCount(const std::string& text) {
    size_t n = 0;
    for (size_t i = 0; i < text.size(); ++i)
        if (!isContinuation(static_cast<unsigned char>(text[i])) || i == 0) ++n;
    return n;
}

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
        if (n == chars) return text.substr(0, i);
        ++n;
    }
    return text;
}

}  // namespace engine
