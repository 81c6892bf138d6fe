// The horse run's data: its table, the plays left, the draw answer's rewards, the random obstacle.
#include <gtest/gtest.h>

#include "DungeonFixture.h"
#include "Game/Dungeon/HorseRunRandom.h"
#include "Game/Dungeon/QZ_LayerHorseRunMain.h"
#include "Game/Dungeon/QZ_MiniGameData.h"
#include "Game/Item/RewardTempleteValue.h"
#include "engine/ControlButton.h"
#include "engine/Scene.h"

namespace dungeontest {
namespace {

// The manager both reads the table and takes the replies. Tests of the replies use the instance
// from SetUp; tests of the table replace it through table().
class MiniGameDataTest : public DungeonTest {
protected:
    void SetUp() override {
        DungeonTest::SetUp();
        loadTexts(dungeonTexts() + "70000255=70000255\n70000256=70000256\n70000257=70000257\n70000258=70000258\n"
                  "70000259=70000259\n70000260=70000260\n");
        // The generator is shared by all the tests, so it is put back to a known start for each
        // one.
        HorseRunRandom::seed(HorseRunRandom::kDefaultSeed);
        data();  // registered at login, before any reply
    }
    // The table is read when the instance is created, so the old one is destroyed after the file
    // is written. Pointers from an earlier data() or table() are dead after this call.
    QZ_MiniGameData* table(const std::string& xml) {
        writeTable("xml/horse_run.xml", xml);
        QZ_MiniGameData::destroyInstance();
        return data();
    }
    static QZ_MiniGameData* data() { return QZ_MiniGameData::getInstance(); }
};

// The root's attributes are deliberately mixed and include an unknown one. The stage times keep
// the order in which they are written: time2 before time1 gives 20, 10.
TEST_F(MiniGameDataTest, RootAttributesByNameStagesInAttributeOrderFirstItemKept) {
    QZ_MiniGameData* d = table(
        R"(<HorseRun time2="20" gapHigh="300" maxHp="100" other="1" time1="10" baseSpeed="2" incSpeed="50" gapLow="100">)"
        R"(<item Icon="a.png" Id="7" Damage="30"/><item Id="7" Damage="99" Icon="b.png"/><item Id="3" Damage="5" Icon="c.png"/>)"
        R"(<talk word="hey" word="ho"/><talk word="go"/></HorseRun>)");
    const stHorseRunSetting& s = d->getSetting();
    EXPECT_EQ(s.maxHp, 100u);
    EXPECT_EQ(s.baseSpeed, 2u);
    EXPECT_EQ(s.incSpeed, 50u);
    EXPECT_EQ(s.gapLow, 100u);
    EXPECT_EQ(s.gapHigh, 300u);
    EXPECT_EQ(s.stageTimes, (std::vector<int>{20, 10}));
    EXPECT_EQ(d->getTotalDistance(), 400);
    ASSERT_NE(d->getObStacleConfig(7), nullptr);
    // The second item with id 7 has damage 99 and b.png; neither replaces the first item's values.
    EXPECT_EQ(d->getObStacleConfig(7)->damage, 30);
    EXPECT_EQ(d->getObStacleConfig(7)->icon, "a.png");
    EXPECT_EQ(d->getObStacleConfig(4), nullptr);
    // The first talk element has two attributes with the same name, and both count as words.
    EXPECT_EQ(d->getWords(), (std::vector<std::string>{"hey", "ho", "go"}));
    EXPECT_TRUE(m_log.contains(" time2 : 20 "));
    // With the two obstacles 3 and 7, the drawn number is taken modulo 2: 0 picks 3, 1 picks 7 and
    // 2 comes round to 3.
    HorseRunRandom::script({0, 1, 2});
    EXPECT_EQ(d->getRandomObstacleId(), 3);  // ascending id order
    EXPECT_EQ(d->getRandomObstacleId(), 7);
    EXPECT_EQ(d->getRandomObstacleId(), 3);
}

// The settings depend on the root's name, the items do not: maxHp and time1 are passed over here
// while item 2 is still found.
TEST_F(MiniGameDataTest, AnotherRootNameReadsOnlyTheChildrenAndNoTableLeavesAllZero) {
    QZ_MiniGameData* d = table(R"(<root maxHp="100" time1="5"><item Id="2" Damage="1" Icon="x"/></root>)");
    EXPECT_EQ(d->getSetting().maxHp, 0u);
    EXPECT_TRUE(d->getSetting().stageTimes.empty());
    EXPECT_NE(d->getObStacleConfig(2), nullptr);
    d = table("not xml");
    EXPECT_TRUE(m_log.contains("QZ_MiniGameData initHorseRun failed!"));
    EXPECT_EQ(d->getTotalDistance(), 0);
    // With no obstacles there is nothing to pick from, and the answer is id 0.
    EXPECT_EQ(d->getRandomObstacleId(), 0);
}

// The info reply gives the plays left and the best score. Run result 1 uses up a play: 1 becomes
// 0, and a second one stays at 0. Results 2 and 9 show a text instead.
TEST_F(MiniGameDataTest, InfoAndRunKeepThePlaysLeftNeverBelowZero) {
    deliver(wire().reply(17102).u8(1).u16(640));
    EXPECT_EQ(data()->getHorseRunLeftCount(), 1);
    EXPECT_EQ(data()->getHorseRunBestScore(), 640);
    deliver(wire().reply(17104).u8(1));
    EXPECT_EQ(data()->getHorseRunLeftCount(), 0);
    deliver(wire().reply(17104).u8(1));
    EXPECT_EQ(data()->getHorseRunLeftCount(), 0);
    clearPrompts();
    deliver(wire().reply(17104).u8(2));
    deliver(wire().reply(17104).u8(9));
    EXPECT_EQ(prompts(), "toast(70000255)\ntoast(70000256)");
}

// An entry is a kind byte and a u32. For kinds 6 and 7 the u32 is split: 100 << 16 | 3 is id 100,
// number 3. For kind 2 the whole u32 is the number, 80, and the id is fixed at 21101. The four
// bytes of the unknown kind 9 are still read, or the entries after it would be out of step.
TEST_F(MiniGameDataTest, DrawReadsEveryFiveByteViewAndSkipsUnknownKinds) {
    deliver(wire().reply(17106).u8(1).u16(500).u16(4).u8(6).u32(100u << 16 | 3).u8(9).u32(1).u8(7).u32(5u << 16 | 1)
                .u8(2).u32(80));
    EXPECT_EQ(data()->getHorseRunLastScore(), 500);
    const auto& r = data()->getRewards();
    ASSERT_EQ(r.size(), 3u);
    EXPECT_EQ(r[0]->getType(), 1);
    EXPECT_EQ(r[0]->getValueID(), 100);
    EXPECT_EQ(r[0]->getNumber(), 3u);
    EXPECT_EQ(r[1]->getType(), 2);
    EXPECT_EQ(r[1]->getValueID(), 5);
    EXPECT_EQ(r[2]->getValueID(), 21101);
    EXPECT_EQ(r[2]->getNumber(), 80u);
    EXPECT_TRUE(m_log.contains("unkown reward type:9"));

    // A later answer replaces the rewards instead of adding to them.
    deliver(wire().reply(17106).u8(1).u16(20).u16(0));
    EXPECT_TRUE(data()->getRewards().empty());
    EXPECT_EQ(data()->getHorseRunLastScore(), 20);
    // Reading stops where the bytes end: of 60000 announced entries, the one that is there is
    // kept.
    deliver(wire().reply(17106).u8(1).u16(30).u16(60000).u8(1).u32(5));  // a count beyond the bytes
    EXPECT_EQ(data()->getRewards().size(), 1u);
}

// A good draw comes first, so there is a reward to lose and a score of 20 to keep.
TEST_F(MiniGameDataTest, DrawErrorsShowTheirTextEmptyTheRewardsAndKeepTheScores) {
    deliver(wire().reply(17106).u8(1).u16(20).u16(1).u8(1).u32(5));
    const std::pair<uint8_t, const char*> cases[] = {{2, "70000257"}, {3, "70000258"}, {4, "70000259"}, {0, "70000260"}};
    for (const auto& c : cases) {
        clearPrompts();
        // The 99 stands where a good answer has its score and must not be stored.
        deliver(wire().reply(17106).u8(c.first).u16(99));
        EXPECT_EQ(prompts(), std::string("toast(") + c.second + ")");
        EXPECT_TRUE(data()->getRewards().empty());
        EXPECT_EQ(data()->getHorseRunLastScore(), 20);
    }
}

// The score goes out as two bytes, high byte first: 1000 is 0x03E8. The boxes and the plays left
// are one byte each, and the run request has no body.
TEST_F(MiniGameDataTest, DrawRequestCarriesScoreBoxesAndPlaysLeft) {
    data()->cs_killGer_draw(1000, 3, 2);
    ASSERT_EQ(wire().sentCount(17105), 1u);
    EXPECT_EQ(wire().lastSent(17105)->body, (std::vector<uint8_t>{0x03, 0xE8, 3, 2}));
    data()->cs_killGer_run();
    EXPECT_TRUE(wire().lastSent(17103)->body.empty());
}

}  // namespace
}  // namespace dungeontest

namespace dungeontest {
namespace {

// Uses the plain fixture, because the screen's labels need texts with a %d that shows the value
// put in.
class HorseRunEntryTest : public DungeonTest {};

TEST_F(HorseRunEntryTest, AsksTheInfoShowsItAfterTheAnswerAndStartsOnlyWithPlaysLeft) {
    loadTexts(dungeonTexts() + "70000251=P%d\n70000252=B%d\n70000255=70000255\n");
    // The manager has to exist before the screen asks, since it is what takes the 17102 reply.
    QZ_MiniGameData::getInstance();
    auto* screen = QZ_LayerHorseRunMain::create();
    scene()->addChild(screen);
    EXPECT_EQ(wire().sentCount(17101), 1u);
    // Until the answer comes the plays left are not known, and the start button stays off.
    EXPECT_FALSE(static_cast<engine::ControlButton*>(member(screen, "m_pButtonBeginMatch"))->isEnabled());
    deliver(wire().reply(17102).u8(2).u16(640));
    step();
    EXPECT_EQ(textOf(member(screen, "m_pMatchCount")), "P2");
    EXPECT_EQ(textOf(member(screen, "m_pMatchRecord")), "B640");
    EXPECT_TRUE(static_cast<engine::ControlButton*>(member(screen, "m_pButtonBeginMatch"))->isEnabled());
    clearPrompts();
    ASSERT_TRUE(press(screen, "onMatchClick"));
    EXPECT_EQ(wire().sentCount(17103), 1u);
    // The wait prompt goes up with the request; the refusal below then adds its toast to the same
    // record, hence the search for a part of it.
    EXPECT_EQ(prompts(), "removeALLMessage\nwait(5)");
    deliver(wire().reply(17104).u8(2));
    EXPECT_NE(prompts().find("toast(70000255)"), std::string::npos);
}

}  // namespace
}  // namespace dungeontest
