/*
 * Brings the mail store into a known state and plays the server to it. SetUp writes the texts and
 * tables, then renews the table singleton, sets the clock and the player, and makes the store
 * last. Each push helper builds one reply, pushes it and steps the game once, so a test can query
 * the store on its next line. The field order written here has to match what the store reads, and
 * the layout of a mail or report record is kept in one writer each.
 */
#include "MailFixture.h"

#include "Common/QZ_DescriptionCommonTable.h"
#include "Common/SocketClient.h"
#include "Common/SocketHeartBit.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/Social/QZ_MailData.h"

namespace mailtest {

namespace {
// Each text reads as its own key, so a prompt such as toast(30000750) shows which key was used.
// Both ends of a range are included, 1001 keys from each base.
std::string texts() {
    std::string lines;
    for (int base : {10000000, 30000000, 50000000})
        for (int k = base; k <= base + 1000; ++k) lines += std::to_string(k) + "=" + std::to_string(k) + "\n";
    return lines;
}
}  // namespace

void MailTest::SetUp() {
    GameScreenFixture::SetUp();
    loadTexts(texts());
    // Row 1 has braces for a tag, 144 takes a name and a number, and 145 and 2 take two strings.
    // There is no row 0, and the rich text test counts on that.
    writeTable("xml/description/email_content.xml",
               "<root><content id=\"1\" des=\"{b}T \"/><content id=\"144\" des=\"beaten by %s, rank %d\"/>"
               "<content id=\"145\" des=\"%s %s\"/><content id=\"2\" des=\"robbed by %s of %s\"/></root>");
    writeTable("xml/description/gameinfo.xml",
               "<infos><d id=\"0\" 汉语=\"wait\"/><d id=\"23\" 汉语=\"Tip\"/><d id=\"26\" 汉语=\"today\"/>"
               "<d id=\"27\" 汉语=\"%d days\"/><d id=\"28\" 汉语=\"to\"/><d id=\"29\" 汉语=\"text\"/></infos>");
    writeTable("xml/description/mail_rewardget_result.xml", "<r><d id=\"0\" 汉语=\"reward failed\"/></r>");
    writeTable("xml/description/mail_delete_result.xml",
               "<r><d id=\"0\" 汉语=\"delete failed\"/><d id=\"1\" 汉语=\"deleted\"/></r>");
    writeTable("xml/description/mail_send_result.xml", "<r><d id=\"1\" 汉语=\"sent\"/><d id=\"2\" 汉语=\"no such player\"/></r>");
    writeTable("xml/description/config.xml",
               "<config><file path=\"email_content.xml\"/><file path=\"gameinfo.xml\"/>"
               "<file path=\"mail_rewardget_result.xml\"/><file path=\"mail_delete_result.xml\"/>"
               "<file path=\"mail_send_result.xml\"/></config>");
    // Renewed only after the files are written, so that the tables are read from them and not kept
    // from an earlier test.
    QZ_DescriptionCommonTable::destroyInstance();
    serverTime(kNow);
    role()->setName("ZhaoYun");
    role()->setLevel(30);
    // Called for its effect: the store has to exist before the first reply is pushed.
    mail();
    clearPrompts();
}

QZ_MailData* MailTest::mail() { return QZ_MailData::getInstance(); }

void MailTest::serverTime(uint32_t seconds) { SocketClient::getInstance()->getHeartBit()->setServerTime(seconds); }

void MailTest::writeMail(testsupport::WireFrame& f, const Mail& m) {
    f.u64(m.id).u8(static_cast<uint8_t>(m.type)).u32(m.roleID).str(m.name).str(m.content).u32(m.time).u16(m.templateID);
    f.u16(0);  // no parameters
    bool reward = !m.items.empty() || !m.generals.empty();
    // One flag covers both lists. With 0 the record ends here; with 1 both follow, each with its
    // own length, so a mail with one general and no items writes 1, 0, 1 and the pair.
    f.u16(reward ? 1 : 0);
    if (!reward) return;
    f.u16(static_cast<uint16_t>(m.items.size()));
    for (const auto& p : m.items) f.u16(p.first).u32(p.second);
    f.u16(static_cast<uint16_t>(m.generals.size()));
    for (const auto& p : m.generals) f.u16(p.first).u32(p.second);
}

void MailTest::writeReport(testsupport::WireFrame& f, const Report& r) {
    f.u64(r.id).u8(r.flags).str(r.name).u32(r.roleID).u32(r.time).u16(r.value);
}

void MailTest::pushMails(uint8_t tab, const std::vector<Mail>& mails, std::vector<uint8_t> unread, uint8_t clear) {
    testsupport::WireFrame f = wire().reply(11402);
    f.u8(1).u8(tab).u8(clear).u16(static_cast<uint16_t>(mails.size()));
    for (const Mail& m : mails) writeMail(f, m);
    f.u16(static_cast<uint16_t>(unread.size()));
    for (uint8_t u : unread) f.u8(u);
    f.push();
    step();
}

void MailTest::pushMoreMails(uint8_t tab, const std::vector<Mail>& mails) {
    testsupport::WireFrame f = wire().reply(11431);
    f.u8(1).u8(tab).u16(static_cast<uint16_t>(mails.size()));
    for (const Mail& m : mails) writeMail(f, m);
    f.u16(0);
    f.push();
    step();
}

void MailTest::pushReports(uint8_t tab, const std::vector<Report>& reports, uint16_t unread) {
    testsupport::WireFrame f = wire().reply(11502);
    // Here the tab leads and the clear flag follows, with no result byte, and the unread figure at
    // the end is one number instead of a list.
    f.u8(tab).u8(1).u16(static_cast<uint16_t>(reports.size()));
    for (const Report& r : reports) writeReport(f, r);
    f.u16(unread);
    f.push();
    step();
}

void MailTest::pushUnread(std::vector<uint8_t> counts) {
    testsupport::WireFrame f = wire().reply(11421);
    f.u16(static_cast<uint16_t>(counts.size()));
    for (uint8_t u : counts) f.u8(u);
    f.push();
    step();
}

// Nothing is sorted here, so a comparison checks the store's order as well as its contents. An
// empty tab gives an empty string.
std::string MailTest::ids(uint8_t tab) {
    std::string out;
    for (const auto& m : mail()->getMails(tab)) out += (out.empty() ? "" : " ") + std::to_string(m->mailID);
    return out;
}

}  // namespace mailtest
