// The world war's data: its lists and the own entry, the fight, reset, guess, registration and
// purchase replies, the replays' names, the streak names and the requests' wire.
#include <gtest/gtest.h>

#include "Common/QZ_TextMgr.h"
#include "Game/Fight/QZ_SceneGame.h"
#include "Game/RedCliff/QZ_FighterInfo.h"
#include "Game/RedCliff/QZ_WorldWarData.h"
#include "Game/Role/QZ_RoleData.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/SettingsStore.h"
#include "support/FightRecordBuilder.h"
#include "support/GameScreenFixture.h"
#include "support/Prompts.h"
#include "support/RunningScene.h"

namespace {

// The player's role id. A fighter entry that carries it goes to getSelfInfo() and not into the
// list of fighters.
constexpr uint32_t kOwnID = 10001;

// The defaults let a test name just the id and whatever it checks.
struct Fighter {
    uint32_t roleID;
    std::string name = "F";
    uint32_t rank = 9;
};

// Feeds replies to the world war data and checks what it stored, which toast it showed and whether
// a fight scene came up. A helper ending in step() has its frame handled on return; where a test
// pushes by itself, it must step by itself.
class WorldWarDataTest : public testsupport::GameScreenFixture {
protected:
    void SetUp() override {
        GameScreenFixture::SetUp();
        std::string lines;
        // Each text is its own id, so a toast such as "toast(30000237)" tells exactly which text
        // was picked.
        for (int k = 30000220; k <= 30000260; ++k) lines += std::to_string(k) + "=" + std::to_string(k) + "\n";
        loadTexts(lines);
        role()->setUID(static_cast<int>(kOwnID));
        role()->setName("ZhaoYun");
        // Level 3 is listed twice; the first entry, "Three", is the one a lookup must return.
        writeTable("xml/worldkill.xml",
                   "<root><name><combo>3</combo><name>Three</name></name><name><combo>5</combo><name>Five</name></name>"
                   "<name><combo>3</combo><name>Again</name></name></root>");
        // Reads the table written just above, so the order of the two calls matters.
        war()->initComboName();
        clearPrompts();
    }
    QZ_WorldWarData* war() { return QZ_WorldWarData::getInstance(); }
    // Writes a count and then the entries, as the info, fight, reset and list frames all carry
    // them. Fields the tests don't look at have fixed values but keep their place.
    static void fighters(testsupport::WireFrame& f, const std::vector<Fighter>& list) {
        f.u16(static_cast<uint16_t>(list.size()));
        for (const Fighter& x : list)
            f.u32(x.roleID).u64(1000).u8(1).u8(2).u16(40).str(x.name).u32(x.rank).u16(7).u8(80).u32(0).u16(1);
    }
    // The fixed values differ enough to reveal a shifted read: 50 is the recovery gold, and of the
    // 10 and 20 after it the second is the price.
    void pushInfo(const std::vector<Fighter>& list) {
        testsupport::WireFrame f = wire().reply(14602);
        f.u8(1).u32(1700003600).u8(3).u8(1).u8(5);
        fighters(f, list);
        f.u32(1700000100).u16(50).u8(10).u8(20).u16(4);
        f.push();
        step();
    }
    // withActions is true where a fight scene is expected; the fight reply that must open none
    // takes a record without actions.
    static std::vector<uint8_t> fightBody(bool withActions) {
        testsupport::FightRecordBuilder b;
        b.fighter(1, 1001, 1, 100, 100).fighter(2, 1002, -1, 100, 100);
        if (withActions) b.action(1, 2, {-1}, 0, -100);
        return b.result(1).body();
    }
    // Joins the names with spaces, so one comparison covers both the members of the list and their
    // order.
    std::string names(engine::Array* list) {
        std::string out;
        for (engine::Ref* o : *list) out += (out.empty() ? "" : " ") + static_cast<QZ_FighterInfo*>(o)->name;
        return out;
    }
    static QZ_SceneGame* runningFight() { return testsupport::runningChild<QZ_SceneGame>(); }
};

TEST_F(WorldWarDataTest, TheInfoSetsItsFieldsAndTheOwnEntryStandsAside) {
    pushInfo({{kOwnID, "Me", 3}});
    EXPECT_EQ(war()->getWarState(), 1);
    EXPECT_EQ(war()->getGroupID(), 3);
    EXPECT_EQ(war()->getLeftTimes(), 5);
    EXPECT_EQ(war()->getRecoveryGold(), 50);
    EXPECT_EQ(war()->getPrice(), 20);
    EXPECT_EQ(war()->getGroupNum(), 4);
    EXPECT_EQ(war()->getFighters()->count(), 0u);
    ASSERT_NE(war()->getSelfInfo(), nullptr);
    EXPECT_EQ(war()->getSelfInfo()->getRank(), 3u);
    // The frame ends after the count and one role id, and no half-read fighter may be kept.
    wire().push(14634).raw({0, 2, 0, 0, 0, 0}).push();  // a count of 2 cut in the first entry
    step();
    EXPECT_EQ(war()->getFighters()->count(), 0u);
    testsupport::WireFrame f = wire().push(14634);
    fighters(f, {{5, "A"}, {6, "B"}});
    f.push();
    step();
    EXPECT_EQ(names(war()->getFighters()), "A B");
    // The new list has no entry for the player, and the one stored earlier stays.
    EXPECT_EQ(war()->getSelfInfo()->name, "Me");
}

TEST_F(WorldWarDataTest, FightResults) {
    pushInfo({{5, "A"}});
    // With result 2 the frame still carries a list, but it is ignored: "A" stays and only the
    // toast appears.
    testsupport::WireFrame refused = wire().reply(14620);
    refused.u8(2);
    fighters(refused, {{6, "B"}});
    refused.push();
    step();
    EXPECT_TRUE(testsupport::promptedLine("toast(30000237)"));
    EXPECT_EQ(names(war()->getFighters()), "A");
    // The coins, 70000, don't fit in 16 bits, so they also check the width of that field. The
    // rank, the coins and the list follow the fight record and can be read only once it has been
    // read in full.
    testsupport::WireFrame quiet = wire().reply(14620);
    quiet.u8(0).u16(1).raw(fightBody(false)).u16(12).u32(70000);
    fighters(quiet, {{7, "C"}});
    quiet.u16(2).u16(3).push();
    step(2);
    EXPECT_EQ(war()->getRank(), 12);
    EXPECT_EQ(war()->getAddCoin(), 70000u);
    EXPECT_EQ(war()->getComboNum(), 2);
    EXPECT_EQ(war()->getTargetComboNum(), 3);
    EXPECT_EQ(names(war()->getFighters()), "C");
    EXPECT_EQ(runningFight(), nullptr);
    testsupport::WireFrame played = wire().reply(14620);
    played.u8(1).u16(1).raw(fightBody(true)).u16(11).u32(5);
    fighters(played, {});
    played.u16(0).u16(0).push();
    step(2);
    QZ_SceneGame* g = runningFight();
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->getFightData()->fightType, 4);
}

TEST_F(WorldWarDataTest, ACutFightRecordPlaysAndStoresNothing) {
    std::vector<uint8_t> body = fightBody(true);
    // Half a record: the frame ends inside it. The rank stays at its starting value 0 and no scene
    // opens.
    body.resize(body.size() / 2);
    wire().reply(14620).u8(1).u16(1).raw(body).push();
    step(2);
    EXPECT_EQ(runningFight(), nullptr);
    EXPECT_EQ(war()->getRank(), 0);
}

TEST_F(WorldWarDataTest, AResetFailureStillTakesTheTimeAndTheList) {
    pushInfo({{5, "A"}});
    testsupport::WireFrame f = wire().reply(14618);
    // Unlike a refused fight, a failed reset applies the rest of its frame: the time and the list
    // are both replaced.
    f.u8(3).u32(1700009999);
    fighters(f, {{6, "B"}});
    f.push();
    step();
    EXPECT_TRUE(testsupport::promptedLine("toast(30000235)"));
    EXPECT_EQ(war()->getRecoveryTime(), 1700009999u);
    EXPECT_EQ(names(war()->getFighters()), "B");
}

TEST_F(WorldWarDataTest, GuessInfoAndResults) {
    wire().reply(14614).u32(10).u8(1).u32(300).u32(100).u16(3).u32(10000).u32(10001).u32(25000).push();
    step();
    EXPECT_EQ(war()->getGuessStakes(), (std::vector<uint32_t>{10000, 10001, 25000}));
    EXPECT_EQ(war()->getGuessOddNum(), 300u);
    // The leading fields are stored as they are read, so the coins become 20, while the three
    // stakes of the earlier reply stay because no new count arrives.
    wire().reply(14614).u32(20).u8(1).u32(1).u32(2).push();  // cut before its count
    step();
    EXPECT_EQ(war()->getGuessStakes().size(), 3u);
    EXPECT_EQ(war()->getGuessCoin(), 20u);
    // The count of 14613 below must hold just the request that a successful guess sends to refresh
    // the guess data.
    wire().clearSent();
    wire().reply(14616).u8(0).push();
    step();
    EXPECT_EQ(war()->getGuessTypeAccess(), 1);
    EXPECT_TRUE(engine::SettingsStore::getInstance()->getBoolForKey("m_nGuessTypeAccess"));
    EXPECT_TRUE(testsupport::promptedLine("toast(30000226)"));
    EXPECT_EQ(wire().sentCount(14613), 1u);
    // This reply also takes back the guess mark, both in memory and in the settings, where the
    // guess had saved it.
    wire().reply(14603).u8(2).u16(300).u8(0).u32(1700000500).push();
    step();
    EXPECT_EQ(war()->getGuessTypeAccess(), 0);
    EXPECT_FALSE(engine::SettingsStore::getInstance()->getBoolForKey("m_nGuessTypeAccess"));
    EXPECT_EQ(war()->getLevelLimit(), 300);
    EXPECT_EQ(war()->getRegisterCountDown(), 1700000500u);
}

TEST_F(WorldWarDataTest, RegistrationAndPurchase) {
    wire().reply(14622).u8(0).push();
    // Result 2 refuses the purchase, so the 9 in the frame is not taken over; the same 9 counts
    // further down, where the result is 0.
    wire().reply(14641).u8(2).u8(9).push();
    step();
    EXPECT_EQ(war()->getRegisterState(), 1);
    EXPECT_TRUE(testsupport::promptedLine("toast(30000253)"));
    EXPECT_TRUE(testsupport::promptedLine("toast(30000259)"));
    EXPECT_EQ(war()->getLeftTimes(), 0);
    wire().reply(14641).u8(0).u8(9).push();
    wire().push(14643).u8(1).push();
    step();
    EXPECT_EQ(war()->getLeftTimes(), 9);
    EXPECT_EQ(war()->getWarState(), 1);
}

TEST_F(WorldWarDataTest, ReplaysNameTheirSides) {
    wire().reply(14624).u16(2).u8(1).u8(1).str("Cao").u16(4).u64(71).u32(1).u8(0).u8(0).str("Sun").u16(5).u64(72).u32(2).push();
    step();
    // The replay reply holds only the fight record. The id set here picks the entry of the list,
    // 71 with "Cao", from which the two sides are named, so it must be set before the reply
    // arrives.
    war()->setSelfReplayID(71);
    wire().reply(14631).raw(fightBody(true)).push();
    step(2);
    QZ_SceneGame* g = runningFight();
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->getAttackName(), "Cao");
    EXPECT_EQ(g->getDefenceName(), "ZhaoYun");
    EXPECT_EQ(g->getFightData()->fightType, 8);
    EXPECT_EQ(g->getReplayType(), 8);
}

TEST_F(WorldWarDataTest, StreakNamesByExactLevel) {
    EXPECT_EQ(war()->getComboNameByLevel(3), "Three");
    EXPECT_EQ(war()->getComboNameByLevel(5), "Five");
    // Level 4 lies between two entries and gives an empty name; it does not fall back to level 3.
    EXPECT_EQ(war()->getComboNameByLevel(4), "");
    // A table that can't be parsed leaves no names at all: loading again drops the old ones.
    writeTable("xml/worldkill.xml", "<root");
    war()->initComboName();
    EXPECT_EQ(war()->getComboNameByLevel(3), "");
}

TEST_F(WorldWarDataTest, RequestsWire) {
    war()->cs_alien_guess(10000, 1);
    // 70000 & 0xFFFF is 4464, or 11 70 in hex. The role goes out in four bytes and this value in
    // two, high byte first.
    war()->cs_alien_fight(77, 70000 & 0xFFFF);
    war()->cs_alien_buy_times(10);
    EXPECT_EQ(testsupport::toHex(wire().lastSent(14615)->body), "00 00 27 10 01");
    EXPECT_EQ(testsupport::toHex(wire().lastSent(14619)->body), "00 00 00 4D 11 70");
    EXPECT_EQ(testsupport::toHex(wire().lastSent(14640)->body), "0A");
}

}  // namespace
