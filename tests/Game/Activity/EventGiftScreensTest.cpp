// The red-packet gifting screens on their shipped layouts: the page's count-down and texts, the
// one-press registrations that push the lists, the grid's rows, the rules' stage lists, the
// opened packet's popup on the hub, and pages that outlive one another.
#include <gtest/gtest.h>

#include <string>

#include "ActivityFixture.h"
#include "Common/TableView.h"
#include "Common/TableViewCell.h"
#include "Game/Activity/QZ_EventGiftData.h"
#include "Game/Activity/QZ_LayerAllEvent.h"
#include "Game/Activity/QZ_LayerEventGift.h"
#include "Game/Activity/QZ_LayerGiftGot.h"
#include "Game/Activity/QZ_LayerGiftRecord.h"
#include "Game/Activity/QZ_LayerGiftReward.h"
#include "Game/Activity/QZ_LayerGiftRules.h"
#include "Game/Activity/QZ_LayerGiftSend.h"
#include "Game/Item/RewardTempleteValue.h"
#include "Game/Social/QZ_NodeSendBackGift.h"
#include "engine/LabelTTF.h"
#include "engine/MenuItem.h"
#include "engine/Array.h"
#include "support/LogCapture.h"
#include "support/NodeLookup.h"

namespace activitytest {
namespace {

using testsupport::WireFrame;

// The shared grid at three cells a row, over the received list.
class WideGrid : public QZ_LayerGiftGrid {
public:
    // Calls the window's init by its qualified name, which passes over any init of the grid class
    // in between. The test then supplies its own table, cell size and row width.
    static WideGrid* create() {
        auto* grid = new WideGrid();
        return engine::autoreleasedIfInit(grid, grid->QZ_LayerWindow::init());
    }
    void onCloseClick(engine::Ref*) override {}
    // Sets the row width and cell size directly, in place of values worked out from a layout. Call
    // it before the table is created, so that the table is built with them.
    void widen(unsigned perRow, engine::Size cell) {
        m_perRow = perRow;
        m_cellSize = cell;
    }

private:
    // Returns the data's live list and not a copy, so a reply that empties the list is seen the
    // next time a row is built.
    const std::vector<std::unique_ptr<p_gift_sendInfo>>& records() const override {
        return QZ_EventGiftData::getInstance()->gettingRecordList();
    }
    QZ_NodeSendBackGift* makeCell(const p_gift_sendInfo& record) override {
        return QZ_NodeSendBackGift::create(record.roleId, 0);
    }
};

class EventGiftScreensTest : public ActivityFixture {
protected:
    void SetUp() override {
        ActivityFixture::SetUp();
        // The texts print their arguments with bars between them, so a label such as "1|2|5" shows
        // each number passed and, by their count, which text was used.
        loadTexts("30000647=%d|%d|%d\n30000648=%d|%d|%d|%d\n80000186=%s|%s\n80000196=ended\n");
        // End times in this file are built from this clock: 100000 + 90061 leaves 90061 seconds,
        // and 100000 - 5 is already past.
        serverTime(100000);
        gifts();  // registers its replies
    }
    void TearDown() override {
        QZ_EventGiftData::destoryInstance();
        ActivityFixture::TearDown();
    }
    static QZ_EventGiftData* gifts() { return QZ_EventGiftData::getInstance(); }

    // 16504: ends at `end`, spending currency, sends left, the next charge and cost amounts.
    void info(uint32_t end, uint8_t costStype = 2, uint16_t sendsLeft = 2, uint32_t nextCharge = 30,
              uint32_t nextCost = 40) {
        // Of the fixed counters, 1 and 5 appear on the page as "4/5", that is 5 - 1 left of 5. The
        // 10 and 20 are the amounts shown for spending and recharging.
        push(WireFrame(16504).u32(end).u8(costStype).u32(10).u32(20).u16(sendsLeft).u16(3).u16(1).u16(5)
                 .u32(nextCharge).u32(nextCost).str("Red").str("icon"));
    }
    void state(uint8_t s) { push(WireFrame(16502).u8(s)); }
    // Received packets from role ids 1..n.
    void received(uint16_t n) {
        WireFrame f(16514);
        // The total and the row count are both n, as the reply sends the two separately.
        f.u16(n).u16(n);
        for (uint16_t i = 1; i <= n; ++i) f.u32(i).str("P" + std::to_string(i)).u8(1).u8(1);
        push(f);
    }
    // Builds a hub with the page as its child, because an opened packet's popup goes on the hub.
    // Requests sent while opening are cleared, so a test compares only those that follow. A second
    // call overwrites the hub member, so keep the old pointer first if it is still needed.
    QZ_LayerEventGift* openPage() {
        hub = QZ_LayerAllEvent::create();
        scene()->addChild(hub);
        QZ_LayerEventGift* page = QZ_LayerEventGift::create();
        hub->addChild(page);
        step();
        wire().clearSent();
        return page;
    }
    static std::string label(engine::Node* root, const char* member) {
        auto* l = dynamic_cast<engine::LabelTTF*>(testsupport::findMember(root, member));
        // "(none)" stands for a member that is missing or is not a label, which keeps that failure
        // apart from a label with no text.
        return l ? l->getString() : "(none)";
    }
    // A member that is not found reads as hidden, so only a true result tells that the node
    // exists.
    static bool shown(engine::Node* root, const char* member) {
        engine::Node* n = testsupport::findMember(root, member);
        return n && n->isVisible();
    }
    template <class T>
    static int childrenOf(engine::Node* parent) {
        int n = 0;
        // Counts direct children only. The array is tested first because a node may have none.
        if (parent && parent->getChildren())
            for (engine::Ref* o : *parent->getChildren())
                if (dynamic_cast<T*>(o)) ++n;
        return n;
    }
    int registrations(GiftDelegateType type, engine::Ref* owner) {
        std::vector<sDispach> out;
        // Asks the dispatcher who would hear this type, then counts the entries of one owner, so
        // listeners belonging to other screens don't disturb the number.
        gifts()->delegateRegister.getDispacher()->getDelegateTarget(out, type);
        int n = 0;
        for (const sDispach& d : out)
            if (d.owner.get() == owner) ++n;
        return n;
    }
    QZ_LayerAllEvent* hub = nullptr;
};

TEST_F(EventGiftScreensTest, ASendPressPushesOneSendScreenForOneFriendList) {
    // State 1 makes the event open, and openPage then clears the config and info requests that
    // this state sends.
    state(1);
    QZ_LayerEventGift* page = openPage();
    page->OnSendClick(nullptr);
    page->OnSendClick(nullptr);  // while its reply is out: no second registration, the request again
    EXPECT_EQ(sentGameRequests(wire()), "16505 16505 ");
    EXPECT_EQ(registrations(kGiftFriendList, page), 1);
    push(WireFrame(16506).u16(0));
    EXPECT_EQ(childrenOf<QZ_LayerGiftSend>(page), 1);
    // The first reply used up the page's registration. This one still refreshes the data but finds
    // no page waiting to push a screen.
    push(WireFrame(16506).u16(0));
    EXPECT_EQ(childrenOf<QZ_LayerGiftSend>(page), 1) << "a later friend list pushes none";
    EXPECT_EQ(registrations(kGiftFriendList, page), 0);
}

TEST_F(EventGiftScreensTest, TheRecordAndOpenedPressesPushTheirListsOnce) {
    state(1);
    QZ_LayerEventGift* page = openPage();
    page->OnRecordClick(nullptr);
    page->OnOpenedClick(nullptr);
    // Together the two presses ask for the sent log twice and the received log once.
    EXPECT_EQ(sentGameRequests(wire()), "16510 16510 16513 ");
    push(WireFrame(16511).u16(0).u16(0));
    received(1);
    // The second round of the same replies must add no screens, since each press was good for one
    // reply.
    push(WireFrame(16511).u16(0).u16(0));
    received(1);
    EXPECT_EQ(childrenOf<QZ_LayerGiftRecord>(page), 1);
    EXPECT_EQ(childrenOf<QZ_LayerGiftGot>(page), 1);
}

TEST_F(EventGiftScreensTest, AnEndedEventRefusesTheFourButtons) {
    state(2);
    QZ_LayerEventGift* page = openPage();
    page->OnGiftClick(nullptr);
    page->OnSendClick(nullptr);
    page->OnRecordClick(nullptr);
    page->OnOpenedClick(nullptr);
    EXPECT_EQ(sentGameRequests(wire()), "");
    EXPECT_TRUE(prompted("toast(ended)"));
    // Counts can't be negative, so a sum of 0 shows that none of the three types was registered.
    EXPECT_EQ(registrations(kGiftFriendList, page) + registrations(kGiftSendLog, page) +
                  registrations(kGiftOpenLog, page), 0);
}

TEST_F(EventGiftScreensTest, TheCountDownShowsDaysOrHoursAndStopsOnceAtTheEnd) {
    struct Case {
        // 90061 is 86400 + 3600 + 60 + 1, one of each unit. 3725 is 1 hour, 2 minutes and 5
        // seconds. 86399 is the last second below a day and still uses the three-part text.
        int64_t left;
        const char* text;
    } cases[] = {{90061, "1|1|1|1"}, {3725, "1|2|5"}, {86399, "23|59|59"}, {0, "0|0|0"}};
    for (const Case& c : cases) EXPECT_EQ(QZ_LayerEventGift::timeLeftText(c.left), c.text) << c.left;

    info(100000 + 90061);
    QZ_LayerEventGift* page = openPage();
    step(15);
    EXPECT_EQ(label(page, "m_pLabelTime"), "1|1|1|1");
    // The first page leaves before the second opens, so the single state request checked below can
    // only be the second page's.
    page->removeFromParentAndCleanup(true);

    // The end is 5 seconds in the past, so the time left would be -5; the label must show zeros.
    // Over 60 steps the state is asked for once and not on each tick.
    info(100000 - 5);
    page = openPage();
    step(60);
    EXPECT_EQ(label(page, "m_pLabelTime"), "0|0|0");
    EXPECT_EQ(sentGameRequests(wire()), "16501 ") << "one state request, the tick stopped";
}

TEST_F(EventGiftScreensTest, ThePageShowsTheCountersAndHidesReachedHints) {
    // Currency 4, two sends left, 30 to the next recharge packet and 0 to the next spending one. A
    // 0 means that no stage is left, so the amount is hidden and the completed mark shown instead.
    info(200000, 4, 2, 30, 0);
    QZ_LayerEventGift* page = openPage();
    EXPECT_EQ(label(page, "m_pOneGettingOnCharge"), "30 元宝");
    EXPECT_TRUE(shown(page, "m_pOneGettingOnCharge"));
    EXPECT_FALSE(shown(page, "m_pChargeComplete"));
    EXPECT_FALSE(shown(page, "m_pOneGettingOnCost")) << "spending stages all reached";
    EXPECT_TRUE(shown(page, "m_pCostComplete"));
    EXPECT_EQ(label(page, "m_pCost"), "10 声望") << "currency 4 reads as reputation on the page";
    EXPECT_EQ(label(page, "m_pCharge"), "20 元宝");
    // Five allowed less one used.
    EXPECT_EQ(label(page, "m_pTodayTimesLeft"), "4/5");
    EXPECT_EQ(label(page, "m_pSendingLeft"), "2");
}

TEST_F(EventGiftScreensTest, TheGridFitsCellsToTheListWidthAndNeverDividesByZero) {
    // Rows round up: five records at three a row need two rows, as do six. A row width of 0 counts
    // as 1, so five records give five rows.
    EXPECT_EQ(QZ_LayerGiftGrid::rowCount(5, 3), 2u);
    EXPECT_EQ(QZ_LayerGiftGrid::rowCount(6, 3), 2u);
    EXPECT_EQ(QZ_LayerGiftGrid::rowCount(0, 3), 0u);
    EXPECT_EQ(QZ_LayerGiftGrid::rowCount(5, 0), 5u);
    // Cells per row round down: 840 / 280 is 3. 100 / 280 would be 0 and is raised to 1, and a
    // cell width of 0 also gives 1 without dividing.
    EXPECT_EQ(QZ_LayerGiftGrid::cellsPerRow(840, 280), 3u);
    EXPECT_EQ(QZ_LayerGiftGrid::cellsPerRow(100, 280), 1u) << "a cell wider than the list";
    EXPECT_EQ(QZ_LayerGiftGrid::cellsPerRow(100, 0), 1u);

    // The records arrive before the screen opens, so its table is built from a full list.
    received(5);
    auto* got = open(QZ_LayerGiftGot::create());
    ASSERT_NE(got->getTable(), nullptr);
    EXPECT_EQ(got->getPerRow(), 1u) << "the shipped list holds one cell a row";
    EXPECT_EQ(got->numberOfCellsInTableView(got->getTable()), 5u);
    EXPECT_EQ(label(got, "m_pTimes"), "5");
}

TEST_F(EventGiftScreensTest, FiveRecordsAtThreeARowMakeTwoRowsTheSecondOfTwoCells) {
    received(5);
    WideGrid* grid = WideGrid::create();
    // Set before the table is created below, since the table works from the grid's cell size and
    // row count.
    grid->widen(3, engine::Size(100, 60));
    TableView* table = TableView::create(grid, engine::Size(300, 200));
    grid->addChild(table);
    scene()->addChild(grid);
    EXPECT_EQ(grid->numberOfCellsInTableView(table), 2u);
    // Builds one row and lists the x position of each cell in it, which shows both how many cells
    // the row got and where they stand.
    auto cells = [&](unsigned row) {
        std::vector<float> xs;
        TableViewCell* cell = grid->tableCellAtIndex(table, row);
        for (engine::Ref* o : *cell->getChildren()) xs.push_back(static_cast<engine::Node*>(o)->getPosition().x);
        return xs;
    };
    // Cells 100 wide are placed by their centres: 50, then 100 further for each next one.
    EXPECT_EQ(cells(0), (std::vector<float>{50, 150, 250}));
    // The second row covers records 3 and 4. Index 5 would be past the list, so the third place
    // stays empty.
    EXPECT_EQ(cells(1), (std::vector<float>{50, 150}));
    EXPECT_TRUE(cells(2).empty()) << "a row past the list holds nothing";
    // The table isn't reloaded after this reply, so it may still ask for row 1. The row must be
    // checked against the list as it is now.
    push(WireFrame(16514).u16(0).u16(0));
    EXPECT_TRUE(cells(1).empty()) << "a list emptied under the table";
}

TEST_F(EventGiftScreensTest, SendBackIsOffForPlayersSentToOrWithoutSendsLeft) {
    // Two sends are left, so only the sent log can turn a button off in this test.
    info(200000, 2, 2);
    received(2);
    // The sent log names role 2, one of the two players in the received list.
    push(WireFrame(16511).u16(1).u16(1).u32(2).str("P2").u8(1).u8(1));
    auto* got = open(QZ_LayerGiftGot::create());
    std::vector<bool> enabled;
    // A std::function, because the lambda has to call itself. It stops at each cell it finds, so
    // the results come in the order of the tree, one per cell.
    std::function<void(engine::Node*)> walk = [&](engine::Node* n) {
        if (auto* cell = dynamic_cast<QZ_NodeSendBackGift*>(n)) {
            auto* send = dynamic_cast<engine::MenuItem*>(testsupport::findMember(cell, "m_pSend"));
            enabled.push_back(send && send->isEnabled());
            return;
        }
        if (n->getChildren())
            for (engine::Ref* r : *n->getChildren()) walk(static_cast<engine::Node*>(r));
    };
    walk(got);
    // Role 1 can be sent to; role 2 already was.
    EXPECT_EQ(enabled, (std::vector<bool>{true, false}));
}

TEST_F(EventGiftScreensTest, TheRulesListTheStagesInTheirCurrencies) {
    p_configInfo stages;
    // The stages sit in a map, so they are listed by stage number whatever order they were added
    // in. The separator stands only between entries, never at the end.
    stages.stages = {{0, 100}, {1, 200}};
    EXPECT_EQ(QZ_LayerGiftRules::stageList(stages, "元宝"), "100元宝;200元宝");
    EXPECT_EQ(QZ_LayerGiftRules::stageList(p_configInfo(), "元宝"), "");
    EXPECT_STREQ(QZ_LayerGiftRules::costName(4), "元宝");
    EXPECT_STREQ(QZ_LayerGiftRules::costName(3), "声望");
    // Currency 4 is named differently by the rules and by the page, so the two costName functions
    // can't be swapped for each other.
    EXPECT_STREQ(QZ_LayerEventGift::costName(4), "声望");

    // 16518: level 20, VIP 1, spending stages 50 and 80, recharge stages 100 and 200, 10 sends,
    // no reward.
    info(200000, 1);
    push(WireFrame(16518).u8(20).u8(1).u16(2).u32(50).u32(80).u16(2).u32(100).u32(200).u16(10).u16(0));
    auto* rules = open(QZ_LayerGiftRules::create());
    // Currency 1 names the spending stages, while the recharge stages stay in 元宝. The bar comes
    // from text 80000186.
    EXPECT_EQ(label(rules, "m_pCostDetail"), "50银两;80银两|100元宝;200元宝");
    EXPECT_EQ(label(rules, "m_pCondition"), "20级、会员1");
    EXPECT_EQ(label(rules, "m_pTotalTimes"), "0/10");
}

TEST_F(EventGiftScreensTest, TheExtraRewardNamesItemsAndGeneralsAndSkipsTheRest) {
    itemRow(21101, "Gold", 1);
    itemRow(30002, "Sword", 1);
    engine::Array* values = engine::Array::create();
    values->addObject(RewardTempleteValue::create()->setType(1)->setValueID(21101)->setNumber(100));
    // Type 3 has no name to show here. It is logged and left out along with its separator, so the
    // first and third entries join directly.
    values->addObject(RewardTempleteValue::create()->setType(3)->setValueID(1)->setNumber(1));
    values->addObject(RewardTempleteValue::create()->setType(1)->setValueID(30002)->setNumber(2));
    testsupport::LogCapture log;
    EXPECT_EQ(QZ_LayerGiftRules::extraReward(values), "Gold*100、Sword*2");
    EXPECT_EQ(log.count("error occured in gift extro reward value"), 1);
    // A null array gives no text and is not an error, as when the config held no reward.
    EXPECT_EQ(QZ_LayerGiftRules::extraReward(nullptr), "");
}

TEST_F(EventGiftScreensTest, AnOpenedPacketPopsItsRewardOnTheHub) {
    itemRow(21101, "Gold", 1);
    push(WireFrame(16506).u16(1).u32(5).u8(1).u8(30).u8(1).str("Zhao Yun").u64(900).u32(0).str("Shu").u8(0));
    QZ_LayerEventGift* page = openPage();
    // One sender, role 5, and one reward of type 2 with value 0 and number 100. Type 2 stands for
    // item 21101, which is why the label takes its name from the item row above.
    push(WireFrame(16516).u8(1).u16(1).u32(5).str("Zhao Yun").u8(1).u8(1).u16(1).u8(2).u32(0).u32(100));
    // The popup is a child of the hub and not of the page that heard the event.
    ASSERT_EQ(childrenOf<QZ_LayerGiftReward>(hub), 1);
    QZ_LayerGiftReward* popup = nullptr;
    for (engine::Ref* o : *hub->getChildren())
        if (auto* p = dynamic_cast<QZ_LayerGiftReward*>(o)) popup = p;
    EXPECT_EQ(popup->getSenderRoleId(), 5u);
    EXPECT_EQ(label(popup, "m_pGerName"), "Zhao Yun");
    EXPECT_EQ(label(popup, "m_pCoin"), "Gold*100");
    // The popup remembers the sender's role id, so pressing send back needs no friend to be
    // picked.
    popup->onSendBackClick(nullptr, 0);
    EXPECT_EQ(sentGameRequests(wire()), "16508 ");
    (void)page;
}

TEST_F(EventGiftScreensTest, APacketOpenedWithoutAHubOrWithACutBodyShowsNoPopupOrWhatWasRead) {
    // The page is opened without a hub above it, so there is nothing to put a popup on. The reply
    // is also cut short after the sender's role id.
    auto* page = open(QZ_LayerEventGift::create());
    push(WireFrame(16516).u8(1).u16(1).u32(5));
    EXPECT_EQ(childrenOf<QZ_LayerGiftReward>(page->getParent()), 0);
    // The count promises one sender but no row follows. The role id stays 0, and send back with
    // role 0 makes no request.
    SerBuffer cut;
    cut.WriteUINT16(1);
    QZ_LayerGiftReward* popup = open(QZ_LayerGiftReward::create(&cut));
    EXPECT_EQ(popup->getSenderRoleId(), 0u);
    popup->onSendBackClick(nullptr, 0);
    EXPECT_EQ(sentGameRequests(wire()).find("16508"), std::string::npos);
    EXPECT_NE(open(QZ_LayerGiftReward::create(nullptr)), nullptr);
}

TEST_F(EventGiftScreensTest, RewardTypesShowTheirItems) {
    struct Case {
        uint8_t type;
        uint32_t value;
        uint16_t item;
    } cases[] = {{1, 0, 21100}, {2, 0, 21101}, {3, 0, 21102}, {5, 0, 21102}, {6, 0x12345678, 0x5678}, {7, 9001, 0}, {8, 1, 0}};
    for (const Case& c : cases) EXPECT_EQ(QZ_LayerGiftReward::rewardItem(c.type, c.value), c.item) << int(c.type);
}

// A page freed after its successor registered leaves the successor's registrations in place.
TEST_F(EventGiftScreensTest, AnOldPageFreedAfterItsSuccessorLeavesItHearing) {
    info(200000, 2, 2);
    QZ_LayerEventGift* old = openPage();
    QZ_LayerAllEvent* oldHub = hub;
    // Keeps the old hub and its page alive past the removal from the scene, so that the release
    // below decides when they go, after the new page has registered.
    oldHub->retain();
    QZ_LayerEventGift* next = openPage();
    oldHub->removeFromParentAndCleanup(true);
    oldHub->release();
    step();
    (void)old;
    // If the old page's clean-up removed registrations by type and not by owner, the new page's
    // would be gone too.
    EXPECT_EQ(registrations(kGiftSent, next), 1);
    // Role 5 is not in the friend list, but a success still lowers the sends left from 2 to 1, and
    // the new page must hear it.
    gifts()->cs_redPacket_send(5);
    push(WireFrame(16509).u8(1));
    step(2);
    EXPECT_EQ(label(next, "m_pSendingLeft"), "1");
}

}  // namespace
}  // namespace activitytest
