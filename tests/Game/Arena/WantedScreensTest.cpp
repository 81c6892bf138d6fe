// The wanted-task screens: the bonus and success texts, the running row's count-down and
// accelerate price, the start popup's choices and grades, the chooser's candidates, the reward
// preview and the reward screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ArenaFixture.h"
#include "Common/ButtonWithFX.h"
#include "Common/TableView.h"
#include "Game/Arena/QZ_LayerWantedMain.h"
#include "Game/Arena/QZ_LayerWantedReward.h"
#include "Game/Arena/QZ_NodeWantedDoing.h"
#include "Game/Arena/QZ_NodeWantedGerIcon.h"
#include "Game/Arena/QZ_NodeWantedGerList.h"
#include "Game/Arena/QZ_NodeWantedIntro.h"
#include "Game/Arena/WantedText.h"
#include "Game/Campaign/QZ_DataWanted.h"
#include "Game/Campaign/WantedServerInfo.h"
#include "Game/General/GerData.h"
#include "Game/General/QZ_GerManager.h"
#include "Game/Role/QZ_RoleData.h"
#include "engine/LabelTTF.h"
#include "support/Prompts.h"

namespace arenatest {
namespace {

// One task as the server would describe it, written to the wire by tasks(). The defaults give a
// task that can be started: begin 0 means it is not running, it lasts 3600 seconds, has no double
// reward and needs no generals. A test sets just the fields it is about.
struct Task {
    uint16_t id = 1;
    uint64_t begin = 0;
    uint32_t finish = 3600;
    bool twice = false;
    std::vector<uint16_t> needs;
    // Ids of generals already out on this task. One key must pass them over, while the chooser
    // still lists them.
    std::vector<uint64_t> working;
    std::vector<std::pair<uint16_t, uint16_t>> items;  // id, number
};

class WantedScreensTest : public ArenaTest {
protected:
    // The text and mission tables are written before the wanted data singleton is destroyed and
    // fetched again, so a test starts from this table and an empty task list. Requests and prompts
    // are cleared last, because the tests count what was sent from here on.
    void SetUp() override {
        ArenaTest::SetUp();
        loadTexts(arenaTexts() + "60000272=%dmin\n60000281=L%d\n60000282=D%d\n60000273=pick\n90000049=90000049\n");
        // The single mission gives the numbers the rows show: a success rate of 90, a price of 50
        // of item 21101 to accelerate, and a least remaining time of 600 seconds for doing so.
        writeTable("xml/wanted_mission.xml",
                   "<root><mission id=\"1\" name=\"Hunt\" star=\"3\" successrate=\"90\" generalneed1=\"5\" "
                   "generalneed2=\"0\" generalneed3=\"0\" generalneed4=\"0\" generalneed5=\"0\" refreshneed=\"21101\" "
                   "refreshnum=\"50\" mintime=\"600\"/></root>");
        QZ_DataWanted::destroyInstance();
        QZ_DataWanted::getInstance();
        itemRow(21101, "Gold", 1);
        itemRow(41, "A", 1);
        itemRow(42, "B", 1);
        for (uint16_t type : {5, 6}) generalRow(type, "T" + std::to_string(type), 3);
        wire().clearSent();
        clearPrompts();
    }
    // The wanted data is dropped here as well, so that its task list does not reach tests of other
    // screens run later in the same process.
    void TearDown() override {
        ArenaTest::TearDown();
        QZ_DataWanted::destroyInstance();
    }
    // Adds a general that the player owns but has not placed in the line-up; lineUpGeneral() is
    // the counterpart for placed ones. The order of these calls matters, since one key takes the
    // first free general of a kind.
    static GerData* own(uint64_t id, uint16_t type, uint16_t quality) {
        GerData* ger = GerData::create();
        ger->setGerID(id);
        ger->setGerTypeID(type);
        ger->setGerQuallity(quality);
        QZ_GerManager::getInstance()->getGerDataArray()->addObject(ger);
        return ger;
    }
    // Sends a complete task info reply. Each count must equal the number of entries written after
    // it, because the reader has nothing else to find the next field by. score and plus feed the
    // bonus text: 150 and 10 show as 15%.
    void tasks(const std::vector<Task>& list, uint16_t score = 0, uint16_t plus = 0) {
        testsupport::WireFrame f = wire().reply(17602);
        f.u16(score).u16(plus).u16(30).u16(static_cast<uint16_t>(list.size()));
        for (const Task& t : list) {
            // The fixed 1000 is the success bonus in hundredths of a percent, which the running
            // row shows as +10%. The five zeros are the reward amounts, so a task's reward
            // consists of its items alone.
            f.u16(t.id).u64(t.begin).u16(1000).u8(t.twice ? 1 : 0).u32(0).u32(0).u32(0).u32(0).u32(0);
            f.u16(static_cast<uint16_t>(t.items.size()));
            for (auto [id, n] : t.items) f.u16(id).u8(0).u8(0).u16(n);
            f.u16(0).u32(t.finish).u16(static_cast<uint16_t>(t.needs.size()));
            for (uint16_t n : t.needs) f.u16(n);
            f.u16(static_cast<uint16_t>(t.working.size()));
            for (uint64_t w : t.working) f.u64(w);
        }
        f.u16(0).push();
        // The reply is handled during a frame, so the task list is up to date once this helper
        // returns.
        step();
    }
    // The task at the head of the list; tasks() must have been called with at least one task
    // before.
    static WantedServerInfo* first() {
        return static_cast<WantedServerInfo*>(QZ_DataWanted::getInstance()->getTaskList()->objectAtIndex(0));
    }
    // Answers a marker instead of an empty string when the member is absent or is not a label, so
    // a failed lookup cannot pass for a label that is blank.
    static std::string label(engine::Node* root, const char* name) {
        auto* l = dynamic_cast<engine::LabelTTF*>(member(root, name));
        return l ? l->getString() : "<none>";
    }
    // Looks at the node's own flag and not at its parents. An absent node counts as hidden.
    static bool shown(engine::Node* root, const char* name) {
        engine::Node* n = member(root, name);
        return n && n->isVisible();
    }
    // The grade a 17612 request carried.
    uint8_t askedGrade() {
        // The body is a two-byte task id followed by the grade, hence index 2. The answer 0 stands
        // for no request or one of another length, and it cannot be mistaken for a grade, as those
        // start at 1.
        const auto* req = wire().lastSent(17612);
        return req && req->body.size() == 3 ? req->body[2] : 0;
    }
    // Opens the start popup for the first task. It joins the scene before it gets its info, and
    // one frame passes before the test touches it.
    QZ_NodeWantedIntro* intro() {
        auto* popup = QZ_NodeWantedIntro::create();
        scene()->addChild(popup);
        popup->setInfo(first());
        step();
        return popup;
    }
};

// percentPlus multiplies and divides by 100: 150 * 10 / 100 = 15. success turns hundredths into
// percent and cuts the bonus so that the sum stops at 100: 2000 is 20%, but a base of 90 leaves
// room for 10. A base of 100 or more leaves none, and then the plus part is dropped altogether.
// The clock treats negative time as 0.
TEST_F(WantedScreensTest, BonusAndSuccessTextsAndTheClock) {
    EXPECT_EQ(WantedText::percentPlus(150, 10), "15%");
    EXPECT_EQ(WantedText::percentPlus(50000, 1000), "500000%") << "64-bit product";
    EXPECT_EQ(WantedText::success(90, 2000), "90%+10%");
    EXPECT_EQ(WantedText::success(100, 500), "100%");
    EXPECT_EQ(WantedText::success(60, 0), "60%");
    EXPECT_EQ(WantedText::success(120, 0), "120%") << "the bonus never goes below 0";
    EXPECT_EQ(WantedText::clock(3599), "00:59:59");
    EXPECT_EQ(WantedText::clock(-5), "00:00:00");
}

// The task begins at 1000 and lasts 3600 seconds, so it ends at 4600. At 1001 there are 3599
// seconds left, shown as 00:59:59. At 4100 there are 500 left, under the mission's minimum of 600,
// so accelerating is no longer offered. At 4600 the time is up and the draw button takes over.
TEST_F(WantedScreensTest, RunningRowCountsDownShowsTheDrawButtonAndPricesTheAccelerate) {
    struct Case {
        uint32_t server;
        int gold, bonus;
        const char* time;
        bool canGet, accelerate;
        // Green when gold and bonus gold together cover the price of 50, red when they do not: 40
        // + 10 is just enough, 40 + 9 is one short.
        engine::Color3B colour;
    } cases[] = {{1001, 40, 10, "00:59:59", false, true, engine::Color3B(0, 255, 0)},
                 {1001, 40, 9, "00:59:59", false, true, engine::Color3B(255, 0, 0)},
                 {4100, 40, 10, "00:08:20", false, false, engine::Color3B(0, 255, 0)},
                 {4600, 40, 10, "00:00:00", true, false, engine::Color3B(0, 255, 0)}};
    for (const Case& c : cases) {
        // Time and gold are set before the row is built, since the row works out its texts and
        // colours in setInfo.
        serverTime(c.server);
        role()->setGold(c.gold);
        role()->setGoldBoune(c.bonus);
        Task t;
        t.begin = 1000;
        // The double flag is why the items 5 and 1 appear as A*10 and B*2 below.
        t.twice = true;
        t.items = {{41, 5}, {42, 1}};
        tasks({t});
        QZ_NodeWantedDoing* row = QZ_NodeWantedDoing::create();
        scene()->addChild(row);
        row->setInfo(first());
        EXPECT_EQ(label(row, "m_pLabelTime"), c.time) << c.server;
        EXPECT_EQ(shown(row, "m_pItemCanGet"), c.canGet) << c.server;
        EXPECT_EQ(shown(row, "m_pBtnAccelerate"), c.accelerate) << c.server;
        EXPECT_EQ(label(row, "m_pLabelReward"), "A*10 B*2 ");
        EXPECT_EQ(label(row, "m_pLabelSucessPercent"), "90%+10%");
        if (c.accelerate) {
            EXPECT_EQ(label(row, "m_plabelAccelerateItem"), "Gold*50");
            engine::Color3B colour = member(row, "m_plabelAccelerateItem")->getColor();
            // Red and green are enough to tell the two colours apart, as blue is 0 in both.
            EXPECT_TRUE(colour.r == c.colour.r && colour.g == c.colour.g) << c.bonus;
            clearPrompts();
            wire().clearSent();
            // The click checks the gold itself. With 49 it shows a toast and sends nothing, so the
            // button may stay shown and clickable when the player cannot pay.
            row->onBtnAccelerateClick(nullptr, 0);
            bool enough = c.gold + c.bonus >= 50;
            EXPECT_EQ(wire().sentCount(17616), enough ? 1u : 0u);
            EXPECT_EQ(testsupport::promptedLine("toast(90000049)"), !enough) << prompts();
        }
        // Each case gets a fresh row; the old one leaves the scene first so that just one is ever
        // running.
        row->removeFromParentAndCleanup(true);
    }
}

// For kind 5, general 2 is in the line-up and 3 is working, so one key falls to 1 although 3 comes
// earlier and has a higher quality. For kind 6 it takes 4. The grade is the quality sum over 9 per
// kind, rounded up: (10 + 15) / 18 gives 2.
TEST_F(WantedScreensTest, OneKeyTakesTheFirstFreeGeneralPerKindWithoutCap_ByHandTheGradeStopsAtThree) {
    Task t;
    t.needs = {5, 6};
    t.working = {3};
    lineUpGeneral(0, 2, 5, 10, 0);
    own(3, 5, 30);  // working
    own(1, 5, 10);
    own(4, 6, 15);
    tasks({t});
    QZ_NodeWantedIntro* popup = intro();
    // Begin stays disabled until each needed kind has its general.
    EXPECT_FALSE(static_cast<ButtonWithFX*>(member(popup, "m_pItemBegin"))->isEnabled());
    popup->onOneKeyClick(nullptr, 0);
    ASSERT_EQ(popup->getChosen().size(), 2u);
    EXPECT_EQ(popup->getChosen()[0]->getGerID(), 1u);
    EXPECT_EQ(popup->getChosen()[1]->getGerID(), 4u);
    EXPECT_EQ(askedGrade(), 2);
    EXPECT_TRUE(static_cast<ButtonWithFX*>(member(popup, "m_pItemBegin"))->isEnabled());

    // Choosing another general of a kind replaces the first; the start carries the double flag.
    own(7, 6, 9);
    popup->afterChooseGer(7);
    ASSERT_EQ(popup->getChosen().size(), 2u);
    EXPECT_EQ(popup->getChosen()[1]->getGerID(), 7u);
    EXPECT_EQ(askedGrade(), 2) << "(10 + 9) / 18";
    popup->onLockClick(nullptr);
    popup->onBeginClick(nullptr, 0);
    ASSERT_NE(wire().lastSent(17610), nullptr);
    // Task id 1, the double flag 1, two generals, then their ids 1 and 7 as eight bytes each, in
    // the order of the kinds.
    EXPECT_EQ(testsupport::toHex(wire().lastSent(17610)->body),
              "00 01 01 00 02 00 00 00 00 00 00 00 01 00 00 00 00 00 00 00 07");

    // 18 / 18 is exactly 1, and a single point more rounds up to 2. The result never drops below
    // 1, even with a quality sum of 0.
    EXPECT_EQ(QZ_NodeWantedIntro::grade(18, 2, true), 1);
    EXPECT_EQ(QZ_NodeWantedIntro::grade(19, 2, true), 2);
    EXPECT_EQ(QZ_NodeWantedIntro::grade(0, 1, true), 1);
    EXPECT_EQ(QZ_NodeWantedIntro::grade(0, 0, true), 1) << "no kind: not 0 / 0";
}

// The sum is 4 * 30 = 120 and 120 / 36 rounds up to 4. One key asks for that grade as it is, while
// a choice by hand is held at 3, though replacing a general by one of equal quality leaves the sum
// unchanged.
TEST_F(WantedScreensTest, FourQualityThirtyGeneralsGradeFourByOneKeyAndThreeByHand) {
    Task t;
    t.needs = {5, 6, 7, 8};
    // SetUp has rows for kinds 5 and 6 only.
    for (uint16_t type : {7, 8}) generalRow(type, "T", 3);
    for (uint16_t k = 0; k < 4; ++k) own(10 + k, static_cast<uint16_t>(5 + k), 30);
    tasks({t});
    QZ_NodeWantedIntro* popup = intro();
    popup->onOneKeyClick(nullptr, 0);
    EXPECT_EQ(askedGrade(), 4);
    own(20, 8, 30);
    popup->afterChooseGer(20);
    EXPECT_EQ(askedGrade(), 3);
}

// Kind 5 has a free general, but the only one of kind 6 stands in the line-up. One key is all or
// nothing: it leaves the choice empty instead of filling half of it, and asks for no grade.
TEST_F(WantedScreensTest, OneKeyDoesNothingWhenAKindHasNoFreeGeneral) {
    Task t;
    t.needs = {5, 6};
    own(1, 5, 10);
    lineUpGeneral(0, 2, 6, 10, 0);
    tasks({t});
    QZ_NodeWantedIntro* popup = intro();
    popup->onOneKeyClick(nullptr, 0);
    EXPECT_TRUE(popup->getChosen().empty());
    EXPECT_EQ(wire().sentCount(17612), 0u);
}

TEST_F(WantedScreensTest, RewardPreviewShowsTheAmountsInTheirOrderAndOnlyThree) {
    Task t;
    t.needs = {5};
    tasks({t});
    // The amounts are shown under the names of these items, so each needs a row; the one for 21101
    // replaces the "Gold" of SetUp. The list follows the order of the amounts on the wire, which
    // is not the order of the ids.
    for (uint16_t id : {21100, 21103, 21104, 21101, 21102}) itemRow(id, "I" + std::to_string(id), 1);
    QZ_NodeWantedIntro* popup = intro();
    // Five amounts come in but the popup has three places, so the 4 and the 5 are left out.
    wire().reply(17613).u8(1).u16(1).u32(1).u32(2).u32(3).u32(4).u32(5).u16(0).u16(0).push();
    step();
    EXPECT_EQ(label(popup, "name1"), "I21100*1");
    EXPECT_EQ(label(popup, "name2"), "I21103*2");
    EXPECT_EQ(label(popup, "name3"), "I21104*3");
    EXPECT_EQ(member(popup, "icon3")->getChildrenCount(), 1u);

    wire().reply(17611).u8(1).push();
    step();
    step();
    EXPECT_EQ(find<QZ_NodeWantedIntro>(scene()), nullptr) << "the start reply closes it";
}

// General 2 is left out for being in the line-up and 4 for its kind. General 3 stays in although
// it is working, unlike with one key. The first argument of create is the id of the general now
// chosen, 0 for none.
TEST_F(WantedScreensTest, ChooserListsTheKindOutsideTheLineUpWithWorkingGeneralsAndWithoutTheCurrentOne) {
    own(1, 5, 10);                  // a
    lineUpGeneral(0, 2, 5, 10, 0);  // b
    own(3, 5, 10);                  // c, working
    own(4, 6, 10);
    own(5, 5, 10);  // e
    Task t;
    t.begin = 100;
    t.working = {3};
    tasks({t});
    auto ids = [](QZ_NodeWantedGerList* list) {
        std::string out;
        for (GerData* g : list->getCandidates()) out += std::to_string(g->getGerID()) + " ";
        return out;
    };
    EXPECT_EQ(ids(QZ_NodeWantedGerList::create(0, 5)), "1 3 5 ");
    EXPECT_EQ(ids(QZ_NodeWantedGerList::create(1, 5)), "3 5 ");
    // A kind nobody has gives an empty list, not a failure.
    EXPECT_EQ(ids(QZ_NodeWantedGerList::create(0, 9)), "");
}

TEST_F(WantedScreensTest, AChooserPickGoesToTheStartPopupAndClosesTheList) {
    own(1, 5, 10);
    Task t;
    t.needs = {5};
    tasks({t});
    QZ_NodeWantedIntro* popup = intro();
    auto* list = QZ_NodeWantedGerList::create(0, 5);
    // The list is pushed on the popup, as in the game, because the pick has to find its way back
    // to the popup beneath it.
    popup->pushLayer(list, true);
    step();
    list->chooseCallback(1);
    step();
    step();
    EXPECT_EQ(find<QZ_NodeWantedGerList>(scene()), nullptr);
    ASSERT_EQ(popup->getChosen().size(), 1u);
    EXPECT_EQ(popup->getChosen()[0]->getGerID(), 1u);
    // Only the list closes; the popup that opened it must stay on the scene.
    EXPECT_EQ(popup->getParent(), scene());
    EXPECT_EQ(askedGrade(), 2) << "ceil(10 / 9)";
    // Kind 5 is the task's only need, so its icon belongs in the first place.
    auto* icon = find<QZ_NodeWantedGerIcon>(member(popup, "m_pNodeGer1"));
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->getGerId(), 1u);
}

// The reply carries two groups, items 30 to 35 and 36 to 39, with 5 of each. The double flag
// applies to the first group alone, so R35 shows 5 * 2 = 10 and R36 stays at 5. Ten items meet
// eight places, so the last two are not shown.
TEST_F(WantedScreensTest, RewardScreenDoublesTheFirstGroupAndFillsEightPlacesAtMost) {
    for (uint16_t id = 30; id < 40; ++id) itemRow(id, "R" + std::to_string(id), 1);
    testsupport::WireFrame f = wire().reply(17604);
    f.u8(1).u16(0).u8(1).u16(2);
    for (int block = 0; block < 2; ++block) {
        f.u32(0).u32(0).u32(0).u32(0).u32(0).u16(block == 0 ? 6 : 4);
        for (int i = 0; i < (block == 0 ? 6 : 4); ++i) f.u16(static_cast<uint16_t>(30 + block * 6 + i)).u8(0).u8(0).u16(5);
        f.u16(0);
    }
    f.push();
    step();
    // The screen is created after the reply was handled and fills itself from the stored result.
    auto* screen = QZ_LayerWantedReward::create();
    scene()->addChild(screen);
    EXPECT_TRUE(shown(screen, "m_pLabelSuccess"));
    EXPECT_FALSE(shown(screen, "m_pLabelFail"));
    EXPECT_TRUE(shown(screen, "m_pLabelDouble"));
    EXPECT_EQ(label(screen, "name6"), "R35*10");
    EXPECT_EQ(label(screen, "name7"), "R36*5");
    EXPECT_EQ(label(screen, "name8"), "R37*5");
}

// One running task and none to start: the list tab opens first with its notice and no rows, and
// the other tab has one row and no notice.
TEST_F(WantedScreensTest, MainScreenTabsNoticesCountsAndTheKeptPlace) {
    Task running;
    running.id = 1;
    running.begin = 100;
    tasks({running}, 150, 10);
    auto* screen = QZ_LayerWantedMain::create();
    scene()->addChild(screen);
    step();
    EXPECT_EQ(label(screen, "m_pLabelList"), "L0");
    EXPECT_EQ(label(screen, "m_pLabelDoing"), "D1");
    EXPECT_EQ(label(screen, "m_pLabelPercentPlus"), "15%");
    EXPECT_TRUE(shown(screen, "m_pNodeNoWanted"));
    EXPECT_EQ(screen->getRowCount(), 0u);
    screen->onWantedDoingClick(nullptr);
    EXPECT_FALSE(shown(screen, "m_pNodeNoWantedDoing"));
    EXPECT_EQ(screen->getRowCount(), 1u);

    wire().reply(17617).u8(2).push();
    step();
    EXPECT_FALSE(screen->getIsHover());

    // Five startable tasks overflow the list: a refresh answer keeps the place, a task info goes
    // to the top.
    std::vector<Task> many;
    for (uint16_t id = 1; id <= 5; ++id) {
        Task t;
        t.id = id;
        many.push_back(t);
    }
    tasks(many);
    screen->onWantedListClick(nullptr);
    // The same table pointer is read after both replies below, so the screen has to reload this
    // table and not put a new one in its place.
    TableView* table = screen->getTable();
    ASSERT_NE(table, nullptr);
    engine::Point top = table->getContentOffset();
    engine::Point lower(top.x, top.y + 40);
    table->setContentOffset(lower);
    wire().reply(17615).u8(1).u16(0).push();
    step();
    EXPECT_FLOAT_EQ(table->getContentOffset().y, lower.y);
    EXPECT_FALSE(screen->getIsHover()) << "cleared by the refresh";
    tasks(many);
    EXPECT_FLOAT_EQ(table->getContentOffset().y, top.y);
    screen->onWantedDoingClick(nullptr);
    // Result 2 without any reward still opens the reward screen.
    wire().reply(17604).u8(2).u16(0).u8(0).u16(0).push();
    step();
    EXPECT_NE(find<QZ_LayerWantedReward>(scene()), nullptr);
    // Counted over the whole test, as SetUp cleared the requests: the task info is asked for once,
    // however many replies and tab changes follow.
    EXPECT_EQ(wire().sentCount(17601), 1u);
}

}  // namespace
}  // namespace arenatest
