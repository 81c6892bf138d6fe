// Evolution data: the tables with their retry, the lookups, the conflicts and the equipment move.
#include <cstdio>

#include "GeneralFixture.h"

namespace generaltest {
namespace {

// Drives EvolutionManager from two sides: small XML tables in the temp resource tree feed its
// lookups, and scripted wire replies feed its equipment move. A lookup is what starts or resumes
// the loading, so the table tests write or remove files before the call whose result they check.
// The move tests put items into ItemManager's array, send a request through the manager, push a
// reply and call step() before they look at the items. The manager is a singleton, so a test gets
// fresh tables only because the base fixture destroys it in TearDown().
class EvolutionTest : public GeneralTest {
protected:
    EvolutionManager* evolution() { return EvolutionManager::getInstance(); }
    // The returned pointer is borrowed: after release() the item array keeps the item alive, so
    // the pointer holds only while the item stays in that array.
    ItemData* addItem(uint64_t uid, uint16_t id, uint64_t gerUID) {
        ItemData* item = new ItemData();
        item->setItemUID(uid);
        item->setItemID(id);
        item->setItemGerID(gerUID);
        ItemManager::getInstance()->getItemDataArray()->addObject(item);
        item->release();
        return item;
    }
    void writeAll() {
        res.write("xml/evolution/evolution_item.xml",
                  "<r><evolution itemid=\"301\" star=\"4\" rank=\"10\"><cost typeid=\"21168\" num=\"2\"/>"
                  "<cost typeid=\"500\" num=\"7\"/><cost typeid=\"500\" num=\"9\"/></evolution>"
                  "<evolution itemid=\"301\" star=\"4\" rank=\"10\"><cost typeid=\"1\" num=\"1\"/></evolution>"
                  "<evolution/><evolution star=\"5\" itemid=\"302\" rank=\"1\"/></r>");
        res.write("xml/evolution/evolution_ger.xml",
                  "<r><evolution gerid=\"5\" star=\"5\" rank=\"20\"><cost num=\"3\" typeid=\"600\"/></evolution></r>");
        // Three rows give two entries, 5 and 0: of the two rows without an id one is stored as 0
        // and the other adds nothing.
        res.write("xml/evolution/evolution_gerlist.xml", "<r><evolution id=\"5\"/><evolution x=\"1\"/><evolution/></r>");
        res.write("xml/evolution/evolution_itemlist.xml", "<r><evolution id=\"301\"/></r>");
    }
};

TEST_F(EvolutionTest, LookupsMatchTypeStarAndRankAndKeepTheEarlierTemplate) {
    writeAll();
    const EvolutionItemTemplate* t = evolution()->getEvolutionItemTemplateByItemInfo({301, 4, 10});
    ASSERT_NE(t, nullptr);
    // Cost type 500 comes as 7 and then as 9 in the same template, and the first number stays. The
    // cost of type 1 belongs to the second 301/4/10 row, which the lookup never reaches.
    EXPECT_EQ(t->costs, (std::map<uint16_t, uint16_t>{{500, 7}, {21168, 2}}));
    // One differing field is enough for no match: rank 11 does not fall back to the template of
    // rank 10.
    EXPECT_EQ(evolution()->getEvolutionItemTemplateByItemInfo({301, 4, 11}), nullptr);
    EXPECT_EQ(evolution()->getEvolutionItemTemplateByItemInfo({301, 3, 10}), nullptr);
    // "star" before "itemid": only the star is read past the missing type id.
    EXPECT_EQ(evolution()->getEvolutionItemTemplateByItemInfo({302, 5, 1}), nullptr);
    // The row that states 302 and 1 is found under type 0 and rank 0, the defaults those two
    // fields keep.
    EXPECT_NE(evolution()->getEvolutionItemTemplateByItemInfo({0, 5, 0}), nullptr);
    const EvolutionGerTemplate* g = evolution()->getEvolutionGerTemplateByGerInfo({5, 5, 20});
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->costs.begin()->first, 0);  // "num" before "typeid": the id stays 0
    EXPECT_EQ(evolution()->getEvolutionGerList(), (std::vector<uint16_t>{5, 0}));
    EXPECT_EQ(evolution()->getEvolutionItemList(), (std::vector<uint16_t>{301}));
}

TEST_F(EvolutionTest, AMissingTableStopsTheLoadingUntilTheNextLookup) {
    // This row has no costs, unlike the one writeAll() later puts into the same file, so the cost
    // count at the end tells which reading was kept.
    res.write("xml/evolution/evolution_item.xml", "<r><evolution itemid=\"301\" star=\"4\" rank=\"10\"/></r>");
    EXPECT_FALSE(evolution()->isLoaded());
    // The item table is read here, then the general table is missing, so the lookup gives null and
    // the loading stays open.
    EXPECT_EQ(evolution()->getEvolutionGerTemplateByGerInfo({5, 5, 20}), nullptr);
    writeAll();
    EXPECT_NE(evolution()->getEvolutionGerTemplateByGerInfo({5, 5, 20}), nullptr);
    EXPECT_TRUE(evolution()->isLoaded());
    // The item table was read once: its first reading is kept, not appended again.
    EXPECT_EQ(evolution()->getEvolutionItemTemplateByItemInfo({301, 4, 10})->costs.size(), 0u);
}

// The retry starts at the file that failed: the tables read before it are not read (and so not
// appended) a second time.
TEST_F(EvolutionTest, TheRetryResumesAtTheFileThatFailed) {
    writeAll();
    std::remove((res.path() + "xml/evolution/evolution_itemlist.xml").c_str());
    // The general list is answered while the item list is still missing. A filled table therefore
    // does not mean that loading is complete; isLoaded() tells that.
    EXPECT_EQ(evolution()->getEvolutionGerList(), (std::vector<uint16_t>{5, 0}));
    EXPECT_FALSE(evolution()->isLoaded());
    EXPECT_TRUE(evolution()->getEvolutionItemList().empty());
    res.write("xml/evolution/evolution_itemlist.xml", "<r><evolution id=\"301\"/></r>");
    EXPECT_EQ(evolution()->getEvolutionItemList(), (std::vector<uint16_t>{301}));
    EXPECT_TRUE(evolution()->isLoaded());
    EXPECT_EQ(evolution()->getEvolutionGerList(), (std::vector<uint16_t>{5, 0}));  // not {5, 0, 5, 0}
}

TEST_F(EvolutionTest, ConflictsAreEqualTypesOrOneFormOfTheOther) {
    writeGenerals("<general gertypeid=\"5\" evolution1=\"6\"/><general gertypeid=\"6\"/>");
    EXPECT_FALSE(evolution()->GerConflict(5, 0));
    // Zero is ruled out ahead of the equality rule, or two zeros would count as equal types.
    EXPECT_FALSE(evolution()->GerConflict(0, 0));
    EXPECT_TRUE(evolution()->GerConflict(5, 5));
    EXPECT_TRUE(evolution()->GerConflict(5, 6));
    // Only the row of 5 names 6, yet the swapped arguments conflict too: the link has to be looked
    // up from both sides.
    EXPECT_TRUE(evolution()->GerConflict(6, 5));
    EXPECT_FALSE(evolution()->GerConflict(6, 7));
    EXPECT_FALSE(evolution()->GerConflict(8, 9));  // no templates: nothing links
}

TEST_F(EvolutionTest, TheOldGeneralsEquipmentMovesToTheEvolvedGeneral) {
    ItemData* worn = addItem(1, 301, 40);
    ItemData* other = addItem(2, 302, 41);
    ItemData* loose = addItem(3, 303, 0);
    evolution()->cs_ger_evolution(40);
    // The uid travels as eight bytes with the high byte first: 40 is hex 28.
    EXPECT_EQ(testsupport::toHex(wire->lastSent(10478)->body), "00 00 00 00 00 00 00 28");
    EXPECT_EQ(evolution()->getEvolutionGerOldId(), 40u);
    // A reply of 0 moves nothing and must not use up the remembered uid 40, since the next reply,
    // with 90, still has to find the items of 40.
    wire->reply(10479).u64(0).push();
    step();
    EXPECT_EQ(worn->getItemGerID(), 40u);
    wire->reply(10479).u64(90).push();
    step();
    EXPECT_EQ(worn->getItemGerID(), 90u);
    EXPECT_EQ(other->getItemGerID(), 41u);
    EXPECT_EQ(loose->getItemGerID(), 0u);
    evolution()->cs_item_evolution(2);
    // The item's uid is followed by its wearer's: item 2 belongs to general 41, hex 29.
    EXPECT_EQ(testsupport::toHex(wire->lastSent(10637)->body), "00 00 00 00 00 00 00 02 00 00 00 00 00 00 00 29");
    // No item has uid 9, yet the request still goes out with that uid in front.
    evolution()->cs_item_evolution(9);
    EXPECT_EQ(wire->lastSent(10637)->fields().u64(), 9u);
}

TEST_F(EvolutionTest, WithoutAnOldGeneralNoUnwornItemIsHandedOver) {
    ItemData* loose = addItem(3, 303, 0);
    // No evolution was requested before this reply. Unworn items carry general uid 0, so a move
    // that took an unset old uid of 0 at face value would give them all to general 90.
    wire->reply(10479).u64(90).push();
    step();
    EXPECT_EQ(loose->getItemGerID(), 0u);
}

}  // namespace
}  // namespace generaltest
