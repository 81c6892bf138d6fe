// The guild's service screens: science and its upgrade, the secret shop, the storage with its
// items and applicants, the shipyard and the daily reward.
#include <string>
#include <vector>

#include "Common/ButtonWithFX.h"
#include "Common/TableView.h"
#include "Common/TableViewCell.h"
#include "Game/Guild/QZ_LayerCoalitionScience.h"
#include "Game/Guild/QZ_LayerCoalitionScienceUp.h"
#include "Game/Guild/QZ_LayerDailyGuildItem.h"
#include "Game/Guild/QZ_LayerGuildDailyReward.h"
#include "Game/Guild/QZ_LayerShipyard.h"
#include "Game/Guild/QZ_LayerUnionBoss.h"
#include "Game/Guild/QZ_LayerUnionSecretShop.h"
#include "Game/Guild/QZ_LayerUnionStorage.h"
#include "Game/Guild/QZ_LayerUnionStorageReqestList.h"
#include "Game/Guild/QZ_NodeUnionStorage.h"
#include "Game/Guild/QZ_NodeUnionStorageRequest.h"
#include "Game/Guild/QZ_UnionScienceData.h"
#include "Game/Guild/QZ_UnionStorageData.h"
#include "Game/Item/RewardTemplete.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/Shop/QZ_ShopManager.h"
#include "GuildFeatureHelpers.h"
#include "GuildScreenFixture.h"
#include "engine/Array.h"
#include "support/ActivityData.h"
#include "support/Prompts.h"
#include "support/WireHarness.h"

namespace guildtest {
namespace {

// The guild is seeded after the base set-up, which provides the player and the server time.
class GuildServiceTest : public GuildScreenFixture {
protected:
    void SetUp() override {
        GuildScreenFixture::SetUp();
        testsupport::seedPlayersGuild();
    }
};

// --- science

class ScienceTest : public GuildServiceTest {
protected:
    void SetUp() override {
        GuildServiceTest::SetUp();
        // Drops the manager before the table is written, so that the next one created starts from
        // this table.
        QZ_UnionScienceData::destoryInstance();
        // Science 1001 has two levels, which makes 2 its maximum; reaching it costs 800.
        writeTable(QZ_UnionScienceData::kTable,
                   "<ologys><ologyID id=\"1001\"><coalition pos=\"1\" attribute=\"100\" consume=\"500\"/>"
                   "<coalition pos=\"2\" attribute=\"150\" consume=\"800\"/></ologyID></ologys>");
    }
    // Sets level and grain before the popup is created, and clears both records after it opens, so
    // that a test sees only what its own clicks cause. The office is left to the caller, who must
    // set it beforehand.
    QZ_LayerCoalitionScienceUp* popup(uint16_t level, uint64_t rice) {
        testsupport::seedSciences({{1001, level, 250}});
        guild()->setRice(rice);
        QZ_LayerCoalitionScienceUp* up = QZ_LayerCoalitionScienceUp::create(1001);
        open(up);
        wire().clearSent();
        clearPrompts();
        return up;
    }
};

// The stored value is divided by 100 and the rest dropped, never rounded: 250 shows 2% and 99
// shows 0%.
TEST_F(ScienceTest, PercentsAreWholeHundredths) {
    testsupport::seedSciences({{1001, 1, 250}, {1002, 1, 99}});
    QZ_LayerCoalitionScience* s = QZ_LayerCoalitionScience::create();
    EXPECT_EQ(textOf(s, "m_pQunAttackPercent"), "2%");
    EXPECT_EQ(textOf(s, "m_pQunHpPercent"), "0%");
    EXPECT_EQ(textOf(s, "m_pQunAttackLevel"), "等级: 1");
}

TEST_F(ScienceTest, AtTheMaximumNoPopup) {
    // Level 2 is the last row of the table, so there is no next level to offer.
    testsupport::seedSciences({{1001, 2, 250}});
    QZ_LayerCoalitionScience* s = QZ_LayerCoalitionScience::create();
    open(s);
    s->onShowScienceUp(1001);
    EXPECT_EQ(find<QZ_LayerCoalitionScienceUp>(), nullptr);
    EXPECT_TRUE(testsupport::promptedLine("toast(70000017)"));
}

// Office 1 gets a toast and the popup closes, although 5000 grain would be plenty. Office 2 with
// exactly 800 may upgrade.
TEST_F(ScienceTest, OnlyTheTwoTopOfficesMayUpgradeAndTheGrainMustCoverTheCost) {
    guild()->setGuildOfficalPosition(1);
    QZ_LayerCoalitionScienceUp* up = popup(1, 5000);
    up->onOverClick(nullptr, 0);
    EXPECT_TRUE(sentNumbers().empty());
    EXPECT_TRUE(testsupport::promptedLine("toast(70000029)"));
    step();
    EXPECT_EQ(find<QZ_LayerCoalitionScienceUp>(), nullptr);
    guild()->setGuildOfficalPosition(2);
    up = popup(1, 800);
    // The cost is that of the level being bought: at level 1 it is the 800 of level 2, not the 500
    // of level 1.
    EXPECT_EQ(up->getCost(), 800);
    up->onOverClick(nullptr, 0);
    EXPECT_EQ(sentNumbers(), std::vector<uint16_t>{14204}) << "grain equal to the cost is enough";
}

// Result 2 is the refusal, result 1 the success with the science and its new level. As 2 is the
// last level, nothing is left to upgrade and the popup goes.
TEST_F(ScienceTest, AnUpgradeToTheMaximumClosesOnceARefusalKeepsItOpen) {
    guild()->setGuildOfficalPosition(3);
    popup(1, 5000);
    wire().reply(UnionScienceMsg::kUpLevelReply).u8(2).push();
    deliver();
    // Waits the same two frames as after the success, so the popup is not found open merely
    // because it had no time to close.
    step(2);
    EXPECT_NE(find<QZ_LayerCoalitionScienceUp>(), nullptr);
    wire().reply(UnionScienceMsg::kUpLevelReply).u8(1).u16(1001).u16(2).push();
    deliver();
    step(2);
    EXPECT_EQ(find<QZ_LayerCoalitionScienceUp>(), nullptr);
}

// --- secret shop

class SecretShopTest : public GuildServiceTest {
protected:
    // Opens the shop with two goods in slots 1 and 2. refreshIn is counted in seconds from the
    // fixed server time, and the goods and the offer are in place before the shop is created.
    QZ_LayerUnionSecretShop* shop(uint32_t refreshIn = 3600) {
        // Item 30001 for 10 gold, twice at most, and the same without a limit.
        testsupport::giveShopGoods({{101, 2, 10, 1, 1, 30001}, {102, -1, 10, 1, 1, 30001}});
        testsupport::seedShopOffer(1700000000 + refreshIn, {101, 102});
        QZ_LayerUnionSecretShop* s = QZ_LayerUnionSecretShop::create();
        open(s);
        wire().clearSent();
        clearPrompts();
        return s;
    }
    // Slots count from 1. The result is also false when the slot has no such button.
    bool enabled(QZ_LayerUnionSecretShop* s, int n) {
        auto* b = dynamic_cast<ButtonWithFX*>(memberNamed(s, "m_pNode" + std::to_string(n) + "Btn"));
        return b && b->isEnabled();
    }
};

TEST_F(SecretShopTest, AGoodBoughtUpToItsLimitIsOffUntilTheAutomaticRefresh) {
    QZ_LayerUnionSecretShop* s = shop();
    // Two entries follow the count, each with the good's number in the middle and the amount
    // bought last. Good 101 has reached its limit of 2; good 102 stands at 50, but its limit is
    // -1, which means none.
    wire().reply(UnionShopMsg::kBuyNumReply).u16(2).u16(9001).u16(101).u16(2).u16(9001).u16(102).u16(50).push();
    deliver();
    EXPECT_FALSE(enabled(s, 1));
    EXPECT_TRUE(enabled(s, 2)) << "an unlimited good never disables";
    // The server sends this unasked. After it slot 1 is on again, so the amounts bought before no
    // longer count.
    wire().push(UnionShopMsg::kAutoRefresh).u32(1700009999).u16(0).push();
    deliver();
    EXPECT_TRUE(enabled(s, 1));
}

// Both kinds of gold are added up: 6 + 4 = 10 pays for the refresh, 6 + 3 = 9 does not and shows a
// toast.
TEST_F(SecretShopTest, TheRefreshNeedsTheItemOrTenGold) {
    QZ_LayerUnionSecretShop* s = shop();
    role()->setGold(6);
    role()->setGoldBoune(4);
    s->onFreshTimeClick(nullptr, 0);
    EXPECT_EQ(sentNumbers(), std::vector<uint16_t>{10714});
    wire().clearSent();
    role()->setGoldBoune(3);
    s->onFreshTimeClick(nullptr, 0);
    EXPECT_TRUE(sentNumbers().empty());
    EXPECT_TRUE(testsupport::promptedLine("toast(10000580)"));
}

// Slot 2 holds good 102, which goes out with an amount of 1. The offer has two goods, so slot 3 is
// empty and its click sends nothing.
TEST_F(SecretShopTest, BuyingSendsTheSlotsGoodsAndASlotPastTheOfferNothing) {
    QZ_LayerUnionSecretShop* s = shop();
    s->onNodeBuyClick(2);
    s->onNodeBuyClick(3);
    // Both clicks together may leave one request. The check also guards the index on the next
    // line.
    ASSERT_EQ(wire().sent().size(), 1u);
    testsupport::WireFields f = wire().sent()[0].fields();
    EXPECT_EQ(f.u16(), 102);
    EXPECT_EQ(f.u32(), 1u);
}

// With refreshIn 0 the refresh is due at this very second: zero seconds left still counts as
// running. One second later the time is past and the tick takes itself off the schedule.
TEST_F(SecretShopTest, TheCountDownKeepsTickingAtZeroAndStopsPastIt) {
    QZ_LayerUnionSecretShop* s = shop(0);
    EXPECT_EQ(textOf(s, "m_pFreshTime"), "00:00:00");
    EXPECT_TRUE(s->isScheduled(schedule_selector(QZ_LayerUnionSecretShop::tickRefresh)));
    serverTime(1700000001);
    // A little more than a second, so that the tick gets to run and see the new time.
    frames().runFor(1.1);
    EXPECT_FALSE(s->isScheduled(schedule_selector(QZ_LayerUnionSecretShop::tickRefresh)));
}

TEST_F(SecretShopTest, AGoodWithoutRewardsKeepsItsSlotAndOpensNoDetail) {
    // Good 103 is given no reward item, so its slot has nothing to describe.
    testsupport::giveShopGoods({{103, 1}});
    testsupport::seedShopOffer(1700003600, {103});
    QZ_LayerUnionSecretShop* s = QZ_LayerUnionSecretShop::create();
    open(s);
    // Counted after the shop is open, so an equal number later means the click added no detail
    // window.
    size_t children = scene()->getChildrenCount();
    s->onNodeDetailClick(1);
    EXPECT_EQ(scene()->getChildrenCount(), children);
}

// --- storage

class StorageTest : public GuildServiceTest {
protected:
    // Entries get the ids 5000, 5001 and so on, all of the same item. Applicants are numbered from
    // 60000, so the player, who is 10001, is never among them.
    std::vector<testsupport::StorageEntry> entries(int n, unsigned applicants = 0) {
        std::vector<testsupport::StorageEntry> out;
        for (int k = 0; k < n; ++k) {
            testsupport::StorageEntry e{static_cast<uint64_t>(5000 + k), 30001, 1, 1, {}};
            for (unsigned a = 0; a < applicants; ++a) e.applicants.push_back(60000 + a);
            out.push_back(e);
        }
        return out;
    }
};

// Three entries go in a row: 7 fill two rows and leave one for the third.
TEST_F(StorageTest, SevenEntriesMakeThreeRowsTheLastAtASixth) {
    testsupport::seedStorage(entries(7));
    QZ_LayerUnionStorage* s = QZ_LayerUnionStorage::create();
    // The width sets the columns: 640 / 3 is 213.33 per column, and the middle of the first one is
    // 106.67, a sixth of the width.
    s->setContentSize(engine::Size(640, 960));
    TableView* table = s->getTable();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(s->numberOfCellsInTableView(table), 3u);
    TableViewCell* last = s->tableCellAtIndex(table, 2);
    ASSERT_EQ(last->getChildrenCount(), 1u);
    EXPECT_NEAR(static_cast<engine::Node*>(last->getChildren()->objectAtIndex(0))->getPositionX(), 106.67, 0.01);
}

TEST_F(StorageTest, AnEmptyStorageShowsTheTip) {
    testsupport::seedStorage({});
    QZ_LayerUnionStorage* s = QZ_LayerUnionStorage::create();
    EXPECT_TRUE(shown(s, "m_pTip"));
    EXPECT_FALSE(shown(s, "m_pScrollView"));
}

// The list takes fewer than 20 applicants: at 20 the click shows a toast, at 19 the window opens.
TEST_F(StorageTest, TwentyApplicantsRefuseTheListNineteenOpenIt) {
    for (auto [applicants, opens] : {std::pair<unsigned, bool>{20, false}, {19, true}}) {
        testsupport::seedStorage(entries(1, applicants));
        QZ_LayerUnionStorage* overview = QZ_LayerUnionStorage::create();
        open(overview);
        QZ_NodeUnionStorage* item =
            QZ_NodeUnionStorage::create(QZ_UnionStorageData::getInstance()->getUnionStorageTemplete(0));
        overview->addChild(item);
        clearPrompts();
        item->onDetailedClicked(nullptr);
        step();
        EXPECT_EQ(find<QZ_LayerUnionStorageReqestList>() != nullptr, opens) << applicants;
        EXPECT_EQ(testsupport::promptedLine("toast(30000335)"), !opens) << applicants;
        // Takes the list off again, so that the next pass does not find the one from this pass.
        if (auto* list = find<QZ_LayerUnionStorageReqestList>()) list->popLayer(false);
        step();
    }
}

// Entry 5000 already names the player, 10001, as an applicant and 5001 does not. The click on 5001
// sends the only request; the two clicks on 5000 send none.
TEST_F(StorageTest, ApplyingTwiceSendsOnce) {
    testsupport::StorageEntry e{5000, 30001, 1, 1, {static_cast<uint32_t>(10001)}};
    testsupport::seedStorage({e, {5001, 30001, 1, 1, {}}});
    wire().clearSent();
    QZ_NodeUnionStorage::create(QZ_UnionStorageData::getInstance()->getUnionStorageTemplete(1))->onCommitClicked(nullptr, 0);
    for (int k = 0; k < 2; ++k) {
        QZ_UnionStorageTemplete* applied = nullptr;
        // Picks the entry by its id, so the test does not depend on its place in the array.
        for (engine::Ref* o : *QZ_UnionStorageData::getInstance()->getStorageArray())
            if (static_cast<QZ_UnionStorageTemplete*>(o)->getItemUID() == 5000) applied = static_cast<QZ_UnionStorageTemplete*>(o);
        QZ_NodeUnionStorage::create(applied)->onCommitClicked(nullptr, 0);
    }
    EXPECT_EQ(sentNumbers(), std::vector<uint16_t>{13259}) << "the player already applied for 5000";
}

TEST_F(StorageTest, RedrawsKeepOneIconAndAGoneEntryClosesTheList) {
    testsupport::seedStorage(entries(1));
    QZ_LayerUnionStorageReqestList* list =
        QZ_LayerUnionStorageReqestList::create(QZ_UnionStorageData::getInstance()->getUnionStorageTemplete(0));
    open(list);
    // Every redraw has to replace the item's icon; adding one each time would leave several on top
    // of each other.
    list->onResetWnd();
    list->onResetWnd();
    EXPECT_LE(memberNamed(list, "m_pItemIcon")->getChildrenCount(), 1u);
    // The update takes entry 5000 out of the storage, and the open list belongs to that entry, so
    // it must close by itself.
    wire().push(UnionStorageMsg::kUpdate).u64(5000).u8(2).push();
    deliver();
    step();
    EXPECT_EQ(find<QZ_LayerUnionStorageReqestList>(), nullptr);
}

// The click on the row only opens a box. The request leaves with the box's first button and
// carries the entry's 64-bit id before the role's 32-bit id.
TEST_F(StorageTest, GivingAsksFirstThenSendsTheEntryAndTheRole) {
    testsupport::seedStorage({{5000, 30001, 1, 1, {20002}}});
    QZ_NodeUnionStorageRequest* row =
        QZ_NodeUnionStorageRequest::create(QZ_UnionStorageData::getInstance()->getUnionStorageTemplete(0), 20002);
    ASSERT_NE(row, nullptr);
    host()->addChild(row);
    wire().clearSent();
    row->onGiveClicked(nullptr);
    step();
    QZ_MessageBox2* box = testsupport::confirmBoxOn(scene());
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(sentNumbers().empty()) << "nothing before the confirmation";
    testsupport::pressBoxFirst(box);
    ASSERT_EQ(sentNumbers(), std::vector<uint16_t>{UnionStorageMsg::kAssign});
    testsupport::WireFields f = wire().sent()[0].fields();
    EXPECT_EQ(f.u64(), 5000u);
    EXPECT_EQ(f.u32(), 20002u);
}

// The boss window waits for the server's answer. Result 1 closes the storage and opens the bosses
// in its place; result 2 shows a toast and the storage stays.
TEST_F(StorageTest, TheBossEntryTakesTheStoragesPlaceOnlyWhenTheBossesCame) {
    for (uint8_t result : {1, 2}) {
        testsupport::seedStorage(entries(1));
        QZ_LayerUnionStorage* s = open(QZ_LayerUnionStorage::create());
        clearPrompts();
        wire().clearSent();
        s->onUnionFightClicked(nullptr, 0);
        EXPECT_EQ(sentNumbers(), std::vector<uint16_t>{UnionBossMsg::kBaseInfo});
        wire().reply(UnionBossMsg::kBaseInfoReply).u8(result).u16(0).push();
        deliver();
        step();
        EXPECT_EQ(find<QZ_LayerUnionBoss>() != nullptr, result == 1) << int(result);
        EXPECT_EQ(find<QZ_LayerUnionStorage>() == nullptr, result == 1) << int(result);
        EXPECT_EQ(testsupport::promptedLine("toast(30000323)"), result != 1) << int(result);
        // One of the two windows is still open here, depending on the result. It is closed so that
        // the next pass starts without it.
        if (auto* boss = find<QZ_LayerUnionBoss>()) boss->popLayer(false);
        if (auto* left = find<QZ_LayerUnionStorage>()) left->popLayer(false);
        step();
    }
}

// In the first text the last return is at index 3, so what remains starts at index 4. Without a
// return the whole text is kept, and a return at the very end leaves nothing.
TEST(StorageTextTest, ADescriptionShowsWhatFollowsItsLastReturn) {
    EXPECT_EQ(QZ_LayerUnionStorageReqestList::afterLastReturn("a\rb\rc"), "c");
    EXPECT_EQ(QZ_LayerUnionStorageReqestList::afterLastReturn("plain"), "plain");
    EXPECT_EQ(QZ_LayerUnionStorageReqestList::afterLastReturn("end\r"), "");
}

// --- shipyard

TEST_F(GuildServiceTest, TheShipyardFillsSlotsBelowTheTableSizeAndBuildsWithGold) {
    writeTable(QZ_GuildDataManager::kShipTable, "<ships>"
               "<ship><type>1</type><goldcost>50</goldcost><buildnumber>5</buildnumber></ship>"
               "<ship><type>2</type><goldcost>100</goldcost><buildnumber>10</buildnumber></ship>"
               "<ship><type>3</type><goldcost>150</goldcost><buildnumber>10</buildnumber></ship>"
               "<ship><type>4</type><goldcost>200</goldcost><buildnumber>10</buildnumber></ship></ships>");
    // The old manager is dropped so that a new one works with this ship table. The guild went with
    // it and has to be seeded again.
    QZ_GuildDataManager::destroyInstance();
    testsupport::seedPlayersGuild();
    // Slot 1 stands for ship type 2, slot 2 for type 3 and slot 3 for type 4; type 1 has no slot.
    // Four rows therefore fill three slots.
    testsupport::seedShips({{2, 3, true}, {3, 0, false}, {4, 1, true}}, {});
    QZ_LayerShipyard* yard = QZ_LayerShipyard::create();
    open(yard);
    // Type 2 has 3 parts of the 10 its table row asks for.
    EXPECT_EQ(textOf(yard, "m_pShipExp1"), "3/10");
    EXPECT_TRUE(shown(yard, "m_pButton1"));
    EXPECT_FALSE(shown(yard, "m_pButton2"));
    EXPECT_EQ(textOf(yard, "m_pShipBuild3"), "200");
    EXPECT_EQ(textOf(yard, "m_pShipBuild4"), "") << "slot 4 keeps the layout's";
    wire().clearSent();
    // Type 2 costs 100, and both kinds of gold count: 60 + 40 is just enough, while 60 + 39 is one
    // short.
    role()->setGold(60);
    role()->setGoldBoune(40);
    yard->onBuildClick(1);
    EXPECT_EQ(sentNumbers(), std::vector<uint16_t>{16404});
    wire().clearSent();
    role()->setGoldBoune(39);
    yard->onBuildClick(1);
    EXPECT_TRUE(sentNumbers().empty());
    EXPECT_TRUE(testsupport::promptedLine("toast(60000176)"));
    yard->onBuildClick(5);
    EXPECT_TRUE(sentNumbers().empty()) << "a button past the table does nothing";
}

// --- daily reward

RewardTemplete* rewardRow(const std::vector<uint8_t>& types) {
    // The row is autoreleased, so the caller does not own it and must hand it on at once.
    auto* row = engine::autoreleased(new RewardTemplete());
    row->setID(3);
    // Adds one reward for each type given, all with the same item and number, so that only the
    // type decides what is shown.
    for (uint8_t t : types) row->addRewardValue(RewardTempleteValue::create()->setType(t)->setValueID(30001)->setNumber(2));
    return row;
}

// A row has three reward places, so the fourth reward of the first case is not looked for.
TEST_F(GuildServiceTest, ADailyRowShowsTheFirstThreeRewardsOfKnownKinds) {
    QZ_LayerDailyGuildItem* row = QZ_LayerDailyGuildItem::create(rewardRow({1, 1, 1, 1}));
    for (int i = 1; i <= 3; ++i) EXPECT_TRUE(shown(row, "unit2icon" + std::to_string(i))) << i;
    // Type 3 is not a kind the row can show. Its place stays hidden, and the reward after it keeps
    // place 3 instead of moving up.
    row = QZ_LayerDailyGuildItem::create(rewardRow({1, 3, 1}));
    EXPECT_TRUE(shown(row, "unit2icon1"));
    EXPECT_FALSE(shown(row, "unit2icon2"));
    EXPECT_FALSE(shown(row, "unit2desc2"));
    EXPECT_TRUE(shown(row, "unit2icon3"));
}

// The claim does not depend on the table: it goes out with no rows listed, and its one checked
// field is the kind, 4 for the guild.
TEST_F(GuildServiceTest, TheDailyClaimSendsTheGuildKindEvenWithoutRows) {
    QZ_LayerGuildDailyReward* daily = QZ_LayerGuildDailyReward::create();
    open(daily);
    wire().clearSent();
    EXPECT_EQ(daily->numberOfCellsInTableView(daily->getTable()), 0u);
    daily->onCommitClicked(nullptr);
    ASSERT_EQ(wire().sent().size(), 1u);
    EXPECT_EQ(wire().sent()[0].number, 11005);
    EXPECT_EQ(wire().sent()[0].fields().u8(), 4);
}

}  // namespace
}  // namespace guildtest
