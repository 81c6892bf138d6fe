/*
 * Checks the log files: the layout of an entry, which files it goes to, the length limit and the
 * fresh start of every run. Each entry goes to the file of its level and to a common file, and
 * queryLog reads a file back as one string.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>

#include "Common/LogSystem.h"
#include "ResourceFixture.h"

class LogSystemTest : public ResourceFixture {
protected:
    // Counts entries by the "#" that opens a line, as in "#Error#: ". A message with such a line
    // of its own would be counted twice.
    int entries(const std::string& text) {
        int n = 0;
        for (size_t p = text.find("\n#"); p != std::string::npos; p = text.find("\n#", p + 1)) ++n;
        return n;
    }
};

TEST_F(LogSystemTest, EntryIsHeadMessageAndClosingRule) {
    LogSystem logs;
    logs.log(kLogTypeError, "lost %d frames", 3);
    std::string text = logs.queryLog(kLogTypeError);
    const std::string rule = "----------------------------\n";
    ASSERT_EQ(text.compare(0, rule.size() + 1, rule + "["), 0) << text;
    int y, mo, d, h, mi, sec;
    char day[16] = {0};
    // Scanning starts behind the opening rule and must fill seven fields. The weekday is limited
    // to 15 letters, which leaves room for the closing zero in 16 bytes.
    ASSERT_EQ(sscanf(text.c_str() + rule.size(), "[%4d-%2d-%2d %2d:%2d:%2d %15[A-Za-z]]", &y, &mo, &d, &h, &mi, &sec, day), 7);
    EXPECT_NE(std::strstr("Monday Tuesday Wednesday Thursday Friday Saturday Sunday", day), nullptr);
    size_t close = text.find("] \n#");
    ASSERT_NE(close, std::string::npos);
    EXPECT_EQ(text.substr(close), "] \n#Error#: lost 3 frames\n" + rule);
    EXPECT_EQ(logs.getPath(kLogTypeError), writable.path() + "qz_log_Error.log");
}

TEST_F(LogSystemTest, TwoErrorsGoToTheErrorFileAndTheCommonFileInOrder) {
    LogSystem logs;
    logs.log(kLogTypeError, "first");
    logs.log(kLogTypeError, "second");
    std::string error = logs.queryLog(kLogTypeError);
    EXPECT_EQ(entries(error), 2);
    EXPECT_LT(error.find("first"), error.find("second"));
    // With errors only, both files hold exactly the same text, time stamps included.
    EXPECT_EQ(logs.queryLog(kLogTypeAll), error);
}

TEST_F(LogSystemTest, LevelAboveTwoCountsAsLog) {
    LogSystem logs;
    logs.log(3, "three");
    logs.log(7, "seven");
    // Levels 3, 7 and -1 and the call without a level all count as Log, which makes four entries
    // in both files.
    logs.log(-1, "negative");
    logs.log("plain %s", "log");
    EXPECT_EQ(entries(logs.queryLog(kLogTypeLog)), 4);
    EXPECT_EQ(entries(logs.queryLog(kLogTypeAll)), 4);
    EXPECT_NE(logs.queryLog(kLogTypeAll).find("#Log#: three"), std::string::npos);
}

TEST_F(LogSystemTest, LongMessageIsCutTo16383Characters) {
    LogSystem logs;
    std::string big(20000, 'x');
    logs.log(kLogTypeWarning, "%s", big.c_str());
    std::string text = logs.queryLog(kLogTypeWarning);
    // The message starts after the three characters "#: " and runs to the line end, so the
    // difference is its length: 16383 of the 20000 written.
    size_t start = text.find("#: ") + 3;
    size_t end = text.find('\n', start);
    EXPECT_EQ(end - start, LogSystem::kMaxMessage);
}

TEST_F(LogSystemTest, EveryRunStartsWithEmptyFiles) {
    {
        // The inner scope ends the first run before the second one starts.
        LogSystem logs;
        logs.log("old");
    }
    LogSystem fresh;
    testsupport::LogCapture capture;
    // The new run has removed the old entry. A file not yet written reads as empty, and the failed
    // opening is logged.
    EXPECT_EQ(fresh.queryLog(kLogTypeLog), "");
    EXPECT_TRUE(capture.contains("cannot open file!"));
}

TEST_F(LogSystemTest, HeadNamesTheLevel) {
    std::string head = LogSystem::calculateLogHeadDes(kLogTypeWarning);
    EXPECT_EQ(head.substr(0, 29), "----------------------------\n");
    // The last 12 characters are the line break and the 11 of "#Warning#: ", so the message
    // follows directly.
    EXPECT_EQ(head.substr(head.size() - 12), "\n#Warning#: ");
}
