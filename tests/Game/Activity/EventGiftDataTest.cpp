// The red-packet data: the state chain, the info and config replies, the friend list and its
// order, sending and opening with their counters and local events, the logs and the dispatcher's
// registration rules.
#include <gtest/gtest.h>

#include <array>
#include <map>

#include "ActivityFixture.h"
#include "Common/ReplyReader.h"
#include "Game/Activity/QZ_EventGiftData.h"
#include "Game/Activity/p_gift_rewardInfo.h"
#include "support/LogCapture.h"

namespace activitytest {
namespace {

using testsupport::WireFrame;

// Keeps a transcript of the local events it hears, so a test can compare their number, order and
// kind as one string.
class Listener : public engine::Ref {
public:
    // Adds the type number, then "b" if a body came with the event. An opened packet adds "7b "
    // and a friend list adds "3 ".
    void heard(int type, SerBuffer* buffer) {
        events += std::to_string(type) + (buffer ? "b " : " ");
        // Only the opened event's body is parsed, and it is read inside the callback, while the
        // buffer is at hand.
        if (type == kGiftOpened && buffer) {
            ReplyReader r(buffer);
            opened.read(r);
        }
    }
    std::string events;
    p_gift_rewardInfo opened;
};

class EventGiftTest : public ActivityFixture {
protected:
    void SetUp() override {
        ActivityFixture::SetUp();
        std::string lines;
        for (const char* key : {"80000188", "80000189", "80000190", "80000191", "80000192", "80000193", "80000194"})
            lines += std::string(key) + "=T" + key + "\n";
        loadTexts(lines);
        // The listener takes six event types, so each test sees every one of these events in a
        // single transcript. Tests that build a friend list first clear the transcript if they
        // want only later events.
        gifts()->delegateRegister.registDelegate(&m_listener, dispach_selector(Listener::heard),
                                                 {kGiftFriendList, kGiftSent, kGiftSendLog, kGiftOpenLog, kGiftOpened,
                                                  kGiftUnopenedUpdate});
    }
    void TearDown() override {
        // The data, with its dispatcher, goes while m_listener still exists, since the fixture's
        // members are destroyed only after TearDown.
        QZ_EventGiftData::destoryInstance();
        ActivityFixture::TearDown();
    }
    static QZ_EventGiftData* gifts() { return QZ_EventGiftData::getInstance(); }
    // Friends (role id, offline, sent), named by letter from 'A'.
    void friends(std::initializer_list<std::array<uint32_t, 3>> list) {
        WireFrame f(16506);
        // Level 30 is the same in every row and is read back by the order test. The name is 'A' +
        // id - 1, so id 1 is "A" and id 4 is "D"; only ids 1 to 26 give letters.
        f.u16(static_cast<uint16_t>(list.size()));
        for (const auto& e : list)
            f.u32(e[0]).u8(0).u8(30).u8(2).str(std::string(1, char('A' + e[0] - 1))).u64(900).u32(e[1]).str("g").u8(
                static_cast<uint8_t>(e[2]));
        push(f);
    }
    // Joins the one-letter names, so the list's whole order compares as a string such as "CBDA".
    std::string order() {
        std::string out;
        for (const auto& f : gifts()->friendList()) out += f->name;
        return out;
    }
    void info(uint16_t sendsLeft, uint16_t unopened) {
        // The parameters fill the sends left and the unopened count; the other fields are fixed.
        // The 40 and 50 near the end are the next charge and next cost amounts, in that order.
        push(WireFrame(16504).u32(9000).u8(2).u32(10).u32(20).u16(sendsLeft).u16(unopened).u16(3).u16(5).u32(40).u32(
            50).str("Red").str("icon"));
    }
    Listener m_listener;
};

TEST_F(EventGiftTest, StateOneAsksForTheConfigThenTheInfo) {
    // State 2 sends no request, so the two requests checked below come from state 1 alone.
    push(WireFrame(16502).u8(2));
    EXPECT_EQ(sentGameRequests(wire()), "");
    push(WireFrame(16502).u8(1));
    EXPECT_EQ(sentGameRequests(wire()), "16517 16503 ");
    info(5, 2);
    EXPECT_EQ(gifts()->getGiftTime(), 9000u);
    EXPECT_EQ(gifts()->getCostStype(), 2);
    EXPECT_EQ(gifts()->getGiftOnNextCharge(), 40u) << "next charge comes before next cost";
    EXPECT_EQ(gifts()->getGiftOnNextCost(), 50u);
    EXPECT_EQ(gifts()->getShowIcon(), "icon");
}

TEST_F(EventGiftTest, TheFriendListKeepsOnlineFirstThenOfflineThenSentInReverse) {
    // One friend in each group, so this list shows the order of the groups but not the order
    // inside them.
    friends({{1, 0, 0}, {2, 5, 0}, {3, 0, 1}});
    EXPECT_EQ(order(), "ABC");
    // Nobody here is both online and unsent. The offline pair 2, 3 comes out reversed as "CB",
    // then the sent pair 1, 4 reversed as "DA".
    friends({{1, 0, 1}, {2, 5, 0}, {3, 5, 0}, {4, 0, 1}});
    EXPECT_EQ(order(), "CBDA");
    EXPECT_TRUE(prompted("removeALLMessage"));
    EXPECT_EQ(gifts()->getFriendByRoldId(2)->level, 30);
    friends({});
    EXPECT_TRUE(gifts()->friendList().empty());
    // One event for each of the three replies, the empty list included.
    EXPECT_EQ(m_listener.events, "3 3 3 ");
}

TEST_F(EventGiftTest, ASendMarksTheFriendAndLogsItOrOnlyCountsForAStranger) {
    info(5, 2);
    friends({{1, 0, 0}, {2, 0, 0}});
    // Drops the friend list's event, so the transcript below holds only what the sends cause.
    m_listener.events.clear();
    gifts()->cs_redPacket_send(1);
    // The request's body is the role id alone, as four bytes with the highest first.
    EXPECT_EQ(testsupport::toHex(wire().lastSent(16508)->body), "00 00 00 01");
    // The reply carries only a result, so the friend it marks is the one named in the last
    // cs_redPacket_send.
    push(WireFrame(16509).u8(1));
    // Friend 1 now counts as sent and moves behind B.
    EXPECT_EQ(order(), "BA");
    ASSERT_NE(gifts()->getSendInfoByRoldId(1), nullptr);
    EXPECT_EQ(gifts()->getSendInfoByRoldId(1)->name, "A");
    EXPECT_EQ(gifts()->getSendTimesLeft(), 4);
    EXPECT_EQ(gifts()->getSendTimesTotal(), 1);
    EXPECT_TRUE(prompted("toast(T80000189)"));
    // Role 77 is not in the friend list, so there is no friend whose name a log row could take.
    gifts()->cs_redPacket_send(77);
    push(WireFrame(16509).u8(1));
    EXPECT_EQ(gifts()->getSendTimesLeft(), 3) << "a stranger still counts";
    EXPECT_EQ(gifts()->sendInfoList().size(), 1u) << "but adds no row";
    // Sets the sends left to 0; one more success must leave it there and not go below.
    info(0, 0);
    push(WireFrame(16509).u8(1));
    EXPECT_EQ(gifts()->getSendTimesLeft(), 0) << "stops at 0";
    EXPECT_EQ(m_listener.events, "4 4 4 ");
    struct Case {
        uint8_t result;
        const char* text;
    } cases[] = {{2, "80000190"}, {3, "80000193"}, {4, "80000191"}, {5, "80000192"}, {9, "80000194"}};
    for (const Case& c : cases) {
        push(WireFrame(16509).u8(c.result));
        EXPECT_TRUE(prompted(std::string("toast(T") + c.text + ")")) << int(c.result);
    }
    // Three successes raised the total, even the one at 0 sends left; the five failures added
    // nothing.
    EXPECT_EQ(gifts()->getSendTimesTotal(), 3);
}

TEST_F(EventGiftTest, OpeningCountsDownAndHandsTheBodyToTheListener) {
    info(5, 1);
    WireFrame f(16516);
    // After the result come two senders (role id, name and two bytes each), then two rewards
    // (type, value id and number each).
    f.u8(1).u16(2).u32(8).str("X").u8(1).u8(0).u32(9).str("Y").u8(2).u8(1);
    f.u16(2).u8(1).u32(21101).u32(5).u8(2).u32(1003).u32(1);
    push(f);
    EXPECT_EQ(gifts()->getUnopenGiftTimes(), 0);
    EXPECT_EQ(gifts()->getGetTimesTotal(), 1);
    EXPECT_EQ(m_listener.events, "7b ");
    // The record has room for one sender and one reward, so each row read replaces the one before
    // it.
    ASSERT_NE(m_listener.opened.sender, nullptr);
    EXPECT_EQ(m_listener.opened.sender->name, "Y") << "the last sender";
    EXPECT_EQ(m_listener.opened.valueId, 1003u) << "the last reward";
    EXPECT_EQ(m_listener.opened.rewardType, 2);
    // The unopened count is already 0 here, and a further success must not take it below.
    push(WireFrame(16516).u8(1).u16(0).u16(0));
    EXPECT_EQ(gifts()->getUnopenGiftTimes(), 0) << "stops at 0";
    push(WireFrame(16516).u8(2));
    EXPECT_TRUE(prompted("toast(T80000188)"));
    // This reply replaces the count outright, so 0 becomes 6 with no packet opened.
    push(WireFrame(16520).u16(6));
    EXPECT_EQ(gifts()->getUnopenGiftTimes(), 6);
    // Two openings came with a body and the count update without one. The refused opening told the
    // listener nothing.
    EXPECT_EQ(m_listener.events, "7b 7b 9 ");
}

TEST_F(EventGiftTest, TheConfigKeepsHeldStagesAndRefillsTheReward) {
    WireFrame a(16518);
    // In order: level 20, a byte, three spending stages, one recharge stage, then the 4 read back
    // as the stage reward's need. The reward block follows.
    a.u8(20).u8(1).u16(3).u32(10).u32(20).u32(30).u16(1).u32(99).u16(4);
    a.u32(0).u32(0).u32(0).u32(50).u32(0).u16(0).u16(0);
    push(a);
    push(WireFrame(16518).u8(20).u8(1).u16(1).u32(15).u16(0).u16(4).u32(7).u32(0).u32(0).u32(0).u32(0).u16(0).u16(0));
    const auto& stages = gifts()->getcostStageConfig()->stages;
    // The second reply sent 15 for stage 0 and no other spending stage. All three held values
    // stay, so a stage already in the map is neither overwritten nor removed.
    EXPECT_EQ(stages, (std::map<uint32_t, uint32_t>{{0, 10}, {1, 20}, {2, 30}}));
    EXPECT_EQ(gifts()->getchargeStageConfig()->stages.at(0), 99u);
    EXPECT_EQ(gifts()->getNeedLevel(), 20);
    EXPECT_EQ(gifts()->getstageRewardNeed(), 4);
    ASSERT_NE(gifts()->getStageRewardArray(), nullptr);
    // The first block gave gold 50 and the second gives 7 in its first field. Adding to the old
    // array would have left two entries.
    EXPECT_EQ(gifts()->getStageRewardArray()->count(), 1u) << "the coin of the second block only";
}

TEST_F(EventGiftTest, LogsReplaceTheirListsAndTotals) {
    // The total comes first and is a field of its own: 7 here, with only two rows after it.
    push(WireFrame(16511).u16(7).u16(2).u32(1).str("A").u8(1).u8(0).u32(2).str("B").u8(1).u8(1));
    EXPECT_EQ(gifts()->getSendTimesTotal(), 7);
    EXPECT_EQ(gifts()->sendInfoList().size(), 2u);
    // The last byte of a row is isMale: 0 for role 1 and 1 for role 2.
    EXPECT_EQ(gifts()->getSendInfoByRoldId(1)->isMale, 0);
    push(WireFrame(16514).u16(3).u16(1).u32(5).str("C").u8(2).u8(1));
    EXPECT_EQ(gifts()->getGetTimesTotal(), 3);
    EXPECT_NE(gifts()->getGettingRecordByRoldId(5), nullptr);
    // The rows are replaced by none although the total is still 7.
    push(WireFrame(16511).u16(7).u16(0));
    EXPECT_TRUE(gifts()->sendInfoList().empty());
    EXPECT_EQ(m_listener.events, "5 6 5 ");
}

TEST_F(EventGiftTest, RegistrationSkipsTypesOutsideTheRange) {
    Listener other;
    testsupport::LogCapture logs;
    // Types 0 and 256 lie outside the accepted range and are each logged and skipped. The valid
    // type is listed twice to show that duplicates are not merged.
    std::vector<GiftDelegateType> types{kGiftFriendList, static_cast<GiftDelegateType>(0),
                                        static_cast<GiftDelegateType>(256), kGiftFriendList};
    // Returns 1 although two of the four types were refused; an empty list of types returns 0.
    EXPECT_EQ(gifts()->delegateRegister.registDelegate(&other, dispach_selector(Listener::heard), types), 1);
    EXPECT_EQ(logs.count("regist delegate failed while trying to regist type :"), 2);
    EXPECT_EQ(gifts()->delegateRegister.registDelegate(&other, dispach_selector(Listener::heard), {}), 0);
    friends({});
    EXPECT_EQ(other.events, "3 3 ") << "registered twice, heard twice";
    // Takes away one of the two equal registrations, so the next friend list is heard once more,
    // making three in all.
    gifts()->delegateRegister.unregistDelegate(&other, std::vector<GiftDelegateType>{kGiftFriendList});
    friends({});
    EXPECT_EQ(other.events, "3 3 3 ");
    // The listener is a local, while the dispatcher lives on until TearDown, so what is left of
    // its registrations is removed before it goes out of scope.
    gifts()->delegateRegister.unregistDelegate(&other);
}

}  // namespace
}  // namespace activitytest
