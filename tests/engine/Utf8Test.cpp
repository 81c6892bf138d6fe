#include <gtest/gtest.h>

#include "engine/Utf8.h"

using engine::Utf8;

namespace {

struct Utf8Case {
    const char* text;
    size_t chars;
    size_t lastSize;
    const char* firstTwo;
};

class Utf8Test : public ::testing::TestWithParam<Utf8Case> {};

TEST_P(Utf8Test, CountsCutsAndLastCharacterAgree) {
    const Utf8Case& c = GetParam();
    EXPECT_EQ(Utf8::charCount(c.text), c.chars);
    EXPECT_EQ(Utf8::lastCharSize(c.text), c.lastSize);
    EXPECT_EQ(Utf8::prefix(c.text, 2), c.firstTwo);
}

INSTANTIATE_TEST_SUITE_P(Table, Utf8Test,
                         ::testing::Values(Utf8Case{"", 0, 0, ""}, Utf8Case{"abc", 3, 1, "ab"},
                                           Utf8Case{"a\xC3\xA9", 2, 2, "a\xC3\xA9"},
                                           Utf8Case{"\xE4\xB8\xAD\xE6\x96\x87z", 3, 1, "\xE4\xB8\xAD\xE6\x96\x87"},
                                           Utf8Case{"\xF0\x9F\x98\x80", 1, 4, "\xF0\x9F\x98\x80"},
                                           // Stray continuation bytes stay with the character before.
                                           Utf8Case{"a\x80\x80", 1, 3, "a\x80\x80"},
                                           Utf8Case{"\x80" "b", 2, 1, "\x80" "b"}));

}  // namespace
