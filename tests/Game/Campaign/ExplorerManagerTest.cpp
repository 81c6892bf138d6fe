// The explorer manager: the adventure table, the encounter list and explore replies, the encounter
// dungeons, the cost check, the close-time tips and the encounter shops.
#include <gtest/gtest.h>

#include "CampaignFixture.h"
#include "Common/ReplyReader.h"
#include "Common/SocketClient.h"
#include "Common/SocketHeartBit.h"
#include "Game/Arena/QZ_ArenaManager.h"
#include "Game/Campaign/QZ_ExpDungeonData.h"
#include "Game/Campaign/QZ_ExplorerManager.h"
#include "Game/Campaign/QZ_NodeDowninfo.h"
#include "Game/Item/ItemManager.h"
#include "Game/Item/ItemMessages.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/Shop/QZ_ExplorerShopItemData.h"
#include "Game/Social/QZ_NotificationManager.h"
#include "support/ActivityData.h"
#include "support/ExplorerData.h"

namespace campaigntest {
namespace {

using testsupport::EncounterEntry;

// Most tests hand a reply frame straight to the manager and then read its records, prompts or
// tips, without a screen. Chapters 501 and 502 are of type 1, 600 is a collect encounter, and the
// rows with a shop id at the end become shops.
class ExplorerManagerTest : public CampaignTest {
protected:
    void SetUp() override {
        CampaignTest::SetUp();
        // Most keys have themselves as text, so an expected prompt names its key. Only 10000855
        // reads "tip", the message the close-time tips carry.
        loadTexts(campaignTexts() + "10000271=10000271\n10000272=10000272\n10000273=10000273\n10000855=tip\n"
                                    "10000282=10000282\n10000283=10000283\n10000276=10000276\n10000005=10000005\n"
                                    "10000089=10000089\n10000281=10000281\n10000030=10000030\n");
        // Close times are measured from this clock: 2000 lies 1000 seconds ahead, 900 is already
        // past.
        SocketClient::getInstance()->getHeartBit()->setServerTime(1000);
        dungeonTable(501, 5001, 4);
        testsupport::writeAdventureTable({{501, 1, "A", 1, 3},
                                          {502, 1, "B"},
                                          {600, 4, "C"},
                                          {601, 5, "D"},
                                          {1111, 16, "", 0, 0, 5},
                                          {2222, 14, "", 0, 0, 2},
                                          {3333, 17, "", 0, 0, 3},
                                          {6666, 3, "", 0, 0, 6},
                                          {8888, 2, "", 0, 0, 8}});
        m = QZ_ExplorerManager::getInstance();
        // Starts the test without tips, since a tip that already exists under a key would not be
        // replaced.
        QZ_NotificationManager::destroyInstance();
    }
    void TearDown() override {
        QZ_ExplorerManager::destroyInstance();
        QZ_NotificationManager::destroyInstance();
        CampaignTest::TearDown();
    }
    // The ids come in list order, so a comparison checks the order of the current encounters as
    // well as their presence.
    std::vector<uint16_t> current() const {
        std::vector<uint16_t> ids;
        for (engine::Ref* o : *m->getExplorerArray()) ids.push_back(static_cast<QZ_ExplorerData*>(o)->getID());
        return ids;
    }
    // Chapter 501 has to be loaded with initDungeonsByChapterID first. The manager has no array
    // for it before that or after the encounter has closed.
    QZ_ExpDungeonData* dungeon(unsigned i) const {
        return static_cast<QZ_ExpDungeonData*>(m->getDungeonArrayByChapterID(501)->objectAtIndex(i));
    }
    // Writes the count and then, for each encounter, the id, close time, collect end and collected
    // flag. The same frame comes back, so the caller can add the fields that follow.
    static testsupport::WireFrame& entries(testsupport::WireFrame& f, const std::vector<EncounterEntry>& list) {
        f.u16(static_cast<uint16_t>(list.size()));
        for (const EncounterEntry& e : list) f.u16(e.id).u32(e.closeTime).u32(e.collectEnd).u8(e.collected);
        return f;
    }
    void deliver(const testsupport::WireFrame& f) { testsupport::deliver(m, f); }
    // The tip stored under the key, or null.
    static const QZ_NotificationData* tip(const std::string& name) {
        for (const QZ_NotificationData* t : QZ_NotificationManager::getInstence()->tips())
            if (name == t->getMessageName()) return t;
        return nullptr;
    }
    QZ_ExplorerManager* m = nullptr;
};

TEST_F(ExplorerManagerTest, RegistersTheExploreAndShopRepliesButNotTheScreensOnes) {
    // Compares the whole list in order, so a handler added to or taken from the manager has to be
    // entered here too. The 10502 is not among them; its body is read through sc_explore_one.
    EXPECT_EQ(m->getReplyNumbers(), (std::vector<uint16_t>{10505, 10509, 10513, 10519, 10521, 10533, 10535, 10702,
                                                            10705, 10711, 10713, 10721, 10730}));
}

TEST_F(ExplorerManagerTest, TheTableMakesShopsForTheShopIdsAndLeavesEveryKindUnplaced) {
    // The lookup in all data finds records straight from the table, before the server has sent an
    // encounter. The lookup without "InAll" covers only the current ones.
    QZ_ExplorerData* a = m->getExplorerInAllDataByID(501);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(dynamic_cast<QZ_ExplorerShop*>(a), nullptr);
    EXPECT_EQ(a->getChapterisgiveup(), 1);
    EXPECT_EQ(a->getChapterrate(), 3);
    EXPECT_EQ(a->getPos(), -1);
    // The key is made of id and type, and the tips are stored under names that begin with it.
    EXPECT_EQ(a->getUitKey(), "chapter501type1");
    for (uint16_t id : {1111, 2222, 3333, 6666, 8888}) {
        auto* shop = dynamic_cast<QZ_ExplorerShop*>(m->getExplorerInAllDataByID(id));
        ASSERT_NE(shop, nullptr) << id;
        EXPECT_FALSE(shop->getIsInit());
    }
    EXPECT_EQ(m->getExplorerInAllDataByID(9999), nullptr);
}

TEST_F(ExplorerManagerTest, TheListSkipsUnknownIdsAndResetsEveryKindAndLoadedDungeon) {
    // Chapter 600 is not in the list sent below, yet its close time must go back to 0 as well.
    m->getExplorerInAllDataByID(600)->setCloseTime(777);
    ASSERT_TRUE(m->initDungeonsByChapterID(501));
    dungeon(1)->setBestScore(3);
    dungeon(1)->setState(0);
    // Id 9999 has no table record. Its fields still have to be read, or 502 behind it would be
    // lost.
    testsupport::giveEncounters({{501, 5000, 0, false}, {9999, 1, 2, true}, {502, 6000, 0, true}});
    EXPECT_EQ(current(), (std::vector<uint16_t>{501, 502}));
    EXPECT_EQ(m->getExplorerDataByID(501)->getCloseTime(), 5000);
    EXPECT_TRUE(m->getExplorerDataByID(502)->getIsCollected());
    EXPECT_EQ(m->getExplorerInAllDataByID(600)->getCloseTime(), 0);
    EXPECT_EQ(dungeon(1)->getBestScore(), 0);
    EXPECT_EQ(dungeon(1)->getState(), 100);

    // A list cut inside its second entry keeps the first.
    testsupport::WireFrame cut(10513);
    // The second entry ends after its close time although the count says 2. The new list replaces
    // the old one with what was complete, so only 502 remains.
    cut.u16(2).u16(502).u32(1).u32(2).u8(0).u16(501).u32(3);
    deliver(cut);
    EXPECT_EQ(current(), (std::vector<uint16_t>{502}));
}

TEST_F(ExplorerManagerTest, AnAutoExploreMovesACurrentRecordToTheEndAndMarksFightChaptersToShow) {
    testsupport::giveEncounters({{501}, {600}});
    testsupport::WireFrame f(10533);
    f.u8(1);
    entries(f, {{501, 9000}, {601, 9000}});
    // The fields behind the encounters complete the frame, and the test expects nothing of them.
    f.u32(1).u32(2).u32(3).u8(1).u32(4);
    deliver(f);
    // Chapter 501 stood first and is moved behind 600, not entered twice. Chapter 601 is new and
    // follows it.
    EXPECT_EQ(current(), (std::vector<uint16_t>{600, 501, 601}));
    EXPECT_TRUE(m->getExplorerDataByID(501)->getNeedToShow());
    EXPECT_FALSE(m->getExplorerDataByID(601)->getNeedToShow());
    EXPECT_EQ(m->getNeeoToShowNode(), m->getExplorerDataByID(501));

    clearPrompts();
    // A failed explore carries nothing but its result. Code 2 has a text of its own, and 7 ends in
    // the one for unknown errors.
    for (uint8_t result : {2, 7}) deliver(testsupport::WireFrame(10533).u8(result));
    EXPECT_EQ(prompts(), "removeALLMessage\nconfirm(探索|探索次数不足|确定)\nremoveALLMessage\nconfirm(探索|未知错误|确定)");
}

TEST_F(ExplorerManagerTest, ExploreOnceAddsForOneReadsPastForSixAndLeavesTheReaderAtTheReward) {
    struct Case {
        uint8_t result;
        std::vector<uint16_t> after;
    } cases[] = {{1, {501}}, {6, {}}};
    for (const Case& c : cases) {
        testsupport::giveEncounters({});
        // Set on purpose, so the check below shows that exploring the encounter anew clears the
        // mark of an earlier reward.
        m->getExplorerInAllDataByID(501)->setPerfectRewarded(true);
        testsupport::WireFrame f(10502);
        f.u8(c.result);
        entries(f, {{501, 9000, 0, false}});
        // Stands for the start of the reward. Reading 77 afterwards proves that exactly the
        // encounters were consumed, also for result 6, which adds none of them.
        f.u32(77);
        std::vector<uint8_t> bytes = f.bytes();
        SerBuffer buffer;
        // The first five bytes of the frame stand before the result, and the reader has to start
        // at the result.
        for (size_t i = 5; i < bytes.size(); ++i) buffer.WriteUINT8(bytes[i]);
        ReplyReader r(buffer);
        EXPECT_EQ(m->sc_explore_one(r), c.result);
        uint32_t reward = 0;
        EXPECT_TRUE(r.u32(reward));
        EXPECT_EQ(reward, 77u);
        EXPECT_EQ(current(), c.after) << int(c.result);
        if (c.result == 1) {
            EXPECT_FALSE(m->getExplorerDataByID(501)->getPerfectRewarded());
        }
    }
    clearPrompts();
    SerBuffer refused;
    // A refusal consists of the result alone, so the code must return before it looks for
    // encounters.
    refused.WriteUINT8(3);
    ReplyReader r(refused);
    EXPECT_EQ(m->sc_explore_one(r), 3);
    EXPECT_EQ(prompts(), "removeALLMessage\nconfirm(10000271|10000273|10000014)");
}

// Dungeons A-D of chapter 501.
TEST_F(ExplorerManagerTest, DungeonListGivesTheNextStateAfterTheLastStarredReplyEntry) {
    struct Case {
        std::vector<std::pair<uint16_t, uint8_t>> list;
        std::vector<int> states;
    } cases[] = {
        {{{5001, 3}, {5002, 1}, {5003, 0}}, {0, 0, 40, 100}},
        {{}, {40, 100, 100, 100}},
        {{{5001, 1}, {5002, 1}, {5003, 1}, {5004, 2}}, {0, 0, 0, 0}},
        {{{5001, 2}, {9999, 3}}, {0, 100, 40, 100}},  // an unknown id keeps its reply position
    };
    for (const Case& c : cases) {
        // Unloading and loading again gives fresh dungeons, so stars from the previous case cannot
        // change the states.
        m->removeDungeonsByChapterID(501);
        ASSERT_TRUE(m->initDungeonsByChapterID(501));
        // Loaded dungeons stay closed until the server's list has arrived.
        EXPECT_FALSE(dungeon(0)->getIsCanTouch());
        testsupport::WireFrame f(10505);
        f.u16(501).u16(static_cast<uint16_t>(c.list.size()));
        for (auto [id, stars] : c.list) f.u16(id).u8(stars);
        f.u8(40);
        deliver(f);
        EXPECT_TRUE(dungeon(0)->getIsCanTouch());
        // In the first case the last starred entry is at position 1, so dungeon 2 gets the 40,
        // those before it 0 and the last keeps 100. In the fourth case the starred 9999 holds
        // position 1, so the 40 goes to index 2 while index 1 stays at 100. With four stars there
        // is no next dungeon and the 40 is dropped.
        for (unsigned i = 0; i < 4; ++i) EXPECT_EQ(int(dungeon(i)->getState()), c.states[i]) << c.list.size() << " " << i;
    }
    EXPECT_EQ(dungeon(0)->getBestScore(), 2);
}

TEST_F(ExplorerManagerTest, CostCheckIsAtLeastThePriceWithGoldSummedWideAndTheScoreIn64Bits) {
    // Creates the manager before the push, so that it is there to take the score in.
    QZ_ArenaManager::getInstance();
    // The score is 2 to the power of 31 plus 5. Cut to a signed 32-bit number it would turn
    // negative and fail the two rows of type 15.
    wire().push(20116).u64(2147483653ull).push();
    step();
    struct Case {
        int type, price, gold, bonus;
        bool enough;
    } cases[] = {
        {1, 100, 60, 40, true}, {1, 100, 60, 39, false}, {1, 2147483647, 2147483647, 1, true},
        {15, 100, 0, 0, true},  {15, 2147483647, 0, 0, true}, {17, 0, 0, 0, false}, {0, 0, 0, 0, false},
    };
    // For type 1 gold and bonus are summed: 60 + 40 pays 100, 60 + 39 does not, and 2147483647 + 1
    // must not wrap round. Types 17 and 0 are refused even at a price of 0.
    for (const Case& c : cases) {
        role()->setGold(static_cast<uint32_t>(c.gold));
        role()->setGoldBoune(static_cast<uint32_t>(c.bonus));
        EXPECT_EQ(m->isEngouCost(c.type, c.price, 0), c.enough) << c.type << " " << c.price << " " << c.bonus;
    }
    QZ_ArenaManager::destroyInstance();
}

TEST_F(ExplorerManagerTest, CloseTipsFireThreeMinutesAheadOrAtTheCloseAndNoneOnceClosed) {
    struct Case {
        uint32_t closeTime;
        float delay;  // < 0: no tip
    } cases[] = {{1000 + 1000, 820}, {1000 + 100, 100}, {900, -1}, {1000, -1}};
    // Closing at 2000 is 1000 seconds away, and 180 less gives 820. Closing at 1100 is nearer than
    // three minutes, so the tip waits the full 100 seconds. A close time equal to the clock counts
    // as closed.
    for (const Case& c : cases) {
        QZ_NotificationManager::destroyInstance();
        testsupport::giveEncounters({{501, c.closeTime}});
        const QZ_NotificationData* t = tip("chapter501type1closetime");
        if (c.delay < 0) {
            EXPECT_EQ(t, nullptr) << c.closeTime;
        } else {
            ASSERT_NE(t, nullptr) << c.closeTime;
            EXPECT_EQ(t->getTime(), static_cast<int32_t>(c.delay));
            EXPECT_STREQ(t->getMessage(), "tip");
        }
    }
    // An existing tip stays; collect encounters get none.
    QZ_NotificationManager::destroyInstance();
    testsupport::giveEncounters({{501, 2000}, {600, 2000}});
    // The new close time alone would give a tip in 50 seconds, but the first one with its 820 is
    // kept.
    testsupport::giveEncounters({{501, 1050}});
    EXPECT_EQ(tip("chapter501type1closetime")->getTime(), 820);
    EXPECT_EQ(QZ_NotificationManager::getInstence()->tips().size(), 1u);

    // Removal drops the close tip, and the bare key of a collect encounter too.
    QZ_NotificationManager::getInstence()->setLocalTips("ripe", 5, "chapter600type4", 0);
    // Giving the list again makes both encounters current, so that they can be removed one by one.
    testsupport::giveEncounters({{501, 2000}, {600, 2000}});
    m->removeExplorerByChapterId(501);
    m->removeExplorerByChapterId(600);
    EXPECT_TRUE(QZ_NotificationManager::getInstence()->tips().empty());
    EXPECT_TRUE(current().empty());
}

TEST_F(ExplorerManagerTest, AClosedEncounterLeavesItsTipsAndAPopupKeepsItsDungeons) {
    testsupport::giveEncounters({{501, 5000}});
    ASSERT_TRUE(m->initDungeonsByChapterID(501));
    engine::Array* dungeons = m->getDungeonArrayByChapterID(501);
    QZ_NodeDowninfo* popup = QZ_NodeDowninfo::create(m->getExplorerDataByID(501), 1);
    // Keeps the popup alive on its own, as it is not shown in a hub. The release at the end
    // balances it.
    popup->retain();
    deliver(testsupport::WireFrame(10509).u16(501));
    EXPECT_TRUE(current().empty());
    EXPECT_EQ(m->getDungeonArrayByChapterID(501), nullptr);
    // The close by 10509 leaves the tip in place, unlike removeExplorerByChapterId, which drops
    // it.
    EXPECT_NE(tip("chapter501type1closetime"), nullptr);
    // The popup's own reference keeps the records alive for its pending fight reply.
    EXPECT_EQ(popup->getDungeons(), dungeons);
    static_cast<QZ_ExpDungeonData*>(dungeons->objectAtIndex(0))->setBestScore(1);
    popup->release();
}

TEST_F(ExplorerManagerTest, PassRewardFailuresAndAutoCollect) {
    clearPrompts();
    // Result 1 only clears the wait here, as no popup is open to show the reward. Results 2 and 3
    // each add a confirm with a text of their own.
    for (uint8_t result : {1, 2, 3}) deliver(testsupport::WireFrame(10521).u8(result));
    EXPECT_EQ(prompts(),
              "removeALLMessage\nremoveALLMessage\nremoveALLMessage\nconfirm(10000162|10000282|10000014)\n"
              "removeALLMessage\nremoveALLMessage\nconfirm(10000162|10000283|10000014)");

    testsupport::giveEncounters({{600}, {501}, {601}});
    // A count and then the ids of the collected encounters. Those leave the list, and 501, which
    // is not named, stays.
    deliver(testsupport::WireFrame(10535).u16(2).u16(600).u16(601));
    EXPECT_EQ(current(), (std::vector<uint16_t>{501}));
    deliver(testsupport::WireFrame(10519).u8(7));
    EXPECT_EQ(m->getAutoExplorerVipLimit(), 7);
}

// --- encounter shops

TEST_F(ExplorerManagerTest, ShopListsFillTheStandingSlotsAndTheEncounterShops) {
    testsupport::giveEncounters({{501}});
    // Four lists, each with shop id, refresh time, count and sell ids. The two that are skipped
    // must still be read to their end.
    testsupport::WireFrame f(10711);
    f.u16(4);
    f.u16(6).u32(100).u16(2).u16(11).u16(12);  // general shop 6666
    f.u16(3).u32(200).u16(1).u16(31);          // encounter shop 3333
    f.u16(8).u32(300).u16(0);                  // an empty list is skipped
    f.u16(99).u32(1).u16(1).u16(1);            // no such shop
    deliver(f);
    EXPECT_EQ(current(), (std::vector<uint16_t>{501, 6666, 3333}));
    ASSERT_NE(m->getGerShop(), nullptr);
    // A shop keeps its refresh time in the close-time field.
    EXPECT_EQ(m->getGerShop()->getCloseTime(), 100);
    EXPECT_EQ(m->getGerShop()->getShopItemArray()->count(), 2u);
    EXPECT_EQ(m->getItemShop(), nullptr);
    EXPECT_EQ(m->getShopByChapterId(3333), m->getShopByShopId(3));

    // Moves the shops in front of the encounters and keeps the order within both groups. The index
    // 2 is where the encounters begin, after two shops.
    m->setPreShopIndex();
    EXPECT_EQ(current(), (std::vector<uint16_t>{6666, 3333, 501}));
    EXPECT_EQ(m->getPreShopIndex(), 2);

    // Only the first count finds its goods. Goods 99 are not in shop 3, but the shop still becomes
    // ready, and shop 77 is passed over.
    testsupport::giveBoughtCounts({{6, 12, 2}, {3, 99, 1}, {77, 1, 1}});
    EXPECT_TRUE(m->getGerShop()->getIsInit());
    EXPECT_EQ(m->getGerShop()->getItemByID(12)->getBuyTimes(), 2);
    EXPECT_TRUE(m->getShopByChapterId(3333)->getIsInit());

    // A purchase counts only while pending.
    deliver(testsupport::WireFrame(10705).u8(1));
    // The success before this call finds no purchase and adds nothing. This one adds 3 to the 2
    // already bought, and the repeated success after it finds the purchase settled, so the count
    // ends at 5.
    m->cs_shop_buy(6, 12, 3);
    deliver(testsupport::WireFrame(10705).u8(1));
    deliver(testsupport::WireFrame(10705).u8(1));
    EXPECT_EQ(m->getGerShop()->getItemByID(12)->getBuyTimes(), 5);
    clearPrompts();
    for (uint8_t result : {3, 9, 10}) {
        // Each refusal answers a purchase of its own, because a reply without one pending would
        // not be a fair check of its text.
        m->cs_shop_buy(6, 12, 1);
        deliver(testsupport::WireFrame(10705).u8(result));
    }
    EXPECT_EQ(prompts(),
              "removeALLMessage\nconfirm(10000276|10000089|10000005)\nremoveALLMessage\n"
              "confirm(10000276|10000281|10000005)\nremoveALLMessage\nconfirm(10000276|10000030|10000005)");

    // The timed refresh replaces the goods (bought 0) and the time; a new shop already there is ignored.
    deliver(testsupport::WireFrame(10730).u16(6).u32(500).u16(1).u16(13));
    EXPECT_EQ(m->getGerShop()->getCloseTime(), 500);
    ASSERT_EQ(m->getGerShop()->getShopItemArray()->count(), 1u);
    EXPECT_EQ(m->getGerShop()->getItemByID(13)->getBuyTimes(), 0);
    deliver(testsupport::WireFrame(10713).u16(6).u32(900).u16(1).u16(14));
    EXPECT_EQ(m->getGerShop()->getCloseTime(), 500);
    // Shop 8 got no slot from its empty list above, so this new shop is placed and marked to be
    // shown.
    deliver(testsupport::WireFrame(10713).u16(8).u32(900).u16(1).u16(14));
    ASSERT_NE(m->getItemShop(), nullptr);
    EXPECT_TRUE(m->getItemShop()->getNeedToShow());

    // The explore list clears the shop slots.
    testsupport::giveEncounters({});
    EXPECT_EQ(m->getGerShop(), nullptr);
    EXPECT_EQ(m->getShopByChapterId(3333), nullptr);
}

TEST_F(ExplorerManagerTest, AShopRefreshPlacesItsListsAndKeepsTheCountLeft) {
    testsupport::giveShopList(3, 100, {31});
    testsupport::WireFrame f(10721);
    // Result 1, then one list for shop 3 with the new time 700 and two goods, and last the number
    // of refreshes left.
    f.u8(1).u16(1).u16(3).u32(700).u16(2).u16(32).u16(33).u8(4);
    deliver(f);
    EXPECT_EQ(m->getShopByChapterId(3333)->getCloseTime(), 700);
    EXPECT_EQ(m->getShopByChapterId(3333)->getShopItemArray()->count(), 2u);
    EXPECT_EQ(m->getRefreshLeft(), 4);
    clearPrompts();
    // A refused refresh gives a toast, whereas a refused purchase asks for a confirm.
    deliver(testsupport::WireFrame(10721).u8(9));
    EXPECT_EQ(prompts(), "removeALLMessage\ntoast(10000030)");
}

TEST_F(ExplorerManagerTest, ARefreshTakesTwentyTokensForTheEncounterShopAndOneAListElse) {
    ItemManager::getInstance();
    // Puts 30 tokens of item 21111 in the bag, from which both refreshes below take their price.
    wire().reply(ItemMsg::kNew).u16(1).u64(77).u16(21111).u8(0).u8(0).u16(30).u32(0).u16(0).push();
    step();
    testsupport::giveShopList(3, 100, {31});
    testsupport::giveShopList(6, 100, {11});
    testsupport::giveShopList(2, 100, {21});
    testsupport::WireFrame f(10721);
    // Shop 3 alone costs 20 tokens, so 30 become 10.
    f.u8(1).u16(1).u16(3).u32(700).u16(1).u16(32).u8(5);
    deliver(f);
    EXPECT_EQ(ItemManager::getInstance()->getItemEntityCount(21111), 10u) << "the encounter shop 3333";
    testsupport::WireFrame g(10721);
    // Shops 6 and 2 come in one reply and cost one token each, so 10 become 8.
    g.u8(1).u16(2).u16(6).u32(700).u16(1).u16(12).u16(2).u32(700).u16(1).u16(22).u8(4);
    deliver(g);
    EXPECT_EQ(ItemManager::getInstance()->getItemEntityCount(21111), 8u) << "one a list";
    EXPECT_EQ(m->getGerShop()->getItemByID(12)->getBuyTimes(), 0);
    EXPECT_EQ(m->getRefreshLeft(), 4);
}

}  // namespace
}  // namespace campaigntest
