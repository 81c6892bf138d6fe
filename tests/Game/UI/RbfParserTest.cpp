#include <gtest/gtest.h>

#include <string>

#include "Game/UI/RbfParser.h"
#include "engine/LabelTTF.h"
#include "support/EngineFixture.h"

namespace {

// Parses text in a content of the given lock width.
struct Parsed {
    RbfParser parser;
    Parsed(const std::string& text, float lockWidth = 200.0f, const std::string& font = "Arial") {
        sRbfContent& c = parser.getRbfContent();
        c.lockWidth = lockWidth;
        c.fontName = font;
        c.text = text;
        parser.reParse();
    }
    const std::vector<srbRowElement>& rows() const { return parser.getRowElement(); }
    // "text|text/text" : runs of a row joined by "|", rows by "/".
    std::string shape() const {
        std::string out;
        for (size_t r = 0; r < rows().size(); ++r) {
            if (r) out += "/";
            for (size_t i = 0; i < rows()[r].texts.size(); ++i) out += (i ? "|" : "") + rows()[r].texts[i].text;
        }
        return out;
    }
};

TEST(RbfParser, RedTagWithSlashNGivesTwoRedRowsOfSize18) {
    Parsed p("<prop ffff0000-18>Hello/nWorld");
    ASSERT_EQ(p.rows().size(), 2u);
    EXPECT_EQ(p.shape(), "|Hello/World");  // the empty untagged run opens the first row
    for (const srbRowElement& row : p.rows()) {
        EXPECT_EQ(row.texts.back().color, 0xffff0000u);
        EXPECT_FLOAT_EQ(row.texts.back().fontSize, 18.0f);
    }
    EXPECT_EQ(p.rows()[0].texts[0].color, 0xffffffffu);
    EXPECT_EQ(p.rows()[0].texts[0].size, engine::Size(0.0f, 0.0f));
    EXPECT_EQ(p.rows()[0].height, 22);  // 18 x 1.25 cut to an integer
    EXPECT_GE(p.rows()[1].height, p.rows()[0].height);
    EXPECT_EQ(p.rows()[0].texts[1].size, engine::Size(45.0f, 22.5f));
}

// The untagged run before the first tag is there even when empty, so a centred or right-aligned
// first run that wraps leaves the first row at alignment 0; the rows it opens take its own.
TEST(RbfParser, AlignedFirstRunThatWrapsLeavesRowZeroAtAlignmentZero) {
    for (int align : {1, 2}) {
        Parsed p("<prop ffffffff-14--0-" + std::to_string(align) + ">abcdefghijklmnop", 70.0f);
        EXPECT_EQ(p.shape(), "|abcdefghij/klmnop");
        ASSERT_EQ(p.rows().size(), 2u);
        EXPECT_EQ(p.rows()[0].hAlign, 0) << align;
        EXPECT_EQ(p.rows()[1].hAlign, align);
    }
    // Placed whole, the aligned run gives its row its alignment.
    Parsed whole("<prop ffffffff-14--0-1>abc", 70.0f);
    EXPECT_EQ(whole.rows()[0].hAlign, 1);
}

TEST(RbfParser, SixDigitColourHasNoOpacity) {
    Parsed p("<prop ff0000-12>x");
    ASSERT_EQ(p.rows().size(), 1u);
    EXPECT_EQ(p.rows()[0].texts.back().color, 0x00ff0000u);
}

TEST(RbfParser, TextWithoutTagIsOneWhiteRunOfSize14InTheContentFont) {
    Parsed p("plain text", 200.0f, "Song");
    ASSERT_EQ(p.rows().size(), 1u);
    ASSERT_EQ(p.rows()[0].texts.size(), 1u);
    const sRbText& t = p.rows()[0].texts[0];
    EXPECT_EQ(t.type, sRbText::kTypeText);
    EXPECT_EQ(t.color, 0xffffffffu);
    EXPECT_FLOAT_EQ(t.fontSize, 14.0f);
    EXPECT_EQ(t.fontName, "Song");
    EXPECT_EQ(t.hAlign, 0);
    EXPECT_EQ(t.vAlign, 0);
}

TEST(RbfParser, RunAsWideAsTheLockWidthStaysOnOneRowAndOneMoreCharacterWraps) {
    // Size 14 ASCII advances 7: ten letters are exactly 70.
    EXPECT_EQ(Parsed("abcdefghij", 70.0f).shape(), "abcdefghij");
    EXPECT_EQ(Parsed("abcdefghijk", 70.0f).shape(), "abcdefghij/k");
    // A split run leaves the row its alignment; the new row takes the run's.
    Parsed split("ab<prop ffffffff-14--0-2>cdefghijk", 70.0f);
    EXPECT_EQ(split.shape(), "ab|cdefghij/k");
    EXPECT_EQ(split.rows()[0].hAlign, 0);
    EXPECT_EQ(split.rows()[1].hAlign, 2);
    EXPECT_EQ(split.rows()[1].texts[0].size.width, 7.0f);
}

TEST(RbfParser, CharacterWiderThanTheLockWidthStandsAloneOnItsRow) {
    EXPECT_EQ(Parsed("中中a", 5.0f).shape(), "中/中/a");
    EXPECT_EQ(Parsed("ab中", 10.0f).shape(), "a/b/中");
}

TEST(RbfParser, CharactersOutsideTheBasicPlaneMeasureAsOneCharacter) {
    Parsed p("\xF0\x9F\x98\x80" "a");
    ASSERT_EQ(p.rows().size(), 1u);
    EXPECT_FLOAT_EQ(p.rows()[0].texts[0].size.width, 14.0f + 7.0f);
    EXPECT_EQ(Parsed("\xF0\x9F\x98\x80\xF0\x9F\x98\x80", 14.0f).shape(), "\xF0\x9F\x98\x80/\xF0\x9F\x98\x80");
}

class RbfParserLabels : public testsupport::EngineFixture {};

TEST_F(RbfParserLabels, CharacterWidthsAreThoseOfASingleCharacterLabel) {
    for (const char* ch : {"a", " ", "中", "\xEF\xBD\xB1", "\xFF"}) {
        for (float size : {12.0f, 18.7f}) {
            Parsed p(std::string("<prop ffffffff-") + std::to_string(static_cast<int>(size)) + ">" + ch, 1000.0f);
            engine::LabelTTF* label = engine::LabelTTF::create(ch, "Arial", static_cast<int>(size));
            EXPECT_EQ(p.rows()[0].texts.back().size, label->getContentSize()) << ch << " " << size;
        }
    }
}

TEST(RbfParser, LineBreaksSplitRunsAndRowsAfterABreakAreAtLeastAsTall) {
    Parsed p("<prop ffffffff-20>Big\nx<prop ffffffff-10>small\r/nend");
    EXPECT_EQ(p.shape(), "|Big/x|small/end");
    ASSERT_EQ(p.rows().size(), 3u);
    EXPECT_EQ(p.rows()[0].height, 25);
    EXPECT_EQ(p.rows()[1].height, 25);  // copied from the row above, then measured
    EXPECT_EQ(p.rows()[2].height, 25);
}

TEST(RbfParser, TagFieldsSetColourSizeFontAndAlignmentsAndExtraFieldsAreIgnored) {
    Parsed p("<prop FF00 ff00-16-Hei-1-2-7-8>x");
    const sRbText& t = p.rows()[0].texts.back();
    EXPECT_EQ(t.color, 0xff00ff00u);
    EXPECT_FLOAT_EQ(t.fontSize, 16.0f);
    EXPECT_EQ(t.fontName, "Hei");
    EXPECT_EQ(t.vAlign, 1);
    EXPECT_EQ(t.hAlign, 2);
    EXPECT_EQ(p.rows()[0].hAlign, 2);
    // Empty fields keep their defaults.
    Parsed empty("<prop --Kai>y");
    const sRbText& d = empty.rows()[0].texts.back();
    EXPECT_EQ(d.color, 0xffffffffu);
    EXPECT_FLOAT_EQ(d.fontSize, 14.0f);
    EXPECT_EQ(d.fontName, "Kai");
    // A number field without a digit reads like an empty one: the default, not 0.
    Parsed letters("<prop zz-big--top-left>z");
    const sRbText& l = letters.rows()[0].texts.back();
    EXPECT_EQ(l.color, 0xffffffffu);
    EXPECT_FLOAT_EQ(l.fontSize, 14.0f);
    EXPECT_EQ(l.vAlign, 0);
    EXPECT_EQ(l.hAlign, 0);
    EXPECT_FLOAT_EQ(Parsed("<prop ff-  -->w").rows()[0].texts.back().fontSize, 14.0f);
}

struct CutCase {
    const char* text;
    const char* shape;
};
class RbfParserCuts : public ::testing::TestWithParam<CutCase> {};

TEST_P(RbfParserCuts, CutsRunsAtPropTagsOnly) {
    EXPECT_EQ(Parsed(GetParam().text).shape(), GetParam().shape);
}

INSTANTIATE_TEST_SUITE_P(Markup, RbfParserCuts, ::testing::Values(
    CutCase{"a<b>c", "a<b>c"},                        // not a prop tag: plain text
    CutCase{"<b>Hi", "Hi"},                           // at the very start: dropped up to ">"
    CutCase{"<bHi", ""},                              // no ">": the whole text is dropped
    CutCase{"x<prop ff>y<prop ff>z", "x|y|z"},
    CutCase{"<prop ff><prop ff>z", "||z"},            // empty runs stay, the untagged one too
    CutCase{"a<no prop>b", "a|b"},                    // "prop" anywhere up to the ">"
    CutCase{"a<<<prop>b", "a|b"},                      // the first "<" already opens it
    CutCase{"a<prop", "a<prop"},
    CutCase{"/n", "/"},
    CutCase{"\r\r", ""}));

TEST(RbfParser, SettingsMarkupSetsTheContentAndKeepsEverythingAfterTheFirstEquals) {
    RbfParser p;
    p.parseRbf("$LockWidth$=300^$IsLockHeight$=false^$Text$=a=b");
    const sRbfContent& c = p.getRbfContent();
    EXPECT_FLOAT_EQ(c.lockWidth, 300.0f);
    EXPECT_FALSE(c.isLockHeight);
    EXPECT_EQ(c.text, "a=b");
    EXPECT_FLOAT_EQ(c.lockHeight, 100.0f);
    EXPECT_EQ(c.fontName, "Arial");
    ASSERT_EQ(p.getRowElement().size(), 1u);

    p.parseRbf("$RowSpace$= 4^$FontName$=Hei^$LockHeight$=80^junk^$LockWidth$");
    EXPECT_FLOAT_EQ(p.getRbfContent().rowSpace, 4.0f);
    EXPECT_EQ(p.getRbfContent().fontName, "Hei");
    EXPECT_FLOAT_EQ(p.getRbfContent().lockHeight, 80.0f);
    EXPECT_FLOAT_EQ(p.getRbfContent().lockWidth, 0.0f);
    EXPECT_TRUE(p.getRbfContent().isLockHeight);
    // The text was reset and not set again: one row holding the empty untagged run.
    ASSERT_EQ(p.getRowElement().size(), 1u);
    EXPECT_EQ(p.getRowElement()[0].texts.size(), 1u);
}

TEST(RbfParser, ReParseOfAnEmptyTextKeepsTheRows) {
    Parsed p("one/ntwo");
    p.parser.getRbfContent().text.clear();
    p.parser.reParse();
    EXPECT_EQ(p.shape(), "one/two");
}

TEST(RbfParser, HugeNumbersSaturateInsteadOfOverflowing) {
    Parsed p("<prop ffffffffffff-99999999999999>x", 100.0f);
    ASSERT_EQ(p.rows().size(), 1u);
    EXPECT_EQ(p.rows()[0].texts[0].color, 0xffffffffu);
    EXPECT_GT(p.rows()[0].height, 0);
}

}  // namespace
