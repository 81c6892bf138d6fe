// The arena's ranking and report lists, their rows, and both result screens.
#include <gtest/gtest.h>

#include "ArenaFixture.h"
#include "Common/QZ_DescriptionCommonTable.h"
#include "Game/Arena/QZ_ArenaManager.h"
#include "Game/Arena/QZ_LayerArenaRank.h"
#include "Game/Arena/QZ_LayerArenaReport.h"
#include "Game/Arena/QZ_LayerResultArena.h"
#include "Game/Arena/QZ_LayerResultArenaRepLay.h"
#include "Game/Arena/QZ_NodeArenaRank.h"
#include "Game/Arena/QZ_NodeArenaReport.h"
#include "Game/Fight/QZ_NetStructFight.h"
#include "Game/Fight/QZ_SceneArena.h"
#include "Game/General/GerData.h"
#include "Game/General/QZ_GerManager.h"
#include "Game/General/QZ_NodeGerCard.h"
#include "Game/UI/QZ_RewardData.h"
#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "engine/LayoutAnimationManager.h"
#include "engine/Scene.h"
#include "support/FightRecordBuilder.h"
#include "support/WireFrame.h"

namespace arenatest {
namespace {

// Feeds ranking and report replies to the arena's list screens, and fights to its two result
// screens, then reads back the labels, nodes and requests that follow. The fixture's reply helpers
// write the wire fields by hand, open() puts a screen into the running scene, and text() reads a
// label by its member name. Rows are also made directly, by rank or by report id, and take their
// data from what the last reply left in the arena manager, so a reply must come before its rows.
// The result screens get a fight built in the test or a pushed replay scene instead.
class ArenaScreensTest : public ArenaTest {
protected:
    // Both tables are written before their singletons are dropped, so that the next getInstance()
    // finds the new files.
    void SetUp() override {
        ArenaTest::SetUp();
        // The formats 1107 and 1108 separate their fields with a bar and a tilde, so the text of a
        // row tells which of the two was used.
        writeTable("xml/description/email_content.xml",
                   "<root><content id=\"301\" des=\"x\"/><content id=\"1107\" des=\"%s|%d|%d|%lld\"/>"
                   "<content id=\"1108\" des=\"%s~%lld\"/></root>");
        QZ_DescriptionCommonTable::destroyInstance();
        writeTable("xml/general.xml", "<root><general gertypeid=\"1001\" gername=\"Zhao\" gerface=\"\" gercard=\"\" "
                                      "gerdescription=\"\" gestar=\"2\"/></root>");
        QZ_GerManager::destroyInstance();
    }
    // The order and width of these fields must match what the client reads, since a wrong one
    // would shift every field after it.
    static void rankRow(testsupport::WireFrame& f, uint16_t rank, const std::string& name, uint32_t coin) {
        f.u16(rank).str(name).u16(30).u64(5).u32(coin).u32(0).u32(0).u32(0).u32(0).u16(0).u16(0);
    }
    // The own row comes first, then the count, then the listed rows. Each listed row gets its rank
    // as its coin reward as well, and the own row gets no coins. An own rank of 0 stands for
    // having no rank.
    void rankReply(uint16_t ownRank, const std::vector<std::pair<uint16_t, std::string>>& rows) {
        testsupport::WireFrame f = wire().reply(20109);
        rankRow(f, ownRank, "ZhaoYun", 0);
        f.u16(static_cast<uint16_t>(rows.size()));
        for (const auto& r : rows) rankRow(f, r.first, r.second, r.first);
        f.push();
        step();
    }
    struct Report {
        uint64_t id;
        uint8_t kind;
        std::string name;
    };
    void reportReply(const std::vector<Report>& reports) {
        testsupport::WireFrame f = wire().reply(20112);
        f.u16(static_cast<uint16_t>(reports.size()));
        // 1ULL << 33 is 8589934592, which does not fit into 32 bits, so a row that cut the number
        // down would show a different text.
        for (const Report& r : reports) f.u64(r.id).str(r.name).u8(r.kind).u64(1ULL << 33).u16(3).u16(4).u32(kNow - 60);
        f.push();
        step();
    }
    // The step after adding lets the screen enter the scene. The list tests count the opening
    // request right after this returns.
    template <class T>
    T* open(T* screen) {
        scene()->addChild(screen);
        step();
        return screen;
    }
    // A missing label gives "(none)", which keeps it apart from a label that is there but empty.
    static std::string text(engine::Node* root, const char* name) {
        auto* label = dynamic_cast<engine::LabelTTF*>(member(root, name));
        return label ? label->getString() : "(none)";
    }
    // Adds the general to the player's own ones, where the result screen finds it by id. The fixed
    // level 33 is what the won result test reads back.
    GerData* ownGer(uint64_t id, uint16_t type) {
        GerData* ger = engine::autoreleased(new GerData());
        ger->setGerID(id);
        ger->setGerTypeID(type);
        ger->setGerLevel(33);
        QZ_GerManager::getInstance()->getGerDataArray()->addObject(ger);
        return ger;
    }
    // An arena replay of two fighters of those types, pushed; its layer.
    QZ_SceneArena* replayScene(uint16_t firstType, uint16_t secondType) {
        testsupport::FightRecordBuilder b;
        b.fighter(1, firstType, 1, 100, 100).fighter(2, secondType, -1, 100, 100).result(1);
        SerBuffer buffer;
        testsupport::fillBuffer(buffer, b.arenaBody());
        QZ_NetStructFight parser;
        sc_fight* fight = parser.sc_arena_fight(&buffer);
        fight->fightType = 18;
        // Static because the scene is given their addresses, which must stay valid after this
        // helper returns.
        static p_arena_role_data own{"ZhaoYun", 30}, other{"Cao", 31};
        engine::Scene* s = QZ_SceneArena::scene(fight, &own, &other, 71, 11);
        engine::Director::getInstance()->pushScene(s);
        step();
        return static_cast<QZ_SceneArena*>(s->getChildren()->objectAtIndex(0));
    }
};

TEST_F(ArenaScreensTest, RankListRowsAndTheOwnRowWithoutARank) {
    QZ_LayerArenaRank* s = open(QZ_LayerArenaRank::create());
    EXPECT_EQ(wire().sentCount(20108), 1u);
    // Two rows share rank 5, and the own rank is 0.
    rankReply(0, {{5, "First"}, {5, "Second"}, {9, "Nine"}});
    step();
    ASSERT_EQ(s->numberOfCellsInTableView(s->getTable()), 3u);
    auto* own = find<QZ_NodeArenaRank>(member(s, "m_pNodeSelf"));
    ASSERT_NE(own, nullptr);
    EXPECT_TRUE(member(own, "m_pNodeNoRank")->isVisible());
    EXPECT_FALSE(member(own, "m_pNodeRank")->isVisible());
    // The row is made from the rank alone, so the second entry's 5 leads to the first entry with
    // that rank. Its reward reads "*5" because rankReply() uses the rank as the coin amount.
    QZ_NodeArenaRank* second = QZ_NodeArenaRank::create(QZ_ArenaManager::getInstance()->getRankList()[1].rank);
    EXPECT_EQ(text(second, "m_pName"), "First") << "a repeated rank shows the first row's data";
    EXPECT_EQ(text(second, "m_pReward"), "30000548*5");
    EXPECT_EQ(text(second, "m_pWinCount"), "5");
    EXPECT_TRUE(member(second, "m_pNodeRank")->isVisible());
}

// The own row does not depend on the list: rank 12 shows with a list of no cells. Its reward is an
// empty text because its coins are 0.
TEST_F(ArenaScreensTest, AnEmptyRankingStillShowsTheOwnRow) {
    QZ_LayerArenaRank* s = open(QZ_LayerArenaRank::create());
    rankReply(12, {});
    step();
    EXPECT_EQ(s->numberOfCellsInTableView(s->getTable()), 0u);
    auto* own = find<QZ_NodeArenaRank>(member(s, "m_pNodeSelf"));
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(text(own, "m_pRank"), "12");
    EXPECT_EQ(text(own, "m_pName"), "ZhaoYun");
    EXPECT_EQ(text(own, "m_pReward"), "");
}

// With just coin and gold set, the reward text has two entries, each an item text, a star and the
// amount. A fight result of 0 selects the "lose" sequence.
TEST_F(ArenaScreensTest, ARewardListsItsItemsJoinedByASpace) {
    SerBuffer empty;
    QZ_RewardData* reward = QZ_RewardData::create(&empty);
    reward->coin = 50;
    reward->gold = 3;
    sc_fight fight;
    fight.fightResult = 0;
    QZ_LayerResultArena* r = open(QZ_LayerResultArena::create(&fight, 404, 7, 25, reward));
    ASSERT_NE(r->getAnimationManager(), nullptr);
    EXPECT_EQ(r->getAnimationManager()->getRunningSequenceName(), "lose");
    EXPECT_EQ(text(r, "m_pRank"), "7");
    EXPECT_EQ(text(r, "m_pScoreAdd"), "25");
    EXPECT_EQ(text(r, "m_pRewardNode"), "30000548*50 30000552*3");
    EXPECT_EQ(text(r, "m_pGerName"), " ") << "no owned general 404: the layout's text stays";
}

// Kind 2 fills format 1107 and kind 1 fills 1108, each under its own title.
TEST_F(ArenaScreensTest, ReportKindsFillTheirRowsWithTheNameAsText) {
    QZ_LayerArenaReport* s = open(QZ_LayerArenaReport::create());
    EXPECT_EQ(wire().sentCount(20111), 1u);
    // The second name contains markup, which must come out as plain text: the finished line may
    // not contain an opening "<prop".
    reportReply({{71, 2, "Cao"}, {72, 1, "<prop c=\"ff\">x"}});
    step();
    EXPECT_EQ(s->numberOfCellsInTableView(s->getTable()), 2u);
    QZ_NodeArenaReport* four = QZ_NodeArenaReport::create(71);
    EXPECT_EQ(text(four, "m_pTitle"), "70000155");
    EXPECT_EQ(four->getLine(), "Cao|3|4|8589934592");
    // This row is put into the scene because its replay button is pressed below; the first one is
    // just read.
    QZ_NodeArenaReport* two = open(QZ_NodeArenaReport::create(72));
    EXPECT_EQ(text(two, "m_pTitle"), "70000156");
    EXPECT_EQ(two->getLine().find("<prop"), std::string::npos) << two->getLine();
    EXPECT_NE(two->getLine().find("~8589934592"), std::string::npos) << two->getLine();
    ASSERT_TRUE(press(two, "onWatchReplay"));
    EXPECT_EQ(wire().sentCount(20114), 1u);
}

// An unknown id still gives a row, so a list can go on drawing. The row has an empty line and the
// id is logged.
TEST_F(ArenaScreensTest, AnUnknownReportLogsAndStaysEmpty) {
    QZ_NodeArenaReport* row = QZ_NodeArenaReport::create(999);
    EXPECT_TRUE(m_log.contains("QZ_NodeArenaReport get NULL ArenaReportData m_nReplayID=999"));
    EXPECT_EQ(row->getLine(), "");
}

TEST_F(ArenaScreensTest, AWonResultShowsTheGeneralAndItsBackActsOnce) {
    ownGer(9001, 1001);
    // The scene running now is remembered and a second one is pushed over it, so that going back
    // has a scene to return to. A second pop would take this one away too and fail the check at
    // the end.
    engine::Scene* under = engine::Director::getInstance()->getRunningScene();
    engine::Scene* over = engine::Scene::create();
    engine::Director::getInstance()->pushScene(over);
    step();
    sc_fight fight;
    fight.fightResult = 1;
    QZ_LayerResultArena* r = QZ_LayerResultArena::create(&fight, 9001, 3, 10, nullptr);
    over->addChild(r);
    step();
    EXPECT_EQ(r->getAnimationManager()->getRunningSequenceName(), "win");
    EXPECT_EQ(text(r, "m_pLevel"), "33");
    EXPECT_NE(find<QZ_NodeGerCard>(member(r, "m_pNodeGer")), nullptr);
    EXPECT_EQ(text(r, "m_pRewardNode"), "");
    // Clears the sounds made while opening, so that the count at the end covers the two clicks
    // alone.
    engine::AudioEngine::getInstance()->clearCalls();
    // Going back can release the screen along with its scene. The extra reference keeps it alive
    // for the second click.
    engine::RetainScope hold(r);
    r->onBackClicked(nullptr, 0);
    r->onBackClicked(nullptr, 0);
    step();
    EXPECT_EQ(engine::Director::getInstance()->getRunningScene(), under);
    EXPECT_EQ(engine::AudioEngine::getInstance()->calls().size(), 1u) << engine::AudioEngine::getInstance()->transcript();
}

TEST_F(ArenaScreensTest, TheComparisonShowsBothSidesOrStopsAtAMissingTemplate) {
    QZ_SceneArena* layer = replayScene(1001, 1001);
    QZ_LayerResultArenaRepLay* r = QZ_LayerResultArenaRepLay::create(layer);
    layer->addChild(r);
    EXPECT_EQ(text(r, "my_role_name"), "ZhaoYun");
    EXPECT_EQ(text(r, "enemy_role_name"), "Cao");
    EXPECT_TRUE(member(r, "m_pNodeSuccess")->isVisible());
    EXPECT_FALSE(member(r, "m_pNodeFailed")->isVisible());
    EXPECT_NE(find<QZ_NodeGerCard>(member(r, "m_pNodeGer1")), nullptr);
    EXPECT_NE(find<QZ_NodeGerCard>(member(r, "m_pNodeGer2")), nullptr);

    // Type 4242 is not in the general table written by SetUp, while the second fighter's type is.
    // The second card is missing all the same, because filling stops at the first side.
    QZ_SceneArena* missing = replayScene(4242, 1001);
    QZ_LayerResultArenaRepLay* none = QZ_LayerResultArenaRepLay::create(missing);
    missing->addChild(none);
    EXPECT_EQ(find<QZ_NodeGerCard>(member(none, "m_pNodeGer1")), nullptr);
    EXPECT_EQ(find<QZ_NodeGerCard>(member(none, "m_pNodeGer2")), nullptr) << "the second side is not reached";
    EXPECT_EQ(text(none, "m_pGerName2"), " ");
}

TEST_F(ArenaScreensTest, ReplayAgainAsksOnceAndTheScreenGoes) {
    QZ_SceneArena* layer = replayScene(1001, 1001);
    QZ_LayerResultArenaRepLay* r = QZ_LayerResultArenaRepLay::create(layer);
    layer->addChild(r);
    // Clears earlier requests, so the one counted below must come from the click.
    wire().clearSent();
    // The click takes the screen out of its parent at once, before any step. This reference keeps
    // it valid for the getParent() check.
    engine::RetainScope hold(r);
    r->onReplayClicked(nullptr, 0);
    EXPECT_EQ(r->getParent(), nullptr);
    step();
    EXPECT_EQ(wire().sentCount(20114), 1u);
}

}  // namespace
}  // namespace arenatest
