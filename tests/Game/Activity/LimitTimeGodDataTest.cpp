// The prayer's data: the information reply field by field, the reward values of the prayer
// replies, the failure prompts, the rank lists and the time rules.
#include <gtest/gtest.h>

#include "ActivityFixture.h"
#include "Game/Activity/QZ_LimitTimeGodData.h"
#include "Game/Item/RewardTempleteValue.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/UI/QZ_MessageBox2.h"
#include "support/LogCapture.h"
#include "support/ReplyCuts.h"

namespace activitytest {
namespace {

using testsupport::WireFrame;

// The replies go straight to the data object, with no page open. The rewards stay queued until
// queued() takes them, and the prompts are read from the fixture's record.
class PrayTest : public ActivityFixture {
protected:
    void SetUp() override {
        ActivityFixture::SetUp();
        std::string lines;
        // Each text is its own key with a T before it, so a prompt that is checked names the key
        // it was made from.
        for (const char* key : {"30000151", "30000152", "30000153", "30000154", "30000155", "30000156", "30000157",
                                "30000158", "30000159"})
            lines += std::string(key) + "=T" + key + "\n";
        loadTexts(lines);
    }
    void TearDown() override {
        QZ_LimitTimeGodData::destroyInstance();
        QZ_RoleData::destroyInstance();
        ActivityFixture::TearDown();
    }
    static QZ_LimitTimeGodData* god() { return QZ_LimitTimeGodData::getInstance(); }
    // The data object has to exist before the frame is pushed, so it is asked for first.
    void deliver(const WireFrame& f) {
        god();
        push(f);
    }
    // Start 100, stop 200, end 300, needing level 20 and VIP 2, with the tiers given.
    void info(std::initializer_list<uint32_t> tiers) {
        WireFrame f(14402);
        // In wire order: start, stop, end, prayed times 40, cost 30, free times 2, paid gold 500,
        // total prayers 41, rank 7, show id 1003, show type 1 and deduct 8.
        f.u32(100).u32(200).u32(300).u32(40).u16(30).u16(2).u32(500).u32(41).u32(7).u16(1003).u8(1).u8(8);
        // The level, the VIP level and the reward flag, then the tiers, each a u32 threshold and a
        // u8 discount.
        f.u16(20).u8(2).u8(1).u16(static_cast<uint16_t>(tiers.size()));
        for (uint32_t t : tiers) f.u32(t).u8(9);
        // The gold prayers stand behind the tiers, so they come out right only if each tier is
        // read in full.
        f.u32(33);
        deliver(f);
    }
    std::string queued() {
        std::string out;
        // Each call takes one value off the queue and gives null when none is left, so queued()
        // also empties it. Every check below therefore sees only what was added since the last
        // one.
        while (RewardTempleteValue* v = god()->showRewardFromArray())
            out += std::to_string(v->getType()) + ":" + std::to_string(v->getValueID()) + "x" +
                   std::to_string(v->getNumber()) + " ";
        return out;
    }
};

// The tiers of the second reply replace those of the first: 2 becomes 0, not 2 + 0.
TEST_F(PrayTest, TheInformationStoresEveryFieldAndReplacesTheTiers) {
    info({0, 10});
    QZ_LimitTimeGodData* d = god();
    EXPECT_EQ(d->getPrayedTimes(), 40);
    EXPECT_EQ(d->getOneTimeCost(), 30);
    EXPECT_EQ(d->getShowID(), 1003);
    EXPECT_EQ(d->getDeduct(), 8);
    EXPECT_EQ(d->getNeedVip(), 2);
    EXPECT_EQ(d->getIsGetReward(), 1);
    EXPECT_EQ(d->getGoldPrayTimes(), 33) << "after the tiers";
    EXPECT_EQ(d->getDiscounts()->count(), 2u);
    info({});
    EXPECT_EQ(d->getDiscounts()->count(), 0u) << "n 0 empties the tiers";
}

TEST_F(PrayTest, ACutInformationKeepsWhatItDidNotCarry) {
    using G = QZ_LimitTimeGodData;
    // The instance is looked up on each use rather than kept as a pointer.
    auto d = [] { return QZ_LimitTimeGodData::getInstance(); };
    // The getters and setters all use int32_t, but the fields differ in width on the wire. These
    // three helpers give the width, and it must match the one info() writes.
    auto u32f = [&](const char* n, uint32_t now, int32_t (G::*get)() const, void (G::*set)(int32_t)) {
        return testsupport::accessor<uint32_t>(n, now, 1, d, get, set);
    };
    auto u16f = [&](const char* n, uint16_t now, int32_t (G::*get)() const, void (G::*set)(int32_t)) {
        return testsupport::accessor<uint16_t>(n, now, 1, d, get, set);
    };
    auto u8f = [&](const char* n, uint8_t now, int32_t (G::*get)() const, void (G::*set)(int32_t)) {
        return testsupport::accessor<uint8_t>(n, now, 1, d, get, set);
    };
    // The fields stand in the order of the frame, since a cut keeps what comes before it and loses
    // what comes after. A new field has to go in at its wire position.
    testsupport::ReplyCutCase c{
        "14402",
        {u32f("start", 100, &G::getStartTime, &G::setStartTime), u32f("stop", 200, &G::getStopTime, &G::setStopTime),
         u32f("end", 300, &G::getEndTime, &G::setEndTime), u32f("prayed", 40, &G::getPrayedTimes, &G::setPrayedTimes),
         u16f("cost", 30, &G::getOneTimeCost, &G::setOneTimeCost), u16f("free", 2, &G::getFreeTimes, &G::setFreeTimes),
         u32f("paid", 500, &G::getPayGold, &G::setPayGold),
         u32f("total", 41, &G::getTotalPrayTimes, &G::setTotalPrayTimes), u32f("rank", 7, &G::getRank, &G::setRank),
         u16f("show id", 1003, &G::getShowID, &G::setShowID), u8f("show type", 0, &G::getShowType, &G::setShowType),
         u8f("deduct", 8, &G::getDeduct, &G::setDeduct), u16f("level", 20, &G::getNeedLevel, &G::setNeedLevel),
         u8f("vip", 2, &G::getNeedVip, &G::setNeedVip), u8f("flag", 0, &G::getIsGetReward, &G::setIsGetReward),
         testsupport::passive("no tiers", [](WireFrame& f) { f.u16(0); }),
         u32f("gold prayers", 33, &G::getGoldPrayTimes, &G::setGoldPrayTimes)},
        [this](const std::vector<uint8_t>& body) { deliver(WireFrame(14402).raw(body)); }};
    // An empty text means that no cut gave a wrong value.
    EXPECT_EQ(testsupport::checkReplyCuts(c), "");
}

TEST_F(PrayTest, RewardValuesSplitItemsAndGeneralsAndStopAtAnUnknownType) {
    // Type 1 turns into the fixed id 21100 with the value as its number. Types 6 and 7 pack two
    // numbers into one value: 0x00020003 is id 2 in the high half and number 3 in the low half, as
    // an item (1) or a general (2).
    deliver(WireFrame(14404).u8(1).u16(3).u8(1).u32(50).u8(6).u32(0x00020003).u8(7).u32(0x00020003));
    EXPECT_EQ(queued(), "1:21100x50 1:2x3 2:2x3 ");
    // 0xEE is a value that would upset the count if it were read as part of it; the result shows
    // that it is stepped over.
    deliver(WireFrame(14406).u8(1).u8(0xEE).u16(2).u8(5).u32(9).u8(2).u32(4));
    EXPECT_EQ(queued(), "1:21104x9 1:21101x4 ") << "the ten-prayer reply's extra byte";
    // The capture has to start before the reply that writes the log line.
    testsupport::LogCapture logs;
    // The second of three values has the unknown type 9. Reading stops there, so the third, of
    // type 4, is never queued although its type may be known.
    deliver(WireFrame(14404).u8(1).u16(3).u8(3).u32(1).u8(9).u32(1).u8(4).u32(1));
    // The spelling has to match the logged text letter for letter.
    EXPECT_TRUE(logs.contains("unkown reward type:9"));
    EXPECT_EQ(queued(), "1:21102x1 ") << "one value queued before the unknown type";
}

TEST_F(PrayTest, FailuresClearTheMaskAndShowTheirPrompts) {
    // The first byte is the result code; any but 1 is a failure, and nothing else follows it in
    // these frames.
    deliver(WireFrame(14404).u8(2));
    EXPECT_TRUE(prompted("removeALLMessage"));
    EXPECT_TRUE(prompted("toast(T30000151)"));
    // The record is emptied between cases, so that a prompt of an earlier failure can't satisfy a
    // later check.
    clearPrompts();
    deliver(WireFrame(14406).u8(9));
    EXPECT_TRUE(prompted("toast(T30000156)"));
    clearPrompts();
    // Code 3 asks the player with a confirm box instead of a toast.
    deliver(WireFrame(14404).u8(3));
    QZ_MessageBox2* box = testsupport::confirmBoxOn(scene());
    ASSERT_NE(box, nullptr) << testsupport::promptTranscript();
    EXPECT_EQ(box->getTitle(), "T30000152");
    EXPECT_EQ(box->getText(), "T30000153");
    EXPECT_EQ(box->getButton2(), "T30000155");
    EXPECT_EQ(box->getZOrder(), 21);
    clearPrompts();
    // The record was cleared just above, so the missing mask removal is about this reply alone.
    deliver(WireFrame(14414).u8(3));
    EXPECT_TRUE(prompted("toast(T30000158)"));
    EXPECT_FALSE(prompted("removeALLMessage")) << "the rank-reward reply removes no mask";
    deliver(WireFrame(14414).u8(5));
    EXPECT_TRUE(prompted("toast(T30000159)"));
}

TEST_F(PrayTest, ActiveAndStoppedFollowTheClockAndTheRole) {
    info({});
    // Level 20 and VIP 2 are exactly what the information asks for, so the limits themselves are
    // enough.
    QZ_RoleData::getInstance()->setLevel(20);
    QZ_RoleData::getInstance()->setVipLevel(2);
    struct Case {
        uint32_t t;
        bool active, stopped;
    } cases[] = {{99, false, true}, {100, true, false}, {199, true, false}, {200, true, true}, {300, false, true}};
    // Active covers 100 to 299 and stopped everything outside 100 to 199. Between 200 and 299 both
    // hold: praying is over but the activity still runs.
    for (const Case& c : cases) {
        serverTime(c.t);
        EXPECT_EQ(god()->getIsActive(), c.active) << c.t;
        EXPECT_EQ(god()->IsStoped(), c.stopped) << c.t;
    }
    serverTime(150);
    // The time is right, but the VIP level is one too low.
    QZ_RoleData::getInstance()->setVipLevel(1);
    EXPECT_FALSE(god()->getIsActive());
}

TEST_F(PrayTest, RankListsAreReplacedWholesale) {
    // Each row has a u8 place, a u32 score and a name.
    deliver(WireFrame(14408).u16(2).u8(1).u32(90).str("A").u8(2).u32(80).str("B"));
    ASSERT_EQ(god()->getRankShow().size(), 2u);
    EXPECT_EQ(god()->getRankShow()[1].name, "B");
    deliver(WireFrame(14408).u16(0));
    EXPECT_TRUE(god()->getRankShow().empty());
    WireFrame f(14412);
    // The rows of the full list are longer: a byte, a u32 rank, the mark, the name and a reward
    // block whose fourth u32 is the gold.
    f.u16(1).u8(0).u32(1).u32(99).str("C").u32(0).u32(0).u32(0).u32(60).u32(0).u16(0).u16(0);
    deliver(f);
    ASSERT_EQ(god()->getRankList().size(), 1u);
    EXPECT_EQ(god()->getRankList()[0].mark, 99u);
    EXPECT_EQ(god()->getRankList()[0].reward.gold, 60u);
}

TEST_F(PrayTest, RequestsHaveNoFields) {
    god()->cs_pray_one();
    god()->cs_pray_ten();
    god()->cs_pray_show_rank();
    god()->cs_pray_rank_list();
    god()->cs_pray_get_reward();
    // The loop stops at a request that was not sent, since the body is read through the pointer on
    // the next line.
    for (uint16_t n : {14403, 14405, 14407, 14411, 14413}) {
        ASSERT_NE(wire().lastSent(n), nullptr) << n;
        EXPECT_TRUE(wire().lastSent(n)->body.empty()) << n;
    }
}

}  // namespace
}  // namespace activitytest
