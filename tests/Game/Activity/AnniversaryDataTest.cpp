// The anniversary data: the tags, the red-packet levels (only a block's gold kept, the block read
// to its end), the wish replies and the free count, the open push, the red dot, the open list and
// the failure notices.
#include <gtest/gtest.h>

#include "ActivityFixture.h"
#include "Game/Activity/ActivityTemplete.h"
#include "Game/Activity/QZ_DataAnniversary.h"
#include "Game/Activity/RedPacketInfo.h"
#include "Game/Activity/RedPacketLevel.h"
#include "Game/Activity/WishActWishExchangeInfo.h"
#include "Game/Activity/WishActWishTreeInfo.h"
#include "Game/Activity/WishActWishwelfareInfo.h"
#include "Game/Activity/p_draw_ex.h"
#include "Game/Activity/p_draw_we.h"
#include "Game/UI/QZ_RewardData.h"

namespace activitytest {
namespace {

using namespace AnniversaryIds;
using testsupport::WireFrame;

// A reward block: the five amounts (gold the fourth), items {u16 type, u8, u8, u16 count}.
WireFrame& block(WireFrame& f, uint32_t gold, std::vector<uint16_t> items = {}) {
    // The other amounts differ from each other, so a reader that takes gold from the wrong place
    // gets a wrong number. The frame is changed in place and returned, so blocks can be nested and
    // later fields chained behind them.
    f.u32(1).u32(2).u32(3).u32(gold).u32(5).u16(static_cast<uint16_t>(items.size()));
    for (uint16_t type : items) f.u16(type).u8(1).u8(0).u16(2);
    // The closing zero is part of the block. A reader that left it out would take it for the start
    // of the next field.
    return f.u16(0);
}

// The cases send replies through the wire and read the records that QZ_DataAnniversary fills from
// them. The helpers write whole replies in field order, so a value behind a block comes out right
// only if the block was read to its exact end.
class AnniversaryDataTest : public ActivityFixture {
protected:
    void TearDown() override {
        // The data outlives a case unless it is destroyed, and tags, levels and open flags would
        // then leak into the next one.
        QZ_DataAnniversary::destroyInstance();
        ActivityFixture::TearDown();
    }
    QZ_DataAnniversary* data() { return QZ_DataAnniversary::getInstance(); }
    void give(const WireFrame& f) {
        // Called for its effect: the data must be there to receive the frame before the push runs
        // its one step.
        data();
        push(f);
    }
    // One level as the reply carries it, in wire order but for a fixed byte between today and
    // packets. The key is what getPacketLevel returns, today the opens already made and packets
    // the number left.
    struct Level {
        uint16_t key;
        uint32_t today;
        uint32_t packets;
        uint32_t gold;
        std::vector<uint16_t> items = {};
    };
    void packets(uint16_t maxOpen, const std::string& name, const std::vector<Level>& levels) {
        WireFrame f(kPacketInfoReply);
        // An empty name goes out with an empty icon name, so one call checks that both old values
        // are kept.
        f.u32(9000).u16(maxOpen).str(name).str(name.empty() ? "" : name + ".png").u16(static_cast<uint16_t>(levels.size()));
        // The header fields are written while the argument is evaluated, so they lie in front of
        // the block that the call then adds.
        for (const Level& l : levels) block(f.u16(l.key).u32(l.today).u8(1).u32(l.packets), l.gold, l.items);
        give(f);
    }
    RedPacketLevel* level(unsigned i) {
        engine::Array* levels = data()->redPacketInfo->getLevels();
        // An index past the end gives null, so a case can assert on a missing level before it
        // reads one.
        return i < levels->count() ? static_cast<RedPacketLevel*>(levels->objectAtIndex(i)) : nullptr;
    }
    void tree(uint8_t free) { give(WireFrame(kWishTreeReply).u8(0).u32(1).u32(2).u8(10).u32(400).u8(free).u16(90).u16(800)); }
    // A successful wish of n blocks, then points and wishes made.
    void wished(uint16_t reply, uint32_t points, uint32_t wishes) {
        WireFrame f(reply);
        // One block goes out, without gold and with a single item. The two totals follow it and
        // are read correctly only if the block is used up.
        block(f.u8(0).u16(1), 0, {30001});
        give(f.u32(points).u32(wishes));
    }
};

TEST_F(AnniversaryDataTest, EachInfoRequestClearsItsTagAndItsReplySetsItWhateverTheResult) {
    // The tags start out set, a request clears its own and the reply sets it again, so a cleared
    // tag means an answer is still awaited.
    EXPECT_TRUE(data()->getTag1() && data()->getTag2() && data()->getTag3() && data()->getTag4());
    data()->cs_wishAct_wishTree();
    data()->cs_wishAct_exchange();
    data()->cs_wishAct_welfare();
    data()->cs_anniversaryPacket_info();
    EXPECT_FALSE(data()->getTag1() || data()->getTag2() || data()->getTag3() || data()->getTag4());
    EXPECT_TRUE(prompted("wait(5)")) << "the red packets' info waits";
    give(WireFrame(kWishTreeReply).u8(1));
    EXPECT_TRUE(data()->getTag1());
    EXPECT_FALSE(data()->wishTreeInfo->getIsOpen()) << "a failure closes it";
    give(WireFrame(kExchangeReply).u8(0).u32(30).u32(1).u32(2).u16(0));
    EXPECT_TRUE(data()->getTag2());
    EXPECT_TRUE(data()->wishExchangeInfo->getIsOpen());
    EXPECT_EQ(data()->wishExchangeInfo->getPoints(), 30u);
    give(WireFrame(kWelfareReply).u8(2));
    // The frame has no fields at all. The tag is set even so, or the request would count as
    // waiting for good.
    give(WireFrame(kPacketInfoReply));
    EXPECT_TRUE(data()->getTag3() && data()->getTag4()) << "a cut reply sets its tag too";
}

TEST_F(AnniversaryDataTest, LevelsKeepOnlyTheirGoldAndAnEmptyNameKeepsTheOldOne) {
    // The first level has two items and the second none, so the second level's numbers prove that
    // the first block was passed over completely.
    packets(3, "red", {{1, 0, 4, 500, {30001, 30002}}, {2, 1, 2, 0}});
    ASSERT_NE(level(1), nullptr);
    EXPECT_EQ(level(0)->getGoldNum(), 500u);
    EXPECT_EQ(level(1)->getGoldNum(), 0u) << "no gold in its block";
    EXPECT_EQ(level(1)->getPacketLevel(), 2) << "read after the first level's items";
    EXPECT_EQ(level(1)->getTodayOpenTime(), 1u);
    EXPECT_EQ(level(1)->getPacketNum(), 2u);
    EXPECT_EQ(data()->redPacketInfo->getPacketMaxOpenTime(), 3);
    EXPECT_EQ(data()->redPacketInfo->getpacketEndTime(), 9000u);
    packets(3, "", {{5, 0, 1, 0}});
    EXPECT_EQ(data()->redPacketInfo->getName(), "red");
    EXPECT_EQ(data()->redPacketInfo->getIconName(), "red.png");
    EXPECT_EQ(data()->redPacketInfo->getLevels()->count(), 1u) << "the levels are replaced";
}

TEST_F(AnniversaryDataTest, TheRedDotNeedsPacketsLeftAndOpensBelowTheDailyLimit) {
    // The first level has opens left but no packets, the second has packets but 3 of 3 opens used.
    // The two conditions must hold for the same level.
    packets(3, "r", {{1, 0, 0, 0}, {2, 3, 2, 0}});
    EXPECT_FALSE(data()->checkRedPackage()) << "no packets, or opened 3 of 3";
    // The second level now has one packet left and 2 of 3 opens used, which is enough for the dot
    // although the first level stays empty.
    packets(3, "r", {{1, 0, 0, 0}, {2, 2, 1, 0}});
    EXPECT_TRUE(data()->checkRedPackage());
}

TEST_F(AnniversaryDataTest, ASingleWishLowersAPositiveFreeCountWhateverItsMode) {
    tree(3);
    EXPECT_EQ(data()->wishTreeInfo->getPaidGold(), 400u);
    EXPECT_EQ(data()->wishTreeInfo->getTenCost(), 800);
    // The request asks for a paid wish, yet the reply takes the free count from 3 to 2: the mode
    // sent has no influence on it.
    data()->cs_wishAct_wishOne(kWishPaid);
    EXPECT_EQ(wire().lastSent(kWishOne)->fields().u8(), kWishPaid);
    wished(kWishOneReply, 70, 11);
    EXPECT_EQ(data()->wishTreeInfo->getFreeTime(), 2);
    EXPECT_EQ(data()->wishExchangeInfo->getPoints(), 70u);
    EXPECT_EQ(data()->wishWelfareInfo->getWishTime(), 11u);
    wished(kWishTenReply, 80, 21);
    EXPECT_EQ(data()->wishTreeInfo->getFreeTime(), 2) << "ten wishes leave it";
    // A count of 0 must stay 0, since lowering it further would go below zero.
    tree(0);
    wished(kWishOneReply, 90, 22);
    EXPECT_EQ(data()->wishTreeInfo->getFreeTime(), 0);
}

TEST_F(AnniversaryDataTest, DrawListsCarryTheirBlocksAndTheOpenPushPicksTheRecord) {
    WireFrame ex(kExchangeReply);
    ex.u8(0).u32(30).u32(1).u32(2).u16(2);
    // The inner call writes the head of draw 7 and its gold block, the outer one adds the item
    // block. That makes the two rewards expected below.
    block(block(ex.u16(7).u8(2).u32(500).u32(30).u16(2), 100), 0, {30001});
    // The second draw has no blocks. Its id of 8 comes out right only if both blocks of the first
    // were read to their end.
    ex.u16(8).u8(1).u32(0).u32(10).u16(0);
    give(ex);
    engine::Array* draws = data()->wishExchangeInfo->getDraws();
    ASSERT_EQ(draws->count(), 2u);
    auto* first = static_cast<p_draw_ex*>(draws->objectAtIndex(0));
    EXPECT_EQ(first->getRewards()->count(), 2u);
    EXPECT_EQ(first->getCondition(), 500u);
    EXPECT_EQ(static_cast<p_draw_ex*>(draws->objectAtIndex(1))->getDrawID(), 8);
    WireFrame we(kWelfareReply);
    // The draw is id 3 with one of two collections left and 10 wishes needed, followed by its
    // single block.
    block(we.u8(0).u32(5).u32(1).u32(2).u16(1).u16(3).u8(1).u8(2).u32(10).u16(1), 0);
    give(we);
    ASSERT_EQ(data()->wishWelfareInfo->getDraws()->count(), 1u);
    EXPECT_EQ(static_cast<p_draw_we*>(data()->wishWelfareInfo->getDraws()->objectAtIndex(0))->getMaxDrawTime(), 2);
    // The first byte picks the record and the second is its new state. The reply before had opened
    // the welfare, so this push really closes it.
    give(WireFrame(kOpenPush).u8(9).u8(0));
    EXPECT_FALSE(data()->wishWelfareInfo->getIsOpen()) << "any other activity byte is the welfare";
    give(WireFrame(kOpenPush).u8(1).u8(1));
    EXPECT_TRUE(data()->wishTreeInfo->getIsOpen());
}

TEST_F(AnniversaryDataTest, TheOpenListNumbersTheOpenActivitiesInPageOrder) {
    give(WireFrame(kExchangeReply).u8(0).u32(0).u32(0).u32(0).u16(0));
    give(WireFrame(kOpenPush).u8(9).u8(1));
    // The list does not follow the flags by itself; it is rebuilt here and again after the next
    // reply.
    data()->refreshActivityArray();
    ASSERT_EQ(data()->activityArray->count(), 2u);
    auto* a = static_cast<ActivityTemplete*>(data()->activityArray->objectAtIndex(0));
    auto* b = static_cast<ActivityTemplete*>(data()->activityArray->objectAtIndex(1));
    // Positions count the open activities only, so the exchange gets 0 while the wish tree is
    // closed. The casts give both pairs the same type for the comparison.
    EXPECT_EQ(std::make_pair(a->getActivityType(), a->getPos()), std::make_pair(int(kAnniversaryWishExchange), 0));
    EXPECT_EQ(std::make_pair(b->getActivityType(), b->getPos()), std::make_pair(int(kAnniversaryWishWelfare), 1));
    give(WireFrame(kPacketStateReply).u8(1));
    data()->refreshActivityArray();
    // The red packets come first in page order and push the other two back, so the entry is
    // fetched again after the rebuild.
    EXPECT_EQ(static_cast<ActivityTemplete*>(data()->activityArray->objectAtIndex(0))->getActivityType(),
              int(kAnniversaryRedPacket));
    EXPECT_EQ(data()->activityArray->count(), 3u);
}

TEST_F(AnniversaryDataTest, FailuresShowTheirNotices) {
    // These four texts belong to the replies of the packet opening. The other notices are not
    // looked up here and appear as they are written.
    loadTexts("60000275=A\n60000276=B\n60000277=C\n60000285=D\n");
    // A result number has its meaning per reply: 3 is a lack of points for the exchange and the
    // end of the activity for the welfare.
    struct Case {
        uint16_t reply;
        uint8_t result;
        const char* notice;  // "" for none
    } cases[] = {{kPacketOpenReply, 2, "A"}, {kPacketOpenReply, 5, "D"}, {kPacketOpenReply, 6, ""},
                 {kWishOneReply, 1, "许愿次数不足"}, {kWishOneReply, 2, "元宝不足"}, {kWishTenReply, 7, "许愿活动已结束"},
                 {kExDrawReply, 3, "积分不足"}, {kExDrawReply, 5, ""}, {kWelDrawReply, 3, "许愿活动已结束"},
                 {kWelDrawReply, 4, ""}};
    for (const Case& c : cases) {
        // The whole record is compared below, so lines left from the case before would break the
        // match.
        clearPrompts();
        give(WireFrame(c.reply).u8(c.result));
        // Older messages are removed first, even when no notice follows. Result 2 of the packet
        // opening gives removeALLMessage and then toast(A), result 6 gives the first line alone.
        std::string expected = std::string("removeALLMessage") + (*c.notice ? std::string("\ntoast(") + c.notice + ")" : "");
        EXPECT_EQ(prompts(), expected) << c.reply << " result " << int(c.result);
    }
}

}  // namespace
}  // namespace activitytest
