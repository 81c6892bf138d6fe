// The auction screen on its shipped layout: the selected item, the count-down states, the timed
// sync, the bid and automatic-bid checks, the row touch and the bid log's lines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Common/SocketClient.h"
#include "Common/SocketHeartBit.h"
#include "Common/TableView.h"
#include "Common/TableViewCell.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/Shop/QZ_AuctionData.h"
#include "Game/Shop/QZ_LayerAuctionMain.h"
#include "Game/Shop/QZ_NodeAuctionItem.h"
#include "Game/UI/QZ_Message.h"
#include "engine/EditBox.h"
#include "engine/LabelTTF.h"
#include "support/GameScreenFixture.h"
#include "support/NodeLookup.h"
#include "support/WireFrame.h"

namespace {

using testsupport::WireFrame;
// The server clock of the tests, to which item and hammer times are added as offsets. It is larger
// than the furthest offset back (-3600), so the sums stay positive when written as u64.
constexpr uint32_t kNow = 100000;

// Drives the auction page with taps and ticks over data that came in as reply frames. The order in
// a test is info(), sync() where bidders or frozen gold matter, then make(), so the page opens on
// data already there. Tests that loop over cases destroy the singleton first and remove the page
// last, to keep one case's items and page out of the next.
class AuctionScreenTest : public testsupport::GameScreenFixture {
protected:
    void SetUp() override {
        GameScreenFixture::SetUp();
        // Short texts that are easy to tell apart in labels and prompts. Those with %d show the
        // number filled in, so a needed level of 6 reads "vip6".
        loadTexts("10000344=soon\n30000171=over\n70000234=nobid\n70000235=sold\n70000226=poor\n70000237=F\n"
                  "70000250=M\n70000246=vip%d\n70000171=autovip%d\n30000208=title\n30000154=charge\n"
                  "30000155=cancel\n70000223=enter\n");
        SocketClient::getInstance()->getHeartBit()->setServerTime(kNow);
        // 60 gold and 30 bonus gold make 90; the frozen 10 that sync() reports raises what can be
        // bid to 100.
        role()->setGold(60);
        role()->setGoldBoune(30);
        role()->setVipLevel(5);
    }
    void TearDown() override {
        QZ_AuctionData::destroyInstance();
        GameScreenFixture::TearDown();
    }
    void deliver(const WireFrame& f) {
        QZ_AuctionData::getInstance();
        wire().inject(f.bytes());
        step();
    }
    struct Item {
        // vip stands last with a default, so {7, -60, 3600} is an item that began a minute ago,
        // ends in an hour and asks for no VIP level.
        uint16_t id;
        int64_t start, end;  // relative to now
        uint8_t vip = 0;
    };
    // Items of 50 gold each; the store's automatic bid VIP level autoVip.
    void info(std::vector<Item> items, uint8_t autoVip = 0) {
        // The header asks for role level 1 and holds no automatic bid (id, maximum and increment
        // 0).
        WireFrame f(16704);
        f.u8(autoVip).u16(1).u16(0).u32(0).u32(0).u16(static_cast<uint16_t>(items.size()));
        for (const Item& i : items)
            f.u16(i.id).u32(0).u32(0).u32(0).u32(50).u32(0).u16(0).u16(0).u64(kNow + i.start).u64(kNow + i.end)
                .u32(100).u8(i.vip);
        deliver(f);
    }
    // One sync record; frozen gold 10.
    void sync(uint16_t id, const std::string& bidder, int64_t hammer, std::vector<std::pair<std::string, uint32_t>> logs = {}) {
        // The current bid is fixed at 120. An empty bidder stands for an item nobody has bid on.
        WireFrame f(16715);
        f.u32(10).u32(0).u16(1).u16(id).u32(120).str(bidder).u64(kNow + hammer).u16(static_cast<uint16_t>(logs.size()));
        for (const auto& l : logs) f.str(l.first).u32(l.second);
        deliver(f);
    }
    void make() {
        // The scene keeps the page alive, and page is only a plain pointer to it: after
        // removeFromParentAndCleanup it must not be used until the next make().
        page = QZ_LayerAuctionMain::create();
        scene()->addChild(page);
        step();
    }
    std::string label(const char* member) {
        auto* l = dynamic_cast<engine::LabelTTF*>(testsupport::findMember(page, member));
        // A missing label gives "(none)", which fails the comparison with a readable text instead
        // of crashing.
        return l ? l->getString() : "(none)";
    }
    void type(const char* member, const char* value) {
        auto* box = dynamic_cast<engine::EditBox*>(testsupport::findMember(page, member));
        // A fatal check in a helper leaves only the helper; the calling test runs on with the box
        // unset.
        ASSERT_NE(box, nullptr) << member;
        box->setText(value);
    }
    void press(const char* selector) { tap(testsupport::findSelector(page, selector)); }
    QZ_LayerAuctionMain* page = nullptr;
};

TEST_F(AuctionScreenTest, WithoutARunningItemTheSmallestIsSelectedAndTheCountDownsShowItsState) {
    struct Case {
        const char* name;
        int64_t start, end;
        const char* bidder;
        int64_t hammer;
        const char* endText;
        const char* hammerText;
        uint8_t green;
    };
    // Both items have the same times, so only the id decides. 3600 seconds show as one hour and 90
    // as 01分30秒. In the last case the hammer fell a second ago, and "sold" replaces the end time
    // too, though the item's end is still an hour away.
    const Case cases[] = {
        {"not started", 60, 3600, "", 0, "soon", "soon", 255},
        {"ended", -3600, -1, "", 0, "over", "over", 0},
        {"running, no bidder", -60, 3600, "", 0, "01小时00分00秒", "nobid", 0},
        {"running, hammer ahead", -60, 3600, "a", 90, "01小时00分00秒", "01分30秒", 0},
        {"running, hammered", -60, 3600, "a", -1, "sold", "sold", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QZ_AuctionData::destroyInstance();
        info({{9, c.start, c.end}, {4, c.start, c.end}});
        sync(4, c.bidder, c.hammer);
        make();
        EXPECT_EQ(page->getSelectedId(), 4);
        EXPECT_EQ(label("m_pEndTime"), c.endText);
        EXPECT_EQ(label("m_pHammerTime"), c.hammerText);
        auto* end = dynamic_cast<engine::LabelTTF*>(testsupport::findMember(page, "m_pEndTime"));
        ASSERT_NE(end, nullptr);
        // Only the green channel tells the states apart here: 255 before the start, 0 in the other
        // four.
        EXPECT_EQ(end->getColor().g, c.green);
        page->removeFromParentAndCleanup(true);
        step();
    }
}

TEST_F(AuctionScreenTest, TheRunningItemIsSelectedBeforeASmallerOne) {
    // Item 2 begins in a minute and item 7 is open, so being open goes before the smaller id.
    info({{2, 60, 3600}, {7, -60, 3600}});
    make();
    EXPECT_EQ(page->getSelectedId(), 7);
    EXPECT_EQ(wire().sentCount(16714), 1u) << "all ids once at the start";
}

TEST_F(AuctionScreenTest, TheSelectedItemIsAskedOncePerFifteenTicks) {
    info({{7, -60, 3600}});
    make();
    // Drops the request for all ids sent on opening, so that the timed ones are counted from zero.
    wire().clearSent();
    // Ticks are given by hand, a second each: 14 send nothing, the 15th sends a request for the
    // selected item alone (count 1, id 7) and sets the count-down back to 15.
    for (int i = 1; i <= 14; ++i) page->updateTime(1.0f);
    EXPECT_EQ(wire().sentCount(16714), 0u);
    page->updateTime(1.0f);
    ASSERT_EQ(wire().sentCount(16714), 1u);
    EXPECT_EQ(testsupport::toHex(wire().lastSent(16714)->body), "00 01 00 07");
    EXPECT_FLOAT_EQ(page->getSyncCountDown(), 15.0f);
    for (int i = 1; i <= 15; ++i) page->updateTime(1.0f);
    EXPECT_EQ(wire().sentCount(16714), 2u);
}

TEST_F(AuctionScreenTest, AutomaticBidChecksGoInOrder) {
    struct Case {
        const char* name;
        const char* maximum;
        const char* increment;
        uint8_t itemVip, autoVip;
        bool sent;
        const char* prompt;
    };
    // Gold 60 + bonus 30 + frozen 10 = 100; VIP 5.
    const Case cases[] = {
        {"maximum above the gold", "101", "9", 0, 0, false, "poor"},
        {"increment 9", "100", "9", 0, 0, false, "加价幅度不能小于10"},
        {"maximum below the increment", "5", "10", 0, 0, false, "加价幅度不能高于最高价格"},
        {"item VIP", "100", "10", 6, 0, false, "vip6"},
        {"store VIP", "100", "10", 0, 7, false, "autovip7"},
        {"increment 10", "100", "10", 0, 0, true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QZ_AuctionData::destroyInstance();
        info({{7, -60, 3600, c.itemVip}}, c.autoVip);
        // Needed for its header: without the frozen 10 the limit would be 90, and a maximum of 100
        // would be refused as too high.
        sync(7, "", 0);
        make();
        wire().clearSent();
        clearPrompts();
        type("m_pEditMaxPrice", c.maximum);
        type("m_pEditIncPrice", c.increment);
        press("onStartAutoBidding");
        EXPECT_EQ(wire().sentCount(16710), c.sent ? 1u : 0u);
        // The pointer is tested so that a request that was not sent fails at the count above, not
        // on a null here.
        if (c.sent && wire().lastSent(16710))
            EXPECT_EQ(testsupport::toHex(wire().lastSent(16710)->body), "00 07 00 00 00 0A 00 00 00 64");
        else if (!c.sent)
            EXPECT_NE(prompts().find(c.prompt), std::string::npos) << prompts();
        QZ_Message::sharedQZ_Message()->removeALLMessage();  // a VIP box would take the next taps
        page->removeFromParentAndCleanup(true);
        step();
    }
}

TEST_F(AuctionScreenTest, ABidReadsLeadingDigitsAndChecksTheGold) {
    info({{7, -60, 3600}});
    sync(7, "", 0);
    make();
    // "-5" has no leading digit and reads as 0; the box is rewritten to "0" and a bid of 0 goes
    // out.
    type("m_pEditPrice", "-5");
    press("onBiddingClick");
    auto* box = dynamic_cast<engine::EditBox*>(testsupport::findMember(page, "m_pEditPrice"));
    EXPECT_STREQ(box->getText(), "0");
    ASSERT_EQ(wire().sentCount(16708), 1u);
    EXPECT_EQ(testsupport::toHex(wire().lastSent(16708)->body), "00 07 00 00 00 00");
    deliver(WireFrame(16709).u8(1));  // closes the wait mask
    clearPrompts();
    // "101x" reads as 101, one above the 100 available, so the count of sent bids stays at 1.
    type("m_pEditPrice", "101x");
    press("onBiddingClick");
    EXPECT_EQ(wire().sentCount(16708), 1u);
    EXPECT_NE(prompts().find("poor"), std::string::npos) << prompts();
}

TEST_F(AuctionScreenTest, EditTextsReadAsLeadingDigitsCapped) {
    // A leading space or minus ends the reading at once, unlike atoi. Larger numbers stop at
    // 2147483647, the highest signed 32-bit value, instead of wrapping.
    const std::pair<const char*, uint32_t> cases[] = {
        {"", 0}, {"-5", 0}, {"12ab", 12}, {" 7", 0}, {"2147483647", 2147483647u}, {"99999999999999999999", 2147483647u}};
    for (const auto& c : cases) EXPECT_EQ(QZ_LayerAuctionMain::readWholeNumber(c.first), c.second) << c.first;
}

TEST_F(AuctionScreenTest, TouchingTheSelectedRowSendsNothingAndAnotherMovesTheMark) {
    info({{3, -60, 3600}, {5, -60, 3600}});
    make();
    ASSERT_NE(page->getTable(), nullptr);
    // Cell 0 is item 3, selected on opening as the smallest one running; cell 1 is item 5.
    TableViewCell* first = page->getTable()->cellAtIndex(0);
    TableViewCell* second = page->getTable()->cellAtIndex(1);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    wire().clearSent();
    tap(testsupport::findMember(first, "m_pNodeSize"));
    step();
    EXPECT_EQ(wire().sentCount(16714), 0u);
    tap(testsupport::findMember(second, "m_pNodeSize"));
    step();
    EXPECT_EQ(page->getSelectedId(), 5);
    ASSERT_EQ(wire().sentCount(16714), 1u);
    EXPECT_EQ(testsupport::toHex(wire().lastSent(16714)->body), "00 01 00 05");
    // The row is the cell's child with tag 1131. A cell without one counts as not active.
    auto active = [](TableViewCell* cell) {
        auto* row = dynamic_cast<QZ_NodeAuctionItem*>(cell->getChildByTag(1131));
        return row && row->isActive();
    };
    EXPECT_FALSE(active(first));
    EXPECT_TRUE(active(second));
}

TEST_F(AuctionScreenTest, LogLinesKeepNamesAsText) {
    // The template's own tags stay, while <, >, / and braces in the inserted texts become their
    // full-width forms and so can't act as markup. Lines are joined by a newline with none at the
    // end. The expected literals are split after \x9C and \x9B because the b or 1 that follows
    // would be read as part of the hex escape.
    const std::string line = QZ_LayerAuctionMain::logText("<b>%s</b>:%d:%s", {{"<b>", 30}, {"x/ny", 40}}, "G{1}");
    EXPECT_EQ(line, "<b>\xEF\xBC\x9C" "b\xEF\xBC\x9E</b>:30:G\xEF\xBD\x9B" "1\xEF\xBD\x9D\n"
                    "<b>x\xEF\xBC\x8Fny</b>:40:G\xEF\xBD\x9B" "1\xEF\xBD\x9D");
    // The template takes two numbers where a name, a number and a text are inserted, so it comes
    // back unfilled.
    EXPECT_EQ(QZ_LayerAuctionMain::logText("%d%d", {{"a", 1}}, "g"), "%d%d") << "a template not matching stays raw";
}

}  // namespace
