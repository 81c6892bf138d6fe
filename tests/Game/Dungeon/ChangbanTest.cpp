// The Changban screen: marks, drags, the challenge's wire, its reply, rank and one-key prompts,
// the pass reward and the reward popup.
#include <gtest/gtest.h>

#include "DungeonFixture.h"
#include "Game/Dungeon/QZ_EventManager.h"
#include "Game/Dungeon/QZ_LayerChangban.h"
#include "Game/Dungeon/QZ_LayerChangbanReward.h"
#include "Game/Fight/QZ_SceneGame.h"
#include "Game/Item/RewardTempleteValue.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_RewardData.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/TouchDispatcher.h"
#include "support/FightRecordBuilder.h"

namespace dungeontest {
namespace {

// Drives the Changban screen through injected touches, button calls and server replies, and checks
// the marks, the prompts and the bytes sent. open builds the line-up and the event state first,
// then creates the screen on a window host, since the screen shows what the event manager holds.
// With a limit of 4, a line-up of six has a surplus of two to mark and one of four has none, so
// the number passed to open decides which rules a test meets. Touches go in at world points taken
// from the holders, and a fight result comes in through challengeReply.
class ChangbanTest : public DungeonTest {
protected:
    // `generals` line-up positions filled, the chain at dungeon 301 allowing `allowed`, challenges left.
    QZ_LayerChangban* open(int generals, int allowed = 4, bool reset = false) {
        for (uint16_t t = 1001; t <= 1006; ++t) gerTemplete(t, "G" + std::to_string(t));
        // Position i gets template 1001 + i, so every filled place holds a different general and
        // the places from `generals` on stay empty.
        for (int i = 0; i < generals; ++i) lineUp(i, 100 + i, static_cast<uint16_t>(1001 + i));
        changbanTable({{301, allowed}, {302, allowed}});
        events()->setCBDungeonID(301);
        events()->setCBTimes(3);
        events()->setCBRank(5);
        events()->setCBReset(reset);
        m_host = QZ_LayerWindow::create();
        scene()->addChild(m_host);
        QZ_LayerChangban* screen = QZ_LayerChangban::create();
        m_host->pushLayer(screen, false);
        step();
        return screen;
    }
    // The holder's own origin in world coordinates, which is where its card rests; tests add
    // offsets to it to hit the edge of a card or miss it.
    engine::Point at(QZ_LayerChangban* s, int position) {
        return s->getHolder(position)->convertToWorldSpace(engine::Point(0, 0));
    }
    engine::TouchDispatcher* touches() { return engine::Director::getInstance()->getTouchDispatcher(); }
    void tapCard(QZ_LayerChangban* s, int position) {
        touches()->injectTap(1, at(s, position));
        step();
    }
    // Lists the marked places counted from 1, as the wire does, while isMarked and getHolder count
    // from 0: a tap on holder 0 reads as "1".
    std::string marks(QZ_LayerChangban* s) {
        std::string out;
        for (int i = 0; i < QZ_LayerChangban::kPositions; ++i)
            if (s->isMarked(i)) out += (out.empty() ? "" : ",") + std::to_string(i + 1);
        return out;
    }
    // The fight's result travels inside the record, not in the fields before it; `next` is the
    // dungeon the chain goes on to, with 0 for its end.
    void challengeReply(int8_t fightResult, uint16_t next) {
        testsupport::FightRecordBuilder fight;
        fight.fighter(1, 1001, 1, 100, 100).fighter(2, 1002, -1, 100, 100).result(fightResult);
        deliver(wire().reply(13406).u8(1).u16(next).u16(0).raw(fight.body()).raw(testsupport::FightRewardBuilder().coin(5).bytes()));
    }
    QZ_LayerWindow* m_host = nullptr;
};

TEST_F(ChangbanTest, TheSurplusMustBeMarkedBeforeAFight) {
    // Six generals against a limit of 4 leave 2 to be marked.
    QZ_LayerChangban* s = open(6);
    EXPECT_EQ(textOf(s->getMember("m_pUpNum")), "P2");
    tapCard(s, 0);
    EXPECT_EQ(marks(s), "1");
    clearPrompts();
    // One of the two is marked, so the fight is refused. The toast gives the whole surplus, P2,
    // not the one mark still lacking.
    s->onBattleClick(nullptr);
    EXPECT_EQ(prompts(), "toast(P2)");
    EXPECT_EQ(wire().sentCount(13405), 0u);
}

TEST_F(ChangbanTest, ATapBeyondTheSurplusMovesTheLastMark_ATapOnAMarkClearsIt) {
    QZ_LayerChangban* s = open(6);
    tapCard(s, 0);
    tapCard(s, 1);
    // Both marks are used up by holders 0 and 1. The third tap drops the latest mark, 2, and sets
    // 3, while the older mark 1 stays.
    tapCard(s, 2);
    EXPECT_EQ(marks(s), "1,3");
    EXPECT_EQ(s->getLastMarked(), 2);
    tapCard(s, 2);
    EXPECT_EQ(marks(s), "1");
    // Clearing a mark has freed one of the two, so this tap adds a mark and moves none.
    tapCard(s, 3);
    EXPECT_EQ(marks(s), "1,4");
}

TEST_F(ChangbanTest, ALineUpWithinTheLimitIgnoresTaps_ATouchOffTheCardsIsNotClaimed) {
    // Four generals meet the limit of 4 exactly: there is no surplus, and the label shows a plain
    // text in place of the count.
    QZ_LayerChangban* s = open(4);
    EXPECT_EQ(textOf(s->getMember("m_pUpNum")), "30000176");
    tapCard(s, 0);
    EXPECT_EQ(marks(s), "");
    tapCard(s, 5);
    EXPECT_EQ(marks(s), "") << "a holder without a general takes no touch";
    // 200 above the origin lies outside the card, so the touch must not start a drag that ends in
    // a move request.
    engine::Point off = at(s, 0) + engine::Point(0, 200);
    touches()->injectTap(2, off);
    EXPECT_EQ(wire().sentCount(10409), 0u);
}

// A card takes touches within half its frame sprite's size (the icon layout's 60 x 60) of its
// holder's origin.
TEST_F(ChangbanTest, ACardTakesTouchesWithinItsFrame) {
    QZ_LayerChangban* s = open(6);
    // Half of 60 is 30: an offset of 29 on both axes is still on the card, and the 31 used below
    // is just off it.
    touches()->injectTap(1, at(s, 0) + engine::Point(29, -29));
    step();
    EXPECT_EQ(marks(s), "1");
    // The surplus of 2 leaves one mark free here, so a hit would have given "1,2"; only the
    // distance keeps the mark from being set.
    touches()->injectTap(1, at(s, 1) + engine::Point(31, 0));
    step();
    EXPECT_EQ(marks(s), "1") << "outside the frame";
}

TEST_F(ChangbanTest, ADropOnAnotherHolderMovesTheLineUp_ADropOutsideComesBack) {
    QZ_LayerChangban* s = open(6);
    touches()->injectTouchBegan(1, at(s, 0));
    // Once the card is dragged its holder rises to z order 1, above its neighbours, and the notice
    // is hidden for the length of the drag.
    touches()->injectTouchMoved(1, at(s, 0) + engine::Point(40, 40));
    EXPECT_EQ(s->getHolder(0)->getZOrder(), 1);
    EXPECT_FALSE(s->getMember("m_pNotice1")->isVisible());
    touches()->injectTouchEnded(1, at(s, 4));
    // The source and target places go out counted from 1: holder 0 to holder 4 is 01 05. The z
    // order and the notice are back before any reply arrives.
    EXPECT_EQ(testsupport::toHex(wire().lastSent(10409)->body), "01 05");
    EXPECT_EQ(s->getHolder(0)->getZOrder(), 0);
    EXPECT_TRUE(s->getMember("m_pNotice1")->isVisible());

    // The card is the holder's child, so its resting position is 0, 0 in the holder's space, and
    // the checks below read as "back in place".
    engine::Node* card = static_cast<engine::Node*>(s->getHolder(1)->getChildren()->objectAtIndex(0));
    touches()->injectTouchBegan(1, at(s, 1));
    touches()->injectTouchMoved(1, at(s, 1) + engine::Point(15, 300));
    touches()->injectTouchEnded(1, at(s, 1) + engine::Point(15, 300));
    // The return takes time, so the position is read only after 0.2 seconds.
    runFor(0.2f);
    EXPECT_FLOAT_EQ(card->getPosition().x, 0.0f);
    EXPECT_FLOAT_EQ(card->getPosition().y, 0.0f);
}

TEST_F(ChangbanTest, AMoveReplySwapsTheMarksAndRebuildsBothHolders) {
    // Five generals leave place 6 empty, which makes this a move into a free holder, and the
    // surplus of 1 allows the one mark.
    QZ_LayerChangban* s = open(5);
    tapCard(s, 0);
    // Status 1, then from place 1 to place 6. The mark travels with the general: place 6 is marked
    // now and place 1 is not.
    deliver(wire().reply(10410).u8(1).u8(1).u8(6));
    EXPECT_EQ(marks(s), "6");
    EXPECT_EQ(s->getHolder(0)->getChildren()->count(), 0u);
    // A holder left empty shows two spaces as its name.
    EXPECT_EQ(textOf(member(s, "m_pGerName1")), "  ");
    EXPECT_EQ(s->getHolder(5)->getChildren()->count(), 1u);
    // Any other status, here 3, is only logged; this short reply carries no places.
    deliver(wire().reply(10410).u8(3));
    EXPECT_TRUE(m_log.contains("SC_GER_MOVE_POS errorcode:3"));
}

TEST_F(ChangbanTest, TheChallengeCarriesTheMarkedPositionsThatHoldAGeneralAndTheDungeon) {
    QZ_LayerChangban* s = open(6);
    tapCard(s, 1);
    tapCard(s, 4);
    s->onBattleClick(nullptr);
    ASSERT_NE(wire().lastSent(13405), nullptr);
    // A two-byte count of 2, the places 2 and 5, then the dungeon in two bytes, high byte first:
    // 01 2D is 301. Holders 1 and 4 are places 2 and 5 on the wire.
    EXPECT_EQ(testsupport::toHex(wire().lastSent(13405)->body), "00 02 02 05 01 2D");
    EXPECT_EQ(wire().lastSent(13405)->expected, 13406);
    EXPECT_TRUE(s->getProtectFlag(1) && s->getProtectFlag(4));
}

TEST_F(ChangbanTest, AWonFightAtTheChainsEndAsksForThePassReward_ALostOneForTheState) {
    role()->setLevel(33);
    QZ_LayerChangban* s = open(4);
    s->onBattleClick(nullptr);
    // Set to 1 so that the check for 0 below shows that the won fight cleared it.
    events()->setIs_Buff(1);
    // Drops the challenge itself, so the counts below cover only what the reply set off.
    wire().clearSent();
    // Won, with no next dungeon: the chain's id becomes 0 and the pass reward is asked for with
    // 13409.
    challengeReply(1, 0);
    EXPECT_EQ(wire().sentCount(13409), 1u);
    EXPECT_EQ(events()->getIs_Buff(), 0);
    EXPECT_EQ(events()->getCBDungeonID(), 0);
    auto* game = find<QZ_SceneGame>(engine::Director::getInstance()->getRunningScene());
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->getFightData()->fightType, 1);
    EXPECT_EQ(game->getReward()->mode, 3);
    // A won fight carries the level the role had, 33; the lost one further down carries -1.
    EXPECT_EQ(game->getReward()->preLevel, 33);
    EXPECT_EQ(game->getDungeon(), 12);
    EXPECT_EQ(std::string(game->getFightData()->bossFlags, 6), "000100");
    EXPECT_TRUE(m_log.contains("QZ_TaskManager::addTime type=8 amount=1"));

    // The fight scene has to go before the second challenge, so that the Changban screen is the
    // running one again.
    engine::Director::getInstance()->popScene();
    step();
    // The win left the dungeon at 0, so the chain is put on 302 before the next fight.
    events()->setCBDungeonID(302);
    s->onBattleClick(nullptr);
    wire().clearSent();
    // A lost fight asks for the state with 13403 and not for the reward.
    challengeReply(0, 302);
    EXPECT_EQ(wire().sentCount(13403), 1u);
    EXPECT_EQ(wire().sentCount(13409), 0u);
    game = find<QZ_SceneGame>(engine::Director::getInstance()->getRunningScene());
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->getReward()->preLevel, -1);
}

// A cut record, or one without fighters, plays nothing and leaves the chain where it was; the
// masks go and the battle button answers.
TEST_F(ChangbanTest, ACutOrEmptyFightRecordPlaysNothing_TheChainStays) {
    QZ_LayerChangban* s = open(4);
    for (const testsupport::UnplayableRecord& c : testsupport::unplayableRecords(testsupport::smallFight())) {
        SCOPED_TRACE(c.name);
        wire().clearSent();
        // Each pass presses the button anew on the same screen, so a mask left over from the
        // record before would fail the next pass here.
        ASSERT_TRUE(press(s, "onBattleClick"));
        ASSERT_EQ(wire().sentCount(13405), 1u) << "the screen takes the touch";
        clearPrompts();
        // Cleared for each record, so the fault found below belongs to this one.
        m_log.clear();
        // The reply names 302 as the next dungeon while the chain is at 301; the final check can
        // therefore tell a chain that stayed from one that moved.
        deliver(wire().reply(13406).u8(1).u16(302).u16(0).raw(c.thenRest(testsupport::FightRewardBuilder().coin(5).bytes())));
        EXPECT_EQ(find<QZ_SceneGame>(engine::Director::getInstance()->getRunningScene()), nullptr);
        EXPECT_TRUE(m_log.contains("QZ_LayerChangban::onChallengeReply: " + c.fault));
        EXPECT_NE(prompts().find("removeALLMessage"), std::string::npos) << prompts();
        EXPECT_EQ(events()->getCBDungeonID(), 301);
    }
}

TEST_F(ChangbanTest, RankOneKeyAndRefusalPrompts) {
    QZ_LayerChangban* s = open(4);
    clearPrompts();
    // open set the rank to 5, so 3 is a change and is announced. The same rank a second time only
    // takes the masks down.
    deliver(wire().reply(13411).u8(3));
    EXPECT_EQ(prompts(), "toast(30000779)\nremoveALLMessage");
    EXPECT_EQ(s->getRank(), 3);
    clearPrompts();
    deliver(wire().reply(13411).u8(3));
    EXPECT_EQ(prompts(), "removeALLMessage");

    // The rank is now 3: a best rank of 3 is turned down with a toast, while 4 lets the request
    // 13414 go out.
    events()->setBestRank(3);
    clearPrompts();
    s->onOneBattleClick(nullptr);
    EXPECT_EQ(prompts(), "toast(80000199)");
    events()->setBestRank(4);
    s->onOneBattleClick(nullptr);
    EXPECT_NE(wire().lastSent(13414), nullptr);
    // VIP level 9 and role level 40 are now required, and one toast names both.
    events()->setNeedVipLevel(9);
    events()->setNeedRoleLevel(40);
    clearPrompts();
    s->onOneBattleClick(nullptr);
    EXPECT_EQ(prompts(), "toast(V9|L40)");
    clearPrompts();
    deliver(wire().reply(13415).u8(4));
    EXPECT_EQ(prompts(), "toast(需要选择是否降低难度)");
    clearPrompts();
    deliver(wire().reply(13406).u8(5));
    EXPECT_EQ(prompts(), "toast(30000780)");
}

TEST_F(ChangbanTest, ThePassRewardListsEachBlocksAmountsItemsAndGenerals) {
    QZ_LayerChangban* s = open(4);
    // Of the five amounts in the block only 100 and 5 are above zero, and just those two become
    // entries. Item 30001 with a number of 3 comes next and general 1002 last.
    deliver(wire().reply(13410).u8(1).u16(1).u32(100).u32(0).u32(0).u32(5).u32(0).u16(1).u16(30001).u8(0).u8(0)
                .u16(3).u16(1).u16(0).u16(0).u16(1002));
    auto* popup = dynamic_cast<QZ_LayerChangbanReward*>(s->getSubLayer());
    ASSERT_NE(popup, nullptr);
    std::string list;
    for (engine::Ref* o : *popup->getRewards()) {
        auto* v = static_cast<RewardTempleteValue*>(o);
        list += std::to_string(v->getType()) + ":" + std::to_string(v->getValueID()) + "x" + std::to_string(v->getNumber()) + " ";
    }
    // Each entry reads type:id x number. Amounts and items are of type 1, and the general is of
    // type 2 with a number of 1.
    EXPECT_EQ(list, "1:21100x100 1:21101x5 1:30001x3 2:1002x1 ");
    wire().clearSent();
    popup->onCommitClicked(nullptr, 0);
    // Taking the reward asks the server for the state again with 13403.
    EXPECT_EQ(wire().sentCount(13403), 1u);
    deliver(wire().reply(13410).u8(2));
    EXPECT_TRUE(m_log.contains("Log reward fail"));
}

TEST_F(ChangbanTest, TheRewardPopupTakesTheLargeLayoutAboveFourAndShowsEightAtMost) {
    engine::Array* values = engine::Array::create();
    // Nine values are one more than the popup has slots for; index 7 is the last slot looked at,
    // and four values in the second popup still take the small layout.
    for (int i = 0; i < 9; ++i) values->addObject(QZ_RewardData::makeValue(1, 21100, 1 + i));
    QZ_LayerChangbanReward* nine = QZ_LayerChangbanReward::create(values);
    EXPECT_STREQ(nine->getLayoutFile(), "ccbfiles/gui_longboard_passward02.ccbi");
    for (int i = 0; i < 8; ++i) EXPECT_TRUE(nine->getSlot(i)->isVisible()) << i;
    engine::Array* four = engine::Array::create();
    for (int i = 0; i < 4; ++i) four->addObject(QZ_RewardData::makeValue(1, 21100, 1));
    EXPECT_STREQ(QZ_LayerChangbanReward::create(four)->getLayoutFile(), "ccbfiles/gui_longboard_passward.ccbi");
}

TEST_F(ChangbanTest, TheResetStateAsksForTheDifficulty) {
    // With the reset flag set the screen shows the army node in place of the fight node, and the
    // battle button opens a question instead of sending the challenge.
    QZ_LayerChangban* s = open(4, 4, true);
    EXPECT_TRUE(s->getMember("m_pRectifyArmy")->isVisible());
    EXPECT_FALSE(s->getMember("m_pFightNode")->isVisible());
    clearPrompts();
    s->onBattleClick(nullptr);
    EXPECT_EQ(prompts(), "removeALLMessage\nconfirm(|50000143|10000014|10000003)");
    // The first button answers the question and sends 13412 with the single byte 01.
    pressFirst();
    EXPECT_EQ(testsupport::toHex(wire().lastSent(13412)->body), "01");
    // With no challenge left keepHardship returns false.
    events()->setCBTimes(0);
    EXPECT_FALSE(s->keepHardship());
}

}  // namespace
}  // namespace dungeontest
