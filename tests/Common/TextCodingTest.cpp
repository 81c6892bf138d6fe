/*
 * Checks two sets of text helpers: percent-encoding for URLs, and replacing named values with
 * asterisks.
 */
#include <gtest/gtest.h>

#include "Common/LogMask.h"
#include "Common/UrlCoding.h"

namespace {

TEST(UrlCoding, QueryValuesKeepUnreservedBytesOnly) {
    EXPECT_EQ(UrlCoding::queryValue("Az09-._~"), "Az09-._~");
    // A blank becomes "+" in a query value but "%20" in a path, where "/" also stays.
    EXPECT_EQ(UrlCoding::queryValue("a b&c=d/e"), "a+b%26c%3Dd%2Fe");
    EXPECT_EQ(UrlCoding::queryValue("曹"), "%E6%9B%B9");
    EXPECT_EQ(UrlCoding::path("Res/ui/a b+c.png"), "Res/ui/a%20b%2Bc.png");
}

TEST(LogMask, MasksNamedQueryValuesAndKeepsTheRest) {
    EXPECT_EQ(LogMask::query("loginmi?uid=12&sessionid=ab&x=1", {"sessionid"}), "loginmi?uid=12&sessionid=***&x=1");
    // Names match in any case, but only whole: "mysessionid" is left alone.
    EXPECT_EQ(LogMask::query("SessionId=zz", {"sessionid"}), "SessionId=***");
    EXPECT_EQ(LogMask::query("mysessionid=zz", {"sessionid"}), "mysessionid=zz");
}

TEST(LogMask, MasksJsonMembersOrTheWholeTextWhenNotJson) {
    EXPECT_EQ(LogMask::json(R"({"arg1":"12","arg2":"secret"})", {"arg2"}), R"({"arg1":"12","arg2":"***"})");
    EXPECT_EQ(LogMask::json("not json secret", {"arg2"}), "***");
}

}  // namespace
