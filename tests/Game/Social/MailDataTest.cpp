// The mail store: its request gates and wire, the lists and their order, the replies' effects,
// the rich text of a mail and the report replay.
#include <gtest/gtest.h>

#include "Common/SerBuffer.h"
#include "Game/Fight/QZ_SceneGame.h"
#include "Game/Social/QZ_MailData.h"
#include "MailFixture.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "support/FightRecordBuilder.h"
#include "support/Prompts.h"
#include "support/RunningScene.h"

namespace mailtest {
namespace {

// The tests drive the store through its public calls and server replies, then look at the exact
// bytes last sent, the recorded prompts and log, and the lists. runningFight() is null when the
// running scene holds no fight, which is how a refused replay shows.
class MailDataTest : public MailTest {
protected:
    // Takes the latest request of that number, so a test that sends one twice sees the second
    // body. With none sent it gives "none", which makes a comparison fail readably.
    std::string sentHex(uint16_t number) {
        const testsupport::WireRequest* r = wire().lastSent(number);
        return r ? testsupport::toHex(r->body) : "none";
    }
    // One short record serves both replay tests: one sends it whole, the other only its first
    // half.
    static std::vector<uint8_t> fightBody() {
        testsupport::FightRecordBuilder b;
        b.fighter(1, 1001, 1, 100, 100).fighter(2, 1002, -1, 100, 100).action(1, 2, {-1}, 0, -100).result(1);
        return b.body();
    }
    static QZ_SceneGame* runningFight() { return testsupport::runningChild<QZ_SceneGame>(); }
};

TEST_F(MailDataTest, AFetchedTabWithoutUnreadMailIsNotFetchedAgain) {
    mail()->cs_mail_info(1);
    ASSERT_EQ(wire().sentCount(11401), 1u);
    // One byte for the tab, then eight bytes, high byte first, for the newest id held. The tab is
    // still empty, so the id is zero.
    EXPECT_EQ(sentHex(11401), "01 00 00 00 00 00 00 00 00");
    EXPECT_TRUE(testsupport::promptedLine("wait(15)"));
    pushMails(1, {{5}, {9}}, {0, 0, 0});
    // The first request left its wait prompt and its frame on record, and both would spoil the
    // negative checks below.
    clearPrompts();
    wire().clearSent();
    mail()->cs_mail_info(1);
    EXPECT_EQ(wire().sentCount(11401), 0u);
    EXPECT_FALSE(testsupport::promptedLine("wait(15)"));
    pushUnread({1});
    mail()->cs_mail_info(1);
    ASSERT_EQ(wire().sentCount(11401), 1u);
    // An unread count of 1 opens the gate again. The tab holds 5 and 9, and the body ends in 09,
    // the larger of the two.
    EXPECT_EQ(sentHex(11401), "01 00 00 00 00 00 00 00 09");
}

TEST_F(MailDataTest, MoreRequestsAndTheirWire) {
    mail()->cs_mail_more(2);
    mail()->cs_hist_more(4);
    // With both tabs empty there is no oldest id to continue from, so neither request goes out.
    EXPECT_EQ(wire().sentCount(11430) + wire().sentCount(11510), 0u);
    pushMails(2, {{7}, {3}});
    pushReports(4, {{12}, {10}});
    mail()->cs_mail_more(2);
    mail()->cs_hist_more(4);
    mail()->cs_hist_replay(4, 12);
    // Older entries are asked for by the smallest id held: 3 out of {7, 3}, and 10 (0A) out of
    // {12, 10}. The mail request puts the tab before the id, the two report requests put it after.
    EXPECT_EQ(sentHex(11430), "02 00 00 00 00 00 00 00 03");
    EXPECT_EQ(sentHex(11510), "00 00 00 00 00 00 00 0A 04");
    EXPECT_EQ(sentHex(11520), "00 00 00 00 00 00 00 0C 04");
    // Outside the tabs: logged, nothing sent.
    wire().clearSent();
    mail()->cs_mail_more(6);
    mail()->cs_mail_info(0);
    EXPECT_EQ(wire().sentCount(11430) + wire().sentCount(11401), 0u);
    // Tabs 6 and 0 lie just past both ends of 1 to 5, and each refused call adds its line to the
    // log.
    EXPECT_EQ(m_log.count("table error！！！"), 2);
}

TEST_F(MailDataTest, SingleAndBatchRequests) {
    mail()->cs_mail_delete(42);  // held by no tab: tab 2
    EXPECT_EQ(sentHex(11408), "00 00 00 00 00 00 00 2A 02");
    // An empty batch is dropped before it reaches the wire.
    mail()->cs_mail_delete_all({}, 2);
    EXPECT_EQ(wire().sentCount(11442), 0u);
    mail()->cs_mail_delete_all({1, 2}, 5);
    // The second argument leads as 05, then a two-byte count of 2 and eight bytes for each id.
    EXPECT_EQ(sentHex(11442), "05 00 02 00 00 00 00 00 00 00 01 00 00 00 00 00 00 00 02");
    sNewMail m;
    m.content = "hi";
    m.name = "Ma";
    mail()->cs_mail_new(m);
    // Four zero bytes come first, then the name and the content, each behind a two-byte length: 00
    // 02 4D 61 is "Ma" and 00 02 68 69 is "hi".
    EXPECT_EQ(sentHex(11410), "00 00 00 00 00 02 4D 61 00 02 68 69");
    mail()->cs_mail_unread_num();
    EXPECT_EQ(wire().sentCount(11420), 1u);
}

TEST_F(MailDataTest, ListsAreNewestFirstAndAHeldIdIsReplaced) {
    pushMails(1, {{5}, {9}, {7}});
    EXPECT_EQ(ids(1), "9 7 5");
    Mail again{9};
    again.name = "New";
    // 11431 adds to the tab instead of clearing it, so the repeated 9 has to replace the held one:
    // three ids stay and only the name changes.
    pushMoreMails(1, {again});
    EXPECT_EQ(ids(1), "9 7 5");
    EXPECT_EQ(mail()->queryMail(9)->name, "New");
    EXPECT_TRUE(m_log.contains("30000752"));
    // These ids cross the type borders. As a signed number 1 << 63 would sort last, and cut to 32
    // bits 0x100000000 would become 0; unsigned 64-bit order puts them first and second.
    pushMails(3, {{1}, {uint64_t(1) << 63}, {0x100000000ull}});
    EXPECT_EQ(ids(3), "9223372036854775808 4294967296 1");
    // The clear flag of 11402 empties the tab first.
    pushMails(1, {{4}});
    EXPECT_EQ(ids(1), "4");
}

TEST_F(MailDataTest, RewardPairsOnlyUnderAFlagAndTheFirstOfAnIdStays) {
    Mail m{3};
    // Item 20 comes twice. Two entries with 20 at 3 show that the later 9 neither replaces the
    // first amount nor adds to it.
    m.items = {{20, 3}, {10, 1}, {20, 9}};
    m.generals = {{5, 1}};
    pushMails(1, {m});
    const sMailCell* c = mail()->queryMail(3);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->reward.items.size(), 2u);
    EXPECT_EQ(c->reward.items.at(20), 3u);
    EXPECT_EQ(c->reward.generals.at(5), 1u);
}

TEST_F(MailDataTest, UnreadCountsReadAtMostFiveTabs) {
    pushUnread({1, 2, 3, 4, 5, 6, 7});
    EXPECT_EQ(mail()->queryMailUnRead(5), 5);
    // 1 + 2 + 3 + 4 + 5 = 15, so the sixth and seventh counts are read into no tab.
    EXPECT_EQ(mail()->queryMailTotalUnRead(), 15);
    // A shorter list overwrites only the tabs it reaches: 1 and 2 change, and tab 3 keeps its 3.
    pushUnread({9, 8});
    EXPECT_EQ(mail()->queryMailUnRead(1), 9);
    EXPECT_EQ(mail()->queryMailUnRead(2), 8);
    EXPECT_EQ(mail()->queryMailUnRead(3), 3);
    // 11531 sets a single tab with a two-byte count, so 300 fits here, though it would not in the
    // one-byte counts of 11421.
    wire().push(11531).u8(4).u16(300).push();
    step();
    EXPECT_EQ(mail()->queryMailUnRead(4), 300);
}

TEST_F(MailDataTest, ReportFlagsGiveTypeAndTemplate) {
    pushReports(4, {{1, 0x90}, {2, 0x20}}, 4);
    EXPECT_EQ(mail()->queryMail(1)->type, 7);
    // 0x90 is 144, so the template id is the whole flags byte, while the type is worked out from
    // it: 7 for 0x90 and 8 for 0x20.
    EXPECT_EQ(mail()->queryMail(1)->templateID, 144);
    EXPECT_EQ(mail()->queryMail(2)->type, 8);
    EXPECT_EQ(mail()->queryMailUnRead(4), 4);
    EXPECT_EQ(mail()->queryMailTabel(2), 4);
}

TEST_F(MailDataTest, SingleRepliesRemoveThePendingMailWhateverTheResult) {
    pushMails(1, {{1, 2}, {2, 2}, {3, 1}});
    mail()->cs_mail_draw_reward(1);
    // The reply carries a result and no mail id, so the store must remember which mail it asked
    // about. Result 0 picks row 0 of the reward table for the text, and mail 1 leaves the list all
    // the same.
    wire().reply(11407).u8(0).push();
    step();
    EXPECT_TRUE(testsupport::promptedLine("confirm(Tip|reward failed|10000005)"));
    EXPECT_EQ(ids(1), "3 2");
    clearPrompts();
    mail()->cs_mail_delete(3);
    wire().reply(11409).u8(1).push();
    step();
    EXPECT_TRUE(testsupport::promptedLine("confirm(Tip|deleted|10000005)"));
    EXPECT_EQ(ids(1), "2");
    // Result 2 of a send is the row "no such player", shown as a toast where the two replies above
    // use a confirm box.
    wire().reply(11411).u8(2).push();
    step();
    EXPECT_TRUE(testsupport::promptedLine("toast(no such player)"));
}

TEST_F(MailDataTest, ABatchGoesOnlyOnSuccess) {
    pushMails(1, {{1, 2}, {2, 2}, {3, 2}});
    mail()->cs_mail_delete_all({1, 2}, 2);
    clearPrompts();
    wire().reply(11443).u8(0).u8(2).push();
    step();
    EXPECT_TRUE(testsupport::promptedLine("confirm(Tip|reward failed|10000005)"));
    EXPECT_EQ(ids(1), "3 2 1");
    // The failure keeps all three mails but empties the pending batch, so the second try has to
    // name its ids again.
    EXPECT_TRUE(mail()->getPendingBatch().empty());
    mail()->cs_mail_delete_all({1, 2}, 2);
    clearPrompts();
    wire().reply(11443).u8(1).u8(2).push();
    step();
    // The whole transcript is compared, which is why it is cleared after the request. A successful
    // batch of kind 2 records no text here.
    EXPECT_EQ(testsupport::promptTranscript(), "removeALLMessage");
    EXPECT_EQ(ids(1), "3");
}

TEST_F(MailDataTest, RichTextOfTheMailTypes) {
    itemRow(10, "Sword", 1);
    itemRow(20, "Shield", 1);
    itemRow(3, "Pearl", 1);
    generalRow(5, "Guan", 3);
    Mail personal{1, 5, "A", "x"};
    Mail escaped{2, 5, "<b>", "{c}"};
    Mail templ{3, 1, "", "", 1};
    templ.items = {{20, 3}, {10, 1}};
    templ.generals = {{5, 2}};
    Mail rawPattern{4, 1, "", "%s %s"};
    pushMails(2, {personal, escaped, templ, rawPattern});
    EXPECT_EQ(mail()->queryMailRbfContent(1), "<prop ffff0000-18>A/n<prop ffffffff-15>x");
    // The characters < > { } come out in their full-width forms, so text typed by a player cannot
    // open a tag. The literals are split because b and c are hex digits and would otherwise be
    // read into the \x escape before them.
    EXPECT_EQ(mail()->queryMailRbfContent(2),
              "<prop ffff0000-18>\xEF\xBC\x9C" "b\xEF\xBC\x9E/n<prop ffffffff-15>\xEF\xBD\x9B" "c\xEF\xBD\x9D");
    // The table's own braces do become a tag: "{b}T " gives "<b>T ". The rewards follow by rising
    // id, items before generals, so Sword (10) precedes Shield (20) though it was sent second.
    EXPECT_EQ(mail()->queryMailRbfContent(3), "<b>T Sword:1;Shield:3;Guan:2;");
    // Without a template the content is shown as it came, so its %s is not treated as a pattern.
    EXPECT_EQ(mail()->queryMailRbfContent(4), "%s %s");
    EXPECT_EQ(mail()->queryMailRbfContent(99), "");
    pushReports(4, {{7, 0x90, "<i>", 12}});
    pushReports(5, {{8, 0x00, "Ma", 3}});
    EXPECT_EQ(mail()->queryMailRbfContent(7), "beaten by \xEF\xBC\x9Ci\xEF\xBC\x9E, rank 12");
    EXPECT_EQ(mail()->queryMailRbfContent(8), "");  // template 0 has no row: the empty pattern
}

TEST_F(MailDataTest, AReplayPlaysWithTheNamesInTheFlagsOrder) {
    pushReports(4, {{7, 0x90, "Cao"}, {6, 0x10, "Sun"}});
    mail()->cs_hist_replay(4, 7);
    wire().reply(11521).u8(1).u16(1).raw(fightBody()).push();
    step(2);
    QZ_SceneGame* g = runningFight();
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->getFightData()->fightType, 7);
    EXPECT_EQ(g->getAttackName(), "ZhaoYun");
    // With flags 0x90 the player, named ZhaoYun by the fixture, stands on the attacking side and
    // the name from the report on the defending one.
    EXPECT_EQ(g->getDefenceName(), "Cao");
    EXPECT_EQ(g->getReplayID(), 7u);
    EXPECT_EQ(g->getTable(), 4);
    EXPECT_EQ(mail()->getPendingMail(), 0u);
}

TEST_F(MailDataTest, AFailedOrCutReplayPlaysNothing) {
    pushReports(4, {{6, 0x10, "Sun"}});
    engine::Scene* before = engine::Director::getInstance()->getRunningScene();
    mail()->cs_hist_replay(4, 6);
    wire().reply(11521).u8(3).push();
    step(2);
    EXPECT_TRUE(testsupport::promptedLine("toast(30000746)"));
    std::vector<uint8_t> body = fightBody();
    // The result byte still says success, so only the reading of the halved record can stop this
    // replay.
    body.resize(body.size() / 2);
    mail()->cs_hist_replay(4, 6);
    wire().reply(11521).u8(1).u16(1).raw(body).push();
    step(2);
    EXPECT_EQ(engine::Director::getInstance()->getRunningScene(), before);
    EXPECT_EQ(runningFight(), nullptr);
}

TEST_F(MailDataTest, CutListsKeepWhatWasWhole) {
    pushMails(1, {{1}});
    testsupport::WireFrame f = wire().reply(11402);
    // Result 1, tab 1, clear flag 0 and three mails announced, of which one is written whole and
    // the second stops after its id and type.
    f.u8(1).u8(1).u8(0).u16(3);
    writeMail(f, {5});
    f.u64(6).u8(1);  // cut inside the second mail
    f.push();
    step();
    EXPECT_EQ(ids(1), "5 1");
    // A tab outside 1 to 5 stores nothing.
    testsupport::WireFrame g = wire().reply(11402);
    g.u8(1).u8(9).u8(1).u16(1);
    writeMail(g, {8});
    g.u16(1).u8(4);
    g.push();
    step();
    EXPECT_EQ(mail()->queryMail(8), nullptr);
    // The refused frame also carried an unread count of 4 in first place, and tab 1 did not take
    // it.
    EXPECT_EQ(mail()->queryMailUnRead(1), 0);
}

}  // namespace
}  // namespace mailtest
