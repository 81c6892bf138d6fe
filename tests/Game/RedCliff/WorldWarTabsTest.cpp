// The world war's main screen, its fighter cards, the kill-rank, war-record and own-report tabs,
// their rows and the help text.
#include <gtest/gtest.h>

#include "Common/SocketClient.h"
#include "Common/SocketHeartBit.h"
#include "Game/RedCliff/QZ_FighterInfo.h"
#include "Game/RedCliff/QZ_LayerWorldWarComboRank.h"
#include "Game/RedCliff/QZ_LayerWorldWarHelp.h"
#include "Game/RedCliff/QZ_LayerWorldWarMain.h"
#include "Game/RedCliff/QZ_LayerWorldWarRank.h"
#include "Game/RedCliff/QZ_LayerWorldWarReport.h"
#include "Game/RedCliff/QZ_NodeWorldWarComboRank.h"
#include "Game/RedCliff/QZ_NodeWorldWarFighter.h"
#include "Game/RedCliff/QZ_NodeWorldWarRank.h"
#include "Game/RedCliff/QZ_NodeWorldWarReport.h"
#include "Game/RedCliff/QZ_SelfRecord.h"
#include "Game/RedCliff/QZ_WarRecord.h"
#include "Game/RedCliff/QZ_WorldWarData.h"
#include "Game/Role/QZ_RoleData.h"
#include "Common/TableView.h"
#include "engine/LabelTTF.h"
#include "support/GameScreenFixture.h"
#include "support/NodeLookup.h"
#include "support/Prompts.h"

namespace {

constexpr uint32_t kOwnID = 10001;
constexpr uint32_t kNow = 1700000000;

// The defaults make a fighter who can be attacked at once: canBeAtk is a time, and 0 lies before
// any clock value. The field order matters, because the tests fill it by position, as in {2,
// 70000, time}.
struct Fighter {
    uint32_t roleID;
    uint32_t rank = 9;
    uint32_t canBeAtk = 0;
    std::string name = "F";
};

class WorldWarTabsTest : public testsupport::GameScreenFixture {
protected:
    void SetUp() override {
        GameScreenFixture::SetUp();
        std::string lines;
        // Each text is first its own number, so a prompt like toast(30000315) tells which text was
        // used. The lines appended afterwards replace those that need a format or a readable word,
        // and must stay behind the loop to win.
        for (int k = 30000268; k <= 30000319; ++k) lines += std::to_string(k) + "=" + std::to_string(k) + "\n";
        lines += "30000268=left %d\n30000270=%d:%d:%d\n30000272=reset %d\n30000284=%s beat %s\n"
                 "30000285=%s %d %s\n30000291=won %s\n30000292=rank %d\n30000294=held %s\n30000317=[%d]%s\n"
                 "30000289=days\n30000288=today\n";
        loadTexts(lines);
        // The own id has to be set before an info reply is read, as it decides which fighter
        // becomes the self info.
        role()->setUID(static_cast<int>(kOwnID));
        writeTable("xml/worldkill.xml", "<root><name><combo>3</combo><name>Three</name></name></root>");
        // The names are read from the table just written, so the file must exist before this call.
        war()->initComboName();
        SocketClient::getInstance()->getHeartBit()->setServerTime(kNow);
        clearPrompts();
    }
    QZ_WorldWarData* war() { return QZ_WorldWarData::getInstance(); }
    // 14602 with the fighters (the own id among them becomes the self info).
    void pushInfo(const std::vector<Fighter>& list, uint8_t leftTimes = 5, uint32_t recovery = kNow - 1) {
        testsupport::WireFrame f = wire().reply(14602);
        // The second value is an end time one hour ahead, which the main screen shows as 1:0:0.
        // The list size must match the number of fighters written next, or the fields after the
        // list would be read from the wrong place.
        f.u8(1).u32(kNow + 3600).u8(3).u8(1).u8(leftTimes).u16(static_cast<uint16_t>(list.size()));
        for (const Fighter& x : list)
            f.u32(x.roleID).u64(1000).u8(1).u8(2).u16(40).str(x.name).u32(x.rank).u16(7).u8(80).u32(x.canBeAtk).u16(1);
        // The recovery time decides whether a reset is possible, and the 50 behind it is the
        // number shown in the reset prompt.
        f.u32(recovery).u16(50).u8(10).u8(20).u16(4);
        f.push();
        step();
    }
    // A plain window hosting the tab screen, so a change of tab has a place to go.
    QZ_LayerWindow* host(QZ_LayerWindow* screen) {
        // The tab screen is pushed as a sub layer, so a test can read getSubLayer() on the
        // returned window to see which tab stands there after a change.
        QZ_LayerWindow* h = QZ_LayerWindow::create();
        scene()->addChild(h);
        h->pushLayer(screen, false);
        step();
        return h;
    }
    static std::string label(engine::Node* root, const char* member) {
        auto* l = dynamic_cast<engine::LabelTTF*>(testsupport::findMember(root, member));
        return l ? l->getString() : "<none>";
    }
};

// The own fighter takes no slot: of four fighters pushed, three fill the slots and the own card
// stands in m_pContainer.
TEST_F(WorldWarTabsTest, SlotsShowTheOpponentsAndEmptyTheRest) {
    pushInfo({{kOwnID}, {2}, {3}, {4}});
    QZ_LayerWorldWarMain* main = QZ_LayerWorldWarMain::create();
    host(main);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(main->getSlot(i)->getChildrenCount(), 1u) << i;
    EXPECT_EQ(testsupport::findMember(main, "m_pContainer")->getChildrenCount(), 1u);
    EXPECT_EQ(label(main, "m_pChangeCost"), "left 5");
    pushInfo({{kOwnID}, {2}, {3}});  // two opponents: the third slot's old card goes
    step();
    EXPECT_EQ(main->getSlot(0)->getChildrenCount(), 1u);
    EXPECT_EQ(main->getSlot(1)->getChildrenCount(), 1u);
    EXPECT_EQ(main->getSlot(2)->getChildrenCount(), 0u);
    EXPECT_EQ(label(main, "m_pLeftTime"), "1:0:0");
}

// The time left is clamped at zero before it is split: 3725 seconds are 1 hour, 2 minutes and 5
// seconds, while five seconds ago gives 0:0:0.
TEST_F(WorldWarTabsTest, APastCountdownShowsZeros) {
    EXPECT_EQ(QZ_WorldWarTab::timeText("30000270", kNow - 5), "0:0:0");
    EXPECT_EQ(QZ_WorldWarTab::timeText("30000270", kNow + 3725), "1:2:5");
}

// The first failing check decides the prompt: the card's rest time, then the self info, then the
// own rest time, then the times left. Each case passes the checks before its own, and the last
// passes them all. The rank is sent as a u16, so 70000 arrives as 70000 - 65536 = 4464.
TEST_F(WorldWarTabsTest, AFightCardChecksInOrderAndSendsTheRanksLow16Bits) {
    struct Case {
        const char* name;
        uint32_t cardAtk, ownAtk;
        bool withSelf;
        uint8_t leftTimes;
        const char* prompt;  // "" sends 14619
    } cases[] = {
        {"card resting", kNow + 10, 0, true, 5, "toast(30000315)"},
        {"no self", 0, 0, false, 5, "toast(30000314)"},
        {"own resting", 0, kNow + 10, true, 5, "toast(30000313)"},
        {"no times", 0, 0, true, 0, "toast(30000312)"},
        {"fights", 0, 0, true, 5, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The store outlives a case, so without this the "no self" case would still find the self
        // info of the case before it. The new store must exist before pushInfo so that it receives
        // the reply.
        QZ_WorldWarData::destroyInstance();
        war();  // a fresh store takes the info
        std::vector<Fighter> list;
        if (c.withSelf) list.push_back({kOwnID, 1, c.ownAtk});
        list.push_back({2, 70000, c.cardAtk});
        pushInfo(list, c.leftTimes);
        clearPrompts();
        size_t before = wire().sentCount(14619);
        // Index 0 is the opponent even when the own fighter was pushed first, because the own one
        // is kept out of the fighters array.
        QZ_NodeWorldWarFighter* card =
            QZ_NodeWorldWarFighter::create(static_cast<QZ_FighterInfo*>(war()->getFighters()->objectAtIndex(0)));
        // A card fights only with this flag set; without it a tap asks for the line-up.
        card->setIsFight(true);
        scene()->addChild(card);
        step();
        tap(testsupport::findSelector(card, "onFighterClick"));
        // For a refused tap the count must stay as it was. It is compared with the number before
        // the tap, since the frames of earlier cases stay recorded.
        if (*c.prompt) {
            EXPECT_TRUE(testsupport::promptedLine(c.prompt)) << prompts();
            EXPECT_EQ(wire().sentCount(14619), before);
        } else {
            ASSERT_EQ(wire().sentCount(14619), before + 1);
            testsupport::WireFields f = wire().lastSent(14619)->fields();
            EXPECT_EQ(f.u32(), 2u);
            EXPECT_EQ(f.u16(), 4464u);
        }
        card->removeFromParent();
    }
}

// Neither card has the fight flag set. A click on the own card ends without a request or a prompt,
// while another fighter's card sends 14637.
TEST_F(WorldWarTabsTest, TheOwnCardDoesNothingAndAnotherAsksForTheLineUp) {
    pushInfo({{kOwnID}, {2}});
    QZ_NodeWorldWarFighter* own = QZ_NodeWorldWarFighter::create(war()->getSelfInfo());
    scene()->addChild(own);
    own->onFighterClick(nullptr);
    EXPECT_EQ(wire().sentCount(14637), 0u);
    EXPECT_TRUE(prompts().empty());
    QZ_NodeWorldWarFighter* other =
        QZ_NodeWorldWarFighter::create(static_cast<QZ_FighterInfo*>(war()->getFighters()->objectAtIndex(0)));
    other->onFighterClick(nullptr);
    EXPECT_EQ(wire().sentCount(14637), 1u);
}

TEST_F(WorldWarTabsTest, CardPicturesFollowTheRank) {
    EXPECT_EQ(QZ_NodeWorldWarFighter::pictureOfRank(1), "car_ger/car_ger_11520.pvr.ccz");
    EXPECT_EQ(QZ_NodeWorldWarFighter::pictureOfRank(4), "car_ger/car_ger_14103.pvr.ccz");
    EXPECT_EQ(QZ_NodeWorldWarFighter::pictureOfRank(6), "car_ger/car_ger_12101.pvr.ccz");
    EXPECT_EQ(QZ_NodeWorldWarFighter::pictureOfRank(7), "car_ger/car_ger_11101.pvr.ccz");
    // Rank 0 has no picture and gives an empty path.
    EXPECT_EQ(QZ_NodeWorldWarFighter::pictureOfRank(0), "");
}

// The checks run in this order: without self info there is nothing to reset, then a recovery that
// is still running refuses, and only then does the confirm appear.
TEST_F(WorldWarTabsTest, ResetNeedsSelfThenAnEndedRecoveryThenAConfirm) {
    QZ_LayerWorldWarMain* main = QZ_LayerWorldWarMain::create();
    host(main);
    main->onBtnResetClick(nullptr, 0);
    EXPECT_TRUE(testsupport::promptedLine("toast(30000276)")) << prompts();
    pushInfo({{kOwnID}}, 5, kNow + 30);
    main->onBtnResetClick(nullptr, 0);
    EXPECT_TRUE(testsupport::promptedLine("toast(30000275)")) << prompts();
    // A recovery time equal to the current server time counts as ended; 30 seconds ahead did not.
    pushInfo({{kOwnID}}, 5, kNow);
    clearPrompts();
    main->onBtnResetClick(nullptr, 0);
    EXPECT_TRUE(testsupport::promptedLine("confirm(|reset 50|30000273|30000274)")) << prompts();
    // The request leaves only with the first button of the prompt, not with the click on reset.
    pressFirst();
    EXPECT_EQ(wire().sentCount(14617), 1u);
}

// The first byte of 14620 is the result. With 1 the screen asks for nothing more; with 2 it sends
// 14601 to replace its old list.
TEST_F(WorldWarTabsTest, AStaleFightAsksForTheInfoAgain) {
    QZ_LayerWorldWarMain* main = QZ_LayerWorldWarMain::create();
    host(main);
    wire().reply(14620).u8(1).u16(0).push();
    step();
    EXPECT_EQ(wire().sentCount(14601), 0u);
    wire().reply(14620).u8(2).push();
    step();
    EXPECT_EQ(wire().sentCount(14601), 1u);
}

TEST_F(WorldWarTabsTest, TheFirstFiveToggleShowsThemWithoutFightingAndBack) {
    pushInfo({{kOwnID}, {2}});
    QZ_LayerWorldWarMain* main = QZ_LayerWorldWarMain::create();
    host(main);
    // The button's text tells the mode: text 30000271 while the opponents are shown, and the word
    // for "back" while the first five are.
    EXPECT_EQ(label(main, "m_pNodeFirst"), "30000271");
    main->onBtnRankClick(nullptr);
    ASSERT_EQ(wire().sentCount(14604), 1u);
    EXPECT_EQ(wire().lastSent(14604)->fields().u16(), 3u);
    testsupport::WireFrame f = wire().reply(14605);
    f.u16(2);
    // The reply has two fighters, so slot 1 holds the second of them, the card looked at below.
    for (uint32_t id : {7u, 8u}) f.u32(id).u64(1).u8(1).u8(0).u16(1).str("T").u32(1).u16(1).u8(100).u32(0).u16(0);
    f.push();
    step();
    step();
    EXPECT_EQ(label(main, "m_pNodeFirst"), "返回");
    auto* card = dynamic_cast<QZ_NodeWorldWarFighter*>(main->getSlot(1)->getChildren()->objectAtIndex(0));
    ASSERT_NE(card, nullptr);
    // These cards are for viewing only: the fight flag is off, so a tap cannot start a fight
    // against a fighter from this list.
    EXPECT_FALSE(card->getIsFight());
    // The way back asks for the normal info again, and the mode is left at once, without waiting
    // for the answer.
    main->onBtnRankClick(nullptr);
    EXPECT_EQ(wire().sentCount(14601), 1u);
    EXPECT_FALSE(main->isFirstFiveMode());
}

// A click sends the request and the list's arrival replaces the host's sub layer, even when the
// list is empty. Each next screen is fetched from the host again, because the tab clicked before
// is no longer the one shown.
TEST_F(WorldWarTabsTest, TabsChangeWhenTheirListsArrive) {
    QZ_LayerWorldWarMain* main = QZ_LayerWorldWarMain::create();
    QZ_LayerWindow* h = host(main);
    main->onReportClick(nullptr);
    EXPECT_EQ(wire().sentCount(14623), 1u);
    wire().reply(14624).u16(0).push();
    step();
    step();
    auto* report = dynamic_cast<QZ_LayerWorldWarReport*>(h->getSubLayer());
    ASSERT_NE(report, nullptr);
    report->onComboRankClick(nullptr);
    wire().reply(14626).u16(0).push();
    step();
    step();
    auto* records = dynamic_cast<QZ_LayerWorldWarComboRank*>(h->getSubLayer());
    ASSERT_NE(records, nullptr);
    // No rank list is pushed after this click: the rank tab stands after the request and one step.
    records->onRankClick(nullptr);
    EXPECT_EQ(wire().sentCount(14607), 1u);
    step();
    ASSERT_NE(dynamic_cast<QZ_LayerWorldWarRank*>(h->getSubLayer()), nullptr);
}

// Unlike the fighters array, the kill rank keeps the own role among its rows, so two entries give
// two cells. The u16 of 12 after the rank value is the server number in front of the name.
TEST_F(WorldWarTabsTest, TheRankListShowsServerAndNameAndATapViewsTheLineUp) {
    pushInfo({{kOwnID}});
    testsupport::WireFrame f = wire().reply(14608);
    f.u16(2);
    for (uint32_t id : {kOwnID, 5u}) f.u32(id).u64(1).u8(1).u8(0).u16(1).str("Zhao").u32(1).u16(12).u16(4);
    f.push();
    step();
    QZ_LayerWorldWarRank* rank = QZ_LayerWorldWarRank::create();
    host(rank);
    EXPECT_EQ(rank->numberOfCellsInTableView(rank->getTable()), 2u);
    // A fixed seed makes std::rand give the same sequence on each run, so a row that draws from it
    // does not vary.
    std::srand(1);
    QZ_NodeWorldWarRank* row =
        QZ_NodeWorldWarRank::create(static_cast<QZ_FighterInfo*>(war()->getKillRank()->objectAtIndex(0)));
    EXPECT_EQ(label(row, "m_pName"), "[12]Zhao");
    row->onFighterClick(nullptr);  // the own row asks for the own line-up
    ASSERT_EQ(wire().sentCount(14637), 1u);
    EXPECT_EQ(wire().lastSent(14637)->fields().u32(), kOwnID);
    EXPECT_STREQ(QZ_NodeWorldWarRank::headOfDraw(7), "ico_ger/car_ger_12102.pvr.ccz");
}

// The age is in seconds and only whole days count: 86399 is still today, and 2 * 86400 + 5 is 2
// days. A negative age, as from a record stamped slightly ahead of the clock, also reads as today.
TEST_F(WorldWarTabsTest, RecordAgesCountWholeDays) {
    EXPECT_EQ(QZ_NodeWorldWarComboRank::ageText(86400), "1days");
    EXPECT_EQ(QZ_NodeWorldWarComboRank::ageText(86399), "today");
    EXPECT_EQ(QZ_NodeWorldWarComboRank::ageText(-5), "today");
    EXPECT_EQ(QZ_NodeWorldWarComboRank::ageText(2 * 86400 + 5), "2days");
}

TEST_F(WorldWarTabsTest, StreakRowsNameTheStreakAndReplayStoresTheId) {
    QZ_WarRecord* known = QZ_WarRecord::create();
    known->attackerName = "A";
    known->defenderName = "B";
    // A streak of 3 is the one entry in the table written by SetUp, so the line ends in its name,
    // Three.
    known->setComboCount(3);
    known->setReplayUID(77);
    known->setTimeStamp(kNow);
    QZ_NodeWorldWarComboRank* row = QZ_NodeWorldWarComboRank::create(known);
    EXPECT_EQ(label(row, "m_pWarContent1"), "A beat B");
    EXPECT_EQ(label(row, "m_pWarContent2"), "A 3 Three");
    EXPECT_EQ(label(row, "m_pWarTime"), "today");
    // No entry exists for 4. The line then ends after the number and a blank, and the row is still
    // built.
    known->setComboCount(4);
    EXPECT_EQ(label(QZ_NodeWorldWarComboRank::create(known), "m_pWarContent2"), "A 4 ");
    // The click does two things: it sends the replay id as a u64 and keeps it in the shared data,
    // where it can be read once the reply comes.
    row->OnClickReplay(nullptr);
    ASSERT_EQ(wire().sentCount(14632), 1u);
    EXPECT_EQ(wire().lastSent(14632)->fields().u64(), 77u);
    EXPECT_EQ(war()->getFightReplayID(), 77u);
}

// Win and attack together choose the title and both lines. Only a won attack shows the rank
// gained, and a won defence leaves the second line empty. The lost cases show bare numbers because
// their texts keep the default from SetUp.
TEST_F(WorldWarTabsTest, ReportRowsFollowWinAndAttack) {
    struct Case {
        bool win, atk;
        const char* title;
        const char* first;
        const char* second;
    } cases[] = {
        {true, true, "30000290", "won Liu", "rank 6"},
        {true, false, "30000293", "held Liu", ""},
        {false, true, "30000295", "30000296", "30000297"},
        {false, false, "30000298", "30000299", "30000300"},
    };
    for (const Case& c : cases) {
        QZ_SelfRecord* r = QZ_SelfRecord::create();
        r->name = "Liu";
        r->setIsWin(c.win);
        r->setIsAtk(c.atk);
        r->setRank(6);
        QZ_NodeWorldWarReport* row = QZ_NodeWorldWarReport::create(r);
        EXPECT_EQ(label(row, "m_pTitle"), c.title);
        EXPECT_EQ(label(row, "m_pWarContent1"), c.first);
        EXPECT_EQ(label(row, "m_pWarContent2"), c.second);
    }
    QZ_SelfRecord* r = QZ_SelfRecord::create();
    r->setReplayUID(88);
    // The own report uses its own request, 14630, and its own field for the id, separate from the
    // one the streak rows fill.
    QZ_NodeWorldWarReport::create(r)->OnClickReplay(nullptr);
    ASSERT_EQ(wire().sentCount(14630), 1u);
    EXPECT_EQ(war()->getSelfReplayID(), 88u);
}

TEST_F(WorldWarTabsTest, HelpIsTheFirstDesElementOrEmpty) {
    // The element before the first des is skipped, and of the two des elements only the first is
    // taken.
    writeTable("xml/worldking.xml", "<root><x>no</x><des>Rules</des><des>Later</des></root>");
    std::string text;
    QZ_LayerWorldWarHelp::create()->loadDetail(text);
    EXPECT_EQ(text, "Rules");
    writeTable("xml/worldking.xml", "<root><x>no</x></root>");
    // The string is an output parameter used twice, so it is emptied to keep "Rules" from the
    // first load out of the second result.
    text.clear();
    QZ_LayerWorldWarHelp::create()->loadDetail(text);
    EXPECT_EQ(text, "");
}

}  // namespace
