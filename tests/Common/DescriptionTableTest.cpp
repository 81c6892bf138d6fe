/*
 * Checks how XML description files become rows that can be looked up by file name and id. SetUp
 * writes a configuration and the files it names, and the tests then read them through the table
 * singleton or the static QZ_GameInfo calls built on the same data. The singleton has to be
 * destroyed between tests, because a table that is loaded once does not read its file again. The
 * tip test also passes through the language texts and ends in the calls recorded by the message
 * object.
 */
#include <gtest/gtest.h>

#include "Common/QZ_DescriptionCommonTable.h"
#include "Common/QZ_GameInfo.h"
#include "Common/QZ_TextMgr.h"
#include "Game/UI/QZ_Message.h"
#include "ResourceFixture.h"

class DescriptionTableTest : public ResourceFixture {
protected:
    void SetUp() override {
        ResourceFixture::SetUp();
        // One entry has no path attribute, one names a file that is never written, and quality.xml
        // is listed twice. The table set has to cope with all three.
        res.write("xml/description/config.xml",
                  "<config><file path=\"quality.xml\"/><file name=\"skipped.xml\"/>"
                  "<file path=\"gameinfo.xml\"/><file path=\"absent.xml\"/><file path=\"quality.xml\"/></config>");
        // Five elements give three rows. The second id 5 loses to the first, the element without
        // attributes adds nothing, and id 70000 is kept in 16 bits as 70000 - 65536 = 4464.
        res.write("xml/description/quality.xml",
                  "<root><q id=\"5\" r=\"255\" g=\"128\" b=\"0\" flag=\"True\"/>"
                  "<q id=\"5\" r=\"1\"/><q id=\"70000\" r=\"9\"/><empty/><q id=\"7\" r=\"12\" r2=\"x\"/></root>");
        // The attribute with the escaped name is the one GetDescription returns, so row 31 gives
        // "Unlimited". The plain attribute "other" is read by its name.
        testsupport::writeTwinOnly(res, "xml/description/gameinfo.xml",
                                   "<root><d id=\"23\" \xE6\xB1\x89\xE8\xAF\xAD=\"Tip\"/>"
                                   "<d id=\"31\" \xE6\xB1\x89\xE8\xAF\xAD=\"Unlimited\" other=\"o\"/></root>");
        res.write("xml/description/skipped.xml", "<root><d id=\"1\" v=\"1\"/></root>");
    }
    void TearDown() override {
        QZ_DescriptionCommonTable::destroyInstance();
        ResourceFixture::TearDown();
    }
    QZ_DescriptionCommonTable* table() { return QZ_DescriptionCommonTable::getInstance(); }
};

TEST_F(DescriptionTableTest, RowsAreKeyedByTheirFirstAttributeAndFirstRowWins) {
    DescriptionCommonUnit* u = table()->getDesCommon("quality.xml", 5);
    ASSERT_NE(u, nullptr);
    EXPECT_EQ(u->queryValue("r")->toInt(), 255);
    EXPECT_EQ(u->queryValue("g")->toInt(), 128);
    EXPECT_EQ(u->queryValue("id")->toString(), "5");
    // The row written as 70000 is found under its low 16 bits, 4464.
    EXPECT_EQ(table()->getDesCommon("quality.xml", 70000 & 0xFFFF)->queryValue("r")->toInt(), 9);
    EXPECT_EQ(table()->getTable("quality.xml")->size(), 3u);
}

TEST_F(DescriptionTableTest, OnlyPathEntriesOfTheConfigurationAreTables) {
    EXPECT_EQ(table()->getDesCommon("skipped.xml", 1), nullptr);
    // A file that is listed but missing still has a table, with no rows. A file that is not listed
    // gives a null row instead, and neither case logs anything.
    ASSERT_NE(table()->getTable("absent.xml"), nullptr);
    EXPECT_EQ(table()->getTable("absent.xml")->size(), 0u);
    EXPECT_EQ(table()->getDesCommon("unknown.xml", 5), nullptr);
    EXPECT_EQ(table()->getDesCommon("quality.xml", 6), nullptr);
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(DescriptionTableTest, QueryOfMissingKeyIsEmptyAndConversionsFollowTheText) {
    DescriptionCommonUnit* u = table()->getDesCommon("quality.xml", 5);
    // A missing key does not give null, so calls can be chained without a check. It reads as ""
    // and as 0.
    EXPECT_EQ(u->queryValue("none")->toString(), "");
    EXPECT_EQ(u->queryValue("none")->toInt(), 0);
    EXPECT_TRUE(u->queryValue("flag")->toBoolean());
    // The row itself answers for the value queried last, here the flag, whose text "True" now
    // reads in lower case. Another query placed between these two lines would change the result.
    EXPECT_EQ(u->toString(), "true");
    DescriptionCommonUnit row;
    row.insertPair("v", "TRUE");
    // The second insert under the same key is ignored, so "v" stays "TRUE". Case does not matter
    // for a boolean, but the text "1" does not count as true.
    row.insertPair("v", "false");
    row.insertPair("one", "1");
    EXPECT_TRUE(row.queryValue("v")->toBoolean());
    EXPECT_FALSE(row.queryValue("one")->toBoolean());
}

TEST_F(DescriptionTableTest, GameInfoReadsValuesAndLocalisedTextsFromTwins) {
    EXPECT_EQ(QZ_GameInfo::GetDescription("gameinfo.xml", 31), "Unlimited");
    EXPECT_EQ(QZ_GameInfo::GetConfigValue("gameinfo.xml", 31, "other"), "o");
    EXPECT_EQ(QZ_GameInfo::GetConfigValue("quality.xml", 7, "id"), "7");
    EXPECT_EQ(QZ_GameInfo::GetConfigValue("quality.xml", 7, "missing"), "");
    EXPECT_EQ(QZ_GameInfo::GetConfigValue("nofile.xml", 7, "r"), "");
    EXPECT_EQ(QZ_GameInfo::GetDescription("gameinfo.xml", 99), "");
    EXPECT_NE(QZ_GameInfo::GetConfigCommon("gameinfo.xml", 23), nullptr);
    EXPECT_EQ(QZ_GameInfo::GetConfigCommon("gameinfo.xml", 24), nullptr);
}

// The tip box: title description 23 of "gameinfo.xml", the row's own text, and the button text
// given or the language text "10000005" without one; the lite tip is a toast of the row's text.
TEST_F(DescriptionTableTest, TipsShowTheBoxAndTheToastOfTheirRow) {
    const char texts[] = "10000005=Fine\n";
    // The size leaves out the closing zero byte of the array, so only the text itself is loaded.
    QZ_TextMgr::sharedQZ_TextMgr()->loadTextFromBytes(texts, sizeof texts - 1);
    QZ_Message* message = QZ_Message::sharedQZ_Message();
    message->clearCalls();
    QZ_GameInfo::ShowWndTip("gameinfo.xml", 31, "");
    QZ_GameInfo::ShowWndTip("gameinfo.xml", 31, "OK", 0);
    QZ_GameInfo::ShowWndTip("quality.xml", 7, "Go");  // a row without a text: an empty text
    QZ_GameInfo::ShowWndTipLite("gameinfo.xml", 31);
    // Row 99 does not exist, yet a toast with an empty text is still shown.
    QZ_GameInfo::ShowWndTipLite("gameinfo.xml", 99);
    // Each box clears the earlier messages before it opens, while a toast clears nothing. Three
    // boxes and two toasts therefore make 3 * 2 + 2 = 8 calls.
    EXPECT_EQ(message->calls(),
              (std::vector<std::string>{"removeALLMessage", "confirm(Tip|Unlimited|Fine)", "removeALLMessage",
                                        "confirm(Tip|Unlimited|OK)", "removeALLMessage", "confirm(Tip||Go)",
                                        "toast(Unlimited)", "toast()"}));
    QZ_Message::purge();
}

TEST_F(DescriptionTableTest, ATableLoadsOnce) {
    QZ_DescriptionCommon* q = table()->getTable("quality.xml");
    res.write("xml/description/quality.xml", "<root><q id=\"1\"/></root>");
    // The file now holds only id 1, but a loaded table ignores a further load and keeps its old
    // rows.
    q->load("xml/description/quality.xml");
    EXPECT_TRUE(q->isLoaded());
    EXPECT_TRUE(q->contains(5));
    EXPECT_FALSE(q->contains(1));
}

TEST_F(DescriptionTableTest, MissingConfigurationGivesAnEmptySet) {
    // The instance goes before the root changes, so that the next table() call looks for the
    // configuration under the new root.
    QZ_DescriptionCommonTable::destroyInstance();
    engine::FileUtils::getInstance()->setResourceRoot(writable.path() + "nothing/");
    EXPECT_EQ(table()->getDesCommon("quality.xml", 5), nullptr);
}
