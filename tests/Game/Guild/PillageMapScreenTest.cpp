// The garrison's main screen, station map, ranks, rob confirmation, boss and chapter screens on
// their shipped layouts.
#include <gtest/gtest.h>

#include "Common/TableView.h"
#include "Game/Fight/QZ_SceneGame.h"
#include "Game/Guild/PillageKit.h"
#include "Game/Guild/QZ_GuildPillageData.h"
#include "Game/Guild/QZ_LayerPillageBackground.h"
#include "Game/Guild/QZ_LayerPillageBossDamage.h"
#include "Game/Guild/QZ_LayerPillageDungeon.h"
#include "Game/Guild/QZ_NodeBaseInfo.h"
#include "Game/Guild/QZ_NodePillageBoss.h"
#include "Game/Guild/QZ_NodePillageConfirm.h"
#include "Game/Guild/QZ_NodePillageMap.h"
#include "Game/Guild/p_result_pillage.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/UI/QZ_LayerRewardMore.h"
#include "Game/UI/QZ_LayerRewardOne.h"
#include "GuildScreenFixture.h"
#include "engine/Array.h"
#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "engine/Scene.h"
#include "support/FightRecordBuilder.h"
#include "support/FightResources.h"
#include "support/PillageSample.h"
#include "support/Prompts.h"
#include "support/WireFrame.h"

namespace guildtest {
namespace {

using testsupport::promptedLine;

// The server clock is set to this value, and the stage and boss end times in the tests are given
// relative to it.
constexpr uint32_t kNow = 1700000000;

class PillageMapTest : public GuildScreenFixture {
protected:
    void SetUp() override {
        GuildScreenFixture::SetUp();
        // The count-down texts have plain %d fields, so the numbers appear without leading zeros.
        // R and M mark which of the two amount texts a label used.
        loadTexts("30000647=%d:%d:%d\n30000648=%dd%d:%d:%d\n80000154=R%d\n80000155=M%d\n");
        const std::string dir = QZ_GuildPillageData::kTableDir;
        // The arroundtype is the station type that a station of this type may rob: 1 robs 2, 2
        // robs 3 and 3 robs 2. The own station is of type 2 in these tests, so its targets are
        // those of type 3.
        writeTable(dir + "station_list.xml",
                   "<r><station type=\"1\" battlereward=\"r1\" arroundtype=\"2\"/>"
                   "<station type=\"2\" battlereward=\"r2\" arroundtype=\"3\"/>"
                   "<station type=\"3\" battlereward=\"r3\" arroundtype=\"2\"/></r>");
        std::string positions;
        // Ranks 1 to 4 map to anchors 0 to 3, so an anchor index is the rank minus 1.
        for (int id = 1; id <= 4; ++id)
            positions += "<base id=\"" + std::to_string(id) + "\" position=\"" + std::to_string(id - 1) + "\"/>";
        // The map has 55 anchors, so position 60 serves as one that cannot be placed.
        positions += "<base id=\"9\" position=\"60\"/>";
        writeTable(dir + "station_baseposition.xml", "<r>" + positions + "</r>");
        writeTable(dir + "station_bossposition.xml", "<r><boss id=\"1\" position=\"0\"/></r>");
        writeTable(dir + "station_boss.xml", "<r><Boss ID=\"1\" Name=\"首领\" costenergy=\"2\" boss_postion=\"boss1\" "
                                             "Boss_icon=\"b.png\" Boss_level=\"20\"/></r>");
        writeTable(dir + "station_chapterlist.xml",
                   "<r><chapter id=\"1\" number=\"1\" name=\"章一\" description=\"d\" icon=\"c.png\" dialog=\"0\" "
                   "type=\"1\" Chapter_IsGiveup=\"false\" activeneedlevel=\"1\" activeneedpass=\"0\" coin=\"1000\" "
                   "goldbonus=\"0\" reputation=\"10\" pos=\"1\"/></r>");
        writeTable(dir + "station_chapterposition.xml", "<r><chapter id=\"1\" position=\"0\"/></r>");
        std::string dungeons;
        // Dungeons 101 to 106 belong to chapter 1; the chapter id is part of the file name written
        // below.
        for (int i = 1; i <= 6; ++i)
            dungeons += "<Dungeon ID=\"" + std::to_string(100 + i) + "\" Number=\"" + std::to_string(i) +
                        "\" Name=\"关" + std::to_string(i) +
                        "\" activeneedpass=\"0\" costenergy=\"2\" maxtimes=\"3\" general01=\"1001\" general02=\"0\" "
                        "general03=\"0\" general04=\"0\" general05=\"0\" general06=\"0\" coin=\"500\" exprole=\"50\" "
                        "expgeneral=\"50\" dropitem1=\"0\" dropitem2=\"0\" boss_postion=\"boss1\" addMorale=\"0\" "
                        "dungeon_icon=\"1\" dungeon_level=\"10\"/>";
        writeTable(dir + "station_chapter_1.xml", "<r>" + dungeons + "</r>");
        // Has no rows, but it must exist, since a missing table ends the loading.
        writeTable(dir + "station_practice.xml", "<r/>");
        serverTime(kNow);
        own = guild()->getGuildID();
    }
    QZ_GuildPillageData* store() { return QZ_GuildPillageData::getInstance(); }
    uint32_t uid() { return static_cast<uint32_t>(QZ_RoleData::getInstance()->getUID()); }
    // Stations 1 (type 1), the own 2 (type 2, robs type 3), 3 (type 3); the stage ends later.
    void stations(uint32_t stage = 2, uint32_t end = kNow + 1000) {
        testsupport::seedGarrison(stage, {{1, own + 1, "魏", 1, 300, 1}, {2, own, "蜀", 2, 800, 2},
                                          {3, own + 2, "吴", 3, 500, 3}}, end);
    }
    // Seeds the player's own row with nothing but the attacks left varying; the rob limits read it
    // from there.
    void member(uint32_t attacksLeft) { testsupport::seedMembers({{uid(), "我", attacksLeft, 0, 0, 0}}); }
    // "(none)" keeps a label missing from the layout apart from one with empty text.
    std::string label(engine::Node* root, const char* name) {
        auto* l = named<engine::LabelTTF>(root, name);
        return l ? l->getString() : "(none)";
    }
    uint32_t own = 0;
};

TEST(PillageKit, CountDownsDragBoundsAndCentring) {
    // The map's numbers on a 640 x 960 window and a 2000 x 1500 map.
    EXPECT_TRUE(PillageKit::acceptsDrag(-60 + 10, 10, 2000, 640));
    // The first argument is the position after the move, the second the step itself. The upper
    // bound is -50 and the lower one 640 - 2000 + 50 = -1310. A position past a bound is refused
    // only if the step leads further out, so a map that lies outside can still be dragged back.
    EXPECT_FALSE(PillageKit::acceptsDrag(-60 + 11, 11, 2000, 640)) << "past -50 moving out";
    EXPECT_TRUE(PillageKit::acceptsDrag(-40 - 5, -5, 2000, 640)) << "beyond, moving back in";
    EXPECT_FALSE(PillageKit::acceptsDrag(-45 + 5, 5, 2000, 640));
    EXPECT_TRUE(PillageKit::acceptsDrag(-1320 + 5, 5, 2000, 640)) << "below the other bound, moving in";
    EXPECT_FALSE(PillageKit::acceptsDrag(-1310 - 1, -1, 2000, 640));
    // The ideal offset is half the window minus the anchor, then held 30 inside the map's edges.
    // Anchor (1000, 700): 320 - 1000 = -680 and 480 - 700 = -220, both kept. Anchor (100, 200):
    // 220 and 280 are cut to -30. Anchor (1900, 1400): -1580 and -920 are raised to 640 - 2000 +
    // 30 = -1330 and 960 - 1500 + 30 = -510.
    struct Case {
        engine::Point anchor, expected;
    } cases[] = {{{100, 200}, {-30, -30}}, {{1900, 1400}, {-1330, -510}}, {{1000, 700}, {-680, -220}}};
    for (const Case& c : cases) {
        engine::Point p = PillageKit::centredOn(c.anchor, engine::Point(0, 0), engine::Size(640, 960),
                                                engine::Size(2000, 1500));
        EXPECT_FLOAT_EQ(p.x, c.expected.x) << c.anchor.x;
        EXPECT_FLOAT_EQ(p.y, c.expected.y) << c.anchor.y;
    }
}

TEST(PillageKit, HitPointAndDamageTextsInSinglePrecision) {
    // The two sides change unit at different sizes: the maximum is still whole at 10,000,000 but
    // short at 10,000,050, while the current value is whole at 100,000 and short at 200,000.
    // 10,000,050 / 10,000 is 1000.005; the nearest float lies just above that, so two decimals
    // give 1000.01. Another number type may round this case differently.
    struct Case {
        uint64_t hp, maxHp;
        const char* text;
    } cases[] = {{5000, 10000000, "5000/10000000"},
                 {100000, 20000000, "100000/2000.00万"},
                 {5, 10000050, "5/1000.01万"},
                 {150000000, 20000000000ull, "15000.00万/200.00亿"},
                 {2000000000, 20000000000ull, "20.00亿/200.00亿"},
                 {200000, 20000000, "20.00万/2000.00万"}};
    for (const Case& c : cases) EXPECT_EQ(PillageKit::bossHpText(c.hp, c.maxHp), c.text) << c.hp;
    // 12345 is 1.2345万 and 1.2345 percent of the maximum, each cut to one decimal. The sign of the
    // damage carries over to the share.
    EXPECT_EQ(PillageKit::damageText(12345, 1000000), "1.2万(1.2%)");
    EXPECT_EQ(PillageKit::damageText(-500, 1000), "-500(-50.0%)");
    EXPECT_EQ(PillageKit::damageText(300, 0), "300(0.0%)") << "no maximum, no share";
    EXPECT_EQ(PillageKit::damageText(250000000, 1000000000), "2.5亿(25.0%)");
}

TEST_F(PillageMapTest, CountDown_WideAndSigned_BelowZeroZerosAndAsksOnce) {
    // 90061 = 86400 + 3600 + 60 + 1, one of each unit, and so takes the text with days. 3725 =
    // 3600 + 2 x 60 + 5 has no full day and takes the short one.
    EXPECT_EQ(PillageKit::countdownText(90061), "1d1:1:1");
    EXPECT_EQ(PillageKit::countdownText(3725), "1:2:5");
    EXPECT_EQ(PillageKit::countdownText(-1), "0:0:0");
    // The stage ended a second ago, so the first tick already finds a negative rest.
    stations(2, kNow - 1);
    auto* main = open(QZ_LayerPillageBackground::create());
    // Drops what opening the screen has sent, so that the check below counts the tick's requests
    // alone.
    wire().clearSent();
    frames().runFor(2.0);
    EXPECT_EQ(label(main, "m_pTime"), "0:0:0");
    EXPECT_EQ(sentNumbers(), (std::vector<uint16_t>{16103})) << "the tick stops after one request";
}

TEST_F(PillageMapTest, StageOverShowsTheClosingBox) {
    stations();
    auto* main = open(QZ_LayerPillageBackground::create());
    // No text is loaded for this id, and the label then shows the id itself.
    EXPECT_EQ(label(main, "m_pStage"), "80000149");
    // Stage 0 with an empty list is how the server reports that the stage is over. The screen is
    // still open at this point and reacts through its delegate.
    testsupport::seedGarrison(0, {}, 0);
    EXPECT_TRUE(promptedLine("confirm(|80000176|60000010)")) << prompts();
    pressFirst();
    // The screen leaves after the button is pressed; the steps let its removal finish before
    // find() looks for it.
    step(2);
    EXPECT_EQ(find<QZ_LayerPillageBackground>(), nullptr);
}

TEST_F(PillageMapTest, NoOwnStationShowsXxAndRefusesThePages) {
    // The only station belongs to another guild. There is then no rank or amount to show and no
    // base to centre on, so both labels get the placeholder and the base button is hidden.
    testsupport::seedGarrison(2, {{1, own + 1, "魏", 1, 300, 1}}, kNow + 100);
    auto* main = open(QZ_LayerPillageBackground::create());
    EXPECT_EQ(label(main, "m_pRank"), "xx");
    EXPECT_EQ(label(main, "m_pResources"), "xx");
    EXPECT_FALSE(named(main, "m_pBase")->isVisible());
    main->onGuildInfoClick(nullptr, 0);
    main->onReplayClick(nullptr, 0);
    frames().runFor(1.0);
    main->onGuildInfoClick(nullptr, 0);
    EXPECT_TRUE(promptedLine("toast(80000159)"));
}

TEST_F(PillageMapTest, CentringClicksAreSpacedAndIgnoredOnesDoNotCount) {
    stations();
    auto* main = open(QZ_LayerPillageBackground::create());
    engine::Node* holder = main->getMapHolder();
    // Stopping the actions first means that an action running afterwards was started by this very
    // click. Without it, the movement of an earlier click would count as a success.
    auto click = [&] {
        holder->stopAllActions();
        main->onBaseClick(nullptr, 0);
        return holder->numberOfRunningActions() > 0;
    };
    frames().runFor(1.0);
    EXPECT_TRUE(click());
    frames().runFor(0.2);
    EXPECT_FALSE(click()) << "200 ms after";
    // The refused click came at 200 ms, so this one is 400 ms after the accepted click but just
    // 200 ms after the refused one. It passes because a refused click does not restart the
    // interval.
    frames().runFor(0.2);
    EXPECT_TRUE(click()) << "400 ms after the last centring";
}

TEST_F(PillageMapTest, FoldingMenuOpensOneButtonAFrameAndIgnoresClicksWhileMoving) {
    stations();
    auto* main = open(QZ_LayerPillageBackground::create());
    // The menu is checked only after the screen has had a second to settle.
    frames().runFor(1.0);
    ASSERT_EQ(main->getMenuState(), QZ_LayerPillageBackground::kFolded);
    main->onFuncClick(nullptr);
    EXPECT_EQ(main->getMenuState(), QZ_LayerPillageBackground::kOpening);
    main->onFuncClick(nullptr);
    EXPECT_EQ(main->getMenuState(), QZ_LayerPillageBackground::kOpening) << "ignored while moving";
    // Carries the number of visible buttons from frame to frame; comparing it with the new number
    // shows how many appeared in that one frame.
    int shownBefore = 0;
    // 60 frames are an upper limit for the opening. Running past the end does no harm, because the
    // state and the three buttons then stay as they are.
    for (int frame = 0; frame < 60; ++frame) {
        step();
        int shown = 0;
        for (const char* b : {"m_pGuildInfoBtn", "m_pReplayBtn", "m_pRankBtn"}) shown += named(main, b)->isVisible();
        EXPECT_LE(shown - shownBefore, 1) << "frame " << frame;
        shownBefore = shown;
    }
    EXPECT_EQ(main->getMenuState(), QZ_LayerPillageBackground::kOpen);
    EXPECT_EQ(shownBefore, 3);
}

TEST_F(PillageMapTest, RobbedFightCountsOneAttackNeverBelowZero) {
    // The fight scene loads these files, so they must be in place before the reply is delivered.
    testsupport::writeFightResources(m_h.dir().path() + "/res");
    stations();
    member(1);
    auto* main = open(QZ_LayerPillageBackground::create());
    (void)main;
    testsupport::FightRecordBuilder b;
    // One fighter on each side (1 and -1), and result 1, which is a won fight.
    b.fighter(1, 101, 1, 100, 100).fighter(2, 201, -1, 100, 100).result(1);
    testsupport::WireFrame f(PillageMsg::kRobReply);
    // Result 0 comes first; the fight record is embedded without a length, so it must be complete
    // for the values behind it to be found. The 300 is the robbed amount, and the two names are
    // joined as "曹仁-魏" in the result.
    f.u32(0).u16(0).raw(b.body()).u16(0).u32(300).u32(0).u32(0).str("曹仁").str("魏");
    wire().clearSent();
    testsupport::deliverTo(store(), f);
    step();
    const pillageGuildMember* self = store()->findMember(uid());
    ASSERT_NE(self, nullptr);
    // Seeded with one attack left: the rob moves it to attacks made, and the 300 is added to the
    // member's resources.
    EXPECT_EQ(self->attacksLeft, 0u);
    EXPECT_EQ(self->attacksMade, 1u);
    EXPECT_EQ(self->gotResources, 300u);
    EXPECT_EQ(sentNumbers(), (std::vector<uint16_t>{16103})) << "a won rob asks for the garrison again";
    // The running scene is now the fight's, with the game layer as its first child.
    auto* game = dynamic_cast<QZ_SceneGame*>(
        engine::Director::getInstance()->getRunningScene()->getChildren()->objectAtIndex(0));
    ASSERT_NE(game, nullptr);
    ASSERT_NE(game->getPillageResult(), nullptr);
    EXPECT_EQ(game->getPillageResult()->defenderText, "曹仁-魏");
    EXPECT_EQ(game->getPillageResult()->amount, 300);
    EXPECT_EQ(game->getFightData()->fightType, 19);
    // Counts another rob directly, with no attacks left. The field is unsigned, so subtracting
    // without a check would wrap to a huge number.
    QZ_LayerPillageBackground::countRob(0);
    EXPECT_EQ(self->attacksLeft, 0u) << "left 0 stays 0";
}

TEST_F(PillageMapTest, MapPlacesByPositionAndRobsOnlyTheAroundType) {
    // Rank 7 has no row in the position table; the lookup answers 0, so it shares anchor 0 with
    // rank 1. Rank 9 maps to position 60 and is not placed at all.
    testsupport::seedGarrison(2, {{1, own + 1, "魏", 1, 300, 1}, {2, own, "蜀", 2, 800, 2}, {3, own + 2, "吴", 3, 500, 3},
                                  {7, own + 3, "无位", 1, 1, 1}, {9, own + 4, "远", 1, 1, 1}},
                              kNow + 100);
    member(0);
    auto* main = open(QZ_LayerPillageBackground::create());
    QZ_NodePillageMap* map = main->getMap();
    ASSERT_NE(map, nullptr);
    // This is the anchor index: rank 2 stands at position 1.
    EXPECT_EQ(map->getOwnIndex(), 1);
    const auto& anchors = map->getStationAnchors();
    ASSERT_EQ(anchors.size(), 55u);
    EXPECT_EQ(anchors[0]->getChildrenCount(), 2u) << "rank 7 has no position: anchor 0";
    unsigned placed = 0;
    for (engine::Node* a : anchors) placed += a->getChildrenCount();
    // Five stations are listed and one is left out, which makes 4: two at anchor 0, one each at 1
    // and 2.
    EXPECT_EQ(placed, 4u) << "position 60 lies past the anchors";
    // Station nodes carry their rank as tag, so a node is found by its anchor and its rank.
    auto* robbable = dynamic_cast<QZ_NodeBaseInfo*>(anchors[2]->getChildByTag(3));
    auto* other = dynamic_cast<QZ_NodeBaseInfo*>(anchors[0]->getChildByTag(1));
    ASSERT_TRUE(robbable && other);
    // Rank 1 is of type 1, but the own type 2 may rob type 3 only, so the click ends in a toast
    // and opens no confirmation.
    other->onBaseClick(nullptr);
    EXPECT_TRUE(promptedLine("toast(80000175)"));
    robbable->onBaseClick(nullptr);
    auto* confirm = find<QZ_NodePillageConfirm>();
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(label(confirm, "m_pTimeConfirm"), "0/1");
    // The reward text belongs to the type of the target (3), not to the own type.
    EXPECT_EQ(label(confirm, "m_pWinReward"), "r3");
    // A static count holds the number of open confirmations, and create() returns null while one
    // is open; callers have to check for that.
    EXPECT_EQ(QZ_NodePillageConfirm::create(3), nullptr) << "one confirmation at a time";
    wire().clearSent();
    // With 0 of 1 attacks left the confirmation still opens. The limit is applied here, before
    // anything is sent.
    confirm->onConfirmClick(nullptr, 0);
    EXPECT_TRUE(promptedLine("toast(次数不足)")) << prompts();
    EXPECT_TRUE(sentNumbers().empty());
    confirm->onCancleClick(nullptr, 0);
    step(2);
    // The count must fall back to 0 when the node goes, or no confirmation could be opened again,
    // in later tests too.
    EXPECT_EQ(QZ_NodePillageConfirm::m_sNodeCount, 0);
}

TEST_F(PillageMapTest, LaterListsRefreshTheNodesByRank_ADeadBossLeavesItsAnchor) {
    stations();
    // In order: boss id, maximum, current hit points and end time, then the attacks left and their
    // maximum.
    testsupport::seedBosses({{1, 10000, 5000, kNow + 100}}, 1, 2);
    auto* main = open(QZ_LayerPillageBackground::create());
    QZ_NodePillageMap* map = main->getMap();
    ASSERT_EQ(map->getBossAnchors()[0]->getChildrenCount(), 1u);
    EXPECT_EQ(map->getBossIndex(), 0);
    // The second list lacks rank 1 and changes the amount of rank 3 from 500 to 77, so it tests
    // removal and update in one go.
    testsupport::seedGarrison(2, {{2, own, "蜀", 2, 800, 2}, {3, own + 2, "吴", 3, 77, 3}}, kNow + 100);
    // The same boss with 0 hit points counts as dead, and its node is taken off the anchor.
    testsupport::seedBosses({{1, 10000, 0, kNow + 100}}, 1, 2);
    step(2);
    const auto& anchors = map->getStationAnchors();
    EXPECT_EQ(anchors[0]->getChildrenCount(), 0u) << "rank 1 left the list";
    auto* third = dynamic_cast<QZ_NodeBaseInfo*>(anchors[2]->getChildByTag(3));
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(label(third, "m_pRes"), "R77");
    EXPECT_EQ(map->getBossAnchors()[0]->getChildrenCount(), 0u);
    // As the index keeps its value after the node has gone, it does not prove that a boss is on
    // the map.
    EXPECT_EQ(map->getBossIndex(), 0) << "the index stays";
    EXPECT_TRUE(named(main, "m_pBoss")->isVisible()) << "delegate 8 shows it for any boss list";
}

TEST_F(PillageMapTest, Boss_RefusalsPushAndRanking) {
    stations();
    // The boss is alive but no attacks are left, so the first refusal can only come from the
    // attack count.
    testsupport::seedBosses({{1, 10000, 5000, kNow + 100}}, 0, 3);
    auto* boss = open(QZ_NodePillageBoss::create());
    EXPECT_EQ(label(boss, "m_pLabelBossBlood"), "5000/10000");
    EXPECT_EQ(label(boss, "m_pLabelBattleNum"), "0/3");
    boss->onBtnBattle(nullptr, 0);
    EXPECT_TRUE(promptedLine("toast(80000147)"));
    wire().clearSent();
    testsupport::WireFrame push(PillageMsg::kBossUpdate);
    // The push does not update the labels itself. It shows the toast and asks for the boss list
    // with 16119, and the numbers wait for that reply.
    push.u32(0).u8(0).u64(1);
    testsupport::deliverTo(store(), push);
    EXPECT_TRUE(promptedLine("toast(80000148)"));
    EXPECT_EQ(sentNumbers(), (std::vector<uint16_t>{16119}));
    EXPECT_EQ(label(boss, "m_pLabelBossBlood"), "5000/10000") << "labels kept";
    // Now two attacks are left and the boss is dead, which gives the other refusal.
    testsupport::seedBosses({{1, 10000, 0, kNow + 100}}, 2, 3);
    // The push has already shown 80000148; without clearing, the check below would pass on that
    // old toast.
    clearPrompts();
    boss->onBtnBattle(nullptr, 0);
    EXPECT_TRUE(promptedLine("toast(80000148)"));
    wire().reply(PillageMsg::kBossRecountReply).u16(2).u32(1).str("赵云").u8(1).u64(300).u8(1).u32(2).str("关羽")
        .u8(2).u64(500).u8(0).push();
    deliver();
    step();
    auto* ranking = find<QZ_LayerPillageBossDamage>();
    ASSERT_NE(ranking, nullptr) << "16133 opens the ranking";
    EXPECT_EQ(ranking->numberOfCellsInTableView(ranking->getTable()), 2u);
}

TEST_F(PillageMapTest, Chapter_StartsAtTheCurrentDungeon_ErrorToastAndSingleReward) {
    stations();
    // The offset comes from the dungeon's place in the list, the cell count and the cell height.
    EXPECT_EQ(QZ_LayerPillageDungeon::startOffset(3, 7, 50).y, -100) << "(3 - 7 + 2) x h";
    // The formula above would give (1 - 7 + 2) x 50 = -200 here, but the expected start for the
    // first place is 0.
    EXPECT_EQ(QZ_LayerPillageDungeon::startOffset(1, 7, 50).y, 0);
    // 101 to 103 are passed, so the first one not passed, 104, is the current dungeon.
    testsupport::seedChapters({{1, 0, {{101, 1}, {102, 1}, {103, 1}, {104, 0}, {105, 0}, {106, 0}}, 0}});
    auto* screen = open(QZ_LayerPillageDungeon::create(store()->getChapterTemplateById(1), 15));
    ASSERT_NE(screen->getTable(), nullptr);
    // Six dungeons fill seven cells, so a cell index does not run up to the dungeon count alone.
    EXPECT_EQ(screen->numberOfCellsInTableView(nullptr), 7u);
    EXPECT_EQ(screen->getCurrentDungeon(), 104u);
    engine::Point offset = screen->getTable()->getContentOffset();
    EXPECT_LE(offset.y, 0);
    EXPECT_GE(offset.y, screen->getTable()->minContainerOffset().y) << "kept in the scroll range";
    screen->popLayer(false);
    step();

    // All listed dungeons are passed. The current id is then 0, and starting a battle must end in
    // the error toast instead of a request.
    testsupport::seedChapters({{1, 0, {{101, 1}, {102, 1}}, 0}});
    auto* done = open(QZ_LayerPillageDungeon::create(store()->getChapterTemplateById(1), 15));
    EXPECT_EQ(done->getCurrentDungeon(), 0u);
    done->onGoBattle(nullptr);
    EXPECT_TRUE(promptedLine("toast(关卡信息错误，请重新打开再试！)")) << prompts();

    testsupport::WireFrame reward(PillageMsg::kChapterRewardReply);
    // A reward of 700 coins with the other amounts and both item counts at 0. One kind of reward
    // selects the single popup, and the chapter, seeded as not taken, is marked as taken.
    reward.u32(0).u16(1).u32(700).u32(0).u16(0).u32(0).u16(0);
    testsupport::deliverTo(store(), reward);
    step();
    EXPECT_NE(find<QZ_LayerRewardOne>(), nullptr) << "coins only: the single popup";
    EXPECT_EQ(find<QZ_LayerRewardMore>(), nullptr);
    EXPECT_EQ(store()->getChapters().front()->rewardTaken, 1);
}

// 16118 for chapter 1 (dungeons 101, 102; 101 passed after the fight), then the fight record
// and a reward of 300 coins, 40 experience.
testsupport::WireFrame chapterFight(const std::vector<uint8_t>& record) {
    // The record sits between the chapter list and the reward and has no length in front, so a cut
    // record also swallows the values after it.
    testsupport::WireFrame f(PillageMsg::kAtkChapterReply);
    f.u32(0).u16(1).u32(1).u32(102).u16(2).u16(101).u8(1).u16(102).u8(0).u32(0).u8(0).u8(0);
    f.u16(0).raw(record).u16(1).u32(300).u32(40).u16(0).u32(0).u16(0);
    return f;
}
// The same with a whole fight of that result.
testsupport::WireFrame chapterFight(int8_t result) {
    testsupport::FightRecordBuilder b;
    // The result is the only thing that differs between the won and the lost fight.
    b.fighter(1, 101, 1, 100, 100).fighter(2, 201, -1, 100, 100).result(result);
    return chapterFight(b.body());
}

// A rob or chapter fight whose record is cut short or has no fighters plays nothing.
TEST_F(PillageMapTest, AFightRecordThatCannotBePlayedPlaysNothing) {
    testsupport::writeFightResources(m_h.dir().path() + "/res");
    stations();
    member(1);
    // Both screens stay open, as each handles its own reply: the main screen the rob, the chapter
    // screen the chapter fight.
    auto* main = open(QZ_LayerPillageBackground::create());
    testsupport::seedChapters({{1, 0, {{101, 0}, {102, 0}}, 0}});
    auto* dungeon = open(QZ_LayerPillageDungeon::create(store()->getChapterTemplateById(1), 15));
    ASSERT_NE(dungeon, nullptr);
    // A played fight would change the running scene, so the same pointer before and after means
    // that nothing was started.
    engine::Scene* before = engine::Director::getInstance()->getRunningScene();
    for (const UnplayableRecord& c : unplayableRecords()) {
        SCOPED_TRACE(c.name);
        // Clearing per case makes the counts absolute: the rob logs the line once, and the chapter
        // fight brings it to 2.
        m_log.clear();
        testsupport::WireFrame rob(PillageMsg::kRobReply);
        rob.u32(0).u16(0).raw(c.body).u16(0).u32(300).u32(0).u32(0).str("曹仁").str("魏");
        testsupport::deliverTo(store(), rob);
        step();
        EXPECT_EQ(engine::Director::getInstance()->getRunningScene(), before) << "no rob fight";
        EXPECT_EQ(m_log.count(c.line), 1);
        testsupport::deliverTo(store(), chapterFight(c.body));
        step();
        EXPECT_EQ(engine::Director::getInstance()->getRunningScene(), before) << "no chapter fight";
        EXPECT_EQ(m_log.count(c.line), 2);
    }
    (void)main;
}

TEST_F(PillageMapTest, ChapterFight_WonCarriesTheStoredValues_LostLevelMinusOne) {
    testsupport::writeFightResources(m_h.dir().path() + "/res");
    stations();
    for (int8_t result : {1, 0}) {
        SCOPED_TRACE(result);
        testsupport::seedChapters({{1, 0, {{101, 0}, {102, 0}}, 0}});
        auto* screen = open(QZ_LayerPillageDungeon::create(store()->getChapterTemplateById(1), 15));
        // Level and energy are set before the battle click, because the result shows the values
        // from before the fight. The won round must return exactly these, 31 and 12.
        role()->setLevel(31);
        role()->setEnergy(12);
        wire().clearSent();
        screen->onGoBattle(nullptr);
        EXPECT_EQ(sentNumbers(), (std::vector<uint16_t>{16117}));
        testsupport::deliverTo(store(), chapterFight(result));
        step();
        auto* game = dynamic_cast<QZ_SceneGame*>(
            engine::Director::getInstance()->getRunningScene()->getChildren()->objectAtIndex(0));
        ASSERT_NE(game, nullptr);
        EXPECT_EQ(game->getFightData()->fightType, 1);
        const p_reward* reward = game->getReward();
        ASSERT_NE(reward, nullptr);
        EXPECT_TRUE(reward->hasPreValues);
        // The reply carries 300 and 40; the coins come through, while the 40 must not reach the
        // reward.
        EXPECT_EQ(reward->roleExp, 0u) << "the second amount is zeroed";
        EXPECT_EQ(reward->coin, 300u);
        // A lost fight gets -1 as level, which cannot be a real one, and 0 as energy.
        EXPECT_EQ(reward->preLevel, result == 1 ? 31 : -1);
        EXPECT_EQ(reward->preEnergy, result == 1 ? 12 : 0);
        // The fight scene goes first and the chapter screen after it, so the second round starts
        // from the same scene as the first.
        engine::Director::getInstance()->popScene();
        step(2);
        screen->popLayer(false);
        step();
    }
}

}  // namespace
}  // namespace guildtest
