// The unrivaled mode's screens: the map's markers and their requests, the dungeon popup, the
// line-up and its fight hand-over, the guild ranks and the help texts.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>

#include "ArenaFixture.h"
#include "Game/Arena/QZ_LayerUnrivalHelp.h"
#include "Game/Arena/QZ_LayerUnrivaledChapter.h"
#include "Game/Arena/QZ_LayerUnrivaledPrepare.h"
#include "Game/Arena/QZ_LayerUnrivaledRank.h"
#include "Game/Arena/QZ_NodeChapterFight.h"
#include "Game/Arena/QZ_NodeUnrivaledChapter.h"
#include "Game/Arena/QZ_UnrivaledManager.h"
#include "Game/Fight/FightRecord.h"
#include "Game/Fight/QZ_SceneGame.h"
#include "Game/General/QZ_NodeGer.h"
#include "Game/General/QZ_NodeGerList.h"
#include "Game/UI/QZ_LayerRewardMore.h"
#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "support/FightRecordBuilder.h"
#include "support/Prompts.h"

namespace arenatest {
namespace {

// 1001 a fight (monsters 0, 25, 0; boss "000100", level 21), 1002 and 1003 boxes, 1004 a fight
// (boss "010000", level 24), 1005 a box.
const char* const kMap =
    "<root><Dungeon>"
    "<detail ID=\"1001\" Name=\"Gate\" Type=\"1\" mob1=\"0\" mob2=\"1001\" mob3=\"0\" boss_postion=\"000100\" "
    "dungeon_level=\"21\"/><rewards><reward Type=\"1\" id=\"21100\" num=\"5\"/></rewards>"
    "<detail ID=\"1002\" Name=\"BoxA\" Type=\"3\"/><rewards><reward Type=\"1\" id=\"21100\" num=\"9\"/></rewards>"
    "<detail ID=\"1003\" Name=\"BoxB\" Type=\"3\"/><rewards><reward Type=\"1\" id=\"21100\" num=\"9\"/>"
    "<reward Type=\"1\" id=\"30001\" num=\"1\"/></rewards>"
    "<detail ID=\"1004\" Name=\"Pass\" Type=\"1\" mob1=\"1001\" boss_postion=\"010000\" dungeon_level=\"24\"/>"
    "<rewards/>"
    "<detail ID=\"1005\" Name=\"BoxC\" Type=\"3\"/><rewards/>"
    "</Dungeon></root>";

class UnrivaledScreensTest : public ArenaTest {
protected:
    // Leaves the state that the tests start from: progress at 1004, the mode open today, and three
    // boxes listed as not drawn. Each text is its own key, so a prompt can be checked by key.
    void SetUp() override {
        ArenaTest::SetUp();
        std::string keys;
        for (const char* k : {"80000128", "80000129", "80000130", "80000131", "80000135", "80000136", "80000137",
                              "80000138", "80000139", "8000132", "10000065", "10000014", "10000834"})
            keys += std::string(k) + "=" + k + "\n";
        loadTexts(arenaTexts() + keys);
        generalRow(1001, "Guan", 5);
        writeTable("xml/unrivalled/chapter_1001.xml", kMap);
        writeTable("xml/unrivalled/systemexplain.xml", "<root><x>no</x><des>SYSTEM</des><des>second</des></root>");
        writeTable("xml/unrivalled/battleexplain.xml", "<root><des>BATTLE</des></root>");
        QZ_UnrivaledManager::DestoryInstance();
        // This counter is static and outlives a test. Left above 0 by an earlier one, it would
        // make the map act as if a popup were still open.
        QZ_NodeChapterFight::m_nLayerOrder = 0;
        mode();
        schedule(1004, 1);
        // The boxes must be listed here, since marking a box that is not in the list does nothing.
        wire().reply(15717).u16(3).u32(1002).u8(0).u32(1003).u8(0).u32(1005).u8(0).push();
        step();
        wire().clearSent();
        clearPrompts();
    }
    void TearDown() override {
        ArenaTest::TearDown();
        QZ_UnrivaledManager::DestoryInstance();
        QZ_NodeChapterFight::m_nLayerOrder = 0;
    }
    static QZ_UnrivaledManager* mode() { return QZ_UnrivaledManager::getInstance(); }
    // Serves both as a plain update and as the answer to a pending 15703, which is what a marker
    // click waits for before it decides.
    void schedule(uint32_t progress, uint32_t available) {
        wire().reply(15704).u32(progress).u32(available).push();
        step();
    }
    QZ_LayerUnrivaledChapter* openMap() {
        QZ_LayerUnrivaledChapter* map = QZ_LayerUnrivaledChapter::create();
        scene()->addChild(map);
        step();
        return map;
    }
    // The marker of the map slot n (1 to 30).
    static QZ_NodeUnrivaledChapter* marker(QZ_LayerUnrivaledChapter* map, int n) {
        // Gives null both for a slot that is missing and for one without a marker, so a test can
        // ask about any number.
        engine::Node* slot = map->getSlot(n);
        return slot ? dynamic_cast<QZ_NodeUnrivaledChapter*>(slot->getChildByTag(12908)) : nullptr;
    }
    static QZ_NodeChapterFight* popupOn(engine::Node* map) { return find<QZ_NodeChapterFight>(map); }
    // The line-up states: (uid, wire position, fighting value).
    void states(std::initializer_list<std::tuple<uint64_t, uint8_t, uint64_t>> list) {
        // Positions are given as on the wire, counted from 1. The two zero counts leave the
        // blocked lists empty, and 700 is the power.
        testsupport::WireFrame f = wire().reply(15706);
        f.u16(static_cast<uint16_t>(list.size()));
        for (auto [uid, pos, fighting] : list) f.u64(uid).u8(pos).u64(fighting).u8(0);
        f.u16(0).u16(0).u64(700).push();
        step();
    }
};

TEST_F(UnrivaledScreensTest, MapMarkersFollowTheProgressAndOnlyTheCurrentFightAsksForItsPopup) {
    QZ_LayerUnrivaledChapter* map = openMap();
    for (int n = 1; n <= 5; ++n) ASSERT_NE(marker(map, n), nullptr) << n;
    // The table has five rows, so slot 6 exists without a marker or not at all.
    EXPECT_EQ(marker(map, 6), nullptr);
    EXPECT_EQ(marker(map, 1)->getDungeonId(), 1001u);
    EXPECT_TRUE(member(marker(map, 4), "m_pOpen")->isVisible());
    EXPECT_FALSE(member(marker(map, 1), "m_pOpen")->isVisible());
    // Boxes and fights use the two pictures differently: for a fight, open marks the current one,
    // while for a box it marks one that is still ahead of the progress.
    EXPECT_TRUE(member(marker(map, 2), "m_pPass")->isVisible()) << "a reached box";
    EXPECT_TRUE(member(marker(map, 5), "m_pOpen")->isVisible()) << "a box not reached";
    EXPECT_EQ(member(marker(map, 4), "m_pNodeBattleWarn")->getChildrenCount(), 1u) << "open today";

    // A fight already passed is refused on the spot. The map knows enough from the progress it
    // has, so no request goes out.
    marker(map, 1)->onClickOpen(nullptr);
    EXPECT_TRUE(testsupport::promptedLine("toast(80000130)")) << prompts();
    EXPECT_TRUE(wire().sent().empty());

    // The click asks for the schedule first and the answer decides for dungeon 1004: progress 1004
    // opens the popup, 1005 means it is already passed, and 1003 means it is not reached yet.
    struct Case {
        uint32_t progress;
        const char* toast;  // none: the popup opens
    } cases[] = {{1004, nullptr}, {1005, "80000130"}, {1003, "10000065"}};
    for (const Case& c : cases) {
        // The answer of the case before moved the progress, so it is put back to 1004; otherwise
        // the click would be refused without asking.
        schedule(1004, 1);
        clearPrompts();
        wire().clearSent();
        marker(map, 4)->onClickOpen(nullptr);
        ASSERT_EQ(wire().sentCount(15703), 1u) << c.progress;
        schedule(c.progress, 1);
        QZ_NodeChapterFight* popup = popupOn(map);
        if (!c.toast) {
            ASSERT_NE(popup, nullptr);
            EXPECT_EQ(popup->getDungeonId(), 1004);
            EXPECT_EQ(popup->getZOrder(), 128);
            EXPECT_EQ(QZ_NodeChapterFight::m_nLayerOrder, 1);
            marker(map, 4)->onClickOpen(nullptr);
            map->onRankClick(nullptr);
            // The one request counted is the 15703 of the first click. Neither the second marker
            // click nor the rank button sent anything.
            EXPECT_EQ(wire().sentCount(15703) + wire().sentCount(15714), 1u) << "the popup blocks the map";
            popup->onCloseClick(nullptr);
            // Closing brings the counter back to 0, which the next case needs for its own click to
            // be taken.
            step();
            EXPECT_EQ(QZ_NodeChapterFight::m_nLayerOrder, 0);
        } else {
            EXPECT_EQ(popup, nullptr) << c.progress;
            EXPECT_TRUE(testsupport::promptedLine(std::string("toast(") + c.toast + ")")) << prompts();
        }
    }
}

TEST_F(UnrivaledScreensTest, OnlyTheFirstThirtyRowsGetAMarker) {
    std::string rows;
    for (int id = 1; id <= 31; ++id)
        rows += "<detail ID=\"" + std::to_string(id) + "\" Name=\"D\" Type=\"3\"/><rewards/>";
    writeTable("xml/unrivalled/chapter_1001.xml", "<root><Dungeon>" + rows + "</Dungeon></root>");
    // The manager from SetUp still holds the five rows of kMap, so it is dropped to make the map
    // read the 31 rows.
    QZ_UnrivaledManager::DestoryInstance();
    QZ_LayerUnrivaledChapter* map = openMap();
    ASSERT_NE(marker(map, 30), nullptr);
    EXPECT_EQ(marker(map, 30)->getDungeonId(), 30u);
    // Walks the whole tree and not just the slots, so a marker for row 31 added anywhere else
    // would be found. It is a std::function because a lambda cannot call itself by name.
    std::function<int(engine::Node*)> count = [&](engine::Node* n) {
        int k = dynamic_cast<QZ_NodeUnrivaledChapter*>(n) ? 1 : 0;
        for (engine::Ref* o : *n->getChildren()) k += count(static_cast<engine::Node*>(o));
        return k;
    };
    EXPECT_EQ(count(map), 30) << "row 31 has no place";
}

TEST_F(UnrivaledScreensTest, OneBoxDrawsAtATimeAndAFailedDrawAsksForTheDrawStates) {
    QZ_LayerUnrivaledChapter* map = openMap();
    marker(map, 2)->onClickClose(nullptr);
    // Falls while the draw of 1002 has no answer yet, so it sends nothing, although 1003 is
    // reached as well.
    marker(map, 3)->onClickClose(nullptr);
    ASSERT_EQ(wire().sentCount(15718), 1u);
    EXPECT_EQ(wire().lastSent(15718)->fields().u32(), 1002u);
    EXPECT_TRUE(mode()->isChapterRewarded(1002)) << "marked at once";
    // A result of 0 means the draw failed. The box was marked before the answer, so the map asks
    // for the draw states to learn the real ones.
    wire().reply(15719).u32(0).push();
    step();
    EXPECT_EQ(wire().sentCount(15716), 1u);

    // Now box 1003 may draw; its success shows the two rewards as obtained.
    marker(map, 3)->onClickClose(nullptr);
    // The total is 2 because the failed draw is still counted. The failure also freed the map for
    // the next draw.
    EXPECT_EQ(wire().sentCount(15718), 2u);
    wire().reply(15719).u32(1).push();
    step();
    EXPECT_NE(find<QZ_LayerRewardMore>(map), nullptr);
    EXPECT_TRUE(member(marker(map, 3), "m_pRewarded")->isVisible());
}

TEST_F(UnrivaledScreensTest, AvailabilityZeroAsksOnceAndSaysClosed_ABoxAnsweredAtTheProgressOnlyRefreshes) {
    // Set before the map opens, so the marker is drawn without its battle sign from the start.
    schedule(1004, 0);
    QZ_LayerUnrivaledChapter* map = openMap();
    EXPECT_EQ(member(marker(map, 4), "m_pNodeBattleWarn")->getChildrenCount(), 0u);
    marker(map, 4)->onClickOpen(nullptr);
    EXPECT_EQ(wire().sentCount(15703), 1u);
    // The answer still says closed, so the click ends in a toast. It does not ask again, and no
    // popup opens.
    schedule(1004, 0);
    EXPECT_TRUE(testsupport::promptedLine("toast(80000137)")) << prompts();
    EXPECT_EQ(popupOn(map), nullptr);

    // Here the progress stands on the box itself. The click sends no draw, and the answer that
    // follows opens nothing.
    schedule(1002, 0);
    marker(map, 2)->onClickClose(nullptr);
    schedule(1002, 1);
    EXPECT_EQ(popupOn(map), nullptr) << "a box never opens the fight popup";
    EXPECT_EQ(wire().sentCount(15718), 0u);
}

TEST_F(UnrivaledScreensTest, PopupShowsTheMonstersInTheirPlacesAndTheDailyRefreshClosesIt) {
    QZ_NodeChapterFight* first = QZ_NodeChapterFight::create(1001);
    ASSERT_NE(first, nullptr);
    scene()->addChild(first);
    // The popup is refused at creation, so a caller has to be ready for null while another one is
    // open.
    EXPECT_EQ(QZ_NodeChapterFight::create(1001), nullptr) << "one at a time";
    int icons = 0;
    for (int i = 0; i < 6; ++i) {
        engine::Node* place = member(first, "pos" + std::to_string(i));
        ASSERT_NE(place, nullptr);
        // Dungeon 1001 has the monsters 0, 1001, 0. A zero leaves its place empty and does not
        // shift the others, so the one icon sits at place 1 and the total over all six is 1.
        icons += static_cast<int>(place->getChildrenCount());
        if (place->getChildrenCount()) {
            EXPECT_EQ(i, 1);
        }
    }
    EXPECT_EQ(icons, 1);
    EXPECT_EQ(static_cast<engine::LabelTTF*>(member(first, "m_pChapterName"))->getString(), "Gate");

    wire().reply(15712).push();
    step();
    EXPECT_TRUE(testsupport::promptedLine("confirm(|80000135|10000014)")) << prompts();
    // The popup closes on the press of the confirm box, not on the refresh itself, and releases
    // its count as it goes.
    pressFirst();
    step();
    step();
    EXPECT_EQ(find<QZ_NodeChapterFight>(scene()), nullptr);
    EXPECT_EQ(QZ_NodeChapterFight::m_nLayerOrder, 0);
}

TEST_F(UnrivaledScreensTest, LineUpShowsOwnedFightersChoosesForEmptySlotsAndNeedsSomeoneToFight) {
    lineUpGeneral(0, 9001, 1001, 30, 0);
    // 9001 is the one general owned here, at wire position 2 and so in slot 1. 9002 would fill
    // slot 0 but is not owned, and 9003 has a fighting value of 0.
    states({{9001, 2, 500}, {9002, 1, 800}, {9003, 3, 0}});
    auto* lineup = QZ_LayerUnrivaledPrepare::create(1004);
    scene()->addChild(lineup);
    step();
    EXPECT_NE(lineup->getCard(1), nullptr) << "owned, fighting";
    EXPECT_EQ(lineup->getCard(0), nullptr) << "not owned";
    EXPECT_EQ(lineup->getCard(2), nullptr) << "out";
    EXPECT_EQ(static_cast<engine::LabelTTF*>(member(lineup, "txt_gerlv2"))->getString(), "30");

    lineup->onSlotClick(1);
    EXPECT_EQ(find<QZ_NodeGerList>(scene()), nullptr) << "an occupied slot";
    // The slot clicked here is remembered: resetGerID below takes just the general and places it
    // in slot 3.
    lineup->onSlotClick(3);
    auto* list = find<QZ_NodeGerList>(scene());
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->getLayerType(), 11);
    EXPECT_EQ(list->getPos(), 3);
    EXPECT_EQ(list->getType(), 3);
    lineup->resetGerID(0);
    EXPECT_TRUE(testsupport::promptedLine("toast(8000132)")) << prompts();
    EXPECT_EQ(wire().sentCount(15708), 0u);
    lineup->resetGerID(77);
    ASSERT_NE(wire().lastSent(15708), nullptr);
    // Eight bytes of uid, high byte first, with 77 as 4D, then the position. Slot 3 goes out as 4,
    // because the wire counts from 1.
    EXPECT_EQ(testsupport::toHex(wire().lastSent(15708)->body), "00 00 00 00 00 00 00 4D 04");

    // The one general left has a fighting value of 0, so nobody can fight, and the button gives a
    // toast without sending the challenge.
    states({{9001, 2, 0}});
    clearPrompts();
    lineup->onFightClicked(nullptr, 0);
    EXPECT_TRUE(testsupport::promptedLine("toast(80000131)")) << prompts();
    EXPECT_EQ(wire().sentCount(15710), 0u);
}

TEST_F(UnrivaledScreensTest, APassedDungeonPlaysTheFoughtRowsFightThenEndsTheRunAndAsksAgain) {
    states({{9001, 1, 500}});
    QZ_LayerUnrivaledChapter* map = openMap();
    marker(map, 4)->onClickOpen(nullptr);
    schedule(1004, 1);
    QZ_NodeChapterFight* popup = popupOn(map);
    ASSERT_NE(popup, nullptr);
    popup->onFightClick(nullptr, 0);
    auto* lineup = find<QZ_LayerUnrivaledPrepare>(scene());
    ASSERT_NE(lineup, nullptr);
    // The map leaves the scene while the line-up is shown but stays alive, since it comes back at
    // the end of the run.
    EXPECT_EQ(map->getParent(), nullptr) << "the map is hidden";
    lineup->onFightClicked(nullptr, 0);
    EXPECT_EQ(wire().lastSent(15710)->fields().u32(), 1004u);
    // Clears the requests of the way in, so the two counted below are those made after the fight
    // reply.
    wire().clearSent();

    // Result 1 with progress 1005: the dungeon is passed and the manager already points to the
    // next row. The fight must still be set up from row 1004, hence level 24 and the boss flags
    // "010000".
    wire().reply(15711).u8(1).u32(1005).raw(fightBody(true)).raw(emptyReward()).push();
    step();
    auto* game = find<QZ_SceneGame>(engine::Director::getInstance()->getRunningScene());
    ASSERT_NE(game, nullptr);
    // The length is given explicitly, so exactly six characters are compared and no terminating
    // zero is relied on.
    EXPECT_EQ(std::string(game->getFightData()->bossFlags, 6), "010000");
    EXPECT_EQ(game->getDungeon(), 24);
    EXPECT_EQ(game->getFightData()->fightType, 1);
    EXPECT_EQ(game->getReward()->mode, 3);
    ASSERT_EQ(wire().sent().size(), 2u);
    EXPECT_EQ(wire().sent()[0].number, 15703);
    EXPECT_EQ(wire().sent()[1].number, 15705);

    engine::Director::getInstance()->popScene();
    // Row 1005 is a box, which the line-up cannot fight. This answer closes the line-up and the
    // popup and puts the map back into the scene.
    schedule(1005, 1);
    step();
    EXPECT_EQ(find<QZ_LayerUnrivaledPrepare>(scene()), nullptr);
    EXPECT_EQ(find<QZ_NodeChapterFight>(scene()), nullptr);
    EXPECT_EQ(map->getParent(), scene());
    EXPECT_TRUE(member(marker(map, 5), "m_pPass")->isVisible()) << "the map at 1005";
    EXPECT_EQ(QZ_NodeChapterFight::m_nLayerOrder, 0);
}

TEST_F(UnrivaledScreensTest, TheDailyRefreshBoxesTheShownMapOrEndsTheLineUpOverIt) {
    QZ_LayerUnrivaledChapter* map = openMap();
    wire().reply(15712).push();
    step();
    EXPECT_TRUE(testsupport::promptedLine("confirm(|80000136|10000014)")) << prompts();
    EXPECT_EQ(wire().sentCount(15705), 1u) << "the manager asks again";
    pressFirst();
    step();

    auto* lineup = QZ_LayerUnrivaledPrepare::create(1004);
    // Hides the map beneath the line-up, as in a real run, so the next refresh has to be answered
    // by the line-up.
    map->pushLayer(lineup, true);
    step();
    // Needed because the map's own confirm box from the first refresh would otherwise still be
    // found and fail the check that the hidden map shows none.
    clearPrompts();
    wire().reply(15712).push();
    step();
    EXPECT_FALSE(testsupport::promptedLine("confirm(|80000136|10000014)")) << "the hidden map shows none";
    EXPECT_TRUE(testsupport::promptedLine("confirm(|80000139|10000014)")) << prompts();
    pressFirst();
    step();
    EXPECT_EQ(find<QZ_LayerUnrivaledPrepare>(scene()), nullptr);
    EXPECT_EQ(map->getParent(), scene());
}

// A cut record, or one without fighters, plays nothing: the fight's wait goes, nothing is asked
// again, and the fight button answers.
TEST_F(UnrivaledScreensTest, ACutOrEmptyFightRecordPlaysNothing_TheLineUpFightsAgain) {
    states({{9001, 1, 500}});
    auto* lineup = QZ_LayerUnrivaledPrepare::create(1004);
    scene()->addChild(lineup);
    step();
    for (const testsupport::UnplayableRecord& c : testsupport::unplayableRecords(testsupport::smallFight())) {
        SCOPED_TRACE(c.name);
        wire().clearSent();
        // Goes through the button and not straight to the handler. From the second record on, it
        // also proves that the wait of the round before no longer holds the touch.
        ASSERT_TRUE(press(lineup, "onFightClicked"));
        ASSERT_EQ(wire().sentCount(15710), 1u) << "the line-up takes the touch";
        clearPrompts();
        // The log is cleared only once the challenge is out, so the fault found below belongs to
        // this reply.
        m_log.clear();
        wire().reply(15711).u8(0).u32(1004).raw(c.thenRest(emptyReward())).push();
        step();
        EXPECT_EQ(find<QZ_SceneGame>(engine::Director::getInstance()->getRunningScene()), nullptr);
        EXPECT_TRUE(m_log.contains("QZ_LayerUnrivaledPrepare::playFight: " + c.fault));
        EXPECT_TRUE(testsupport::promptedLine("removeALLMessage")) << prompts();
        // After a fight that plays, 15703 is sent; here it must not be. The line-up stays on 1004
        // and can send the same challenge again.
        EXPECT_EQ(wire().sentCount(15703), 0u);
        EXPECT_EQ(lineup->getDungeonId(), 1004u);
    }
}

TEST_F(UnrivaledScreensTest, ChallengeRefusalsAndTheScheduleMoveOrEndTheLineUp) {
    states({{9001, 1, 500}});
    auto* lineup = QZ_LayerUnrivaledPrepare::create(1004);
    scene()->addChild(lineup);
    step();
    // A refusal carries the current progress as well, and the line-up moves to it: 3 takes it to
    // 1003, then 255 brings it back to 1004, each with its own toast.
    wire().reply(15711).u8(3).u32(1003).push();
    step();
    EXPECT_TRUE(testsupport::promptedLine("toast(80000129)")) << prompts();
    EXPECT_EQ(lineup->getDungeonId(), 1003u);
    wire().reply(15711).u8(255).u32(1004).push();
    step();
    EXPECT_TRUE(testsupport::promptedLine("toast(80000128)")) << prompts();
    EXPECT_EQ(lineup->getDungeonId(), 1004u);

    // Unlike the move to box 1005 after a passed fight, a schedule that points to a fight row
    // keeps the line-up open and just changes its dungeon.
    schedule(1001, 1);
    EXPECT_EQ(lineup->getDungeonId(), 1001u) << "back to the first row";
    clearPrompts();
    // Result 4 is not a toast but a confirm box, and the line-up ends when that is pressed.
    wire().reply(15711).u8(4).u32(1001).push();
    step();
    EXPECT_TRUE(testsupport::promptedLine("confirm(|80000138|10000014)")) << prompts();
    pressFirst();
    step();
    EXPECT_EQ(find<QZ_LayerUnrivaledPrepare>(scene()), nullptr);
}

TEST_F(UnrivaledScreensTest, RanksReplaceTheMapAndTheHelpReadsTheFirstDes) {
    QZ_LayerUnrivaledChapter* map = openMap();
    map->onRankClick(nullptr);
    EXPECT_EQ(map->getViewMode(), 2);
    EXPECT_EQ(wire().sentCount(15714), 1u);
    // The second row names a dungeon that is not in the table. It still counts as a row, so the
    // list has two cells, and the first shows "Pass" for 1004.
    wire().reply(15715).u16(2).u64(0).u32(1004).u64(0).u32(0).u16(1).str("Peach")
        .u64(0).u32(4242).u64(0).u32(0).u16(2).str("Plum").push();
    step();
    QZ_LayerUnrivaledRank* ranks = map->getRankList();
    ASSERT_NE(ranks, nullptr);
    EXPECT_EQ(ranks->numberOfCellsInTableView(ranks->getTable()), 2u);
    EXPECT_EQ(static_cast<engine::LabelTTF*>(member(ranks, "m_pChapterName"))->getString(), "Pass");
    EXPECT_FALSE(member(map, "m_pNodeChapter")->isVisible());
    EXPECT_EQ(static_cast<engine::LabelTTF*>(member(map, "m_pDetail"))->getString(), "返回");
    // The same button has two uses: while the ranks are shown it leads back to the map and drops
    // the rank list.
    map->onDetailClick(nullptr);
    step();
    EXPECT_EQ(map->getViewMode(), 0);
    EXPECT_EQ(map->getRankList(), nullptr);
    EXPECT_TRUE(member(map, "m_pNodeChapter")->isVisible());

    std::string system, battle;
    // The argument picks the file, 0 for systemexplain.xml and 1 for battleexplain.xml. The system
    // file has another element before its des and a second des after it, and neither ends up in
    // the text.
    QZ_LayerUnrivalHelp::create(0)->loadDetail(system);
    QZ_LayerUnrivalHelp::create(1)->loadDetail(battle);
    EXPECT_EQ(system, "SYSTEM");
    EXPECT_EQ(battle, "BATTLE");
}

}  // namespace
}  // namespace arenatest
