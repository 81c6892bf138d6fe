// Text helpers shared by the generals' data managers.
#pragma once

#include <cstddef>
#include <cstring>
#include <string>

namespace general_text {

// Copies text into out (which holds maxBytes + 1), cut to at most maxBytes bytes on a character
// boundary (a cut never splits a UTF-8 sequence); returns out.
inline char* copyName(char* out, const std::string& text, size_t maxBytes = 63) {
    size_t n = text.size();
    if (n > maxBytes) {
        n = maxBytes;
        while (n > 0 && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80) --n;
    }
    std::memcpy(out, text.data(), n);
    out[n] = '\0';
    return out;
}

// The language key of a number ("50000052").
inline std::string key(long long number) { return std::to_string(number); }

}  // namespace general_text
