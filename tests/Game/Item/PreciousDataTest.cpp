// The gem data: its tables, the hole state of 16202, 16207 and 16209, and the gem requests.
#include "Game/Item/ItemFixture.h"
#include "Game/Item/ItemMessages.h"

namespace itemtest {
namespace {

using namespace PreciousMsg;

// Checks the gem data at three ends: lookups in the XML tables, hole state copied from replies
// onto the items in the bag, and the byte layout of the requests.
class PreciousDataTest : public ItemFixture {
protected:
    // The first call creates the data and loads its tables, so tables must be written before it.
    // Tests of replies call it early too, so that the object exists when the message arrives.
    QZ_PreciousData* gems() { return QZ_PreciousData::getInstance(); }
    // Includes rows that test the reading: an empty gem row, a second row for 3401 that must lose
    // to the first, and a cost row whose attributes come in another order.
    void writeGemTables() {
        writeTable("xml/precious/precious.xml", R"(<t><pru id="3401" type="7" lv="2" doc="暴击+5%"/><pru/>
            <pru id="3401" type="1" lv="9" doc="x"/></t>)");
        writeTable("xml/precious/precious_cost.xml", R"(<t><cost id="21100" num="500" type="1" holepos="2"/>
            <cost id="21101" type="1" num="9" holepos="3"/></t>)");
        writeTable("xml/precious/precious_tear.xml", R"(<t><tears lv="2" id="21100" num="300"/></t>)");
        writeTable("xml/precious/recast_cost.xml",
                   R"(<t><cost propid="3001" propnum="1" moneyid="21101" moneynum="20" locknum="2"/></t>)");
        writeTable("xml/precious/compose_cost.xml", R"(<t><cost propid="3001" propnum="2" moneyid="21100" moneynum="1000"
            needid="3501" neednum="10" composerate="80" lv="2"/></t>)");
    }
    // One equipment entry of a hole message: uid, then (position, type, gem) holes.
    static void equipEntry(testsupport::WireFrame& f, uint64_t equip,
                           const std::vector<std::tuple<uint8_t, uint16_t, uint64_t>>& holes) {
        // The hole count is taken from the list, so holes that are not open are simply left out.
        // Each hole takes 12 bytes: position 1, type 2, gem 8 and a closing byte.
        f.u64(equip).u16(static_cast<uint16_t>(holes.size()));
        for (auto [pos, type, gem] : holes) f.u8(pos).u16(type).u64(gem).u8(0);
    }
};

TEST_F(PreciousDataTest, Tables_FirstMatchingRowAnswers) {
    writeGemTables();
    QZ_PreciousData* g = gems();
    EXPECT_EQ(g->getPreciousTypeById(3401), 7);
    EXPECT_EQ(g->getPreciousLvById(3401), 2);
    EXPECT_EQ(g->getPreciousIntroById(3401), "暴击+5%");
    // An unknown gem answers 0 for type and level, and the text "error" rather than an empty one.
    EXPECT_EQ(g->getPreciousTypeById(3402), 0);
    EXPECT_EQ(g->getPreciousLvById(3402), 0);
    EXPECT_EQ(g->getPreciousIntroById(3402), "error");
    EXPECT_TRUE(logs.contains("Error: explore empty item in templete."));
    EXPECT_EQ(g->getCostIdByTypeAndPos(1, 2), 21100);
    EXPECT_EQ(g->getCostNumByTypeAndPos(1, 2), 500);
    // The cost lookup needs type and position to match together. A miss answers -1, while the
    // removal lookups further down answer 0 and the compose and recast ones null, so callers
    // cannot share one check.
    EXPECT_EQ(g->getCostIdByTypeAndPos(1, 5), -1);
    // "id", "type", "num", "holepos": only costId and costType are taken.
    ASSERT_EQ(g->getPreciousCostTempleteArray().size(), 2u);
    const PreciousCostTemplete* odd = g->getPreciousCostTempleteArray()[1];
    EXPECT_EQ(odd->getCostId(), 21101);
    EXPECT_EQ(odd->getCostType(), 1);
    EXPECT_EQ(odd->getCostNum(), 0);
    EXPECT_EQ(odd->getHolePos(), 0);
    EXPECT_EQ(g->getRemoveIdByLv(2), 21100);
    EXPECT_EQ(g->getRemoveNumByLv(2), 300);
    EXPECT_EQ(g->getRemoveIdByLv(3), 0);
    EXPECT_TRUE(logs.contains("can not find remove id"));
    EXPECT_EQ(g->getRemoveNumByLv(3), 0);
    EXPECT_TRUE(logs.contains("can not find remove num"));
    ASSERT_NE(g->getComposeCostTempleteByLv(2), nullptr);
    EXPECT_EQ(g->getComposeCostTempleteByLv(2)->getCostItemID(), 3501);
    EXPECT_EQ(g->getComposeCostTempleteByLv(2)->getComposeRate(), 80);
    EXPECT_EQ(g->getComposeCostTempleteByLv(9), nullptr);
    EXPECT_TRUE(logs.contains("can not find compose cost templete"));
    // Matched by the exact number of locked holes: there is a row for 2, and 0 gets null instead
    // of a nearby row.
    EXPECT_EQ(g->getRecastTemByLockNum(2)->getMoneyNum(), 20);
    EXPECT_EQ(g->getRecastTemByLockNum(0), nullptr);
    EXPECT_TRUE(logs.contains("can not find recast cost templete"));
}

TEST_F(PreciousDataTest, MissingTables_AreLoggedAndAnswerDefaults) {
    QZ_PreciousData* g = gems();
    // No table is written in this test. Loading logs one line per table and goes on to the next,
    // and the object stays usable with default answers.
    for (const char* line : {"initPreciousTypeTemplete failed.", "initPreciousCostTemplete failed.",
                             "initRemoveCostTemplete failed.", "initRecastCostTemplete failed.",
                             "initComposeCostTemplete failed."})
        EXPECT_TRUE(logs.contains(line)) << line;
    EXPECT_EQ(g->getOneKeyNum(), 0);
    EXPECT_EQ(g->getComposeMaxLv(), 0);
    EXPECT_EQ(g->getCostNumByTypeAndPos(1, 1), -1);
}

TEST_F(PreciousDataTest, Info_ReplacesTheHoleStateOfEveryEquipment) {
    giveItem(1, 1001);
    giveItem(2, 1002);
    giveItem(7, 3401);
    ItemData* stale = item(2);
    // Gives item 2 an open hole with gem 7, the gem that the message assigns to item 1. If old
    // state survived, the gem would appear in two places.
    stale->getHoleInfoArray()[0].setHoleType(10003);
    stale->getHoleInfoArray()[0].setInlayPreUid(7);
    gems();
    testsupport::WireFrame f = wire().reply(kInfoReply);
    // The gem list comes first: one entry, saying that gem 7 sits in equipment 1 at position 2.
    f.u16(1).u64(7).u64(1).u8(2);
    // Two equipment entries follow. Equipment 1 has two open holes, the second holding gem 7; uid
    // 88 is not in the bag.
    f.u16(2);
    equipEntry(f, 1, {{1, 10015, 0}, {2, 10007, 7}});
    equipEntry(f, 88, {{1, 10001, 0}});
    // The last byte is the highest compose level, read back below as 6.
    f.u8(6);
    f.push();
    deliver();
    QZ_PreciousData* g = gems();
    EXPECT_EQ(g->getComposeMaxLv(), 6);
    EXPECT_EQ(g->getEquipOpenHoleNum(1), 2);
    EXPECT_EQ(g->getHoleTypeByEquipUidAndPos(1, 2), 10007);
    EXPECT_EQ(g->getInlayPreciousUidByEquipPos(1, 2), 7u);
    EXPECT_TRUE(g->checkEquHasInlayPrecious(1));
    EXPECT_TRUE(g->checkPreciousIsInlaid(7));
    EXPECT_EQ(g->getPreciousEquipUid(7), 1u);
    EXPECT_FALSE(g->checkPreciousIsInlaid(8));
    EXPECT_EQ(g->getPreciousEquipUid(8), 0u);
    // Equipment the message does not name ends with five closed holes.
    EXPECT_EQ(g->getEquipOpenHoleNum(2), 0);
    EXPECT_EQ(stale->getHoleInfoArray()[0].getInlayPreUid(), 0u);
    EXPECT_FALSE(g->checkEquHasInlayPrecious(2));
    // An entry for equipment the store does not hold stays reported and is copied nowhere.
    ASSERT_EQ(g->getTemporaryEquipInfoArray().size(), 2u);
    EXPECT_EQ(g->getTemporaryEquipInfoArray()[1]->getEquipUID(), 88u);
    // Position 6 lies past the five holes, so the answer is 0 with a log line and not a read
    // beyond the array.
    EXPECT_EQ(g->getHoleTypeByEquipUidAndPos(1, 6), 0);
    EXPECT_TRUE(logs.contains("can not find!"));
    EXPECT_TRUE(logs.contains("已经有多少装备有孔2"));
    EXPECT_TRUE(logs.contains("有槽的装备id是88"));
}

TEST_F(PreciousDataTest, Punch_ChangesOnlyTheNamedEquipmentAndResult2KeepsEverything) {
    giveItem(1, 1001);
    giveItem(2, 1002);
    gems();
    testsupport::WireFrame f = wire().reply(kPunchReply);
    // Result 0 is followed directly by one equipment entry, with no count in front of it as in the
    // info message.
    f.u16(0);
    equipEntry(f, 2, {{1, 10004, 0}});
    f.push();
    deliver();
    EXPECT_EQ(gems()->getHoleTypeByEquipUidAndPos(2, 1), 10004);
    // A result other than 0 ends the message. The reported list becomes empty, but the hole state
    // already copied onto item 2 stays.
    wire().reply(kPunchReply).u16(2).push();
    deliver();
    EXPECT_TRUE(gems()->getTemporaryEquipInfoArray().empty());
    EXPECT_EQ(gems()->getHoleTypeByEquipUidAndPos(2, 1), 10004);
    EXPECT_NE(messages().find("toast(孔已满)"), std::string::npos);
    wire().reply(kPunchReply).u16(1).push();
    wire().reply(kRefreshReply).u16(2).push();  // 2 has no toast here
    deliver();
    // First and last match are the same, so the toast for full holes was shown once: by the punch
    // reply and not by the refresh reply with the same result.
    EXPECT_EQ(messages().find("toast(孔已满)"), messages().rfind("toast(孔已满)"));
    EXPECT_NE(messages().find("toast(金币不足)"), std::string::npos);
}

TEST_F(PreciousDataTest, Refresh_LogsEachHole) {
    giveItem(1, 1001);
    gems();
    testsupport::WireFrame f = wire().reply(kRefreshReply);
    f.u16(0);
    // A single hole at position 3 is enough; the entry need not start at position 1.
    equipEntry(f, 1, {{3, 10009, 0}});
    f.push();
    deliver();
    EXPECT_EQ(gems()->getHoleTypeByEquipUidAndPos(1, 3), 10009);
    EXPECT_TRUE(logs.contains("刷新的位置3"));
    EXPECT_TRUE(logs.contains("刷新出来的类型10009"));
}

TEST_F(PreciousDataTest, Down_ReadsAnEightByteResult) {
    gems();
    wire().reply(kDownReply).u64(1).push();
    wire().reply(kDownReply).u64(2).push();
    // The low four bytes of this value equal 1, so a four-byte read would wrongly show the toast
    // for result 1.
    wire().reply(kDownReply).u64(0x100000001ULL).push();  // not 1: nothing
    // Four bytes where eight are expected read as 0, which shows no toast.
    wire().reply(kDownReply).u16(0).u16(1).push();        // cut: 0
    deliver();
    // All four replies take the wait mask down, whatever their result; the toasts follow for 1 and
    // 2 alone.
    EXPECT_EQ(messages(), "removeALLMessage\ntoast(金币不足)\nremoveALLMessage\ntoast(无法卸下)\nremoveALLMessage\nremoveALLMessage");
}

TEST_F(PreciousDataTest, ComposeAllRequest_SendsWholeGroupsOfFive) {
    // 13 gems make two whole groups, so 10 uids are sent in list order, the group count becomes 2,
    // and the last 3 gems are left out.
    for (uint64_t uid = 1; uid <= 13; ++uid) giveItem(uid, 3401);
    ItemArray* list = items()->preciousArray;
    gems()->cs_gemstone_compose_onekey(list);
    testsupport::WireFields f = wire().lastSent(kComposeOnekey)->fields();
    EXPECT_EQ(f.u16(), 10);
    for (unsigned i = 0; i < 10; ++i) EXPECT_EQ(f.u64(), list->itemAt(i)->getItemUID());
    EXPECT_EQ(f.remaining(), 0u);
    EXPECT_EQ(gems()->getOneKeyNum(), 2);
    EXPECT_EQ(wire().lastSent(kComposeOnekey)->expected, 16219);
    // Four gems make no group. The request still goes out, with count 0, and the group count is
    // reset to 0.
    engine::Array* four = engine::Array::create();
    for (unsigned i = 0; i < 4; ++i) four->addObject(list->itemAt(i));
    gems()->cs_gemstone_compose_onekey(four);
    EXPECT_EQ(wire().lastSent(kComposeOnekey)->fields().u16(), 0);
    EXPECT_EQ(gems()->getOneKeyNum(), 0);
}

TEST_F(PreciousDataTest, RequestLayouts) {
    QZ_PreciousData* g = gems();
    g->cs_gemstone_info();
    EXPECT_EQ(wire().lastSent(kInfo)->body.size(), 0u);
    EXPECT_NE(messages().find("wait(5)"), std::string::npos);
    g->cs_gemstone_punch(10, 50);
    testsupport::WireFields f = wire().lastSent(kPunch)->fields();
    EXPECT_EQ(f.u64(), 10u);
    EXPECT_EQ(f.u64(), 50u);
    // Locks are indexed from 0 but sent as positions from 1. The true values at 1, 3 and 4 become
    // a count of 3 and the positions 2, 4 and 5.
    const bool locks[5] = {false, true, false, true, true};
    g->cs_gemstone_refresh(10, 50, locks);
    f = wire().lastSent(kRefresh)->fields();
    EXPECT_EQ(f.u64(), 10u);
    EXPECT_EQ(f.u64(), 50u);
    EXPECT_EQ(f.u16(), 3);
    EXPECT_EQ(f.u8(), 2);
    EXPECT_EQ(f.u8(), 4);
    EXPECT_EQ(f.u8(), 5);
    g->cs_gemstone_inlaid(7, 10, 3);
    f = wire().lastSent(kInlaid)->fields();
    EXPECT_EQ(f.u64(), 7u);
    EXPECT_EQ(f.u64(), 10u);
    EXPECT_EQ(f.u8(), 3);
    g->cs_gemstone_down(7);
    EXPECT_EQ(wire().lastSent(kDown)->fields().u64(), 7u);
    g->cs_gemstone_down_onekey(10);
    EXPECT_EQ(wire().lastSent(kDownOnekey)->expected, 16217);
    // Six uids are passed and the first five are sent; the sixth is ignored. One compose counts as
    // one group.
    g->cs_gemstone_compose({1, 2, 3, 4, 5, 6});
    f = wire().lastSent(kCompose)->fields();
    EXPECT_EQ(f.u16(), 5);
    for (uint64_t uid = 1; uid <= 5; ++uid) EXPECT_EQ(f.u64(), uid);
    EXPECT_EQ(f.remaining(), 0u);
    EXPECT_EQ(g->getOneKeyNum(), 1);
    // Fewer than five gems cannot make the message: nothing is sent, no wait mask is left up and
    // the count of the last compose stays.
    g->setOneKeyNum(4);
    QZ_Message::sharedQZ_Message()->clearCalls();
    g->cs_gemstone_compose({1, 2});
    EXPECT_EQ(wire().sentCount(kCompose), 1u);
    EXPECT_TRUE(logs.contains("cs_gemstone_compose needs 5 gems, got 2"));
    EXPECT_EQ(messages(), "");
    EXPECT_EQ(g->getOneKeyNum(), 4);
}

TEST_F(PreciousDataTest, RepliesTheScreensRead_ChangeNothing) {
    giveItem(1, 1001);
    gems();
    // These replies are for the screens to interpret; the gem data must leave the holes as they
    // are and show no toast. Each one still takes the wait mask down, which gives the three lines
    // below.
    for (uint16_t n : {kComposeReply, kInlaidReply, kDownOnekeyReply}) wire().reply(n).u16(3).u64(9).push();
    deliver();
    EXPECT_EQ(gems()->getEquipOpenHoleNum(1), 0);
    EXPECT_EQ(messages(), "removeALLMessage\nremoveALLMessage\nremoveALLMessage");
}

}  // namespace
}  // namespace itemtest
