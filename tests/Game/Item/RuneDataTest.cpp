// The rune data: tables, rank thresholds, the rune messages and the rank gate.
#include "Game/Item/ItemFixture.h"
#include "Game/Item/ItemMessages.h"

namespace itemtest {
namespace {

using namespace RuneMsg;

// Checks QZ_RuneData from its XML tables to its effect on the player's runes. SetUp writes small
// tables with gaps, duplicate rows and uneven columns. The first runes() call makes the instance,
// which reads them and registers for the rune messages, so table changes must come before that
// call and delivered replies after it. Replies change either the items, through their GerID and
// rank, or the totals and caps kept in the instance. A rune's GerID holds the position it is set
// at, counted from 1, and the comparison and rank gate tests build on that.
class RuneDataTest : public ItemFixture {
protected:
    void SetUp() override {
        ItemFixture::SetUp();
        // Six slot templates of star 4 (3811 .. 3816 for slots 1 .. 6) and the runes 3801 / 3802.
        std::string table = kItemTable;
        std::string runes;
        for (int slot = 1; slot <= 6; ++slot)
            runes += "<Item Id=\"381" + std::to_string(slot) + "\" Type=\"38\" Name=\"符\" Star=\"4\"/>\n";
        table.insert(table.rfind("</root>"), runes);
        writeTable("xml/item/item.xml", table);
        std::string info = "<t>";
        // Each slot template has two types, the slot number and that plus 6: 3813 gets 3 and 9.
        for (int slot = 1; slot <= 6; ++slot)
            info += "<Rune itemTypeID=\"381" + std::to_string(slot) + "\" runeType=\"" + std::to_string(slot) +
                    "\" runeType1=\"" + std::to_string(slot + 6) + "\"/>";
        // 3801 appears twice and its first row counts, so type 5 is not reported for it; 3802 has
        // no runeType1, which reads as 0.
        info += R"(<Rune runeType1="9" runeType="1" itemTypeID="3801"/><Rune itemTypeID="3802" runeType="2"/>
                   <Rune itemTypeID="3801" runeType="5"/></t>)";
        writeTable("xml/item/runeinfo.xml", info);
        // The columns differ in length: three thresholds for star 3, four for star 4 and two for
        // star 5, so a rank can exist for one star and be missing for another.
        writeTable("xml/item/rune_exp.xml", R"(<t><level value="0" exp3="10" exp4="100" exp5="1000"/>
            <level value="1" exp3="20" exp4="200" exp5="2000"/><level value="2" exp3="30" exp4="300"/>
            <level value="3" exp4="400"/></t>)");
        // A row's place in the block is its rank, with or without a level attribute, so rank 1
        // gives 6. The second block for 3801 adds nothing: rank 3 stays missing and does not
        // become 99.
        writeTable("xml/item/rune_rank.xml", R"(<t><runeRank itemID="3801"><rank level="0" value="5" value1="1"/>
            <rank value1="2" value="6"/><rank value="7"/></runeRank><runeRank itemID="3801"><rank value="99"/></runeRank></t>)");
    }
    QZ_RuneData* runes() { return QZ_RuneData::getInstance(); }
    // A rune of template id set at pos (0 for the bag).
    void rune(uint64_t uid, uint16_t id, uint8_t pos, uint8_t rank = 0, uint16_t exp = 0) {
        giveItem(uid, id, 1, 0, rank, exp);
        item(uid)->setItemGerID(pos);
    }
};

TEST_F(RuneDataTest, Tables_TypesExperienceAndRankValues) {
    QZ_RuneData* r = runes();
    EXPECT_EQ(r->getRuneType(3801, 0), 1);
    EXPECT_EQ(r->getRuneType(3801, 1), 9);  // attributes in any order; the first row of an id kept
    EXPECT_EQ(r->getRuneType(3801, 2), 0);
    EXPECT_EQ(r->getRuneType(7777, 0), 0);
    EXPECT_EQ(r->getBaseConfig(3802)->runeType1, 0);
    EXPECT_EQ(r->getBaseConfig(7777), nullptr);
    EXPECT_EQ(r->getExpByRank(1, 4), 200);
    EXPECT_EQ(r->getExpByRank(3, 4), 400);
    EXPECT_EQ(r->getExpByRank(2, 5), 0);  // exp5 has two entries only
    EXPECT_EQ(r->getExpByRank(2, 2), 30);  // any other star reads exp3
    EXPECT_EQ(r->getExpByRank(2, 6), 30);
    EXPECT_EQ(r->getAttrValueByRank(3801, 1, 0), 6);
    EXPECT_EQ(r->getAttrValueByRank(3801, 1, 1), 2);
    // Rank 2 has a row without value1, rank 3 has no row at all; both read 0, and the missing row
    // is logged.
    EXPECT_EQ(r->getAttrValueByRank(3801, 2, 1), 0);
    EXPECT_EQ(r->getAttrValueByRank(3801, 3, 0), 0);
    EXPECT_TRUE(logs.contains("QZ_RuneData::getAttrValueByRank failed for rank=3"));
    EXPECT_EQ(r->getAttrValueByRank(3802, 0, 0), 0);
    EXPECT_TRUE(logs.contains("QZ_RuneData::getAttrValueByRank not find config for itemID=3802"));
    EXPECT_EQ(r->getAttrValueByRank(3801, 0, 2), 0);
}

// Star 4 has the thresholds 100, 200, 300 and 400. 399 has passed 300 and gives 2; 400 is entry 3
// of the table but returns the fixed 9, so a table with fewer than ten rows skips the ranks
// between.
TEST_F(RuneDataTest, RankByExperience_BelowAtAndBeyondTheThresholds) {
    QZ_RuneData* r = runes();
    EXPECT_EQ(r->getRankByExp(99, 4), 0);  // below the first threshold: rank 0
    EXPECT_EQ(r->getRankByExp(0, 4), 0);
    EXPECT_EQ(r->getRankByExp(100, 4), 0);
    EXPECT_EQ(r->getRankByExp(199, 4), 0);
    EXPECT_EQ(r->getRankByExp(200, 4), 1);  // a threshold exactly: its rank
    EXPECT_EQ(r->getRankByExp(399, 4), 2);
    EXPECT_EQ(r->getRankByExp(400, 4), 9);  // at or beyond the last: the top rank
    EXPECT_EQ(r->getRankByExp(65535, 4), 9);
    EXPECT_EQ(r->getRankByExp(1500, 5), 0);
}

TEST_F(RuneDataTest, MissingTables_AreLogged) {
    engine::FileUtils::getInstance()->setResourceRoot(writable.path());
    QZ_RuneData* r = runes();
    EXPECT_TRUE(logs.contains("red xml failed! runeinfo.xml "));
    EXPECT_TRUE(logs.contains("QZ_RuneData::initRuneConfig failed!"));
    EXPECT_TRUE(logs.contains("QZ_RuneData::initRuneExpConfig failed!"));
    EXPECT_TRUE(logs.contains("QZ_RuneData::initRuneAttrConfig failed!"));
    // Without thresholds no rank is reached: 0, not the top rank 9.
    for (uint8_t star : {3, 4, 5}) {
        EXPECT_EQ(r->getRankByExp(5, star), 0);
        EXPECT_EQ(r->getRankByExp(65535, star), 0);
    }
    EXPECT_EQ(r->getExpByRank(0, 4), 0);
}

TEST_F(RuneDataTest, TypeNamesAndAttributeTypes) {
    EXPECT_EQ(QZ_RuneData::getRuneTypeDes(1), "攻击");
    EXPECT_EQ(QZ_RuneData::getRuneTypeDes(12), "命中");
    EXPECT_EQ(QZ_RuneData::getRuneTypeDes(13), "");
    // Indexed by type - 1. Types 1 to 4 keep their number, 5 and 6 are swapped, as are 7 and 8,
    // and 9 to 12 map to 16, 15, 10 and 9.
    const uint8_t expected[] = {1, 2, 3, 4, 6, 5, 8, 7, 16, 15, 10, 9};
    for (uint8_t t = 1; t <= 12; ++t) EXPECT_EQ(QZ_RuneData::runeTypeToAttrType(t), expected[t - 1]) << int(t);
    // A number beyond the twelve types comes back unchanged.
    EXPECT_EQ(QZ_RuneData::runeTypeToAttrType(40), 40);
}

TEST_F(RuneDataTest, StoneList_SetsHolderAndRankOfKnownRunes) {
    rune(1, 3801, 0);
    runes();
    // In each entry the u8 of 4 becomes the rank and the u64 of 3 the position. Uid 9 is not
    // owned, so its entry is only logged.
    wire().reply(kStoneReply).u16(2).u64(1).u16(3801).u8(0).u8(4).u64(3).u8(0).u32(0).u16(0)
        .u64(9).u16(3801).u8(0).u8(4).u64(3).u8(0).u32(0).u16(0).push();
    deliver();
    EXPECT_EQ(item(1)->getItemGerID(), 3u);
    EXPECT_EQ(item(1)->getItemRank(), 4);
    EXPECT_TRUE(logs.contains("err sc_rune_stone with no itemUID=9"));
}

TEST_F(RuneDataTest, EquipReply_WithoutADownRuneOnlyChangesTheUpRune) {
    rune(1, 3801, 0);
    rune(2, 3801, 4);
    runes()->cs_rune_equip(4, 1, 2);
    testsupport::WireFields f = wire().lastSent(kEquip)->fields();
    EXPECT_EQ(f.u8(), 4);
    EXPECT_EQ(f.u8(), 1);
    EXPECT_EQ(f.u64(), 2u);
    EXPECT_EQ(f.u64(), 4u);  // its present position
    // Result, position, the rune going up, the rune coming down. A down uid of 0 means none, so
    // only rune 1 moves; in the next reply rune 1 is the down rune and returns to the bag.
    wire().reply(kEquipReply).u8(1).u8(5).u64(1).u64(0).push();
    deliver();
    EXPECT_EQ(item(1)->getItemGerID(), 5u);
    EXPECT_EQ(item(2)->getItemGerID(), 4u);
    wire().reply(kEquipReply).u8(1).u8(6).u64(2).u64(1).push();
    deliver();
    EXPECT_EQ(item(2)->getItemGerID(), 6u);
    EXPECT_EQ(item(1)->getItemGerID(), 0u);
    // A refusal carries the result byte alone; 2 has a text of its own, 8 falls to the one for
    // other results.
    wire().reply(kEquipReply).u8(2).push();
    wire().reply(kEquipReply).u8(8).push();
    deliver();
    EXPECT_EQ(messages(), "toast(镶嵌成功)\ntoast(镶嵌成功)\ntoast(符文二)\ntoast(符文其他)");
}

TEST_F(RuneDataTest, PositionTotalsAndCaps) {
    QZ_RuneData* r = runes();
    testsupport::WireFrame f = wire().reply(kInfoReply);
    f.u16(1).u8(3);
    // Each value equals its place, so the expectations show which field is read: types 3 to 6 take
    // places 9, 10, 12 and 11. Types 1 and 2 take the two 32-bit fields, whose values would not
    // fit in 16 bits.
    for (uint16_t v = 1; v <= 14; ++v) f.u16(v);
    f.u32(70000).u32(80000);
    f.push();
    wire().reply(kConfigReply).u16(3).u8(1).u32(500).u8(2).u32(600).u8(1).u32(9).push();
    deliver();
    EXPECT_EQ(r->getCurAttrAtPos(3, 1), 70000u);
    EXPECT_EQ(r->getCurAttrAtPos(3, 2), 80000u);
    EXPECT_EQ(r->getCurAttrAtPos(3, 3), 9u);   // phyDefBite, value 9
    EXPECT_EQ(r->getCurAttrAtPos(3, 4), 10u);  // phyDef
    EXPECT_EQ(r->getCurAttrAtPos(3, 5), 12u);  // magDef
    EXPECT_EQ(r->getCurAttrAtPos(3, 6), 11u);  // magDefBite
    EXPECT_EQ(r->getCurAttrAtPos(3, 7), 0u);
    EXPECT_EQ(r->getCurAttrAtPos(4, 1), 0u);
    EXPECT_EQ(r->getAttrLimit(1), 500u);  // the first of a type is kept
    EXPECT_EQ(r->getAttrLimit(2), 600u);
    // An empty list clears the cap of 500 instead of leaving the old one in force.
    wire().reply(kConfigReply).u16(0).push();
    deliver();
    EXPECT_EQ(r->getAttrLimit(1), 0u);
}

TEST_F(RuneDataTest, CompareAndBetterRune) {
    rune(1, 3801, 0, 3);       // star 4, rank 3
    rune(2, 3802, 0, 0);       // star 5
    rune(3, 3801, 0, 3, 50);   // star 4, rank 3, more experience
    rune(4, 3801, 2, 9);       // set somewhere
    QZ_RuneData* r = runes();
    // A higher star wins over a higher rank (2 over 1), and at equal star and rank the experience
    // decides. Equal runes are not better than each other. A uid that is not owned loses to an
    // owned one.
    EXPECT_TRUE(r->compareRune(1, 0));
    EXPECT_FALSE(r->compareRune(0, 1));
    EXPECT_TRUE(r->compareRune(1, 99));
    EXPECT_FALSE(r->compareRune(99, 1));
    EXPECT_FALSE(r->compareRune(98, 99));
    EXPECT_TRUE(r->compareRune(2, 1));
    EXPECT_TRUE(r->compareRune(3, 1));
    EXPECT_FALSE(r->compareRune(1, 3));
    EXPECT_FALSE(r->compareRune(1, 1));
    items()->sortRuneArray();
    EXPECT_TRUE(r->isBetterRuneExist(1, 0));   // any free rune of the type beats an empty slot
    EXPECT_FALSE(r->isBetterRuneExist(1, 4));  // the best free one (3) is not better than rank 9
    // No rune of type 3 is owned, so even an empty slot has nothing better waiting.
    EXPECT_FALSE(r->isBetterRuneExist(3, 0));
    EXPECT_EQ(r->getRuneStoneUID(2, 1), 4u);
    EXPECT_EQ(r->getRuneStoneUID(2, 2), 0u);
    EXPECT_TRUE(logs.contains("getRuneStoneUID=4 pos=2, runeType=1 "));
    EXPECT_TRUE(logs.contains("getRuneStoneUID=0,  pos=2, runeType=2 "));
}

// Rank 3 passes although rune 6 is only at rank 1, so the gate does not apply there. Ranks 4 and 5
// ask for rank 2 on the other runes, 7 for rank 4. The uid passed is left out of the check: with 6
// the five others suffice, with 1 rune 6 fails.
TEST_F(RuneDataTest, RankGate_NeedsEveryDeployedSlotFilled) {
    standUp(0, 50);
    for (int slot = 1; slot <= 5; ++slot) rune(slot, static_cast<uint16_t>(3810 + slot), 1, 2);
    rune(6, 3816, 1, 1);  // the rune being ranked up, still at rank 1
    QZ_RuneData* r = runes();
    EXPECT_TRUE(r->checkIfCanUpToRank(3, 99));
    EXPECT_TRUE(r->checkIfCanUpToRank(4, 6));
    EXPECT_TRUE(messages().empty());
    EXPECT_FALSE(r->checkIfCanUpToRank(4, 1));  // rune 6 is now a rank-1 neighbour
    EXPECT_FALSE(r->checkIfCanUpToRank(7, 6));  // needs rank 4
    items()->removeItemByUID(3);               // an empty slot
    EXPECT_FALSE(r->checkIfCanUpToRank(5, 6));
    EXPECT_EQ(messages(),
              "toast(当所有上阵武将都镶嵌满了2阶以上符文之后，\n       才能将符文升级到4阶及以上)\n"
              "toast(当所有上阵武将都镶嵌满了4阶以上符文之后，\n       才能将符文升级到7阶及以上)\n"
              "toast(当所有上阵武将都镶嵌满了2阶以上符文之后，\n       才能将符文升级到4阶及以上)");
    EXPECT_TRUE(logs.contains("checkIfCanUpToRank rank=5"));
}

TEST_F(RuneDataTest, RankGate_IgnoresEmptyPositions) {
    QZ_RuneData* r = runes();
    // With no general deployed there is nothing to check and rank 9 passes; one general without
    // runes is enough to refuse it.
    EXPECT_TRUE(r->checkIfCanUpToRank(9, 1));
    standUp(8, 90);
    EXPECT_FALSE(r->checkIfCanUpToRank(9, 1));
    EXPECT_NE(messages().find("满了7阶以上符文之后"), std::string::npos);
}

TEST_F(RuneDataTest, RequestsAndRegistration) {
    // Counted before runes(), because making the instance adds the registrations.
    size_t before = SocketManager::getInstance()->registrationCount();
    QZ_RuneData* r = runes();
    EXPECT_EQ(SocketManager::getInstance()->registrationCount(), before + 4);
    r->cs_rune_config();
    r->cs_rune_stone();
    r->cs_rune_info();
    ASSERT_EQ(wire().sent().size(), 3u);
    EXPECT_EQ(wire().sent()[0].number, kConfig);
    EXPECT_EQ(wire().sent()[0].expected, kConfigReply);
    EXPECT_EQ(wire().sent()[1].expected, kStoneReply);
    EXPECT_EQ(wire().sent()[2].body.size(), 0u);
    QZ_RuneData::destroyInstance();
    SocketManager::getInstance()->flush();
    EXPECT_EQ(SocketManager::getInstance()->registrationCount(), before);
}

}  // namespace
}  // namespace itemtest
