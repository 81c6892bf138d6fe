// The garrison's resource storage and the force practice screens on their shipped layouts.
#include <gtest/gtest.h>

#include "Common/TableView.h"
#include "Game/Guild/PillageKit.h"
#include "Game/Guild/QZ_GuildPillageData.h"
#include "Game/Guild/QZ_LayerGuildMemberInfo.h"
#include "Game/Guild/QZ_LayerGuildPractice.h"
#include "Game/Guild/QZ_LayerGuildResStorage.h"
#include "Game/Guild/QZ_LayerPillageReplay.h"
#include "Game/Guild/QZ_LayerResultPillage.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "GuildScreenFixture.h"
#include "engine/ControlButton.h"
#include "engine/LabelTTF.h"
#include "engine/ProgressTimer.h"
#include "support/PillageSample.h"

namespace guildtest {
namespace {

// Seeds the guild pillage data and opens the storage, practice, report and member screens over it,
// then reads labels, visibility and row counts back by node name. SetUp writes the texts and
// station tables before a test creates its screen. The tests then change the shared
// QZ_GuildPillageData store through the testsupport seeders or a wire reply, and mostly call
// step() so that the open screen can follow. The result screen is instead built from a record and
// put on a scene by hand. The two plain tests call static functions and need no fixture.
class PillageScreenTest : public GuildScreenFixture {
protected:
    void SetUp() override {
        GuildScreenFixture::SetUp();
        // The short prefixes stand in for real wording, so an expected text such as "K1:" or
        // "B500" shows which entry the code picked as well as the values it filled in.
        loadTexts("80000144=K1:%s|%s|%d\n80000143=K0:%s|%s|%d\n80000145=K2:%s|%d\n80000185=K3:%d\n"
                  "80000158=B%d\n80000173=P\n80000174=U\n80000172=D\n80000181=%s+%d\n");
        std::string rows;
        // Limits and costs grow with the level: level 1 gives attackmax 1000 and breakcost 500,
        // level 2 gives coincost 200000. The practice tests expect these numbers, so changing a
        // factor here changes their results.
        for (int level = 1; level <= 10; ++level)
            rows += "<practice level=\"" + std::to_string(level) + "\" attackmax=\"" + std::to_string(level * 1000) +
                    "\" breakcost=\"" + std::to_string(level * 500) + "\" coincost=\"" +
                    std::to_string(level * 100000) + "\" reputationcost=\"100\"/>";
        const char* dir = "xml/coalition_station/";
        // These tables get a root without rows, so the practice table is the one station table
        // with data.
        for (const char* file : {"station_list.xml", "station_baseposition.xml", "station_bossposition.xml",
                                 "station_boss.xml", "station_chapterlist.xml", "station_chapterposition.xml"})
            writeTable(std::string(dir) + file, "<r/>");
        writeTable(std::string(dir) + "station_practice.xml", "<r>" + rows + "</r>");
    }
    QZ_GuildPillageData* store() { return QZ_GuildPillageData::getInstance(); }
    std::string label(engine::Node* root, const char* name) {
        // A missing label reads as "(none)" and not as an empty string, which keeps it apart from
        // a label that is there but blank, as m_pLevel0 is on the member page.
        auto* l = named<engine::LabelTTF>(root, name);
        return l ? l->getString() : "(none)";
    }
    // A missing node also gives false. Only a true result proves that the node exists.
    bool visible(engine::Node* root, const char* name) {
        engine::Node* n = named(root, name);
        return n && n->isVisible();
    }
};

TEST_F(PillageScreenTest, Storage_WithoutOwnStationShowsZeroAndTheRice_LinesByKind) {
    // The amount is beyond the 32-bit range (4294967295 at most), so the label matches only if all
    // 64 bits survive on the way to the text.
    guild()->setRice(123456789012ll);
    // The first number is the kind that picks the line's text. Kind 7 gives an empty line, yet its
    // record still takes a row, hence three cells below.
    testsupport::seedTrophies({{1, "甲", "张", "乙", "李", 40}, {7}, {2, "", "", "丙<b>", "", 9}});
    auto* screen = open(QZ_LayerGuildResStorage::create(false));
    EXPECT_EQ(label(screen, "m_pResources"), "0");
    EXPECT_EQ(label(screen, "m_pCurRes"), "123456789012");
    EXPECT_FALSE(visible(screen, "m_pResBtn"));
    ASSERT_NE(screen->getTable(), nullptr);
    EXPECT_EQ(screen->numberOfCellsInTableView(screen->getTable()), 3u);
    const auto& records = store()->getTrophies();
    EXPECT_EQ(PillageKit::recordLine(records[0].get()), "K1:乙|甲-张|40") << "the second guild first";
    EXPECT_EQ(PillageKit::recordLine(records[1].get()), "");
    EXPECT_NE(PillageKit::recordLine(records[2].get()).find("丙"), std::string::npos);
    EXPECT_EQ(PillageKit::recordLine(records[2].get()).find("<b>"), std::string::npos) << "names are escaped";

    // The own guild's id in the station row is what turns the resources from "0" to "800". The
    // screen stays the same object, so both the figure and the row count, 3 before and 1 after,
    // must follow the store.
    uint32_t own = guild()->getGuildID();
    testsupport::seedGarrison(2, {{1, own, "蜀", 1, 800, 1}}, 0);
    testsupport::seedTrophies({{3, "", "", "", "", 0, 5}});
    step();
    EXPECT_EQ(label(screen, "m_pResources"), "800");
    EXPECT_EQ(screen->numberOfCellsInTableView(screen->getTable()), 1u) << "a new list redraws the open screen";
}

TEST(PillagePractice, GainLightsOneEffect_CostTextsInSinglePrecision) {
    // The function returns a 0-based index and the test adds 1, so its "no effect" answer of -1
    // becomes 0 here. Zero and negative gains light nothing; a gain of 80 is still node 1, while
    // 90 is already node 2.
    struct Case {
        int64_t gain;
        int node;  // 1-based, 0 none
    } cases[] = {{5, 1}, {90, 2}, {189, 11}, {195, 11}, {200, 12}, {-10, 0}, {0, 0}, {79, 1}, {80, 1}};
    for (const Case& c : cases)
        EXPECT_EQ(QZ_LayerGuildPractice::effectIndexOfGain(c.gain) + 1, c.node) << c.gain;
    EXPECT_EQ(QZ_LayerGuildPractice::costText("消耗银两：", 100000), "消耗银两：10.000万");
    // 100005 / 10000 is 10.0005. The nearest float is about 10.0004997, which three decimals print
    // as 10.000; the nearest double lies just above and would print 10.001.
    EXPECT_EQ(QZ_LayerGuildPractice::costText("消耗银两：", 100005), "消耗银两：10.000万");
    // The last amount written out in full. From 100000 on the text counts in 万 (ten thousands),
    // and 150000000 is given in 亿 (hundred millions) as 1.500.
    EXPECT_EQ(QZ_LayerGuildPractice::costText("消耗银两：", 99999), "消耗银两：99999");
    EXPECT_EQ(QZ_LayerGuildPractice::costText("声望：", 150000000), "声望：1.500亿");
}

TEST_F(PillageScreenTest, Practice_AboveTheMaximumIsKeptThere_OffersTheLevelUp) {
    testsupport::seedForce(1, 1200, 2, 100000, 10);  // level 1 holds at most 1000
    auto* screen = open(QZ_LayerGuildPractice::create());
    EXPECT_EQ(screen->getState(), QZ_LayerGuildPractice::kStateLevelUp);
    // The cap reaches the store's own data, not just the label: 1200 is brought down to the level
    // 1 limit of 1000. Force at the limit is also what puts the screen in the level-up state.
    EXPECT_EQ(store()->getForceData()->force, 1000u);
    EXPECT_EQ(label(screen, "m_pForceValue"), "1000/1000");
    EXPECT_TRUE(visible(screen, "m_pForceCost")) << "below the top level";
    // B500 is level 1's breakcost put into text 80000158. The coin cost belongs to practising, so
    // it is hidden while a level-up is offered.
    EXPECT_EQ(label(screen, "m_pForceCost"), "B500");
    EXPECT_FALSE(visible(screen, "m_pCoinCost"));
    ASSERT_NE(screen->getBar(), nullptr);
    EXPECT_FLOAT_EQ(screen->getBar()->getPercentage(), 100.0f);
}

TEST_F(PillageScreenTest, Practice_GainAfterAPracticePlaysOnce_NoPracticesLeftDisables) {
    testsupport::seedForce(2, 100, 1, 100000, 10, {{"张<飞>", 10}});
    auto* screen = open(QZ_LayerGuildPractice::create());
    EXPECT_EQ(screen->getState(), QZ_LayerGuildPractice::kStatePractice);
    // The label shows the seeded 100000, while the colour comes from comparing it with level 2's
    // coincost of 200000: green below it, and white once 300000 is seeded further down.
    EXPECT_EQ(label(screen, "m_pCoinCost"), "消耗银两：10.000万");
    EXPECT_EQ(named<engine::LabelTTF>(screen, "m_pCoinCost")->getColor(), engine::Color3B(0, 255, 0))
        << "below the level's 200,000";
    for (int i = 0; i < QZ_LayerGuildPractice::kEffects; ++i) EXPECT_FALSE(screen->getEffect(i)->isVisible());
    // The gain is the new force less the one seeded before, 289 - 100 = 189, which selects node
    // 11, that is getEffect(10). The third value drops from 1 to 0 and disables the practice
    // button.
    testsupport::seedForce(2, 289, 0, 300000, 10);  // a gain of 189
    EXPECT_TRUE(screen->getEffect(10)->isVisible());
    EXPECT_FALSE(screen->getEffect(11)->isVisible());
    EXPECT_EQ(named<engine::LabelTTF>(screen, "m_pCoinCost")->getColor(), engine::Color3B(255, 255, 255));
    auto* button = named<engine::ControlButton>(screen, "m_pBtnPractice");
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(button->isEnabled());
    // Redraws with no new force data. The gain must be used up by now, or the effect would light
    // again on every refresh.
    screen->onResetWnd();
    for (int i = 0; i < QZ_LayerGuildPractice::kEffects; ++i)
        EXPECT_FALSE(screen->getEffect(i)->isVisible()) << "one gain plays once";
}

TEST_F(PillageScreenTest, Result_SevenItemsFillFiveSlots_NoAmountHidesIt_BackPopsOnce) {
    p_result_pillage record;
    record.side = 1;
    record.won = 1;
    record.amount = 0;
    auto* block = engine::autoreleased(new QZ_RewardData());
    // Ids 30001 to 30007, two more than the screen's five slots; the surplus is left out of the
    // shown count.
    for (uint16_t i = 0; i < 7; ++i) block->items.push_back({static_cast<uint16_t>(30001 + i), 0, 0, 2});
    record.addReward(block);
    engine::Director* director = engine::Director::getInstance();
    // The screen gets a pushed scene of its own, so going back has something to pop and the
    // earlier scene remains underneath.
    director->pushScene(engine::Scene::create());
    step();
    auto* screen = QZ_LayerResultPillage::create(&record);
    director->getRunningScene()->addChild(screen);
    EXPECT_EQ(screen->getShownRewards(), 5);
    EXPECT_FALSE(visible(screen, "m_pRes"));
    EXPECT_FALSE(visible(screen, "m_pResTitle"));
    EXPECT_TRUE(visible(screen, "m_pWin"));
    EXPECT_FALSE(visible(screen, "m_pFail"));
    // Both presses come before the next step(), so the first must already block the second. With a
    // depth of 2 the count has to end at 1.
    size_t depth = director->getSceneCount();
    screen->onBackClick(nullptr);
    screen->onBackClick(nullptr);
    step();
    EXPECT_EQ(director->getSceneCount(), depth - 1) << "a second press takes nothing more";
}

TEST(PillageReplayResult, SideAndWinAsTheOwnGuildSeesThem) {
    // The own guild is 7 in each row. Side is 0 when it attacked and 1 when it defended, and won
    // is turned round for a defender: attackerWon 0 becomes won 1. The own player's text is the
    // bare name, the opponent's is name-guild.
    struct Case {
        uint32_t attackerGuild, defenderGuild;
        uint8_t attackerWon;
        uint8_t side, won;
        const char* attackerText;
        const char* defenderText;
    } cases[] = {
        {7, 9, 1, 0, 1, "A", "D-DG"},
        {9, 7, 0, 1, 1, "A-AG", "D"},
        {9, 7, 1, 1, 0, "A-AG", "D"},
    };
    for (const Case& c : cases) {
        pillageReplayLog log;
        log.attackerName = "A";
        log.attackerGuildName = "AG";
        log.defenderName = "D";
        log.defenderGuildName = "DG";
        log.attackerGuildId = c.attackerGuild;
        log.defenderGuildId = c.defenderGuild;
        log.attackerWon = c.attackerWon;
        // The result comes back as a raw pointer that the caller must delete, so the test takes it
        // into a unique_ptr.
        std::unique_ptr<p_result_pillage> r(QZ_LayerPillageReplay::replayResult(log, 7));
        EXPECT_EQ(r->side, c.side);
        EXPECT_EQ(r->won, c.won);
        EXPECT_EQ(r->amount, -1);
        EXPECT_EQ(r->attackerText, c.attackerText);
        EXPECT_EQ(r->defenderText, c.defenderText);
    }
}

TEST_F(PillageScreenTest, Reports_RowsReadTheStoresList_AReplayOnTheResourcesTabIsIgnored) {
    uint32_t own = guild()->getGuildID();
    auto* screen = open(QZ_LayerPillageReplay::create());
    EXPECT_EQ(screen->getTab(), QZ_LayerPillageReplay::kTabAttack);
    // Opening the screen asks for the list by itself, with exactly one message.
    EXPECT_EQ(sentNumbers(), (std::vector<uint16_t>{PillageMsg::kReplay}));
    testsupport::seedReplays({{"A", "AG", own, "D", "DG", own + 1, 55, 1}, {"B", "BG", own, "E", "EG", 3, 56, 0}});
    step();
    EXPECT_EQ(screen->numberOfCellsInTableView(screen->getTable()), 2u) << "the list that came after opening";
    testsupport::seedReplays({});
    step();
    EXPECT_EQ(screen->numberOfCellsInTableView(screen->getTable()), 0u);
    screen->onResourcesClick(nullptr);
    // The list was emptied above, so record 55 is put back before its fight arrives. An unchanged
    // scene count then comes from the tab and not from an unknown replay id.
    testsupport::seedReplays({{"A", "AG", own, "D", "DG", own + 1, 55, 1}});
    QZ_GuildPillageData::getInstance()->setreplayId(55);
    size_t depth = engine::Director::getInstance()->getSceneCount();
    SerBuffer fight;
    fight.WriteUINT8(1);
    QZ_GuildPillageData::getInstance()->dispach(plgDelegateTypeReplayFight, &fight);
    step();
    EXPECT_EQ(engine::Director::getInstance()->getSceneCount(), depth);
}

TEST_F(PillageScreenTest, MemberPage_LocksByForce_CurrentPictureSentBeforeTheFirstOutcome_ListWaitsForTheChooser) {
    // Replaces the fixture's ten rows with one for level 4. Its pictures are deliberately out of
    // id order.
    writeTable("xml/coalition_station/station_practice.xml",
               "<r><practice level=\"4\"><pic><pic id=\"12\" icon=\"c\"/><pic id=\"3\" icon=\"a\"/>"
               "<pic id=\"7\" icon=\"b\"/></pic></practice></r>");
    loadTexts("80000178=L%d\n80000177=OK\n");
    uint32_t own = guild()->getGuildID();
    testsupport::seedGarrison(2, {{1, own, "蜀", 12, 800, 1}}, 0);
    // Positions are 1-based and follow ascending id, not the order in the file: 3, 7, 12 gives 12
    // the position 3. An unknown id falls back to 1.
    EXPECT_EQ(QZ_LayerGuildMemberInfo::pictureIndexOf(12), 3);
    EXPECT_EQ(QZ_LayerGuildMemberInfo::pictureIndexOf(9), 1) << "not in the row";
    testsupport::seedForce(0, 0, 1, 0, 0);
    auto* screen = open(QZ_LayerGuildMemberInfo::create());
    EXPECT_EQ(label(screen, "m_pAtcTimes"), "0") << "the player is not in the list";
    screen->onChangeHeaderClick(nullptr, 0);
    EXPECT_EQ(label(screen, "m_pLevel0"), "");
    EXPECT_EQ(label(screen, "m_pLevel1"), "L1");
    EXPECT_EQ(label(screen, "m_pLevel4"), "L4");
    // Position 3 is picture 12, the one the station already has. It is still sent the first time,
    // because no change reply has come yet.
    screen->onClick(3);
    wire().clearSent();
    screen->onClickComfirm(nullptr);
    EXPECT_EQ(sentNumbers(), (std::vector<uint16_t>{PillageMsg::kChangeHead})) << "before any outcome";
    testsupport::seedMembers({{10001, "赵云", 1, 30, 2, 1}});
    step();
    EXPECT_EQ(screen->numberOfCellsInTableView(screen->getTable()), 1u);
    // The reply carries outcome 0 and picture 12. Once it is handled the chooser closes, and
    // confirming the same picture again sends nothing.
    wire().reply(PillageMsg::kChangeHeadReply).u32(0).u32(12).push();
    deliver();
    step();
    EXPECT_FALSE(screen->inChooser()) << "the station took the chosen picture";
    wire().clearSent();
    screen->onChangeHeaderClick(nullptr, 0);
    screen->onClick(3);
    screen->onClickComfirm(nullptr);
    EXPECT_TRUE(sentNumbers().empty()) << "the station already has it";
}

}  // namespace
}  // namespace guildtest
