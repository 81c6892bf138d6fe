/*
 * Feeds hand-written byte lists to the parameter parser and compares the text it gives back. On
 * the wire a list is a big-endian 16-bit count, then a type and value bytes for each parameter.
 * Parsing fills the parser's list and moves the buffer's read position; converting by index or
 * filling a template's "@(n)@" marks reads that list, so the parse has to come first.
 */
#include <gtest/gtest.h>

#include "Common/ParamListParser.h"

namespace {

SerBuffer listOf(std::initializer_list<int> bytes) {
    SerBuffer b;
    for (int x : bytes) b.WriteUINT8(static_cast<uint8_t>(x));
    return b;
}

}  // namespace

struct ParamCase {
    const char* name;
    std::vector<int> wire;  // after the count of 1
    std::string text;
};

class ParamValueText : public ::testing::TestWithParam<ParamCase> {};

TEST_P(ParamValueText, OneParameterShowsAsText) {
    SerBuffer b;
    b.WriteUINT16(1);
    for (int x : GetParam().wire) b.WriteUINT8(static_cast<uint8_t>(x));
    ParamListParser p;
    p.parseParamList(b);
    ASSERT_EQ(p.getParamList().size(), 1u);
    EXPECT_EQ(p.convertParamToRbfString(0), GetParam().text);
    EXPECT_EQ(b.Remaining(), 0u);
}

// The 8-bit type is signed but the 16-bit one is not: FF reads as -1, FF FF as 65535. A string's
// text ends at its first zero, yet its full length is taken from the buffer.
INSTANTIATE_TEST_SUITE_P(
    Types, ParamValueText,
    ::testing::Values(ParamCase{"int8_ff_is_minus_one", {0xF1, 0xFF}, "-1"},
                      ParamCase{"int8_max", {0xF1, 0x7F}, "127"},
                      ParamCase{"int16_ffff_is_65535", {0xF2, 0xFF, 0xFF}, "65535"},
                      ParamCase{"int32_negative", {0xF3, 0xFF, 0xFF, 0xFF, 0xFE}, "-2"},
                      ParamCase{"int32_big_endian", {0xF3, 0x00, 0x01, 0x00, 0x00}, "65536"},
                      ParamCase{"int64_min", {0xF4, 0x80, 0, 0, 0, 0, 0, 0, 0}, "-9223372036854775808"},
                      ParamCase{"bool_true", {0xF5, 0x02}, "true"}, ParamCase{"bool_false", {0xF5, 0x00}, "false"},
                      ParamCase{"string", {0xF6, 0x00, 0x02, 'h', 'i'}, "hi"},
                      ParamCase{"string_zero_inside", {0xF6, 0x00, 0x03, 'h', 0, 'i'}, "h"},
                      ParamCase{"two_byte_type_has_no_value", {0x00, 0x01}, ""},
                      ParamCase{"byte_240_starts_a_two_byte_type", {0xF0, 0xF1}, ""}),
    [](const ::testing::TestParamInfo<ParamCase>& i) { return std::string(i.param.name); });

// A first byte above 240 is a type by itself; otherwise it is the high byte of a two-byte type, so
// F0 05 gives 240 * 256 + 5 = 61445. The fourth call finds no bytes and gives 0.
TEST(ParamListParserTest, OneAndTwoByteTypeRule) {
    SerBuffer b = listOf({0xF6, 0x00, 0x01, 0xF0, 0x05});
    EXPECT_EQ(ParamListParser::getParamType(b), 246);
    EXPECT_EQ(ParamListParser::getParamType(b), 1);
    EXPECT_EQ(ParamListParser::getParamType(b), 240 * 256 + 5);
    EXPECT_EQ(ParamListParser::getParamType(b), 0);
}

TEST(ParamListParserTest, MarkersAreReplacedByTheirParameters) {
    SerBuffer b = listOf({0, 2, 0xF6, 0, 1, 'x', 0xF3, 0, 0, 0, 7});
    ParamListParser p;
    p.parseParamList(&b);
    EXPECT_EQ(p.calculateNewRbfStrByOldRbfStr("A@(1)@B@(0)@"), "A7Bx");
    EXPECT_EQ(p.calculateNewRbfStrByOldRbfStr("@(5)@|@(-1)@|@()@"), "||x");
    // The mark opened by "@(1" runs to the first ")@", so the second mark is swallowed, and the
    // leading digits give index 1.
    EXPECT_EQ(p.calculateNewRbfStrByOldRbfStr("open @(1 and @(0)@!"), "open 7!");
    EXPECT_EQ(p.calculateNewRbfStrByOldRbfStr("tail @(0"), "tail @(0");
    EXPECT_EQ(p.calculateNewRbfStrByOldRbfStr("@(0)@(1)@"), "x(1)@");
}

TEST(ParamListParserTest, EmptyListReturnsTemplateUnchanged) {
    SerBuffer b = listOf({0, 0});
    ParamListParser p;
    p.parseParamList(b);
    EXPECT_TRUE(p.getParamList().empty());
    // With no parameters the marks stay, whereas a filled list turns an index outside it into
    // nothing.
    EXPECT_EQ(p.calculateNewRbfStrByOldRbfStr("A@(0)@"), "A@(0)@");
}

// The result is the position of the final "@", 6 in "x@(12)@y". No mark at the start position, or
// no closing, gives -1; an index too large for an int becomes -1.
TEST(ParamListParserTest, ParseSignReportsClosingPositionAndIndex) {
    int index = 9;
    EXPECT_EQ(ParamListParser::parseParamSign("x@(12)@y", 1, index), 6);
    EXPECT_EQ(index, 12);
    EXPECT_EQ(ParamListParser::parseParamSign("x@(12)@y", 0, index), -1);
    EXPECT_EQ(index, 0);
    EXPECT_EQ(ParamListParser::parseParamSign("@(3", 0, index), -1);
    EXPECT_EQ(ParamListParser::parseParamSign("@(99999999999)@", 0, index), 14);
    EXPECT_EQ(index, -1);
}

// The 32-bit value has 2 of its 4 bytes, so it stays in the list as 0 and the parse ends there
// despite the count of 5. A new parse drops the earlier parameters even when it reads none.
TEST(ParamListParserTest, CutListKeepsWhatWasReadAndZerosAMissingValue) {
    SerBuffer b = listOf({0, 5, 0xF2, 0, 9, 0xF3, 0, 0});
    ParamListParser p;
    p.parseParamList(b);
    ASSERT_EQ(p.getParamList().size(), 2u);
    EXPECT_EQ(p.convertParamToRbfString(0), "9");
    EXPECT_EQ(p.convertParamToRbfString(1), "0");
    SerBuffer again = listOf({0, 1});
    p.parseParamList(again);
    EXPECT_TRUE(p.getParamList().empty());
}

TEST(ParamListParserTest, HugeCountIsBoundedByTheBytesLeft) {
    SerBuffer b = listOf({0xFF, 0xFF, 0xF5, 1, 0xF5, 0});
    ParamListParser p;
    p.parseParamList(b);
    EXPECT_EQ(p.getParamList().size(), 2u);
    EXPECT_EQ(p.calculateNewRbfStrByOldRbfStr("@(0)@/@(1)@"), "true/false");
}

TEST(ParamListParserTest, ManyUnclosedMarksStayLinear) {
    SerBuffer b = listOf({0, 1, 0xF5, 1});
    ParamListParser p;
    p.parseParamList(b);
    std::string text;
    for (int i = 0; i < 200000; ++i) text += "@(";
    EXPECT_EQ(p.calculateNewRbfStrByOldRbfStr(text), text);
}
