// The floor-climbing lobby and its ranking board on the shipped layouts.
#include <gtest/gtest.h>

#include "DungeonFixture.h"
#include "Game/Dungeon/QZ_EventData2.h"
#include "Game/Dungeon/QZ_EventManager.h"
#include "Game/Dungeon/QZ_HuaRongRankBoard.h"
#include "Game/Dungeon/QZ_LayerHuaRong.h"
#include "Game/Dungeon/QZ_LayerHuarongAutoPassReward.h"
#include "Game/Dungeon/QZ_LayerHuarongReward.h"
#include "Game/Dungeon/QZ_NodeHuaRong.h"
#include "Game/Role/QZ_RoleData.h"
#include "engine/FileUtils.h"
#include "engine/MenuItem.h"
#include "engine/MenuItemSprite.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"

namespace dungeontest {
namespace {

// Opens the climbing lobby on a prepared climb record and checks its countdown, start buttons, end
// boxes and ranking board. SetUp sets three challenges, two stars and a begin time of 0, so a test
// has a lobby ready to start unless it sets other values before open. Replies and pushes then
// change what is shown, and the requests sent are counted by number. The board belongs to the
// lobby and opens when rankList delivers a list; its rows and tabs are read from the board's own
// root node.
class ClimbLobbyTest : public DungeonTest {
protected:
    void SetUp() override {
        DungeonTest::SetUp();
        loadTexts(dungeonTexts() + "10000803=F%d\n10000811=S%d|%d\n10000812=T%d|%d|%d\n10000810=E\n70000263=70000263\n");
        events();
        climb()->setBeginTime(0);
        climb()->setChallengeTimes(3);
        climb()->setStar(2);
    }
    QZ_EventData2* climb() { return events()->getClimb(); }
    QZ_LayerHuaRong* open() {
        QZ_LayerHuaRong* lobby = QZ_LayerHuaRong::create();
        scene()->addChild(lobby);
        step();
        return lobby;
    }
    // A node that is not a menu item counts as not enabled.
    static bool enabled(engine::Node* root, const char* name) {
        auto* item = dynamic_cast<engine::MenuItem*>(member(root, name));
        return item && item->isEnabled();
    }
    int floorRewards() {
        int n = 0;
        for (engine::Ref* o : *scene()->getChildren()) n += dynamic_cast<QZ_LayerHuarongReward*>(o) ? 1 : 0;
        return n;
    }
    // Today's list comes as 11314 and yesterday's as 11312, with the same fields. Each row has the
    // same score of 5, so only names and order differ between rows.
    void rankList(uint8_t star, std::initializer_list<const char*> names, bool yesterday = false) {
        auto frame = wire().reply(yesterday ? 11312 : 11314).u8(star).u16(static_cast<uint16_t>(names.size()));
        for (const char* n : names) frame.str(n).u16(5).u32(1);
        deliver(frame);
    }
};

TEST_F(ClimbLobbyTest, CountdownShowsTheTimeLeftAndAsksOnceAtTheOpening) {
    serverTime(1000);
    // 3725 seconds are one hour (3600), two minutes (120) and five seconds, shown as 01:02:05.
    climb()->setBeginTime(1000 + 3725);
    QZ_LayerHuaRong* lobby = open();
    EXPECT_EQ(textOf(member(lobby, "m_pTimeStart")), "01:02:05");
    EXPECT_FALSE(member(lobby, "m_pNodeActive")->isVisible());
    // The clock now stands exactly at the begin time; running 1.5 seconds lets the countdown
    // notice it and send its one request.
    serverTime(1000 + 3725);
    runFor(1.5f);
    EXPECT_EQ(wire().sentCount(11301), 1u);
    EXPECT_EQ(textOf(member(lobby, "m_pTimeStart")), "00:00:00");
    // The answer still gives a past time: no second ask within 5 s.
    deliver(wire().reply(11303).u32(1000));
    runFor(2.0f);
    EXPECT_EQ(wire().sentCount(11301), 1u);
}

TEST_F(ClimbLobbyTest, OpenShowsChallengesBestFloorStarsAndNoChallengeDisablesBothStarts) {
    climb()->setBestScore(7);
    // 70000 is too large for 16 bits, and the label shows one more than the stored number, 70001.
    climb()->setCanAutoPassNum(70000);
    QZ_LayerHuaRong* lobby = open();
    EXPECT_EQ(textOf(member(lobby, "m_pNowTotalDamage")), "3");
    EXPECT_EQ(textOf(member(lobby, "m_pNowRank")), "F7");
    EXPECT_EQ(textOf(member(lobby, "m_pAutoPassNum")), "70001");
    // The star nodes are counted from 0, so with two stars star1 is the last one lit and star2
    // stays hidden.
    EXPECT_TRUE(member(lobby, "star1")->isVisible());
    EXPECT_FALSE(member(lobby, "star2")->isVisible());
    EXPECT_TRUE(enabled(lobby, "m_pNext"));
    // The first field sets the challenges to 0, and that disables both the start and the go-on
    // button.
    deliver(wire().reply(11302).u8(0).u16(7).u8(2).u32(0).u8(1));
    EXPECT_FALSE(enabled(lobby, "m_pNext"));
    EXPECT_FALSE(enabled(lobby, "m_pNextGoOn"));
}

TEST_F(ClimbLobbyTest, StopPushShowsTheEndBoxWithOrWithoutRank) {
    // A best floor of 0 takes the text without a rank. A best of 7 takes the longer text, which
    // adds that floor and the 2 sent in the push. The 4 in both goes with floor 5, set below.
    struct Case {
        int16_t best;
        const char* text;
    } cases[] = {{0, "S4|0"}, {7, "T4|7|2"}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.best);
        climb()->setCurDungeonNum(5);
        QZ_LayerHuaRong* lobby = open();
        clearPrompts();
        deliver(wire().push(11341).u16(static_cast<uint16_t>(k.best)).u16(2));
        EXPECT_NE(prompts().find(std::string("E|") + k.text), std::string::npos) << prompts();
        // The lobby is removed before the next case, so that only one is there to answer its push.
        lobby->removeFromParent();
        step();
    }
}

TEST_F(ClimbLobbyTest, StartCollectsAWaitingAutoPassRewardFirst) {
    climb()->setIsHaveAutoPassReward(true);
    QZ_LayerHuaRong* lobby = open();
    ASSERT_TRUE(press(lobby, "onBattleClick"));
    // With a reward waiting, the start button sends only the request to collect it; the start
    // request 17209 is held back.
    EXPECT_EQ(wire().sentCount(11377), 1u);
    EXPECT_EQ(wire().sentCount(17209), 0u);
    clearPrompts();
    // Status 2 gives a toast and no popup. Status 0 opens the popup with the 40 from the reply as
    // its morale.
    deliver(wire().reply(11378).u8(2).u32(0).u16(0));
    EXPECT_NE(prompts().find("toast(70000263)"), std::string::npos);
    deliver(wire().reply(11378).u8(0).u32(40).u16(0));
    EXPECT_TRUE(dynamic_cast<QZ_LayerHuarongAutoPassReward*>(lobby->getSubLayer()));
    EXPECT_EQ(static_cast<QZ_LayerHuarongAutoPassReward*>(lobby->getSubLayer())->getMorale(), 40u);

    // Without one: the group goes with the start.
    climb()->setIsHaveAutoPassReward(false);
    // Choosing the second group puts 2 into the second field of the start request.
    lobby->onChooseGroup2Click(nullptr);
    lobby->onBattleClick(nullptr);
    auto f = wire().lastSent(17209)->fields();
    EXPECT_EQ(f.u8(), 1);
    EXPECT_EQ(f.u8(), 2);
    // The floor info is asked for along with the start, without waiting for its reply.
    EXPECT_EQ(wire().sentCount(11304), 1u);
}

TEST_F(ClimbLobbyTest, InfoOnReplacesTheLobbyAndAddsOneFloorRewardPopup) {
    open();
    climb()->setIsHaveSyccReward(2);
    QZ_LayerHuarongReward::showOnce(4);  // as the hub did
    // The info reply takes the lobby out of the scene and puts the floor in its place. The popup
    // added above remains the only one, although the record still has a reward waiting.
    deliver(wire().reply(11305).u16(3).u16(0).u16(0).u32(0).u16(0).u16(0).u16(0).u16(2).u8(1).u8(0).u32(0).u8(1).u16(0));
    EXPECT_EQ(floorRewards(), 1);
    EXPECT_EQ(find<QZ_LayerHuaRong>(scene()), nullptr);
    auto* floor = find<QZ_NodeHuaRong>(scene());
    ASSERT_NE(floor, nullptr);
}

TEST_F(ClimbLobbyTest, BoardColoursOwnRowBlanksTheRestAndClampsTheStar) {
    role()->setName("liu");
    std::string sheet;
    // The atlas is copied into the test tables so that the tab frames, selectItem among them, can
    // be found.
    ASSERT_TRUE(engine::FileUtils::getInstance()->getContents(QZ_RESOURCES_DIR "/pic_2.plist", sheet));
    writeTable("pic_2.plist", sheet);
    QZ_LayerHuaRong* lobby = open();
    rankList(0, {"cao", "liu", "sun"});
    QZ_HuaRongRankBoard& board = lobby->getBoard();
    ASSERT_TRUE(board.isOpen());
    engine::Node* root = board.getRoot();
    // Row 0 belongs to another player, so its colour stands for a plain row. The odd grey put on
    // the last board below can then be followed to the own row.
    engine::Color3B a = member(root, "m_pBoard0")->getColor();
    engine::Color3B b(9, 9, 9);
    // The own row takes the last board's colour.
    member(root, "m_pBoard9")->setColor(b);
    board.refill(climb());
    EXPECT_EQ(member(root, "m_pBoard1")->getColor(), b);
    EXPECT_EQ(member(root, "m_pBoard0")->getColor(), a);
    EXPECT_EQ(textOf(member(root, "m_pUserName1")), "liu");
    EXPECT_EQ(textOf(member(root, "m_pScore1")), "F5");
    // Three names leave rows 3 to 9 blank, each with a single space. Row 9 was given the grey as
    // well, and expecting the plain colour there shows that filling the board takes the own colour
    // off it again.
    for (int i = 3; i < 10; ++i) {
        EXPECT_EQ(textOf(member(root, "m_pUserName" + std::to_string(i))), " ");
        EXPECT_EQ(member(root, "m_pBoard" + std::to_string(i))->getColor(), a);
    }
    engine::SpriteFrame* selected = engine::SpriteFrameCache::getInstance()->spriteFrameByName("selectItem");
    auto frameOf = [&](int k) {
        auto* item = dynamic_cast<engine::MenuItemSprite*>(member(root, "m_pStarItem" + std::to_string(k)));
        return static_cast<engine::Sprite*>(item->getNormalImage())->displayFrame();
    };
    ASSERT_NE(selected, nullptr);
    // Star 0 is raised to 1, which is tab 0: the tab index is the star minus one. At the other end
    // 7 is cut to 4, the last tab.
    EXPECT_EQ(frameOf(0), selected);
    rankList(7, {"cao"});  // past the table: the fourth tab
    EXPECT_EQ(frameOf(3), selected);
    EXPECT_EQ(QZ_HuaRongRankBoard::starOf(0), 1);
    EXPECT_EQ(QZ_HuaRongRankBoard::starOf(7), 4);
}

TEST_F(ClimbLobbyTest, DaySwitchKeepsTheStarTabShown) {
    QZ_LayerHuaRong* lobby = open();
    rankList(2, {"cao"});
    ASSERT_TRUE(press(lobby->getBoard().getRoot(), "onYesTayMenu"));
    // The request for yesterday carries the star of the list on show, 2.
    EXPECT_EQ(wire().lastSent(11311)->fields().u8(), 2);
    // The answer comes with star 3, and the switch back to today then asks for 3: the tab follows
    // the list last delivered, not the one first chosen.
    rankList(3, {"sun"}, true);
    EXPECT_TRUE(lobby->getBoard().showsYesterday());
    ASSERT_TRUE(press(lobby->getBoard().getRoot(), "onTodayClick"));
    EXPECT_EQ(wire().lastSent(11313)->fields().u8(), 3);
    rankList(3, {"cao"});
    ASSERT_TRUE(press(lobby->getBoard().getRoot(), "onRankCloseClick"));
    EXPECT_FALSE(lobby->getBoard().isOpen());
}

}  // namespace
}  // namespace dungeontest
