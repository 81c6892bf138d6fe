// The server list store and the account server's replies read with their key types.
#include <gtest/gtest.h>

#include "Game/Login/QZ_AccountReply.h"
#include "Game/Login/QZ_SceneLoginBackground.h"
#include "Game/Login/QZ_ServerList.h"
#include "MalformedBodies.h"
#include "support/LogCapture.h"

namespace {

class ServerListTest : public ::testing::Test {
protected:
    void TearDown() override {
        QZ_ServerList::destroyInstance();
        QZ_ServerList::setNowServerID(0);
    }
    QZ_ServerList* store() { return QZ_ServerList::getInstance(); }
    std::string ids() {
        std::string out;
        for (const QZ_ServerEntry& e : store()->getServers()) out += (out.empty() ? "" : ",") + std::to_string(e.id);
        return out;
    }
    testsupport::LogCapture m_log;
};

TEST_F(ServerListTest, HistoryOfThreeIdsGivesThreeLatestInOrder) {
    store()->initList("12,7,3", "", "t");
    EXPECT_EQ(store()->getLatestCount(), 3);
    EXPECT_EQ(store()->getLatestServerIDByIndex(0), 12);
    EXPECT_EQ(store()->getLatestServerIDByIndex(1), 7);
    EXPECT_EQ(store()->getLatestServerIDByIndex(2), 3);
    EXPECT_EQ(store()->getLatestServerIDByIndex(3), -1);
    EXPECT_TRUE(m_log.contains("server 12,7,3"));
}

TEST_F(ServerListTest, EmptyHistoryHasNoLatestAndReadsMinusOne) {
    store()->initList("", "1,A,5,h,1", "");
    EXPECT_EQ(store()->getLatestCount(), 0);
    EXPECT_EQ(store()->getLatestServerIDByIndex(0), -1);
}

TEST_F(ServerListTest, PartsThatAreNotNumbersReadZero) {
    store()->initList("x,4,", "", "");
    EXPECT_EQ(store()->getLatestCount(), 3);
    EXPECT_EQ(store()->getLatestServerIDByIndex(0), 0);
    EXPECT_EQ(store()->getLatestServerIDByIndex(1), 4);
    EXPECT_EQ(store()->getLatestServerIDByIndex(2), 0);
}

TEST_F(ServerListTest, ServersAreSortedByIdHighestFirstWithAllTheirFields) {
    store()->initList("", "1,Two,2,10.0.0.2,8002\n2,Nine,9,host.nine,8009\n3,Five,5,10.0.0.5,8005", "ticket-1");
    EXPECT_EQ(ids(), "9,5,2");
    const QZ_ServerEntry* nine = store()->getServerListByIndex(0);
    ASSERT_NE(nine, nullptr);
    EXPECT_EQ(nine->name, "Nine");
    EXPECT_EQ(nine->address, "host.nine");
    EXPECT_EQ(nine->port, 8009);
    EXPECT_EQ(nine->status, 2);
    EXPECT_EQ(store()->getServerListByID(5)->name, "Five");
    EXPECT_EQ(store()->getServerListByID(4), nullptr);
    EXPECT_EQ(store()->getServerListByIndex(3), nullptr);
    EXPECT_EQ(store()->getLoginTicket(), "ticket-1");
}

struct BrokenLine {
    const char* line;
    const char* log;
};

class ServerLineTest : public ServerListTest, public ::testing::WithParamInterface<BrokenLine> {};

// The good first line stays, the broken second ends the list, the third is never read.
TEST_P(ServerLineTest, AMissingSeparatorEndsTheListKeepingTheLinesBefore) {
    std::string list = std::string("1,A,4,h,1\n") + GetParam().line + "\n1,C,6,h,3";
    store()->initList("", list, "");
    EXPECT_EQ(ids(), "4");
    EXPECT_TRUE(m_log.contains(GetParam().log));
}

INSTANTIATE_TEST_SUITE_P(EachSeparator, ServerLineTest,
                         ::testing::Values(BrokenLine{"1", "列表name 数据错误"}, BrokenLine{"1,B", "列表name 数据错误"},
                                           BrokenLine{"1,B,5", "列表id 数据错误"},
                                           BrokenLine{"1,B,5,h", "列表ip 数据错误"}));

TEST_F(ServerListTest, AnEmptyListIsLoggedAndLeavesTheStoreEmpty) {
    store()->initList("3", "", "");
    EXPECT_EQ(store()->getServerCount(), 0);
    EXPECT_TRUE(m_log.contains("server list num error."));
}

TEST_F(ServerListTest, InitListClearsTheGuestFlag) {
    store()->setIsGuest(true);
    store()->initList("", "", "");
    EXPECT_FALSE(store()->getIsGuest());
}

TEST_F(ServerListTest, NowServerNameComparesTheIdAsSixteenBitsAndIsASpaceWhenUnknown) {
    store()->initList("", "1,Big,65539,h,1", "");
    QZ_ServerList::setNowServerID(2);
    EXPECT_EQ(store()->getNowServerName(), " ");
    QZ_ServerList::setNowServerID(3);  // 65539 as a u16
    EXPECT_EQ(store()->getNowServerName(), "Big");
    QZ_ServerList::destroyInstance();
    EXPECT_EQ(QZ_ServerList::getNowServerID(), 3);  // the current id survives a logout
}

// --------------------------------------------------------------- replies

TEST(AccountReplyTest, KeysOfAnotherTypeReadAsAbsent) {
    QZ_AccountReply r = QZ_AccountReply::fromParts(
        true, 200, R"({"result":0,"accid":"42","valid_time":3600,"type":"2","login_history":7,"account":"g"})");
    ASSERT_TRUE(r.hasResult());
    EXPECT_EQ(r.result(), 0);
    int64_t v = -1;
    EXPECT_FALSE(r.integer("accid", v));      // a text, not an integer
    EXPECT_FALSE(r.decimalText("valid_time", v));  // a number, not a text
    EXPECT_TRUE(r.decimalText("type", v));
    EXPECT_EQ(v, 2);
    EXPECT_EQ(r.text("login_history"), "");
    EXPECT_EQ(r.text("account"), "g");
    EXPECT_EQ(r.text("missing"), "");
}

TEST(AccountReplyTest, ABodyWithoutAnIntegerResultIsAFailedExchange) {
    for (const char* body : {"<html>busy</html>", "", "[0]", "{}", R"({"result":"0"})", R"({"result":0.0})",
                             R"({"result":true})", R"({"result":99999999999})"}) {
        QZ_AccountReply r = QZ_AccountReply::fromParts(true, 200, body);
        EXPECT_TRUE(r.reached()) << body;
        EXPECT_FALSE(r.hasResult()) << body;
    }
    EXPECT_FALSE(QZ_AccountReply::fromParts(false, 503, R"({"result":0})").reached());
    EXPECT_FALSE(QZ_AccountReply::fromParts(true, 204, R"({"result":0})").reached());
}

// Exactly one JSON object: a page after it, a comment, a second object or a key given twice make
// the exchange a failed one; white space after the object does not.
TEST(AccountReplyTest, OnlyExactlyOneJsonObjectIsAReply) {
    const std::string good = R"({"result":0,"accid":7})";
    for (const std::string& body : logintest::malformedBodies(good, "result", "1")) {
        QZ_AccountReply r = QZ_AccountReply::fromParts(true, 200, body);
        EXPECT_TRUE(r.reached()) << body;
        EXPECT_FALSE(r.hasResult()) << body;
        EXPECT_EQ(r.text("accid"), "") << body;
    }
    for (const char* body : {R"({"result":'0'})", R"({"result":0,})", R"({result:0})"})
        EXPECT_FALSE(QZ_AccountReply::fromParts(true, 200, body).hasResult()) << body;
    QZ_AccountReply spaced = QZ_AccountReply::fromParts(true, 200, " " + good + "\r\n");
    ASSERT_TRUE(spaced.hasResult());
    EXPECT_EQ(spaced.result(), 0);
}

TEST(AccountReplyTest, DeepNestingIsRefusedWithoutAnException) {
    std::string deep(5000, '[');
    QZ_AccountReply r = QZ_AccountReply::fromParts(true, 200, deep);
    EXPECT_FALSE(r.hasResult());
    EXPECT_EQ(r.maskedBody(), "5000 bytes, not a JSON object");
}

TEST(AccountReplyTest, MaskedBodyHidesThePasswordAndTheTicket) {
    QZ_AccountReply r =
        QZ_AccountReply::fromParts(true, 200, R"({"result":1,"account":"g1","password":"pw9","login_ticket":"tk"})");
    EXPECT_EQ(r.maskedBody(), R"({"account":"g1","login_ticket":"***","password":"***","result":1})");
}

TEST(AccountReplyTest, DecimalTextsAreWholeNumbers) {
    int64_t v = 0;
    EXPECT_TRUE(QZ_AccountReply::parseDecimal("-12", v));
    EXPECT_EQ(v, -12);
    for (const char* bad : {"", "+", "1.5", "12a", " 1", "1234567890123456789"})
        EXPECT_FALSE(QZ_AccountReply::parseDecimal(bad, v)) << bad;
}

TEST(AccountReplyTest, InitListReadsTheListKeysOfAReply) {
    QZ_AccountReply r = QZ_AccountReply::fromParts(
        true, 200, R"({"result":0,"login_history":"9","server_list":"2,Nine,9,h,1","login_ticket":"t"})");
    QZ_ServerList::getInstance()->initList(r);
    EXPECT_EQ(QZ_ServerList::getInstance()->getServerListByID(9)->name, "Nine");
    EXPECT_EQ(QZ_ServerList::getInstance()->getLatestServerIDByIndex(0), 9);
    QZ_ServerList::destroyInstance();
}

// --------------------------------------------------------------- client version

struct VersionCase {
    const char* client;
    const char* server;
    bool due;
};

class VersionCompareTest : public ::testing::TestWithParam<VersionCase> {};

TEST_P(VersionCompareTest, OnlyTheClientsDotsArePassedOver) {
    EXPECT_EQ(QZ_SceneLoginBackground::isUpdateDue(GetParam().client, GetParam().server), GetParam().due)
        << GetParam().client << " against " << GetParam().server;
}

INSTANTIATE_TEST_SUITE_P(Cases, VersionCompareTest,
                         ::testing::Values(VersionCase{"1.0.5", "106", true},     // 1=1, 0=0, 5<6
                                           VersionCase{"1.0.5", "1.0.5", false},  // '0' meets the server's '.'
                                           VersionCase{"1.0.5.7.9", "105", false},  // the surplus is passed over
                                           VersionCase{"1.0.5", "107", true}, VersionCase{"2.0.0", "199", false},
                                           VersionCase{"1.0.5", "", false}, VersionCase{"", "2", false}));

}  // namespace
