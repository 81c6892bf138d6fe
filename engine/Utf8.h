// UTF-8 helpers: character counts and cuts on character boundaries for text input, and the
// conversion to UTF-16 and back.
#pragma once

#include <cstddef>
#include <string>

namespace engine {

// Counting and cutting: a character is a byte that is not a continuation byte (10xxxxxx) with the
// continuation bytes that follow it; stray continuation bytes belong to the character before them
// (a text starting with one counts it as a character). These functions are total on any byte
// string and they agree.
//
// Conversion: well-formed UTF-8 as the Unicode standard defines it (no over-long forms, no
// surrogates, nothing above U+10FFFF). Each ill-formed part (a byte that cannot start a character,
// or a sequence that breaks off, also at the end of the text) becomes one U+FFFD and decoding goes
// on at the byte that broke it off; nothing is read past the end. Characters beyond U+FFFF become
// surrogate pairs.
class Utf8 {
public:
    static size_t charCount(const std::string& text);
    // Bytes of the last character (0 for an empty text).
    static size_t lastCharSize(const std::string& text);
    // The first `chars` characters.
    static std::string prefix(const std::string& text, size_t chars);

    static constexpr char16_t kReplacement = 0xFFFD;
    static std::u16string toUtf16(const std::string& text);
    // The same into out; false when some part of the text was ill-formed (and replaced).
    static bool toUtf16(const std::string& text, std::u16string& out);
    // A surrogate without its partner becomes U+FFFD.
    static std::string fromUtf16(const std::u16string& units);
};

}  // namespace engine
