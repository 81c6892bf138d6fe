// Star-up data: tables, the pending list that files replies under generals, and the texts.
#include "GeneralFixture.h"

namespace generaltest {
namespace {

// The star replies carry no general uid. Requests put the uid on a pending list, and a reply is
// filed under the oldest one there, so the tests depend on the order of both. star() writes one
// record, and entryRepu() reads back the cost filed for a general.
class StarTest : public GeneralTest {
protected:
    QZ_StarGerManager* stars() { return QZ_StarGerManager::getInstance(); }
    // A 54-byte star record with the given id and cost.
    static testsupport::WireFrame& star(testsupport::WireFrame& f, uint32_t id, uint32_t repu, uint16_t item,
                                        uint16_t num) {
        // The bytes add up as 18 for the head, 14 * 2 = 28 for the attributes 100 to 113, and 8
        // for the last two numbers, 54 in all.
        f.u32(id).u32(9).u32(repu).u16(item).u16(num).u8(1).u8(2);
        for (uint16_t i = 0; i < 14; ++i) f.u16(static_cast<uint16_t>(100 + i));
        // Returns the frame so that the caller can add another record or push it.
        return f.u32(7).u32(8);
    }
    // Gives 0 both for a missing entry and for a cost of 0; a test that must tell them apart
    // checks the entry itself.
    uint32_t entryRepu(uint64_t uid) {
        QZ_GerStarDel* e = stars()->getGerStarDelByUID(uid);
        return e ? e->getOpenCostRepu() : 0;
    }
};

TEST_F(StarTest, TemplatesOfBothFilesKeepTheFirstAndCostsChainByPosition) {
    // Position 1 appears twice in the first template, and the value 30 of the first row is kept,
    // not 99.
    res.write("xml/ger_superstar.xml",
              "<r><star_del openid=\"1001\"><attri pos=\"1\" type=\"2\" value=\"30\"/><attri type=\"3\" value=\"-1\"/>"
              "<attri pos=\"1\" type=\"1\" value=\"99\"/></star_del><star_del x=\"1\" openid=\"5\"/></r>");
    // Open id 1001 comes again here. The template from the first file stays, which is why position
    // 7 is not found in it.
    res.write("xml/ger_superstar2.xml", "<r><star_del openid=\"1001\"><attri pos=\"7\"/></star_del>"
                                        "<star_del openid=\"2001\"/></r>");
    // Position 3 leads to cost 40; its second row, with 42, is ignored.
    res.write("xml/ger_star_upcost.xml", "<r><attri pos=\"3\" costID=\"40\"/><attri pos=\"4\" costID=\"41\"/>"
                                         "<attri pos=\"3\" costID=\"42\"/></r>");
    res.write("xml/ger_star_costinfo.xml",
              "<r><attri costID=\"40\" itemnID=\"21152\" itemnum=\"6\" repu=\"70000\"/><attri costID=\"40\" itemnum=\"1\"/></r>");
    QZ_GerStarDelTemplete* t = stars()->getGerStarDelTempleteByOpenID(1001);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->getAttriByPos(1)->getValue(), 30);
    EXPECT_EQ(t->getAttriByPos(0)->getValue(), -1);  // "pos" absent: 0
    EXPECT_EQ(t->getAttriByPos(7), nullptr);
    EXPECT_NE(stars()->getGerStarDelTempleteByOpenID(2001), nullptr);
    EXPECT_NE(stars()->getGerStarDelTempleteByOpenID(0), nullptr);  // "openid" not first
    EXPECT_EQ(stars()->getGerStarDelTempleteByOpenID(5), nullptr);
    // The lookup takes two steps, position 3 to cost id 40 and from there to the first info row
    // with that id. A break in either step gives null.
    GerCostInfo* cost = stars()->getGerCostInfoByPosID(3);
    ASSERT_NE(cost, nullptr);
    EXPECT_EQ(cost->getItemnum(), 6);
    // 70000 does not fit in 16 bits, so the field must be wider.
    EXPECT_EQ(cost->getRepu(), 70000);
    EXPECT_EQ(stars()->getGerCostInfoByPosID(4), nullptr);  // cost id 41 has no info row
    EXPECT_EQ(stars()->getGerCostInfoByPosID(9), nullptr);
}

TEST_F(StarTest, RepliesFileUnderTheOldestPendingGeneral) {
    stars()->cs_gerstar_info(11);
    stars()->cs_gerstar_info(22);
    // Sending the request alone does not make the general a star general; the reply does.
    EXPECT_FALSE(stars()->isGerStar(11));
    {
        testsupport::WireFrame f = wire->reply(13802).u8(3).u16(2);
        star(f, 1003, 100, 21152, 2);
        star(f, 1004, 200, 21152, 3).push();
    }
    // A reply without records still uses up a pending uid and files an entry for it.
    wire->reply(13802).u8(0).u16(0).push();
    step();
    EXPECT_TRUE(stars()->isGerStar(11));
    EXPECT_EQ(entryRepu(11), 200u);  // the last record's cost
    EXPECT_EQ(stars()->getGerStarDelByUID(11)->getOpenNeedItemNum(), 3);
    QZ_GerStarDel* unopened = stars()->getGerStarDelByUID(22);
    ASSERT_NE(unopened, nullptr);
    // With no record to read, the entry gets a fixed cost of 500 and 8 of item 21152.
    EXPECT_EQ(unopened->getOpenCostRepu(), 500u);
    EXPECT_EQ(unopened->getOpenNeedItem(), 21152);
    EXPECT_EQ(unopened->getOpenNeedItemNum(), 8);
    // The current list follows the latest reply, which was empty, while the entry of general 11
    // keeps its data.
    EXPECT_EQ(stars()->getStarArray()->count(), 0u);
    EXPECT_EQ(stars()->getOpenNum(), 0);
    EXPECT_TRUE(stars()->getPendingList().empty());
}

TEST_F(StarTest, AFailedOpenTakesItsUidOffSoTheNextReplyFilesRight) {
    stars()->cs_gerstar_openone(1, 11);
    stars()->cs_gerstar_info(22);
    // The failure must remove 11 from the front of the pending list. If it stayed there, the next
    // reply would be filed under 11 instead of 22.
    wire->reply(13807).u8(3).push();
    {
        testsupport::WireFrame f = wire->reply(13802).u8(1).u16(1);
        star(f, 1002, 321, 21152, 4).push();
    }
    step();
    EXPECT_FALSE(stars()->isGerStar(11));
    EXPECT_EQ(entryRepu(22), 321u);
    EXPECT_EQ(messages(), "removeALLMessage\ntoast(StarFail3)");
}

TEST_F(StarTest, StepFailuresShowTheirKeysAndASuccessReplacesTheStep) {
    // Pending is now 11, 11, 33. Each failure takes one 11 off, so the success reaches 33.
    stars()->cs_gerstar_refresh_once(1, 11, 1003);
    stars()->cs_gerstar_refresh_once(1, 11, 1003);
    stars()->cs_gerstar_refresh_once(1, 33, 1003);
    wire->reply(13809).u8(2).push();
    wire->reply(13809).u8(6).push();
    {
        // In this reply 1 means success and is followed by one record; the other codes used here,
        // 2 and 6, stand alone.
        testsupport::WireFrame f = wire->reply(13809).u8(1);
        star(f, 1004, 50, 21152, 1).push();
    }
    step();
    // The waiting message is removed on every reply, and only failures add a toast, whose key ends
    // in the code.
    EXPECT_EQ(messages(), "removeALLMessage\ntoast(StarFail2)\nremoveALLMessage\ntoast(StarFail6)\nremoveALLMessage");
    EXPECT_FALSE(stars()->isGerStar(11));
    EXPECT_EQ(entryRepu(33), 50u);
    ASSERT_EQ(stars()->getStarArray()->count(), 1u);
    auto* current = static_cast<QZ_GerStarDel*>(stars()->getStarArray()->objectAtIndex(0));
    EXPECT_EQ(current->getOpenID(), 1004u);
    EXPECT_EQ(current->getAddAttr(0), 100);
    EXPECT_EQ(current->getAddAttr(13), 113);
    EXPECT_EQ(current->getAddHp(), 8u);
    // The successful step is also reported to the task manager.
    EXPECT_TRUE(log.contains("QZ_TaskManager::addTime type=25 amount=1"));
}

TEST_F(StarTest, ActivationReplacesTheStarsWithoutFilingAndOpenNeedIsStored) {
    stars()->cs_gerstar_active(1, 11);
    // Activation does not join the pending list, so its reply has no general to be filed under and
    // changes only the current stars.
    EXPECT_TRUE(stars()->getPendingList().empty());
    {
        testsupport::WireFrame f = wire->reply(13811).u8(1).u16(3);
        star(f, 1001, 1, 1, 1);
        star(f, 1002, 2, 2, 2);
        star(f, 1003, 3, 3, 3).push();
    }
    // Carries the rank in one byte and the cost in four.
    wire->reply(13805).u8(10).u32(123456).push();
    step();
    EXPECT_EQ(stars()->getStarArray()->count(), 3u);
    EXPECT_EQ(static_cast<QZ_GerStarDel*>(stars()->getStarArray()->objectAtIndex(0))->getOpenID(), 1001u);
    EXPECT_TRUE(stars()->getGerStarMap().empty());
    EXPECT_EQ(stars()->getGerRank(), 10);
    EXPECT_EQ(stars()->getCostRepu(), 123456u);
    // A failed activation leaves the three stars in place.
    wire->reply(13811).u8(3).push();
    step();
    EXPECT_EQ(stars()->getStarArray()->count(), 3u);
    EXPECT_EQ(messages(), "toast(StarFail3)");
}

TEST_F(StarTest, RequestBytes) {
    stars()->cs_gerstar_refresh_once(1, 0x0A0B, 1234);
    const testsupport::WireRequest* r = wire->lastSent(13808);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->expected, 13809);
    // One byte of type, eight of uid and four of open id, highest byte first: 1234 is 04 D2.
    EXPECT_EQ(testsupport::toHex(r->body), "01 00 00 00 00 00 00 0A 0B 00 00 04 D2");
    stars()->cs_gerstar_openneed();
    EXPECT_TRUE(wire->lastSent(13804)->body.empty());
    stars()->cs_gerstar_info(5);
    EXPECT_EQ(testsupport::toHex(wire->lastSent(13801)->body), "00 00 00 00 00 00 00 05");
}

}  // namespace
}  // namespace generaltest
