// The generals' look-up by uid stays the first general of that uid in list order through every
// change of the list: direct adds, pages, new generals, removals, sorts, exchanges, sales, feeds.
#include "GeneralFixture.h"

namespace generaltest {
namespace {

class GerUidIndexTest : public GeneralTest {
protected:
    void SetUp() override {
        GeneralTest::SetUp();
        writeGenerals(
            "<general gertypeid=\"1\" gername=\"Guan Yu\" gestar=\"5\"/>"
            "<general gertypeid=\"2\" gername=\"Zhang Fei\" gestar=\"4\"/>"
            "<general gertypeid=\"3\" gername=\"Soldier\" gestar=\"1\"/>");
    }
    // The first general of the uid in the list, as a scan finds it.
    GerData* scan(uint64_t uid) {
        for (engine::Ref* r : *gers()->getGerDataArray())
            if (static_cast<GerData*>(r)->getGerID() == uid) return static_cast<GerData*>(r);
        return nullptr;
    }
    // Every uid from 0 to 20 is found as the scan finds it (absent ones as none).
    void expectLookupsMatchTheList(const char* when) {
        for (uint64_t uid = 0; uid <= 20; ++uid) EXPECT_EQ(gers()->getGerDataByUID(uid), scan(uid)) << when << ", uid " << uid;
    }
    void page(std::initializer_list<uint64_t> uids) {
        testsupport::WireFrame f = wire->reply(14027).u8(1).u8(1).u16(static_cast<uint16_t>(uids.size()));
        uint16_t level = 1;
        for (uint64_t uid : uids) record(f, uid, static_cast<uint16_t>(1 + uid % 3), 0, level++, 1, 1, 0, 0);
        f.push();
        step();
    }
};

TEST_F(GerUidIndexTest, LookupsMatchAScanThroughEveryChange) {
    addGer(4, 1);
    expectLookupsMatchTheList("first add");
    addGer(5, 2);
    addGer(5, 3);  // a second general of uid 5: the first stays the one found
    addGer(6, 3);
    expectLookupsMatchTheList("direct adds");

    page({7, 8, 9, 10, 11, 12, 9});  // a full refresh, again with a shared uid
    expectLookupsMatchTheList("full refresh");
    EXPECT_EQ(gers()->getGerDataByUID(4), nullptr);

    {
        testsupport::WireFrame f = wire->reply(10406);
        record(f, 13, 1, 0, 90, 1, 1, 0, 0).push();  // sorted in at once
    }
    step();
    expectLookupsMatchTheList("new general and sort");

    wire->reply(10430).u16(3).u64(9).u64(8).u64(9).push();  // both of uid 9 go, one at a time
    step();
    expectLookupsMatchTheList("deletions");
    EXPECT_EQ(scan(9), nullptr);

    gers()->getGerDataArray()->exchangeObjectAtIndex(0, 3);
    expectLookupsMatchTheList("exchange");
    gers()->sortGerDataArray();
    expectLookupsMatchTheList("sort");

    gers()->getGerDataByUID(10)->setReadyForSold(true);
    gers()->getGerDataByUID(12)->setReadyForSold(true);
    gers()->cs_ger_sell();
    wire->reply(10415).u8(1).push();
    step();
    expectLookupsMatchTheList("sale");
    EXPECT_EQ(scan(10), nullptr);

    engine::Array* fed = engine::Array::create();
    fed->addObject(gers()->getGerDataByUID(11));
    gers()->cs_ger_eat(13, fed);
    wire->reply(10423).u8(1).u64(0).push();
    step();
    expectLookupsMatchTheList("feed");
    EXPECT_EQ(scan(11), nullptr);

    EXPECT_TRUE(gers()->removeGerByUID(7));
    EXPECT_FALSE(gers()->removeGerByUID(7));
    expectLookupsMatchTheList("removal by uid");
    gers()->getGerDataArray()->removeAllObjects();
    expectLookupsMatchTheList("emptied");
}

}  // namespace
}  // namespace generaltest
