// The city battle's lists: stars by city id, the own guild's tab, the member reply, and a city row
// that outlives the manager's city list.
#include <gtest/gtest.h>

#include "CityBattleFixture.h"
#include "Game/CityWar/CB_CityInfo.h"
#include "Game/CityWar/CB_GuildMemberInfo.h"
#include "Game/CityWar/QZ_LayerCityBattleRankList.h"
#include "Game/CityWar/QZ_NodeCityBattleRank2.h"
#include "Game/CityWar/QZ_NodeCityBattleRankGuild.h"
#include "Game/Guild/QZ_GuildDataManager.h"
#include "Game/UI/QZ_LayerWindow.h"
#include "engine/Array.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"

namespace citytest {
namespace {

// Covers the rank list screen and its rows, partly on rows made alone and partly on the list
// pushed in a window. City data enters through the manager by cityInfo(), member data through
// reply 15242. Tests of the open list step after each new message before they count rows. The
// table knows only city 10001, so every other id falls back to being shown as a number.
class ListsTest : public CityBattleTest {
protected:
    void SetUp() override {
        CityBattleTest::SetUp();
        loadTexts("30000853=S%d.%s\n60000040=nobody\n");
        cityTable("<city type=\"10001\" name=\"Luoyang\" buffatk=\"5\" bufflife=\"8\"/>");
        holder = QZ_LayerWindow::create();
        scene()->addChild(holder);
    }
    QZ_LayerCityBattleRankList* openList() {
        auto* list = QZ_LayerCityBattleRankList::create(nullptr);
        holder->pushLayer(list, false);
        step();
        return list;
    }
    QZ_LayerWindow* holder = nullptr;
};

TEST_F(ListsTest, StarsFollowTheCityIdRange) {
    struct Case {
        uint32_t id;
        int stars;
    };
    // The leading digit sets the stars: ids above 10000 get 3, above 20000 get 2 and above 30000
    // get 1. The round ids themselves are outside the ranges and get none.
    for (Case c : {Case{10000, 0}, Case{20000, 0}, Case{30000, 0}, Case{15000, 3}, Case{25000, 2}, Case{35000, 1}}) {
        CB_CityInfo* info = CB_CityInfo::create();
        info->setCityID(c.id);
        auto* row = QZ_NodeCityBattleRank2::create("", info, nullptr);
        ASSERT_NE(row, nullptr);
        int shown = 0;
        // A star missing from the layout counts as not shown, so the sum is the number of stars
        // that can be seen.
        for (int i = 0; i < 3; ++i) shown += row->getStar(i) && row->getStar(i)->isVisible() ? 1 : 0;
        EXPECT_EQ(shown, c.stars) << c.id;
    }
}

TEST_F(ListsTest, ACityWithoutTableRowIsNamedByItsIdAndAFreeCityByTheText) {
    CB_CityInfo* info = CB_CityInfo::create();
    // Id 10077 has no table row, and no owner is set, so both fallbacks are seen on the same row.
    info->setCityID(10077);
    auto* row = QZ_NodeCityBattleRank2::create("", info, nullptr);
    EXPECT_EQ(row->getCityNameLabel()->getString(), "10077");
    EXPECT_EQ(row->getGuildNameLabel()->getString(), "nobody");
}

TEST_F(ListsTest, WithoutGuildTheOwnTabIsEmpty) {
    // Guild id 0 means the player has no guild. Free cities must not pass for his own in that
    // case.
    QZ_GuildDataManager::getInstance()->setGuildID(0);
    City free = city(10001);
    cityInfo(0, 1, kNow + 100, {free, city(10002)});
    auto* list = openList();
    EXPECT_EQ(list->getRowCount(), 2u);
    list->onMyCityClicked(nullptr, 0);
    // The city list comes again after the change of tab, so the empty result holds for a refill in
    // the new mode too.
    cityInfo(0, 1, kNow + 100, {free, city(10002)});
    step();
    EXPECT_EQ(list->getMode(), QZ_LayerCityBattleRankList::kOwnCities);
    EXPECT_EQ(list->getRowCount(), 0u);
}

TEST_F(ListsTest, AMemberReplyWithAFailureKeepsTheList) {
    auto* list = openList();
    list->onGuildClicked(nullptr, 0);
    testsupport::WireFrame ok = wire().reply(15242);
    // One member who guards city 10001, which gives the later row a city name to look up in the
    // table.
    ok.u8(0).u16(1).u32(10001).u32(5).str("Zhang").u32(900).u8(1).u8(0).u32(30);
    ok.push();
    step();
    ASSERT_EQ(list->getMemberList()->count(), 1u);
    list->onGuildClicked(nullptr, 0);
    // A failed reply is only its result byte. It must leave the member from the first reply in
    // place rather than clear the list.
    wire().reply(15242).u8(1).push();
    step();
    EXPECT_EQ(list->getMemberList()->count(), 1u);
    // A row is built from the kept member to show that its data is still whole, down to the city
    // name found through id 10001.
    auto* row = QZ_NodeCityBattleRankGuild::create(static_cast<CB_GuildMemberInfo*>(list->getMemberList()->objectAtIndex(0)));
    EXPECT_EQ(row->getStateLabel()->getString(), "防守Luoyang中");
}

TEST_F(ListsTest, ARowKeepsItsCityWhenACityListIsPushedUnderIt) {
    QZ_GuildDataManager::getInstance()->setGuildID(0);
    cityInfo(0, 1, kNow + 100, {city(10099)});
    // The row gets the very object held by the manager's list, not a copy made by the test.
    auto* row = QZ_NodeCityBattleRank2::create("", static_cast<CB_CityInfo*>(data()->getCityList()->objectAtIndex(0)), nullptr);
    holder->addChild(row);
    // Replaces the manager's list, so from here on the row's own reference is what keeps city
    // 10099 alive.
    cityInfo(0, 1, kNow + 100, {city(10001)});
    ASSERT_NE(row->getCity(), nullptr);
    EXPECT_EQ(row->getCity()->getCityID(), 10099u) << "retained, not freed with the old list";
    wire().clearSent();
    row->onGoClicked(nullptr, 0);
    EXPECT_EQ(sentNumbers(), std::vector<uint16_t>{15215});
    // Redraws from the kept city. 10099 has no table row, so the id itself is the expected name.
    row->onResetWnd();
    EXPECT_EQ(row->getCityNameLabel()->getString(), "10099");
}

}  // namespace
}  // namespace citytest
