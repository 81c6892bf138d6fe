// The text metric and the label sizes it gives: ASCII, CJK, half-width forms, newlines, wrapping.
#include <gtest/gtest.h>

#include "engine/Director.h"
#include "engine/LabelBMFont.h"
#include "engine/LabelTTF.h"
#include "engine/TextMetrics.h"
#include "engine/Texture2D.h"
#include "support/WidgetFixture.h"

using engine::LabelTTF;
using engine::Size;
using engine::TextMetrics;

namespace {

// Checks the text metric against worked sizes, first as bare measurements and then through labels
// that must report the same numbers. The expected values rest on a few ratios: an ASCII or
// half-width character is half the font size wide, a full-width one the whole font size, and a
// line is 1.25 font sizes high. Wrapping is tested on the line list itself, by text and by width.
// The label tests then change a label's text, font size and dimensions in turn, each step building
// on the state the last one left.
struct MeasureCase {
    const char* name;
    const char* text;
    float fontSize;
    Size dimensions;
    Size expected;
};

class LabelSizeTest : public testsupport::EngineFixture, public ::testing::WithParamInterface<MeasureCase> {};

// Each case is measured twice, by the bare metric and by a label built from the same values, so a
// label that strays from the metric fails even when the metric is right.
TEST_P(LabelSizeTest, ContentSizeFollowsTheMetric) {
    const MeasureCase& c = GetParam();
    EXPECT_EQ(TextMetrics::measure(c.text, c.fontSize, c.dimensions), c.expected);
    LabelTTF* label = LabelTTF::create(c.text, "Arial", c.fontSize, c.dimensions, engine::TextAlignment::Left);
    ASSERT_NE(label, nullptr);
    EXPECT_FLOAT_EQ(label->getContentSize().width, c.expected.width);
    EXPECT_FLOAT_EQ(label->getContentSize().height, c.expected.height);
}

// A zero in the dimensions means that side comes from the text, and a zero width also turns
// wrapping off. "Mixed" at 16 points is five half-width characters of 8 plus one of 16, giving 56.
// "Newlines" is as wide as its longest line, 4 x 5 = 20, and its trailing newline opens a third,
// empty line, so the height is 3 x 12.5 = 37.5. Empty text has no line at all and measures 0 high.
INSTANTIATE_TEST_SUITE_P(
    Metric, LabelSizeTest,
    ::testing::Values(
        MeasureCase{"Ascii", "Hello", 20, Size(), Size(50, 25)},
        MeasureCase{"Cjk", "\xE4\xB8\x89\xE5\x9B\xBD", 20, Size(), Size(40, 25)},  // 三国
        MeasureCase{"Mixed", "Lv.10\xE7\xBA\xA7", 16, Size(), Size(56, 20)},          // Lv.10级
        MeasureCase{"HalfWidthKatakana", "\xEF\xBD\xB1\xEF\xBD\xB2", 10, Size(), Size(10, 12.5f)},  // ｱｲ
        MeasureCase{"FullWidthLatin", "\xEF\xBC\xA1", 10, Size(), Size(10, 12.5f)},                 // Ａ
        MeasureCase{"InvalidByteIsHalf", "a\xFF" "b", 10, Size(), Size(15, 12.5f)},
        MeasureCase{"Newlines", "ab\ncdef\n", 10, Size(), Size(20, 37.5f)},
        MeasureCase{"CarriageReturnDropped", "ab\r\ncd", 10, Size(), Size(10, 25)},
        MeasureCase{"Empty", "", 10, Size(), Size(0, 0)},
        MeasureCase{"EmptyWithDimensions", "", 10, Size(100, 0), Size(100, 0)},
        MeasureCase{"DimensionsTaken", "short", 10, Size(200, 50), Size(200, 50)},
        MeasureCase{"ZeroHeightIsTextHeight", "one two three", 10, Size(30, 0), Size(30, 37.5f)},
        MeasureCase{"CjkWrapsByCharacter", "\xE4\xB8\x80\xE4\xBA\x8C\xE4\xB8\x89\xE5\x9B\x9B\xE4\xBA\x94", 10,
                    Size(25, 0), Size(25, 37.5f)},  // 一二三四五 in 25: 2 + 2 + 1
        MeasureCase{"ZeroWidthDimensionsDoNotWrap", "one two", 10, Size(0, 40), Size(35, 40)}),
    [](const ::testing::TestParamInfo<MeasureCase>& info) { return std::string(info.param.name); });

std::vector<std::string> lineTexts(const std::string& text, float fontSize, float width) {
    std::vector<std::string> out;
    for (const auto& l : TextMetrics::layoutLines(text, fontSize, width)) out.push_back(l.text);
    return out;
}

TEST(TextMetricsTest, WrapMovesWholeWordsAndDropsSpacesAtTheBreak) {
    // 10-point font: 5 per ASCII character; 30 points hold 6 characters.
    EXPECT_EQ(lineTexts("one two three", 10, 30), (std::vector<std::string>{"one", "two", "three"}));
    // "ab cd" takes 25 of the 30 points; the space after it would just fit, but "ef" would not, so
    // the line ends before that space.
    EXPECT_EQ(lineTexts("ab cd ef", 10, 30), (std::vector<std::string>{"ab cd", "ef"}));
    // A word longer than the line breaks by character.
    EXPECT_EQ(lineTexts("abcdefghij", 10, 30), (std::vector<std::string>{"abcdef", "ghij"}));
    // A word may move after a full-width character; the break keeps the CJK character on the line.
    EXPECT_EQ(lineTexts("\xE4\xB8\x80" "abcde", 10, 30), (std::vector<std::string>{"\xE4\xB8\x80", "abcde"}));
    // Leading spaces of a paragraph stay, those after a wrap go.
    EXPECT_EQ(lineTexts("  ab", 10, 30), (std::vector<std::string>{"  ab"}));
    // Six characters fill the 30 points exactly and still fit, so the limit is inclusive, and the
    // whole run of three spaces goes at the break.
    EXPECT_EQ(lineTexts("abcdef   gh", 10, 30), (std::vector<std::string>{"abcdef", "gh"}));
    // A character wider than the line still shows, one a line.
    EXPECT_EQ(lineTexts("\xE4\xB8\x80\xE4\xBA\x8C", 10, 5), (std::vector<std::string>{"\xE4\xB8\x80", "\xE4\xBA\x8C"}));
    // Newlines inside wrapped text start paragraphs, empty ones too.
    EXPECT_EQ(lineTexts("ab\n\ncd", 10, 30), (std::vector<std::string>{"ab", "", "cd"}));
}

TEST(TextMetricsTest, WrappedLineWidthsLeaveOutDroppedSpaces) {
    auto lines = TextMetrics::layoutLines("ab cd ef", 10, 30);
    // Asserted rather than expected, because the lines below index into the list.
    ASSERT_EQ(lines.size(), 2u);
    // Five characters of 5 points; counting the space dropped at the break would give 30.
    EXPECT_FLOAT_EQ(lines[0].width, 25);
    EXPECT_FLOAT_EQ(lines[1].width, 10);
}

using LabelTest = testsupport::WidgetFixture;

TEST_F(LabelTest, SettersMeasureAgainAndAnchorIsCentred) {
    LabelTTF* label = LabelTTF::create("abc", "Arial", 10);
    EXPECT_EQ(label->getAnchorPoint(), engine::Point(0.5f, 0.5f));
    EXPECT_EQ(label->getContentSize(), Size(15, 12.5f));
    label->setString("abcd\nx");
    EXPECT_EQ(label->getContentSize(), Size(20, 25));
    label->setFontSize(20);
    EXPECT_EQ(label->getContentSize(), Size(40, 50));
    label->setDimensions(Size(30, 0));
    // The width is the one asked for, and the height is three lines of 25 at 20 points.
    EXPECT_EQ(label->getContentSize(), Size(30, 75));  // "abcd" wraps to "abc" + "d", then "x"
    EXPECT_EQ(label->getTexture()->getText(), "abcd\nx");
}

TEST_F(LabelTest, SizesInPointsHoldAtContentScaleTwo) {
    engine::Director::getInstance()->setContentScaleFactor(2.0f);
    LabelTTF* label = LabelTTF::create("abc", "Arial", 10);
    EXPECT_EQ(label->getContentSize(), Size(15, 12.5f));
    // Pixels are points times the scale factor: 15 x 2 = 30 here and 12.5 x 2 = 25 below.
    EXPECT_EQ(label->getTexture()->getPixelsWide(), 30);
    EXPECT_EQ(label->getTexture()->getPixelsHigh(), 25);
}

TEST_F(LabelTest, PlacedLinesFollowTheAlignments) {
    LabelTTF* label = LabelTTF::create("ab\nabcd", "Arial", 10, Size(40, 50), engine::TextAlignment::Right,
                                       engine::VerticalTextAlignment::Center);
    auto lines = label->placedLines();
    ASSERT_EQ(lines.size(), 2u);
    // Lines come top first, with origins measured from the label's lower-left corner. Two lines of
    // 12.5 leave 25 of the 50 points free, half of it below the text, so the lower line starts at
    // 12.5 and the upper at 25. Right alignment puts "ab", 10 wide, at 40 - 10 = 30.
    EXPECT_EQ(lines[0].origin, engine::Point(30, 25 + 12.5f - 12.5f));
    EXPECT_EQ(lines[1].origin, engine::Point(20, 12.5f));
}

TEST_F(LabelTest, BitmapFontLabelTakesItsSizeFromTheFontFile) {
    writeResource("fonts/num.fnt", "info face=\"num\" size=-24 bold=0\ncommon lineHeight=30\n");
    engine::LabelBMFont* label = engine::LabelBMFont::create("12", "fonts/num.fnt");
    // The font file gives the size as -24; the label uses its magnitude.
    EXPECT_FLOAT_EQ(label->getFontSize(), 24);
    EXPECT_EQ(label->getContentSize(), Size(24, 30));
    engine::LabelBMFont* missing = engine::LabelBMFont::create("12", "fonts/none.fnt");
    // A missing font file still yields a usable label, at the default size and with a log line.
    EXPECT_FLOAT_EQ(missing->getFontSize(), engine::LabelBMFont::kDefaultFontSize);
    EXPECT_TRUE(m_log.contains("font file \"fonts/none.fnt\" not found"));
    label->setWidth(12);
    // Each digit is 12 wide at 24 points, so a width of 12 holds one per line: two lines of 30.
    EXPECT_EQ(label->getContentSize(), Size(12, 60));
}

}  // namespace
