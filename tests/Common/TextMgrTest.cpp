/*
 * Checks how the text table is read from a language file and how lookups answer. The table belongs
 * to one shared object, so each test writes its own file through the fixture and loads it, and the
 * tear-down empties the table again.
 */
#include <gtest/gtest.h>

#include "Common/QZ_TextMgr.h"
#include "ResourceFixture.h"

class TextMgrTest : public ResourceFixture {
protected:
    void load(const std::string& content) {
        res.write("language/language_zh.ini", content);
        QZ_TextMgr::sharedQZ_TextMgr()->loadText("zh");
    }
    void TearDown() override {
        // No test writes a file for this language, so loading it leaves the table empty for the
        // next test.
        QZ_TextMgr::sharedQZ_TextMgr()->loadText("none");
        ResourceFixture::TearDown();
    }
};

TEST_F(TextMgrTest, CarriageReturnBeforeLineFeedIsDropped) {
    load("10000005=OK\r\n");
    EXPECT_EQ(QZ_TextMgr::getText("10000005"), "OK");
}

TEST_F(TextMgrTest, KeyEndsAtFirstEqualsAndNothingIsTrimmed) {
    load("a=b=c\n k = v \n");
    EXPECT_EQ(QZ_TextMgr::getText("a"), "b=c");
    EXPECT_EQ(QZ_TextMgr::getText(" k "), " v ");
}

TEST_F(TextMgrTest, EscapedNewlineBecomesLineFeed) {
    // The file holds a backslash and an "n". In the second line two backslashes precede the "n":
    // the first stays, the second joins it as a line feed.
    load("1=x\\ny\\n\n2=\\\\n\n");
    EXPECT_EQ(QZ_TextMgr::getText("1"), "x\ny\n");
    EXPECT_EQ(QZ_TextMgr::getText("2"), "\\\n");
}

TEST_F(TextMgrTest, LastLineWithoutLineFeedIsLostAndLinesWithoutEqualsSkipped) {
    load("# comment\n1=one\n1=uno\n2=two");
    // Of two lines with one key the later wins.
    EXPECT_EQ(QZ_TextMgr::getText("1"), "uno");
    EXPECT_EQ(QZ_TextMgr::getText("2"), "");
    EXPECT_EQ(QZ_TextMgr::sharedQZ_TextMgr()->size(), 1u);
}

TEST_F(TextMgrTest, MissingKeyGivesEmptyAndIsLoggedEveryTime) {
    load("1=one\n");
    EXPECT_EQ(QZ_TextMgr::getText("30000761"), "");
    EXPECT_EQ(QZ_TextMgr::getText("30000761"), "");
    EXPECT_EQ(log.count("find 30000761"), 2);
}

TEST_F(TextMgrTest, MissingFileLeavesTableEmptyAndUpdatedFileWins) {
    load("1=one\n");
    QZ_TextMgr::sharedQZ_TextMgr()->loadText("en");
    EXPECT_EQ(QZ_TextMgr::sharedQZ_TextMgr()->size(), 0u);
    writable.write("language/language_zh.ini", "1=new\n");
    QZ_TextMgr::getInstance()->loadText("zh");
    EXPECT_EQ(QZ_TextMgr::getText("1"), "new");
}

TEST(ReplaceAllDistinct, InsertedTextIsNotRescanned) {
    std::string s = "aaa";
    EXPECT_EQ(replace_all_distinct(s, "a", "aa"), "aaaaaa");
    std::string t = "x";
    EXPECT_EQ(replace_all_distinct(t, "", "y"), "x");
}
