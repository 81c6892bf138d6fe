// The item table and the cost, rank, icon and reward tables: how rows are read and looked up.
#include "Game/Item/ItemFixture.h"

namespace itemtest {
namespace {

// A test that needs its own XML writes it before its first items() call. The tables are read no
// later than that call: the last test swaps the resource root just ahead of it and finds no
// templates.
class ItemTablesTest : public ItemFixture {
protected:
    // The config file names the four description tables, so a table added here needs its own file
    // entry too. The gaps in the rows are used by the tests: attribute 14 has no name, and type 4
    // has no cost ratio.
    void writeDescriptions() {
        writeTable("xml/description/config.xml",
                   R"(<config><file path="itematrribute.xml"/><file path="itemtype.xml"/>)"
                   R"(<file path="enhance_level_cost.xml"/><file path="enhance_star_ratio.xml"/></config>)");
        writeTable("xml/description/itematrribute.xml",
                   R"(<t><a id="1" Name="攻击"/><a id="13" Name="吸血"/><a id="14"/></t>)");
        writeTable("xml/description/itemtype.xml",
                   R"(<t><r id="1" Icon="type1.png" Enhance="true" EnhanceCostRatio="150"/><r id="4" Enhance="false"/></t>)");
        writeTable("xml/description/enhance_level_cost.xml", R"(<t><r level="5" exp="1000"/></t>)");
        writeTable("xml/description/enhance_star_ratio.xml", R"(<t><r star="4" EnhanceCostRatio="50"/></t>)");
    }
};

// Attributes are matched in one fixed sequence, and one that comes too early is passed over. In
// the first row Type stands before Id, so Type is read as 2 while Id and Name are lost, and the
// template is stored under id 0. Leaving an attribute out does no harm: 7002 has no Type and still
// gets its name.
TEST_F(ItemTablesTest, ItemRows_AreReadInTheirFixedAttributeOrder) {
    writeTable("xml/item/item.xml", R"(<root>
        <Item Type="2" Id="7001" Name="lost"/>
        <Item Id="7002" Name="only name"/>
        <Item Id="7003" Stack="0"/>
        <Item Id="7004" Stack="false"/>
        <Item Id="7002" Name="second"/>
        <Item/>
        <Other Id="7005"/>
        <Item Id="7006" Type="1" Name="n" Desc="d" Icon="i" Card="c" Star="4" RankMax="20" Cost="9" Stack="true"
              ComposeItemID="1" ComposeNeedNum="2" ComposeCommonMaxNum="3" newItemID="4" breakthroughID="5"
              newItemID1="6" breakthroughID1="7" stone="3" nextstone="70000"><Attribute Type="2"/></Item>
    </root>)");
    ItemManager* m = items();
    ItemTemplete* lost = m->findItemTemplete(0);
    ASSERT_NE(lost, nullptr);
    EXPECT_EQ(lost->getItemType(), 2);
    EXPECT_EQ(lost->name, "");
    EXPECT_EQ(m->findItemTemplete(7001), nullptr);
    EXPECT_EQ(m->getItemNameByTid(7002), "only name");  // the first row of an id is kept
    // The text "0" counts as true for Stack, while "false" counts as false.
    EXPECT_TRUE(m->findItemTemplete(7003)->getItemStack());
    EXPECT_FALSE(m->findItemTemplete(7004)->getItemStack());
    EXPECT_EQ(m->findItemTemplete(7005), nullptr);
    EXPECT_TRUE(logs.contains("Error:empty item in templete."));
    const ItemTemplete* t = m->findItemTemplete(7006);
    EXPECT_EQ(t->desc + t->icon + t->card, "dic");
    EXPECT_EQ(t->getItemStar(), 4);
    EXPECT_EQ(t->getItemRankMax(), 20);
    EXPECT_EQ(t->getItemCost(), 9);
    // Three one-digit values are packed into one number: 1 * 100 + 2 * 10 + 3 = 123, so a swap
    // between the getters would show.
    EXPECT_EQ(t->getComposeItemID() * 100 + t->getComposeNum() * 10 + t->getComposeCommonMaxNum(), 123);
    EXPECT_EQ(t->getNewItemID(), 4);
    EXPECT_EQ(t->getBreakThroughID(), 5);
    EXPECT_EQ(t->getEvolutionDestId(), 6);
    EXPECT_EQ(t->getEvolutionCostId(), 7);
    EXPECT_EQ(t->getMaxHoleNum(), 3);
    // 70000 is above 65535, so this check fails if the field is ever narrowed to 16 bits.
    EXPECT_EQ(t->getNextStone(), 70000);
    EXPECT_TRUE(t->containsAtrribute(eItem_Attribute_HP));
    EXPECT_EQ(t->getAtrributeMap().at(eItem_Attribute_HP), 0);  // a missing "Value" is 0
    // This lookup also returns null for an unknown id, but it leaves a line in the log.
    EXPECT_EQ(m->getItemTempleteByID(7999), nullptr);
    EXPECT_TRUE(logs.contains("ID:7999 item not exist."));
}

// Attack grows from 100 to 800 and HP reaches 1600, which is the same factor of 8 on a base of
// 200. Critical passes through calculateAttribute unchanged at the same level and rank.
TEST_F(ItemTablesTest, LevelAndRankScaleOnlyTheFirstTwoAttributeTypes) {
    const ItemTemplete* t = items()->findItemTemplete(1001);
    EXPECT_FLOAT_EQ(t->getAtrribute(eItem_Attribute_ATK, 1, 0), 100.0f);
    EXPECT_FLOAT_EQ(t->getAtrribute(eItem_Attribute_ATK, 11, 10), 800.0f);  // 2 x 4 x base
    EXPECT_FLOAT_EQ(t->getAtrribute(eItem_Attribute_HP, 11, 10), 1600.0f);
    EXPECT_FLOAT_EQ(t->getAtrribute(eItem_Attribute_CRITIC, 11, 10), 0.0f);  // absent
    EXPECT_FLOAT_EQ(ItemTemplete::calculateAttribute(eItem_Attribute_CRITIC, 11, 10, 7.0f), 7.0f);
    // Without an item there is no level or rank to scale by, so even attack comes back as the base
    // value.
    EXPECT_FLOAT_EQ(ItemTemplete::calculateAttribute(eItem_Attribute_ATK, nullptr, 7.0f), 7.0f);
    EXPECT_TRUE(isTreasureType(25));
    EXPECT_FALSE(items()->findItemTemplete(1001)->isTreasure());
}

// Percentage types hold hundredths of a percent: -275 becomes -2.75 and prints as -3%. Other types
// print the rounded number itself, and a type without a row, such as 99, gets the name "error".
TEST_F(ItemTablesTest, AttributeTexts_RoundAndMarkPercentages) {
    writeDescriptions();
    ItemManager* m = items();
    EXPECT_EQ(m->attrConvertToDes(13, -275.0f), "吸血：-3%");
    EXPECT_EQ(m->attrConvertToDes(1, 120.0f), "攻击： 120 ");
    EXPECT_EQ(m->attrConvertToDes(99, 5.0f), "error： 5 ");
    EXPECT_EQ(m->attrConvertToDes(14, 50.0f), "： 0%");  // a row without "Name"; 0.5 rounds to even
    EXPECT_EQ(m->attrConvertToDesValue(13, -275.0f), "-3%");
    EXPECT_TRUE(ItemManager::isAttrValueDecimal(14));
    EXPECT_FALSE(ItemManager::isAttrValueDecimal(12));
}

// Item 3 is at level 5, the one level that has an experience row, and its star 4 is the one star
// with a ratio. That gives 1000 * 1.5 * 0.5 = 750. An unknown uid costs 0 instead of failing.
TEST_F(ItemTablesTest, PricesOfOwnedItems) {
    writeDescriptions();
    giveItem(1, 1001, 1, 0, 0);
    giveItem(2, 1001, 1, 10, 10);
    giveItem(3, 1001, 1, 5, 0);
    giveItem(4, 2001, 1, 5, 0);
    ItemManager* m = items();
    EXPECT_EQ(m->getItemCostByUID(1), 100u);
    EXPECT_EQ(m->getItemCostByUID(2), 400u);
    EXPECT_EQ(m->getItemCostByUID(99), 0u);
    EXPECT_EQ(m->getEnhanceItemCostByUID(3), 750u);  // 1000 x 150% x 50%
    EXPECT_EQ(m->getEnhanceItemCostByUID(4), 0u);    // no type row for 4's ratio, no star-5 row
    EXPECT_TRUE(m->canBeEnhancedByItemTid(1001));
    EXPECT_FALSE(m->canBeEnhancedByItemTid(2001));
    // 7777 has no template, and the answer is then false.
    EXPECT_FALSE(m->canBeEnhancedByItemTid(7777));
    ASSERT_NE(m->getItemTypeCommon(1), nullptr);
    EXPECT_EQ(m->getItemTypeCommon(1)->queryValue("Icon")->toString(), "type1.png");
}

// For star 4 the exp column counts: 39 is below entry 3 (40) and gives rank 3, while 40 needs
// entry 4 (50) and gives rank 4. Star 5 reads exp5, where 45 equals entry 3 and so gives rank 4 as
// well. When no entry is above the experience, the rank stays at 9.
TEST_F(ItemTablesTest, TreasureExperience_RankIsTheFirstEntryAboveTheExperience) {
    writeTable("xml/item/treasure_exp.xml", R"(<t>
        <level value="0" exp="10" exp5="15"/><level value="1" exp="20" exp5="25"/><level value="2" exp="30" exp5="35"/>
        <level value="3" exp="40" exp5="45"/><level value="4" exp="50" exp5="55"/><level value="5" exp="60" exp5="65"/>
        <level value="6" exp="70" exp5="75"/><level value="7" exp="80" exp5="85"/><level value="8" exp="90" exp5="95"/>
        <level value="9" exp="100" exp5="105"/><level value="12" exp="1" exp5="1"/></t>)");
    ItemManager* m = items();
    EXPECT_EQ(m->getRankByExp(40, 4), 4);  // equal to entry 3: strictly less
    EXPECT_EQ(m->getRankByExp(39, 4), 3);
    EXPECT_EQ(m->getRankByExp(0, 4), 0);
    EXPECT_EQ(m->getRankByExp(100, 4), 9);
    EXPECT_EQ(m->getRankByExp(60000, 4), 9);
    EXPECT_EQ(m->getRankByExp(45, 5), 4);
    EXPECT_EQ(m->getExpByRank(3, 4), 40);
    EXPECT_EQ(m->getExpByRank(3, 5), 45);
    EXPECT_EQ(m->getExpByRank(9, 3), 100);
    // Ranks 0 to 9 have entries, and rank 10 reads as 0 although the table also holds a row for
    // value 12.
    EXPECT_EQ(m->getExpByRank(10, 4), 0);
}

// The missing value counts as 0, so both columns of the row go to rank 0: star 1 reads 7 from exp
// and star 5 reads 8 from exp5.
TEST_F(ItemTablesTest, TreasureExperienceRowWithoutValue_WritesEntryZero) {
    writeTable("xml/item/treasure_exp.xml", R"(<t><level exp="7" exp5="8"/></t>)");
    EXPECT_EQ(items()->getExpByRank(0, 1), 7);
    EXPECT_EQ(items()->getExpByRank(0, 5), 8);
}

// Here value and level may come in either order. The first row of a rank is kept, so CRITIC rank 2
// stays 30 and the later 99 is dropped.
TEST_F(ItemTablesTest, TreasureRankBonuses_ByKindAndRank) {
    writeTable("xml/item/treasure_rank.xml", R"(<t>
        <CRITIC><rank value="30" level="2"/><rank level="3" value="40"/><rank level="2" value="99"/></CRITIC>
        <REEL_REDUCE><rank level="1" value="-5"/></REEL_REDUCE>
        <UNKNOWN><rank level="1" value="7"/></UNKNOWN></t>)");
    ItemManager* m = items();
    // The kinds are numbered apart from the attribute enum: CRITIC less 3 is the 4 used in the
    // next check, so passing the enum value itself would ask for another kind.
    EXPECT_EQ(m->getTresureOtherAttributeValue(eItem_Attribute_CRITIC - 3, 2), 30);
    EXPECT_EQ(m->getTresureOtherAttributeValue(4, 3), 40);
    EXPECT_EQ(m->getTresureOtherAttributeValue(13, 1), -5);
    EXPECT_EQ(m->getTresureOtherAttributeValue(4, 9), 0);
    EXPECT_TRUE(logs.contains("type:4 rank:9 item not exist."));
    // The element UNKNOWN matches no kind, and its 7 does not turn up under 14.
    EXPECT_EQ(m->getTresureOtherAttributeValue(14, 1), 0);
}

// Rows with a repeated key stay behind the first: recipe 1001 keeps its two materials rather than
// the later single one, and recast rank 3 costs 30, not 99. A lookup without a match gives null
// for a recipe and 0 for a recast cost.
TEST_F(ItemTablesTest, CostRecipeAndRecastLists_KeepFileOrder) {
    writeTable("xml/item/item_rank.xml", R"(<t><rank star="4" quality="1" coin="5000000000"/><rank quality="2" star="5"/></t>)");
    writeTable("xml/item_rank_god.xml", R"(<t><ger id="1001"><item typeid="4101" num="3"/><item num="2" typeid="1"/></ger><ger/>
        <ger id="1001"><item typeid="9" num="9"/></ger></t>)");
    writeTable("xml/treasure_forge_cost.xml", R"(<t><cost id="1" name="银两" num="500"/><cost id="2" num="7"/></t>)");
    writeTable("xml/treasure_cast.xml", R"(<t><treasure costrank="3" costtype="21100" costnum="30"/>
        <treasure costrank="3" costtype="21100" costnum="99"/></t>)");
    ItemManager* m = items();
    ASSERT_EQ(m->getQualityCostArray().size(), 2u);
    // Five billion does not fit in 32 bits, so the coin cost has to be read and kept as a 64-bit
    // number.
    EXPECT_EQ(m->getQualityCostArray()[0]->getCoin(), 5000000000LL);
    EXPECT_EQ(m->getQualityCostArray()[1]->getStar(), 0);  // "quality" before "star": star is passed over
    EXPECT_EQ(m->getQualityCostArray()[1]->getQuality(), 2);
    EXPECT_TRUE(logs.contains("Error:empty reward in daily templete."));
    ItemForgeTemplete* recipe = m->getItemForgeTempleteByID(1001);
    ASSERT_NE(recipe, nullptr);
    ASSERT_EQ(recipe->getForgeValues().size(), 2u);
    EXPECT_EQ(recipe->getForgeValues()[0].getTypeID(), 4101);
    EXPECT_EQ(recipe->getForgeValues()[0].getItemNumber(), 3);
    // In the second material num comes before typeid, so the type id is passed over and stays 0,
    // yet the entry still counts in the recipe.
    EXPECT_EQ(recipe->getForgeValues()[1].getTypeID(), 0);
    EXPECT_EQ(m->getItemForgeTempleteByID(5), nullptr);
    EXPECT_TRUE(logs.contains("UID:5 item instance not exist."));
    ASSERT_EQ(m->getTreaForgeCostArray().size(), 2u);
    EXPECT_EQ(m->getTreaForgeCostArray()[0]->name, "银两");
    EXPECT_EQ(m->getTreaForgeCostArray()[1]->getItemNum(), 7);  // an absent "name" is skipped
    EXPECT_EQ(m->getRecastCostByRank(3), 30);
    EXPECT_EQ(m->getTreaRecastCostArray()[0]->getCostId(), 21100);
    EXPECT_EQ(m->getRecastCostByRank(4), 0);
}

// A repeated Item is not merged into the first: level 3 exists only in the second 1801 row, so
// asking for it gives null. Within the first row the earlier level 1 wins over the one that costs
// item 9.
TEST_F(ItemTablesTest, ReinforcementRanks_FirstIdAndLevelKept) {
    writeTable("xml/backup_itemrank.xml", R"(<t>
        <Item id="1801"><attr level="1"><costitem num="5" typeid="3001"/><costitem typeid="21100" num="100"/></attr>
            <attr level="1"><costitem typeid="9" num="9"/></attr><attr level="2"/></Item>
        <Item id="1801"><attr level="3"/></Item></t>)");
    ItemManager* m = items();
    const GerAssisItemRankConfig* c = m->getGerAssisItemRankConfig(1, 1801);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->itemID, 1801);
    // Type ids and amounts are parallel lists, so index i in both describes one cost: 5 of 3001,
    // then 100 of 21100. This table accepts num before typeid.
    EXPECT_EQ(c->costItemTypeIDs, (std::vector<uint16_t>{3001, 21100}));
    EXPECT_EQ(c->costItemNums, (std::vector<uint64_t>{5, 100}));
    EXPECT_NE(m->getGerAssisItemRankConfig(2, 1801), nullptr);
    EXPECT_EQ(m->getGerAssisItemRankConfig(3, 1801), nullptr);
    EXPECT_TRUE(logs.contains("getGerAssisItemRankConfig ok rankLevel=3,  itemID=1801"));
    // The line is logged once on entry and once more when the row is found, so three calls with
    // two hits make 3 + 2 = 5, and a miss logs it as well.
    EXPECT_EQ(logs.count("getGerAssisItemRankConfig ok"), 5);  // three entries, two found
}

// A tray type that appears again is dropped whole, which is why icon 99 cannot be found and tray 2
// keeps two icons.
TEST_F(ItemTablesTest, IndexIcons_ByTrayInFileOrder) {
    writeTable("xml/index_icon.xml", R"(<t>
        <IndexIcon Type="2"><Icon Ccbi="b.ccbi" Id="20"/><Icon Id="21" Ccbi="c.ccbi"/></IndexIcon>
        <IndexIcon Type="1"><Icon Id="20" Ccbi="a.ccbi"/></IndexIcon>
        <IndexIcon Type="2"><Icon Id="99"/></IndexIcon>
        <IndexIcon Other="1" Type="5"><Icon Id="50"/></IndexIcon></t>)");
    ItemManager* m = items();
    const auto& tray2 = m->getIndexIconInfoVector(2);
    ASSERT_EQ(tray2.size(), 2u);
    EXPECT_EQ(tray2[0].getIconRes(), "b.ccbi");
    EXPECT_EQ(tray2[1].getId(), 21);
    EXPECT_EQ(tray2[1].getType(), 2);
    // An unknown tray gives an empty list, so callers can loop over the result without a check.
    EXPECT_TRUE(m->getIndexIconInfoVector(7).empty());
    ASSERT_NE(m->getIndexIconInfoById(20), nullptr);
    EXPECT_EQ(m->getIndexIconInfoById(20)->getIconRes(), "a.ccbi");  // tray 1 is searched first
    EXPECT_EQ(m->getIndexIconInfoVector(0).size(), 1u);                // "Type" not first: tray 0
    EXPECT_EQ(m->getIndexIconInfoById(99), nullptr);
}

// The three files name their key differently: Id for level and title rewards, level for family
// rewards. Level rewards skip an empty values element, leaving two of three, and log a bare reward
// without storing it.
TEST_F(ItemTablesTest, RewardLists_ReadTheirIdAttributeAndValues) {
    writeTable("xml/item/reward_level.xml", R"(<t><reward Id="10"><values type="1" value="21100" number="500"/>
        <values/><values type="2" value="5001" number="1"/></reward><reward/></t>)");
    writeTable("xml/item/reward_title.xml", R"(<t><reward Id="3"><values type="1" value="1001" number="2"/></reward>
        <reward id="4"/></t>)");
    writeTable("xml/item/reward_family.xml", R"(<t><family level="6"><values type="1" value="21153" number="30"/></family></t>)");
    ItemManager* m = items();
    ASSERT_EQ(m->getLevelRewardArray().size(), 1u);
    const RewardTemplete* level = m->getLevelRewardArray()[0];
    EXPECT_EQ(level->getID(), 10);
    ASSERT_EQ(level->getRewardValues().size(), 2u);
    EXPECT_EQ(level->getRewardValues()[0]->getNumber(), 500u);
    EXPECT_EQ(level->getRewardValues()[1]->getType(), 2);
    EXPECT_TRUE(logs.contains("Error:empty reward in level templete."));
    ASSERT_EQ(m->getTitleRewardArray().size(), 2u);
    EXPECT_EQ(m->getTitleRewardArray()[0]->getID(), 3);
    // The row is kept with id 0 although its key was not recognised.
    EXPECT_EQ(m->getTitleRewardArray()[1]->getID(), 0);  // "id" is not the title table's "Id"
    ASSERT_EQ(m->getGuildRewardArray().size(), 1u);
    EXPECT_EQ(m->getGuildRewardArray()[0]->getID(), 6);
    EXPECT_EQ(m->getGuildRewardArray()[0]->getRewardValues()[0]->getValueID(), 21153);
}

TEST_F(ItemTablesTest, MissingTables_LogTheirLineAndLeaveTheirStoreEmpty) {
    ItemManager* m = items();
    for (const char* line : {"init item qualityCost failed.", "init item itemforge failed.", "initGerAssisItemRank failed.",
                             "initIndexIconInfo failed.", "initLevelRewardTemplete failed.", "initTitleRewardTemplete failed.",
                             "initGuildRewardTemplete failed.", "initExp failed.", "initItemRank failed.",
                             "initTreaForge failed.", "initTreaRecast failed."})
        EXPECT_TRUE(logs.contains(line)) << line;
    EXPECT_FALSE(logs.contains("init ItemTemplete failed."));
    EXPECT_TRUE(m->getQualityCostArray().empty());
    // With no experience table no entry is above 0, so the search runs to its end and gives 9,
    // whereas the filled table gives rank 0 for the same experience.
    EXPECT_EQ(m->getRankByExp(0, 4), 9);
}

TEST_F(ItemTablesTest, MissingItemTable_IsLoggedAndTheManagerGoesOn) {
    // The root must change before the first items() call, as that call would otherwise find the
    // fixture's item table.
    engine::FileUtils::getInstance()->setResourceRoot(writable.path());
    EXPECT_EQ(items()->findItemTemplete(1001), nullptr);
    EXPECT_TRUE(logs.contains("init ItemTemplete failed."));
}

}  // namespace
}  // namespace itemtest
