// UTF-8 helpers for text input: character counts and cuts on character boundaries.
#pragma once

#include <cstddef>
#include <string>

namespace engine {

// A character is a byte that is not a continuation byte (10xxxxxx) with the continuation bytes that
// follow it; stray continuation bytes belong to the character before them (a text starting with one
// counts it as a character). Every function is total on any byte string and they agree.
class Utf8 {
public:
    static size_t charCount(const std::string& text);
    // Bytes of the last character (0 for an empty text).
    static size_t lastCharSize(const std::string& text);
    // The first `chars` characters.
    static std::string prefix(const std::string& text, size_t chars);
};

}  // namespace engine
