/*
 * Checks printf-style filling in which the conversions are compared with the real argument types
 * first. If they agree, the text is filled; if not, the format comes back unchanged and one log
 * line gives the reason. The same rules apply to texts fetched from the language file by key.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "Common/QZ_Format.h"
#include "ResourceFixture.h"

namespace {
enum class Colour : uint8_t { Red = 3 };
}

class FormatTest : public ::testing::Test {
protected:
    testsupport::LogCapture log;
};

TEST_F(FormatTest, MatchingConversionsAreFilled) {
    EXPECT_EQ(QZ_Format::fill("%d/%d", 15, 15), "15/15");
    EXPECT_EQ(QZ_Format::fill("%s got %u x%lld", std::string("Guan Yu"), 3u, int64_t{-4}), "Guan Yu got 3 x-4");
    EXPECT_EQ(QZ_Format::fill("%.2f%%", 12.345), "12.35%");
    EXPECT_EQ(QZ_Format::fill("[%5s|%-4d|%03d|%x|%c]", "ab", 7, 5, 255u, 'Z'), "[   ab|7   |005|ff|Z]");
    EXPECT_EQ(QZ_Format::fill("%.3s", "abcdef"), "abc");
    // A star takes its number from the arguments, ahead of the value: width 4 for 1, then
    // precision 1 for 2.25. That value lies exactly halfway and rounds to the even digit, 2.2.
    EXPECT_EQ(QZ_Format::fill("%*d|%.*f", 4, 1, 1, 2.25f), "   1|2.2");
    EXPECT_EQ(QZ_Format::fill("no conversions, 100%%"), "no conversions, 100%");
    EXPECT_EQ(QZ_Format::fill("%d", Colour::Red), "3");
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(FormatTest, ArgumentsKeepTheirOwnWidth) {
    EXPECT_EQ(QZ_Format::fill("%d", uint64_t{5000000000ull}), "5000000000");
    EXPECT_EQ(QZ_Format::fill("%ld", int16_t{-2}), "-2");
    EXPECT_EQ(QZ_Format::fill("%d", uint8_t{200}), "200");
    // The letter decides the sign and the argument decides the width. The same all-ones pattern
    // gives -1 under %d, and under %u it gives 2^32 - 1 from an int but 2^64 - 1 from an int64_t.
    EXPECT_EQ(QZ_Format::fill("%d", uint32_t{0xFFFFFFFFu}), "-1");
    EXPECT_EQ(QZ_Format::fill("%u", -1), "4294967295");
    EXPECT_EQ(QZ_Format::fill("%u", int64_t{-1}), "18446744073709551615");
    EXPECT_EQ(QZ_Format::fill("%d", true), "1");
}

struct MismatchCase {
    const char* name;
    const char* format;
};

class FormatMismatch : public FormatTest, public ::testing::WithParamInterface<MismatchCase> {};

TEST_P(FormatMismatch, ShowsRawTextAndLogsOnce) {
    const char* f = GetParam().format;
    EXPECT_EQ(QZ_Format::fill(f, 15, std::string("x")), f);
    // Counted before matches() is called below, so the one line comes from fill().
    EXPECT_EQ(log.count("format does not match its arguments"), 1);
    EXPECT_TRUE(log.contains(f));
    EXPECT_FALSE(QZ_Format::matches(f, 15, std::string("x")));
}

// All cases get the same two arguments, an integer and a text, and each format breaks that pair in
// its own way.
INSTANTIATE_TEST_SUITE_P(
    Texts, FormatMismatch,
    ::testing::Values(MismatchCase{"text_for_integer", "%s then %s"}, MismatchCase{"real_for_integer", "%f %s"},
                      MismatchCase{"too_few_arguments", "%d %s %d"}, MismatchCase{"too_many_arguments", "%d"},
                      MismatchCase{"write_back", "%d%n%s"}, MismatchCase{"positional", "%1$d %2$s"},
                      MismatchCase{"unfinished", "%d %s %"}, MismatchCase{"unknown", "%d %s %y"},
                      MismatchCase{"huge_width", "%99999999d %s"}, MismatchCase{"wide_text", "%d %ls"},
                      MismatchCase{"pointer_for_text", "%d %p"}),
    [](const ::testing::TestParamInfo<MismatchCase>& i) { return std::string(i.param.name); });

TEST_F(FormatTest, LogLineSaysWhy) {
    QZ_Format::fill("%d and %d", 1, "two");
    EXPECT_TRUE(log.contains("%d needs an integer, argument 2 is a text"));
    log.clear();
    QZ_Format::fill("%d");
    EXPECT_TRUE(log.contains("there is no argument 1"));
    log.clear();
    // The star needs an integer for the width but meets 1.5 as argument 1. Argument numbers in the
    // log start at 1 and include those used by stars.
    QZ_Format::fill("%*d", 1.5, 2);
    EXPECT_TRUE(log.contains("needs an integer, argument 1 is a real"));
}

TEST_F(FormatTest, NullTextAndPointers) {
    const char* none = nullptr;
    // A null text is filled in as an empty one instead of being read.
    EXPECT_EQ(QZ_Format::fill("[%s]", none), "[]");
    int x = 0;
    EXPECT_TRUE(QZ_Format::matches("%p", &x));
    EXPECT_TRUE(QZ_Format::matches("%p", nullptr));
}

TEST_F(FormatTest, LongOutputIsNotCut) {
    std::string big(5000, 'a');
    EXPECT_EQ(QZ_Format::fill("%s%1000d", big, 1).size(), 6000u);
    // One digit, the point and 1000 decimals make 1002 characters.
    EXPECT_EQ(QZ_Format::fill("%.1000f", 1.0).size(), 1002u);
}

class FormatKeyTest : public ResourceFixture {
protected:
    void TearDown() override {
        // The text manager is not destroyed here, so another language is loaded while the resource
        // fixture is still set up.
        QZ_TextMgr::sharedQZ_TextMgr()->loadText("none");
        ResourceFixture::TearDown();
    }
};

TEST_F(FormatKeyTest, LanguageTextIsFilledByKey) {
    res.write("language/language_zh.ini", "30000761=%d of %d left\n30000762=%s lost\n");
    QZ_TextMgr::sharedQZ_TextMgr()->loadText("zh");
    EXPECT_EQ(QZ_Format::fillKey("30000761", 15, 15), "15 of 15 left");
    EXPECT_EQ(QZ_Format::fill(QZ_TextMgr::getInstance()->getText("30000761"), 3, 4), "3 of 4 left");
    // A language text that does not fit its arguments is shown raw, so a wrong translation stays
    // visible and is logged.
    EXPECT_EQ(QZ_Format::fillKey("30000762", 7), "%s lost");
    EXPECT_TRUE(log.contains("%s needs a text, argument 1 is a signed integer"));
}
