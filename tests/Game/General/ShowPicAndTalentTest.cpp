// The gallery's lists and the talent trees: tables, server state, queries and texts.
#include "GeneralFixture.h"

namespace generaltest {
namespace {

// Joins the ids in list order with single spaces, so one string comparison checks order and length
// together; an empty list gives "". The cast is unchecked and the pointer is dereferenced at once,
// so pass a non-null list that holds nothing but QZ_PicShow.
std::string ids(engine::Array* list) {
    std::string out;
    for (engine::Ref* r : *list) {
        if (!out.empty()) out += ' ';
        out += std::to_string(static_cast<QZ_PicShow*>(r)->getID());
    }
    return out;
}

// The tables are written before the gallery is first asked for. The table for kind 0 mixes an id
// in first place, an id behind another attribute, a pic with no attributes and a foreign element.
TEST_F(GeneralTest, GalleryTablesByKindWithIdFromTheFirstAttribute) {
    res.write("xml/pic/ger_wei.xml", "<r><pic id=\"101\"/><pic name=\"x\" id=\"102\"/><pic/><other id=\"1\"/></r>");
    res.write("xml/pic/equip_treasure.xml", "<r><pic id=\"70001\"/></r>");
    QZ_DataShowPic* pics = QZ_DataShowPic::getInstance();
    // 102 does not appear because "name" stands before it, and the foreign element's 1 is left
    // out.
    EXPECT_EQ(ids(pics->getPicArrayByKind(0)), "101 0");
    // Ids are kept in 16 bits: 70001 - 65536 = 4465.
    EXPECT_EQ(ids(pics->getPicArrayByKind(7)), std::to_string(70001 & 0xFFFF));
    // A kind whose table is missing gives an empty list, while a kind out of range gives null, so
    // callers must tell the two apart.
    EXPECT_EQ(pics->getPicArrayByKind(1)->count(), 0u);
    EXPECT_EQ(pics->getPicArrayByKind(8), nullptr);
    EXPECT_TRUE(log.contains("xml/pic/ger_shu.xml"));
}

TEST_F(GeneralTest, CollectedListsAreReplacedOrAppendedByType) {
    QZ_DataShowPic* pics = QZ_DataShowPic::getInstance();
    pics->cs_gather_get_list(2);
    EXPECT_EQ(wire->lastSent(11601)->fields().u8(), 2);
    // Reply 11602 replaces the list of its type, and 11603 adds to its end. Type 1 becomes 5 6,
    // then gains 5 and 7; the repeated 5 stays, as nothing removes duplicates.
    wire->reply(11602).u8(1).u16(2).u16(5).u16(6).push();
    wire->reply(11602).u8(2).u16(1).u16(9).push();
    wire->reply(11603).u8(1).u16(1).u16(5).push();
    // The count promises three ids but the body holds one. The id that was read is kept.
    wire->reply(11603).u8(1).u16(3).u16(7).push();  // cut after the first id
    // A type other than 1 or 2 is logged and leaves both lists as they were.
    wire->reply(11602).u8(3).u16(1).u16(1).push();
    step();
    EXPECT_EQ(ids(pics->getCollectedGerArray()), "5 6 5 7");
    EXPECT_EQ(ids(pics->getCollectedEquipArray()), "9");
    EXPECT_TRUE(log.contains("unknown list type 3"));
}

// Every test starts with the same tables loaded and no tree opened. Those that need server state
// call listTrees(), which delivers one 17402 reply.
class TalentTest : public GeneralTest {
protected:
    void SetUp() override {
        GeneralTest::SetUp();
        // Type 1 is listed twice to show that the first row wins, and the second page has its
        // attributes in another order to show that they are found by name.
        res.write("xml/talent_page_data.xml",
                  "<r><page type=\"1\" costid=\"21101\" costnumber=\"100\" name=\"War\" ccbi=\"t1\"/>"
                  "<page name=\"Peace\" type=\"2\" needTalentStone=\"10\"/><page type=\"1\" name=\"Dup\"/></r>");
        res.write("xml/talent_data.xml",
                  "<r><talent id=\"11\" type=\"1\" name=\"Blade\" icon=\"b.png\">"
                  "<level level=\"1\"><info description=\"+1\" upgradeneed1=\"500\" upgradenumber1=\"2\" "
                  "upgradeneed2=\"21100\" upgradenumber2=\"1000\" upgradeneed3=\"21101\" upgradenumber3=\"9\"/></level>"
                  "<level level=\"2\"><info upgradeneed1=\"500\" upgradenumber1=\"3\" upgradeneed2=\"21101\" "
                  "upgradenumber2=\"50\"/></level></talent>"
                  "<talent id=\"12\" type=\"1\" activeNeedId=\"11\" activeNeedLevel=\"2\"><level>"
                  "<info upgradeneed1=\"501\" upgradenumber=\"4\"/></level></talent></r>");
        res.write("xml/pic_level.xml", "<r><pic id=\"1\" level=\"0\" icon=\"h1\"/><pic icon=\"h2\" level=\"5\" id=\"2\"/></r>");
        // Creates the singleton once all three tables are in place.
        talents();
    }
    QZ_TalentData* talents() { return QZ_TalentData::getInstance(); }
    // A tree list with tree 1 holding talent 11 at level 1 and tree 3 listed twice.
    void listTrees() {
        // Layout: result 0, the number of trees, then for each tree its id, a talent count and
        // pairs of talent id and level. After the trees come the reset price, 250, and a counted
        // list of views, each a kind byte and its value.
        wire->reply(17402)
            .u8(0)
            .u16(3)
            .u32(1).u16(1).u32(11).u32(1)
            .u32(3).u16(2).u32(30).u32(4).u32(31).u32(5)
            .u32(3).u16(1).u32(30).u32(99)
            .u32(250)
            .u16(3).u8(2).u32(1000).u8(6).u32((1234u << 16) | 7).u8(9).u8(1).u32(5)
            .push();
        step();
    }
};

TEST_F(TalentTest, TablesWithTheLevelPricesAndTheStone) {
    ASSERT_NE(talents()->getTalentTreeData(1), nullptr);
    EXPECT_EQ(talents()->getTalentTreeData(1)->name, "War");
    EXPECT_EQ(talents()->getTalentTreeData(2)->needTalentStone, 10);
    EXPECT_EQ(talents()->getTalentTreeData(5), nullptr);
    const stTalentData* blade = talents()->getTalentData(11);
    ASSERT_NE(blade, nullptr);
    ASSERT_EQ(blade->levels.size(), 2u);
    // Ids and numbers are separate lists and differ in length here, three against two, so code
    // that pairs them by index must check both sizes.
    EXPECT_EQ(blade->levels[0].needIds, (std::vector<uint32_t>{500, 21100, 21101}));
    EXPECT_EQ(blade->levels[0].needNumbers, (std::vector<uint32_t>{2, 1000}));  // no "upgradenumber3"
    EXPECT_EQ(talents()->getTalentData(12)->levels[0].needNumbers, (std::vector<uint32_t>{4}));
    // 501 is the price item of talent 12, not the 500 that talent 11 asks for first.
    EXPECT_EQ(talents()->getCostStoneId(), 501u);
    ASSERT_EQ(talents()->getPicLevelList().size(), 2u);
    EXPECT_EQ(talents()->getPicLevelList()[1].level, 5u);
    EXPECT_EQ(talents()->getPicLevelList()[1].icon, "h2");
}

// Talent 11 and tree 1 are in the tables, but without a tree list from the server they count as
// level 0 and closed.
TEST_F(TalentTest, NothingOpenedGivesZeroes) {
    EXPECT_EQ(talents()->getTotalLevelInAllTree(), 0u);
    EXPECT_EQ(talents()->getTalentLevel(11), 0u);
    EXPECT_FALSE(talents()->isTreeActive(1));
    EXPECT_EQ(talents()->getInitActiveTalentId(1), 0);
}

TEST_F(TalentTest, TheTreeListFillsTheStateAndTheResetReturns) {
    listTrees();
    EXPECT_TRUE(talents()->isTreeActive(3));
    // 4 + 5 = 9. Had the second listing replaced the first, the sum would be 99.
    EXPECT_EQ(talents()->getTotalLevelInTree(3), 9u);  // the first listing of tree 3
    EXPECT_EQ(talents()->getTotalLevelInAllTree(), 10u);
    EXPECT_EQ(talents()->getInitActiveTalentId(3), 30);
    EXPECT_TRUE(talents()->isTalentActive(11));
    EXPECT_FALSE(talents()->isTalentActive(12));
    // Talent 11 stands at level 1, whose price has 2 of item 500; the 3 for level 2 are not
    // counted.
    EXPECT_EQ(talents()->getStoneNumInTree(1), 2u);
    EXPECT_EQ(talents()->getResetNeed(), 250);
    // The view of unknown kind 9 ends the list.
    ASSERT_EQ(talents()->getResetGet()->count(), 2u);
    auto* general = static_cast<RewardTempleteValue*>(talents()->getResetGet()->objectAtIndex(1));
    // The view of kind 6 packs two values in one number: the upper 16 bits are the id, 1234, and
    // the lower 16 the count, 7.
    EXPECT_EQ(general->getType(), 1);
    EXPECT_EQ(general->getValueID(), 1234);
    EXPECT_EQ(general->getNumber(), 7u);
    // A failed list clears trees, reset price and returns instead of keeping the old ones.
    wire->reply(17402).u8(1).push();
    step();
    EXPECT_FALSE(talents()->isTreeActive(1));
    EXPECT_EQ(talents()->getResetNeed(), 0);
    EXPECT_EQ(talents()->getResetGet()->count(), 0u);
    EXPECT_EQ(messages(), "toast(TreeFail1)");
}

TEST_F(TalentTest, LevelUpPriceComparesCurrenciesAndItems) {
    listTrees();  // talent 11 at level 1: the next price is 3 stones and 50 gold
    QZ_RoleData* role = QZ_RoleData::getInstance();
    role->setGold(30);
    role->setGoldBoune(20);
    ItemData* stones = new ItemData();
    stones->setItemID(500);
    stones->setItemNumber(3);
    ItemManager::getInstance()->getItemDataArray()->addObject(stones);
    stones->release();
    // 30 + 20 = 50 meets the price exactly; with 19 bonus gold the sum is 49 and falls short.
    EXPECT_TRUE(talents()->getEnoughLevelUpCost(11));  // gold plus bonus gold
    role->setGoldBoune(19);
    EXPECT_FALSE(talents()->getEnoughLevelUpCost(11));
    // A talent that is not opened is priced by its first level entry, and no 501 is held.
    EXPECT_FALSE(talents()->getEnoughLevelUpCost(12));  // 4 of item 501 at level 0
}

TEST_F(TalentTest, RequestsAndTheirRepliesStoreNothingButTexts) {
    listTrees();
    talents()->cs_genius_open(2);
    talents()->cs_genius_level_up(1, 11);
    talents()->cs_genius_reset();
    // Numbers go out as four bytes, highest first, so talent 11 ends in 0B.
    EXPECT_EQ(testsupport::toHex(wire->lastSent(17405)->body), "00 00 00 02");
    EXPECT_EQ(testsupport::toHex(wire->lastSent(17407)->body), "00 00 00 01 00 00 00 0B");
    EXPECT_TRUE(wire->lastSent(17409)->body.empty());
    // Taken before the replies, so that any request they trigger would change the count.
    size_t sent = wire->sent().size();
    wire->reply(17408).u8(0).push();
    wire->reply(17408).u8(1).push();
    wire->reply(17406).u8(0).push();
    wire->reply(17410).u8(0).u16(1).u8(1).u32(500).push();
    step();
    EXPECT_EQ(wire->sent().size(), sent);  // the server sends the new tree list itself
    EXPECT_EQ(talents()->getTalentLevel(11), 1u);
    EXPECT_FALSE(talents()->isTreeActive(2));
    // The successful level-up and the reset add no text; only the failure and the opened tree do.
    EXPECT_EQ(messages(), "toast(LevelFail1)\nremoveALLMessage\ntoast(开启天赋页成功!)");
    ASSERT_EQ(talents()->getResetGetNow()->count(), 1u);
    // A view of kind 1 carries just an amount, and its value id comes out as 21100.
    EXPECT_EQ(static_cast<RewardTempleteValue*>(talents()->getResetGetNow()->objectAtIndex(0))->getValueID(), 21100);
    // A failed reset empties the returns of the one before.
    wire->reply(17410).u8(2).push();
    step();
    EXPECT_EQ(talents()->getResetGetNow()->count(), 0u);
}

}  // namespace
}  // namespace generaltest
