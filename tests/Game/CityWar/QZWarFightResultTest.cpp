// The kingdom war fight result at the end of a replayed fight: both sides, the player's generals
// with their end health, back walking the player's replays and the state push closing it once.
#include <gtest/gtest.h>

#include "Common/SerBuffer.h"
#include "Game/CityWar/QZ_LayerQZWarFightResult.h"
#include "Game/CityWar/QZ_QZWarData.h"
#include "Game/Fight/QZ_NetStructFight.h"
#include "Game/Fight/QZ_SceneGame.h"
#include "Game/Role/QZ_RoleData.h"
#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "engine/Scene.h"
#include "support/FightRecordBuilder.h"
#include "support/GameScreenFixture.h"
#include "support/NodeLookup.h"

namespace {

// The role's id in SetUp and the defender in each recorded fight, which makes all three replays
// the player's own.
constexpr uint32_t kOwnID = 10001;

// Searches depth first and starts with the node itself, so a match deep under the first child
// comes before the second child. A null node gives null, which lets callers pass a scene that may
// not exist.
template <class T>
T* firstBelow(engine::Node* node) {
    if (!node) return nullptr;
    if (auto* t = dynamic_cast<T*>(node)) return t;
    if (node->getChildren())
        for (engine::Ref* r : *node->getChildren())
            if (T* t = firstBelow<T>(static_cast<engine::Node*>(r))) return t;
    return nullptr;
}

// Reaches the result layer the way a player does: a record is pushed, its first replay requested,
// and a fight built in memory is played in the game scene until the layer appears. The record
// supplies names, kingdoms and winner, the fight supplies the generals and their health, so
// record() has to come before play().
class QZWarFightResultTest : public testsupport::GameScreenFixture {
protected:
    void SetUp() override {
        GameScreenFixture::SetUp();
        loadTexts("70000176=Wei\n70000177=Shu\n");
        role()->setUID(static_cast<int>(kOwnID));
        // Makes the manager before the first reply, so that it is there to receive the record.
        QZ_QZWarData::getInstance();
    }
    // One battle (Shu defends, Wei attacks) of three fights, the player defending in each.
    void record(uint8_t winner) {
        testsupport::WireFrame f = wire().reply(16322);
        f.u8(1).u16(1).u8(2).u8(1).u16(3);
        for (uint64_t replay : {901, 902, 903})
            f.u8(winner).u32(kOwnID).u16(1003).str("Me").u8(1).u64(100).u32(5).u16(1001).str("Foe").u8(2).u64(
                200).u64(replay);
        f.u8(winner).u32(0).u32(0).u32(0).u8(0).u16(1).u32(14);
        f.push();
        step();
    }
    static sc_fight* fight() {
        testsupport::FightRecordBuilder b;
        // Positive positions are the attackers and negative ones the defenders. The player
        // defends, so the result has to show 50 of 100, then 0 of 100, and leave out position -8.
        b.fighter(1, 1001, 1, 100, 100).fighter(2, 1002, 2, 100, 100);
        b.fighter(3, 1003, -1, 50, 100).fighter(4, 1004, -2, 0, 100).fighter(5, 1005, -8, 100, 100);
        SerBuffer buffer;
        testsupport::fillBuffer(buffer, b.result(1).body());
        QZ_NetStructFight parser;
        sc_fight* fight = parser.sc_fight_request(&buffer);
        // The parser is called directly here, so the kingdom war's fight type is set by hand.
        fight->fightType = 20;
        return fight;
    }
    // The replayed fight played to its end; the result over it.
    QZ_LayerQZWarFightResult* play() {
        QZ_QZWarData::getInstance()->cs_alliance_view_replay(901);
        // 901 is the first of the player's three replays, so back has to go on to the second.
        QZ_QZWarData::getInstance()->setCurReplayIndex(0);
        engine::Director::getInstance()->pushScene(QZ_SceneGame::scene(fight()));
        // Stops as soon as the result is there and gives up after 600 steps; play() then returns
        // null, which the tests check first.
        for (int i = 0; i < 600 && !firstBelow<QZ_LayerQZWarFightResult>(scene()); ++i) step();
        return firstBelow<QZ_LayerQZWarFightResult>(scene());
    }
    engine::Node* scene() { return engine::Director::getInstance()->getRunningScene(); }
    static bool visible(engine::Node* root, const char* name) {
        engine::Node* n = testsupport::findMember(root, name);
        return n && n->isVisible();
    }
};

TEST_F(QZWarFightResultTest, ADefenderSeesTheDefendingGeneralsWithTheirEndHealth) {
    record(2);
    QZ_LayerQZWarFightResult* r = play();
    ASSERT_NE(r, nullptr);
    EXPECT_TRUE(visible(r, "m_pNodeSuccess"));
    // Alliance 1 attacks, so this label names the attacker's kingdom, while the other name is the
    // defender's, here the player.
    EXPECT_EQ(static_cast<engine::LabelTTF*>(testsupport::findMember(r, "m_pKingdom"))->getString(), "Wei");
    EXPECT_EQ(static_cast<engine::LabelTTF*>(testsupport::findMember(r, "m_pNameOther"))->getString(), "Me");
    EXPECT_TRUE(visible(r, "m_pNodeUserInfo"));
    EXPECT_TRUE(visible(r, "m_pGer1"));
    EXPECT_TRUE(visible(r, "m_pGer2"));
    EXPECT_FALSE(visible(r, "m_pGer3")) << "the assistant is skipped";
    EXPECT_FLOAT_EQ(r->getBarPercent(0), 50.0f);
    EXPECT_FALSE(visible(r, "m_pGerMaskDead1"));
    EXPECT_TRUE(visible(r, "m_pGerMaskDead2"));
    EXPECT_FLOAT_EQ(r->getBarPercent(1), 0.0f);
}

TEST_F(QZWarFightResultTest, BackPlaysTheNextReplayAndAPushAfterwardsPopsNothingMore) {
    record(1);
    QZ_LayerQZWarFightResult* r = play();
    ASSERT_NE(r, nullptr);
    // play() has itself requested 901; without clearing, that request could pass for the one back
    // sends.
    wire().clearSent();
    r->retain();
    r->onBackClick(nullptr, 0);
    ASSERT_NE(wire().lastSent(16326), nullptr);
    // 0x0386 is 902, the replay after 901.
    EXPECT_EQ(testsupport::toHex(wire().lastSent(16326)->body), "00 00 00 00 00 00 03 86");
    EXPECT_EQ(QZ_QZWarData::getInstance()->getCurReplayIndex(), 1);
    EXPECT_TRUE(r->isClosing());
    // A second close must not walk on to 903, so the index stays at 1.
    r->onCloseClick();
    EXPECT_EQ(QZ_QZWarData::getInstance()->getCurReplayIndex(), 1) << "closed once";
    r->release();
}

TEST_F(QZWarFightResultTest, PercentsAreInDoubleAndZeroWithoutAMaximum) {
    EXPECT_FLOAT_EQ(QZ_LayerQZWarFightResult::percentOf(50, 100), 50.0f);
    // Dividing these as integers would give 0 before the scaling to percent; the maximum of 0
    // below gives 0 rather than a division.
    EXPECT_FLOAT_EQ(QZ_LayerQZWarFightResult::percentOf(INT64_C(90000000000000000), INT64_C(100000000000000000)), 90.0f);
    EXPECT_FLOAT_EQ(QZ_LayerQZWarFightResult::percentOf(5, 0), 0.0f);
}

}  // namespace
