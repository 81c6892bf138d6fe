// The three-versus-three result screens: the gains and reward text, the replay's beaten and alive
// members with the success sign, and the back button acting once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ArenaFixture.h"
#include "Common/SerBuffer.h"
#include "Game/Arena/QZ_LayerReplayResultTVT.h"
#include "Game/Arena/QZ_LayerResultTVT.h"
#include "Game/Arena/QZ_TVTManager.h"
#include "Game/Arena/QZ_TVTNodeItem.h"
#include "Game/Fight/FightRecord.h"
#include "Game/UI/QZ_RewardData.h"
#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "engine/Scene.h"

namespace arenatest {
namespace {

// Sets up the manager's fight list and replay sides by hand, without server replies, and builds
// the result screens. replay writes that shared state, the replay screen reads it when created,
// and sides turns the finished screen into one line of text to compare. So replay, and any later
// change to a side, has to come before create.
class TVTResultTest : public ArenaTest {
protected:
    void SetUp() override {
        ArenaTest::SetUp();
        QZ_TVTManager::getInstance();
    }
    void TearDown() override {
        QZ_TVTManager::destroyInstance();
        ArenaTest::TearDown();
    }
    // A replay of fights with those result flags and sides of three named O1.. and T1...
    static void replay(const std::vector<int>& flags) {
        QZ_TVTManager* tvt = QZ_TVTManager::getInstance();
        // Cases run one after another on the same manager; without this, the three fights of the
        // second case would follow the five of the first.
        tvt->clearFights();
        for (int flag : flags) {
            auto* fight = new sc_fight();
            fight->fightResult = static_cast<int8_t>(flag);
            tvt->getFightList().push_back(fight);
        }
        for (uint8_t side : {1, 2}) {
            // A reference into the manager, so the names written here are what the screen will
            // show.
            std::vector<p_team_member>& members = tvt->getReplaySide(side);
            members.clear();
            for (int i = 1; i <= 3; ++i) {
                p_team_member m;
                m.name = (side == 1 ? "O" : "T") + std::to_string(i);
                members.push_back(m);
            }
        }
    }
    // "name" or "name+" (beaten) of the unit in the slot, "-" for none.
    static std::string unit(engine::Node* slot) {
        QZ_TVTNodeItem* u = find<QZ_TVTNodeItem>(slot);
        if (!u) return "-";
        auto* name = dynamic_cast<engine::LabelTTF*>(member(u, "m_pRoleName"));
        return (name ? name->getString() : "?") + (member(u, "m_pNodeIsDead")->isVisible() ? "+" : "");
    }
    // The left slots hold the other side and the right ones the own side, so a screen reads like
    // "T1+ T2 T3 | O1+ O2 O3".
    static std::string sides(QZ_LayerReplayResultTVT* s) {
        std::string out;
        for (int i = 0; i < 3; ++i) out += unit(s->getLeftSlot(i)) + " ";
        out += "|";
        for (int i = 0; i < 3; ++i) out += " " + unit(s->getRightSlot(i));
        return out;
    }
};

// A list with blocks that hold nothing gives an empty text; the word for none is kept for a null
// or empty list.
TEST_F(TVTResultTest, RewardTextIsNoneOnlyWithoutBlocks) {
    EXPECT_EQ(QZ_LayerResultTVT::rewardText(nullptr), "无");
    std::vector<QZ_RewardData*> blocks;
    EXPECT_EQ(QZ_LayerResultTVT::rewardText(&blocks), "无");
    SerBuffer b;
    for (uint8_t byte : emptyReward()) b.WriteUINT8(byte);
    QZ_RewardData* empty = QZ_RewardData::create(&b);
    ASSERT_NE(empty, nullptr);
    blocks = {empty, empty};
    EXPECT_EQ(QZ_LayerResultTVT::rewardText(&blocks), "");
    sc_fight fight;
    fight.fightResult = 1;
    QZ_LayerResultTVT* s = QZ_LayerResultTVT::create(&fight, 11, 22, 33, &blocks);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(dynamic_cast<engine::LabelTTF*>(member(s, "m_pCoinAdd"))->getString(), "11");
    EXPECT_EQ(dynamic_cast<engine::LabelTTF*>(member(s, "m_pScoreAdd"))->getString(), "33");
}

// A won fight beats the next T member and a lost one the next O member: flags 1, 0, 1, 0, 1 beat
// T1, O1, T2, O2 and T3, leaving O3. Failure shows in the case where all three O members are
// beaten; flags 1, 0 end in a loss and still count as success.
TEST_F(TVTResultTest, ReplayShowsBeatenMembersInFightOrderThenTheRestAlive) {
    struct Case {
        std::vector<int> flags;
        const char* shown;
        bool success;
    } cases[] = {
        {{1, 0, 1, 0, 1}, "T1+ T2+ T3+ | O1+ O2+ O3", true},
        {{0, 0, 0}, "T1 T2 T3 | O1+ O2+ O3+", false},
        {{1, 0}, "T1+ T2 T3 | O1+ O2 O3", true},
        {{}, "T1 T2 T3 | O1 O2 O3", true},
    };
    for (const Case& c : cases) {
        replay(c.flags);
        QZ_LayerReplayResultTVT* s = QZ_LayerReplayResultTVT::create();
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(sides(s), c.shown);
        EXPECT_EQ(member(s, "m_pNodeSuccess")->isVisible(), c.success) << c.shown;
        EXPECT_EQ(member(s, "m_pNodeFailed")->isVisible(), !c.success) << c.shown;
    }
    // A side of fewer than three leaves its slots empty.
    replay({1});
    QZ_TVTManager::getInstance()->getReplaySide(2).resize(1);
    EXPECT_EQ(sides(QZ_LayerReplayResultTVT::create()), "T1+ - - | O1 O2 O3");
}

TEST_F(TVTResultTest, BackPopsTheFightSceneOnce) {
    engine::Director* director = engine::Director::getInstance();
    // Adds a scene for the back button to pop, so the one below it stays.
    director->pushScene(engine::Scene::create());
    step();
    const size_t scenes = director->getSceneCount();
    replay({1});
    QZ_LayerReplayResultTVT* s = QZ_LayerReplayResultTVT::create();
    // Popping the scene can release the layer, and isClosing is read afterwards.
    engine::RetainScope keep(s);
    director->getRunningScene()->addChild(s);
    s->onBackClicked(nullptr, 0);
    // A second pop would leave scenes - 2.
    s->onBackClicked(nullptr, 0);
    step();
    EXPECT_TRUE(s->isClosing());
    EXPECT_EQ(director->getSceneCount(), scenes - 1);
}

}  // namespace
}  // namespace arenatest
