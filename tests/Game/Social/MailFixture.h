// Shared set-up of the mail tests: the screen fixture with test texts and tables, the server
// clock, the mail store made first (as the loading does) and builders of its replies.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "support/GameScreenFixture.h"
#include "support/WireFrame.h"

class QZ_MailData;

namespace mailtest {

constexpr uint32_t kNow = 1700000000;

// One mail of a list.
struct Mail {
    uint64_t id;
    int type = 1;
    std::string name = "Liu";
    std::string content = "hello";
    uint16_t templateID = 0;
    std::vector<std::pair<uint16_t, uint32_t>> items = {};
    std::vector<std::pair<uint16_t, uint32_t>> generals = {};
    uint32_t time = kNow;
    uint32_t roleID = 77;
};

// One report of a list.
struct Report {
    uint64_t id;
    uint8_t flags = 0x90;
    std::string name = "Cao";
    uint16_t value = 3;
    uint32_t time = kNow;
    uint32_t roleID = 88;
};

class MailTest : public testsupport::GameScreenFixture {
protected:
    void SetUp() override;

    QZ_MailData* mail();
    void serverTime(uint32_t seconds);
    static void writeMail(testsupport::WireFrame& f, const Mail& m);
    static void writeReport(testsupport::WireFrame& f, const Report& r);
    // 11402 (result 1) for the tab with the clear flag, the mails and the unread counts.
    void pushMails(uint8_t tab, const std::vector<Mail>& mails, std::vector<uint8_t> unread = {}, uint8_t clear = 1);
    // 11431 (result 1).
    void pushMoreMails(uint8_t tab, const std::vector<Mail>& mails);
    // 11502 with the clear flag set.
    void pushReports(uint8_t tab, const std::vector<Report>& reports, uint16_t unread = 0);
    // 11421.
    void pushUnread(std::vector<uint8_t> counts);
    // The ids of the tab, in order, joined by " ".
    std::string ids(uint8_t tab);
};

}  // namespace mailtest
