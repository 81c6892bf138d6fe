/*
 * Checks the UTF-8 helpers with tables of short byte strings: counting and cutting by character,
 * and converting to and from UTF-16. Ill-formed input is part of the contract: the conversions put
 * a replacement character in its place and carry on, and toUtf16 also reports it through its
 * result.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/Utf8.h"

using engine::Utf8;

namespace {

struct Utf8Case {
    const char* text;
    size_t chars;
    // In bytes, not characters; 0 for an empty text.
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

// In "a\x80\x80" the stray bytes join the a, giving one character of 3 bytes, but a stray byte at
// the very start counts as a character itself. The last literal is split because "\x80b" would be
// read as one longer hex escape.
INSTANTIATE_TEST_SUITE_P(Table, Utf8Test,
                         ::testing::Values(Utf8Case{"", 0, 0, ""}, Utf8Case{"abc", 3, 1, "ab"},
                                           Utf8Case{"a\xC3\xA9", 2, 2, "a\xC3\xA9"},
                                           Utf8Case{"\xE4\xB8\xAD\xE6\x96\x87z", 3, 1, "\xE4\xB8\xAD\xE6\x96\x87"},
                                           Utf8Case{"\xF0\x9F\x98\x80", 1, 4, "\xF0\x9F\x98\x80"},
                                           // Stray continuation bytes stay with the character before.
                                           Utf8Case{"a\x80\x80", 1, 3, "a\x80\x80"},
                                           Utf8Case{"\x80" "b", 2, 1, "\x80" "b"}));

}  // namespace

namespace {

struct ConversionCase {
    const char* name;
    std::string utf8;
    std::u16string utf16;
    bool wellFormed;
};

class Utf8ConversionTest : public ::testing::TestWithParam<ConversionCase> {};

TEST_P(Utf8ConversionTest, ToUtf16ReplacesEachIllFormedPartAndGoesOn) {
    const ConversionCase& c = GetParam();
    // Old content shows that the output is replaced, not appended to, even when the input is
    // empty.
    std::u16string units = u"old";
    EXPECT_EQ(Utf8::toUtf16(c.utf8, units), c.wellFormed);
    EXPECT_EQ(units, c.utf16);
    EXPECT_EQ(Utf8::toUtf16(c.utf8), c.utf16);
    // Ill-formed input cannot make the round trip, because the replacement character does not tell
    // which bytes it stood for.
    if (c.wellFormed) {
        EXPECT_EQ(Utf8::fromUtf16(units), c.utf8) << "round trip";
    }
}

const char16_t R = Utf8::kReplacement;

// A sequence that starts correctly but is cut short gives one replacement: F0 9F 98 before b
// becomes R, b. Bytes that could not begin any valid sequence are replaced one by one, so E0 80 AF
// gives three.
INSTANTIATE_TEST_SUITE_P(
    Table, Utf8ConversionTest,
    ::testing::Values(
        ConversionCase{"Empty", "", u"", true}, ConversionCase{"Ascii", "Go 1!", u"Go 1!", true},
        ConversionCase{"TwoBytes", "\xC3\xA9", u"\u00E9", true},
        ConversionCase{"Cjk", "\xE6\x9B\xB9\xE6\x93\x8D", u"\u66F9\u64CD", true},
        ConversionCase{"FourBytesMakeASurrogatePair", "a\xF0\x9F\x98\x80", u"a\xD83D\xDE00", true},
        ConversionCase{"LastPlane", "\xF4\x8F\xBF\xBF", u"\xDBFF\xDFFF", true},
        ConversionCase{"CutTwoOfThreeAtTheEnd", "a\xE6\x9B", std::u16string(u"a") + R, false},
        ConversionCase{"CutLeadAtTheEnd", "\xE6\x9B\xB9\xF0", std::u16string(u"\u66F9") + R, false},
        ConversionCase{"CutFourByteThenAscii", std::string("\xF0\x9F\x98") + "b", std::u16string(1, R) + u"b", false},
        ConversionCase{"StrayContinuation", "\x80z", std::u16string(1, R) + u"z", false},
        ConversionCase{"OverLong", "\xC0\xAF", std::u16string(2, R), false},
        ConversionCase{"OverLongThreeBytes", "\xE0\x80\xAF", std::u16string(3, R), false},
        ConversionCase{"EncodedSurrogate", "\xED\xA0\x80", std::u16string(3, R), false},
        ConversionCase{"AboveTheLastPlane", "\xF4\x90\x80\x80", std::u16string(4, R), false},
        ConversionCase{"BytesThatNeverStartACharacter", "\xFE\xFF", std::u16string(2, R), false}),
    [](const ::testing::TestParamInfo<ConversionCase>& info) { return std::string(info.param.name); });

TEST(Utf8FromUtf16Test, LoneSurrogatesBecomeTheReplacementCharacter) {
    EXPECT_EQ(Utf8::fromUtf16(u"\u66F9\xD83D\xDE00"), "\xE6\x9B\xB9\xF0\x9F\x98\x80");
    EXPECT_EQ(Utf8::fromUtf16(std::u16string(u"a") + char16_t(0xD83D)), "a\xEF\xBF\xBD");
    EXPECT_EQ(Utf8::fromUtf16(std::u16string(1, char16_t(0xDE00)) + u"b"), "\xEF\xBF\xBD" "b");
    // Walks the edges of the encoded lengths: U+007F takes one byte, U+0080 and U+07FF two, U+0800
    // and U+FFFF three.
    EXPECT_EQ(Utf8::fromUtf16(u"\u007F\u0080\u07FF\u0800\uFFFF"), "\x7F\xC2\x80\xDF\xBF\xE0\xA0\x80\xEF\xBF\xBF");
}

}  // namespace
