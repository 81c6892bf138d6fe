// The daily rewards kept by the item store: the list, claims, the guild push and the login table.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "ActivityFixture.h"
#include "Game/Item/DailyRewardValue.h"
#include "Game/Item/ItemManager.h"
#include "Game/Role/QZ_RoleData.h"

namespace activitytest {
namespace {

using testsupport::WireFrame;

// These tests have no screens: frames go in through push(), and the store's list, its guild
// fields, the requests it sends and the log are compared afterwards.
class DailyRewardDataTest : public ActivityFixture {
protected:
    void SetUp() override {
        ActivityFixture::SetUp();
        // The store has to exist before the first push to receive it. Whatever its start sent is
        // then dropped, so the request counts begin at zero.
        items();
        wire().clearSent();
    }
    static ItemManager* items() { return ItemManager::getInstance(); }
    // Writes the entries in list order as kind:value/state, so "2:7/0 " is kind 2 with value 7,
    // not yet claimed. The order matters, since a claim moves its entry.
    static std::string list() {
        std::string s;
        for (engine::Ref* r : *items()->getDailyArray()) {
            auto* v = static_cast<DailyRewardValue*>(r);
            s += std::to_string(v->getType()) + ":" + std::to_string(v->getValue()) + "/" + std::to_string(v->getIsGet()) + " ";
        }
        return s;
    }
    // A count of three, then kind, value and state for each entry; it reads back as "1:3/0 2:7/0
    // 3:10/0 ".
    void threeKinds() { push(WireFrame(11002).u16(3).u8(1).u8(3).u8(0).u8(2).u8(7).u8(0).u8(3).u8(10).u8(0)); }
};

TEST_F(DailyRewardDataTest, AClaimMovesItsKindToTheEndAndALoginClaimCountsForItsAchievement) {
    threeKinds();
    EXPECT_EQ(list(), "1:3/0 2:7/0 3:10/0 ");
    // Result 1 is a success, followed by kind 2, its new value 8 and state 1. The entry is updated
    // and goes behind kind 3, and this login claim adds one to achievement type 112.
    push(WireFrame(11006).u8(1).u8(2).u8(8).u8(1));
    EXPECT_EQ(list(), "1:3/0 3:10/0 2:8/1 ");
    EXPECT_TRUE(m_log.contains("QZ_AchievementManager::addTime 112 1"));
    // The lookup goes by kind, so it still finds the entry after the move.
    EXPECT_EQ(items()->getDailyRewardByKind(2)->getValue(), 8);

    push(WireFrame(11006).u8(1).u8(4).u8(5).u8(1));
    EXPECT_EQ(list(), "1:3/0 3:10/0 2:8/1 4:5/1 ") << "a kind not in the list is appended";

    // Any change would show: if applied, these replies would move kind 1 to the end as 1:3/1.
    for (uint8_t failure : {0, 2}) {
        push(WireFrame(11006).u8(failure).u8(1).u8(3).u8(1));
        EXPECT_EQ(list(), "1:3/0 3:10/0 2:8/1 4:5/1 ");
    }
    EXPECT_TRUE(m_log.contains("Daily reward failed. errcode:2"));
    // The result says success, but the last byte is missing, so the list must stay untouched and
    // not take a half-read entry.
    push(WireFrame(11006).u8(1).u8(1).u8(3));  // cut before the state
    EXPECT_EQ(list(), "1:3/0 3:10/0 2:8/1 4:5/1 ");
}

TEST_F(DailyRewardDataTest, TheListIsReplacedAndAtTheLongBoardLevelAsksForItsEvent) {
    role()->setRoleLongBoardLimit(30);
    // A level equal to the limit already counts as reached, so this list sends the first 13403.
    role()->setLevel(30);
    threeKinds();
    EXPECT_EQ(wire().sentCount(13403), 1u);

    push(WireFrame(11002).u16(0));
    EXPECT_EQ(list(), "");
    EXPECT_TRUE(m_log.contains("无登陆领取"));
    EXPECT_EQ(wire().sentCount(13403), 1u) << "an empty list asks nothing";

    // Refilled so that the next frame has something to clear. This list also sends the second
    // 13403.
    threeKinds();
    // Without even a count the parse fails, yet the old list is gone all the same.
    push(WireFrame(11002));
    EXPECT_EQ(list(), "");
    EXPECT_TRUE(m_log.contains("parse sc_daily_get_list failed."));

    role()->setLevel(29);
    // The count claims 900 entries, but the body ends inside the second, so reading stops after
    // 1:3/0. At level 29, one below the limit, no request is added to the two already sent.
    push(WireFrame(11002).u16(900).u8(1).u8(3).u8(0).u8(2).u8(7));
    EXPECT_EQ(list(), "1:3/0 ") << "only whole entries";
    EXPECT_EQ(wire().sentCount(13403), 2u);
}

TEST_F(DailyRewardDataTest, TheGuildPushResetsThenReadsStateAndLevel) {
    push(WireFrame(11004).u8(2).u8(5));
    EXPECT_EQ(items()->getDailyGuildState(), 2);
    EXPECT_EQ(items()->getDailyGuildLv(), 5);
    // The frame ends after the state. The level reads 0 and not the earlier 5, because both fields
    // are reset before reading.
    push(WireFrame(11004).u8(1));
    EXPECT_EQ(items()->getDailyGuildState(), 1);
    EXPECT_EQ(items()->getDailyGuildLv(), 0);
    EXPECT_TRUE(m_log.contains("m_dailyGuildState:1  m_dailyGuildLv:0 "));
}

TEST_F(DailyRewardDataTest, TheLoginTableKeepsFileOrderAndSkipsEmptyRows) {
    // Four children, two rows kept: the other element is not a reward, and the reward without
    // attributes is logged and skipped. Reward 2 has an id but no values and stays. 9 comes before
    // 2, so the rows are not sorted by id.
    writeTable("xml/item/reward_daily.xml",
               "<rewards><reward id=\"9\"><values type=\"1\" value=\"21100\" number=\"500\"/>"
               "<values type=\"2\" value=\"33\" number=\"1\"/></reward><other id=\"1\"/><reward/>"
               "<reward id=\"2\"/></rewards>");
    ASSERT_TRUE(items()->initDailyRewardTemplete());
    const auto& rows = items()->getDailyRewardArray();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->getID(), 9);
    ASSERT_EQ(rows[0]->getRewardValues().size(), 2u);
    EXPECT_EQ(rows[0]->getRewardValues()[1]->getValueID(), 33);
    EXPECT_EQ(rows[1]->getID(), 2);
    EXPECT_TRUE(m_log.contains("Error:empty reward in daily templete."));

    // An empty file makes the load fail and also clears the two rows loaded before.
    writeTable("xml/item/reward_daily.xml", "");
    EXPECT_FALSE(items()->initDailyRewardTemplete());
    EXPECT_TRUE(items()->getDailyRewardArray().empty());
}

TEST_F(DailyRewardDataTest, TheShippedTableHoldsMoreThanThirtyRows) {
    std::ifstream shipped(std::string(QZ_RESOURCES_DIR) + "/xml/item/reward_daily.xml");
    std::stringstream content;
    content << shipped.rdbuf();
    // The shipped file is copied to where the loader reads in tests. If it could not be opened,
    // the copy would be empty and the load below would fail.
    writeTable("xml/item/reward_daily.xml", content.str());
    ASSERT_TRUE(items()->initDailyRewardTemplete());
    EXPECT_EQ(items()->getDailyRewardArray().size(), 37u);
}

}  // namespace
}  // namespace activitytest
