// The monthly sign-in store: its reward table, state, sign, repair, luxury and tier replies, the
// missed days and the reached tiers, and the requests it sends.
#include <gtest/gtest.h>

#include <string>

#include "ActivityFixture.h"
#include "Game/Activity/QZ_SignData.h"
#include "Game/Item/RewardTempleteValue.h"
#include "support/ReplyCuts.h"

namespace activitytest {
namespace {

using testsupport::WireFrame;

// A reward block: the five amounts, then items (id, count) and generals (type id).
struct Block {
    // By position: the tests below use 0 for coins, 1 for role experience and 3 for gold.
    uint32_t amounts[5] = {};
    std::vector<std::pair<uint16_t, uint16_t>> items;
    std::vector<uint16_t> gers;
};
// Writes a block in the order the reply is read: amounts, a counted list of items, a counted list
// of generals. An item has two unused bytes between its id and its count, and a general's type id
// is the last of its three numbers.
void put(WireFrame& f, const Block& b) {
    for (uint32_t a : b.amounts) f.u32(a);
    f.u16(static_cast<uint16_t>(b.items.size()));
    for (auto& [id, n] : b.items) f.u16(id).u8(0).u8(0).u16(n);
    f.u16(static_cast<uint16_t>(b.gers.size()));
    for (uint16_t g : b.gers) f.u16(0).u16(0).u16(g);
}
Block coins(uint32_t n) {
    Block b;
    b.amounts[0] = n;
    return b;
}

class SignDataTest : public ActivityFixture {
protected:
    void SetUp() override {
        ActivityFixture::SetUp();
        // Each text is its own id, so a test can name the expected toast by number.
        loadTexts("60000049=60000049\n60000068=60000068\n60000069=60000069\n60000070=60000070\n60000083=60000083\n");
        store();
        // Drops whatever creating the store has sent or shown, so each test counts its own
        // requests and prompts alone.
        wire().clearSent();
        clearPrompts();
    }
    void TearDown() override {
        QZ_SignData::destroyInstance();
        ActivityFixture::TearDown();
    }
    static QZ_SignData* store() { return QZ_SignData::getInstance(); }
    // A month of `days` days, day d paying d coins; no luxury days, the tiers given.
    WireFrame table(uint16_t days, std::initializer_list<uint32_t> tiers = {}) {
        WireFrame f(15602);
        // The month is 7, one repair costs 20, and then comes the number of days.
        f.u32(7).u32(20).u16(days);
        for (uint16_t d = 1; d <= days; ++d) {
            // The byte after the day is the VIP level from which the reward is doubled; 0 is used
            // here for days without doubling.
            f.u8(static_cast<uint8_t>(d)).u8(0);
            put(f, coins(d));
        }
        f.u16(0).u16(static_cast<uint16_t>(tiers.size()));
        for (uint32_t t : tiers) {
            f.u32(t);
            // Tier t pays t * 100 coins, so the tiers differ from each other and from the days.
            put(f, coins(t * 100));
        }
        return f;
    }
    // A state reply: result, today, the signed days, luxury count, recharged, luxury taken, tier.
    WireFrame state(uint8_t result, uint8_t today, std::initializer_list<uint8_t> signedDays, uint32_t luxury = 0,
                    uint8_t recharged = 0, uint8_t taken = 0, uint32_t tier = 0) {
        WireFrame f(15605);
        f.u8(result).u8(today).u16(static_cast<uint16_t>(signedDays.size()));
        for (uint8_t d : signedDays) f.u8(d);
        return f.u32(luxury).u8(recharged).u8(taken).u32(tier);
    }
    // Writes a space after each day, the last one too, so the expected strings end in a space and
    // an empty list gives "". The cast relies on the list holding SignedInfo objects.
    static std::string days(engine::Array* list) {
        std::string s;
        for (engine::Ref* r : *list) s += std::to_string(static_cast<SignedInfo*>(r)->getSignedDate()) + " ";
        return s;
    }
};

TEST_F(SignDataTest, TableKeepsOneRewardADayTheLuxuryRewardsAndTheTiers) {
    WireFrame f(15602);
    f.u32(7).u32(20).u16(3);
    Block two;  // several rewards: the first counts
    // An item and a general in one block. The day keeps a single reward and the item is taken, so
    // day 2 must read 300 with number 2 and not 44.
    two.items = {{300, 2}};
    two.gers = {44};
    f.u8(1).u8(3);
    put(f, coins(500));
    f.u8(2).u8(0);
    put(f, two);
    f.u8(3).u8(0);
    put(f, Block{});  // none: a zeroed value
    Block luxury;
    luxury.amounts[1] = 9;  // role experience
    luxury.amounts[3] = 50;  // gold
    luxury.gers = {77};
    f.u16(1).u32(12).u8(4);
    // A luxury day keeps its whole block, unlike a normal day, which keeps one reward.
    put(f, luxury);
    f.u16(1).u32(3);
    put(f, coins(1000));
    push(f);

    QZ_SignData* s = store();
    EXPECT_EQ(s->getCurrentMonth(), 7);
    EXPECT_EQ(s->getRepairOnceCost(), 20);
    ASSERT_EQ(s->getAllDaysNum(), 3);
    // The look-up takes the date, counted from 1, and not an index.
    RewardTempleteValue* first = s->getRewardInfoByDate(1)->getRewardValue();
    EXPECT_EQ(first->getType(), 1);
    EXPECT_EQ(first->getValueID(), 21100);
    EXPECT_EQ(first->getNumber(), 500u);
    EXPECT_EQ(s->getRewardInfoByDate(1)->getDoubleVip(), 3);
    RewardTempleteValue* second = s->getRewardInfoByDate(2)->getRewardValue();
    EXPECT_EQ(second->getValueID(), 300);
    EXPECT_EQ(second->getNumber(), 2u);
    // A day without a reward still has a value object, with id 0, so callers can read it without a
    // null check. A date past the table, as on the next line, gives null for the whole entry.
    EXPECT_EQ(s->getRewardInfoByDate(3)->getRewardValue()->getValueID(), 0);
    EXPECT_EQ(s->getRewardInfoByDate(4), nullptr);

    ASSERT_EQ(s->getLuxuryDaysNum(), 1);
    auto* day = static_cast<LuxurySignRewardInfo*>(s->getLuxuryRewardListArray()->objectAtIndex(0));
    EXPECT_EQ(day->getRewardDay(), 12);
    std::string values;
    // Each value is written as type:idxnumber, so one string checks kind, amount and order.
    for (engine::Ref* r : *day->getoneDayLuxurySignRewardArray()) {
        auto* v = static_cast<RewardTempleteValue*>(r);
        values += std::to_string(v->getType()) + ":" + std::to_string(v->getValueID()) + "x" + std::to_string(v->getNumber()) + " ";
    }
    // Amounts come first in block order, then the generals. The three zero amounts leave no entry,
    // and the general gets type 2 and number 1.
    EXPECT_EQ(values, "1:21103x9 1:21101x50 2:77x1 ");
    ASSERT_EQ(s->getLuxuryAddRewardListArray()->count(), 1u);
    EXPECT_EQ(static_cast<LuxuryAddSignRewardInfo*>(s->getLuxuryAddRewardListArray()->objectAtIndex(0))->getNum(), 3u);
}

// The reply promises 31 days and holds 2: the store keeps the two, and the missed days of the
// 31st stay inside them.
TEST_F(SignDataTest, ACutTableKeepsTheDaysReadAndLookupsStayInsideThem) {
    WireFrame f(15602);
    f.u32(7).u32(20).u16(31);
    for (uint8_t d = 1; d <= 2; ++d) {
        f.u8(d).u8(0);
        put(f, coins(d));
    }
    push(f);
    EXPECT_EQ(store()->getAllDaysNum(), 2);
    EXPECT_EQ(store()->getRewardInfoByDate(3), nullptr);
    // Today is the 31st with nothing signed, so 30 days lie before it, but the table holds two.
    // The missed days must stop at 2.
    push(state(0, 31, {}));
    EXPECT_EQ(days(store()->getCurrentUnsignedArray()), "1 2 ");

    // A table of 0 days is logged as a failure but still replaces the old one: the month becomes 8
    // and the two days are gone.
    push(WireFrame(15602).u32(8).u32(20).u16(0).u16(0).u16(0));
    EXPECT_TRUE(m_log.contains("Log reward fail"));
    EXPECT_EQ(store()->getAllDaysNum(), 0);
    EXPECT_EQ(store()->getCurrentMonth(), 8);
}

TEST_F(SignDataTest, StateRepliesByResult) {
    push(table(30));
    // The starting point is an open store on day 9 with day 1 signed; the replies below carry
    // different values so that a change would show.
    push(state(0, 9, {1}));
    ASSERT_TRUE(store()->getIsOpen());

    // Result 1: the text and the received flag only.
    store()->cs_sign_info();
    EXPECT_FALSE(store()->getIsRecvInfo());
    // The body is complete and differs in each field, which shows that result 1 stops the reading:
    // day 9 and the signed day 1 must stay.
    push(state(1, 5, {1, 3}, 4, 1, 1, 3));
    EXPECT_TRUE(prompted("toast(60000049)")) << testsupport::promptTranscript();
    EXPECT_TRUE(store()->getIsRecvInfo());
    EXPECT_TRUE(store()->getIsOpen());
    EXPECT_EQ(store()->getCurrentDay(), 9);
    EXPECT_EQ(days(store()->getCurrentSignArray()), "1 ");

    // Result 2: closed, the rest read all the same.
    push(state(2, 5, {1, 3}, 4, 1, 1, 3));
    EXPECT_FALSE(store()->getIsOpen());
    EXPECT_EQ(store()->getCurrentDay(), 5);
    EXPECT_EQ(days(store()->getCurrentSignArray()), "1 3 ");
    // Today is 5 and days 1 and 3 are signed, which leaves 2 and 4. Day 5 is not missed yet, as it
    // can still be signed.
    EXPECT_EQ(days(store()->getCurrentUnsignedArray()), "2 4 ");
    EXPECT_EQ(store()->getUnSignedDaysNum(), 2);
    EXPECT_FALSE(store()->getIsTodaySign());
    EXPECT_EQ(store()->getSignListLuxury(), 4u);
    EXPECT_TRUE(store()->getIsTodayRecharge());
    EXPECT_TRUE(store()->getIsLuxuryDraw());
    EXPECT_EQ(store()->getLuxAddDrawDays(), 3u);

    // Another result leaves the open flag as it was.
    push(state(7, 5, {5}));
    EXPECT_FALSE(store()->getIsOpen());
    EXPECT_TRUE(store()->getIsTodaySign());
}

TEST_F(SignDataTest, MissedDaysAreTheUnsignedDaysBeforeToday) {
    struct Case {
        uint16_t tableDays;
        uint8_t today;
        std::initializer_list<uint8_t> signedDays;
        const char* missed;
    };
    const Case cases[] = {
        {30, 5, {1, 3}, "2 4 "},
        {30, 1, {}, ""},  // the first of the month
        {0, 5, {}, ""},   // no table
        {30, 3, {3}, "1 2 "},
    };
    for (const Case& c : cases) {
        // The table goes first because the missed days are bounded by the days it holds; each case
        // replaces the table of the case before.
        push(table(c.tableDays));
        push(state(0, c.today, c.signedDays));
        EXPECT_EQ(days(store()->getCurrentUnsignedArray()), c.missed) << "today " << int(c.today);
        // A missed day takes two characters, a digit and a space, so "2 4 " is 4 / 2 = 2 days.
        // This holds as long as the cases use one-digit days.
        EXPECT_EQ(store()->getUnSignedDaysNum(), static_cast<int>(std::string(c.missed).size() / 2));
    }
}

TEST_F(SignDataTest, SignAndRepairRepliesReplaceTheSignedDaysOrShowTheirTexts) {
    push(table(30));
    push(state(0, 5, {1}));
    struct Case {
        uint16_t number;
        uint8_t result;
        const char* text;  // "" for a success
    };
    // 15609 answers a sign-in and 15607 a repair. Results without a text of their own, such as 3
    // and 9 here, are handled like a success.
    const Case cases[] = {
        {15609, 1, "60000070"}, {15607, 1, "60000068"}, {15607, 2, "60000069"},
        {15609, 0, ""},         {15607, 3, ""},          {15609, 9, ""},
    };
    for (const Case& c : cases) {
        // Goes back to day 1 signed, so that a success in one case cannot hide a failure in the
        // next.
        push(state(0, 5, {1}));
        clearPrompts();
        // The failing replies carry the list 1 2 3 as well, which shows that a failure does not
        // apply it.
        push(WireFrame(c.number).u8(c.result).u16(3).u8(1).u8(2).u8(3));
        if (*c.text) {
            EXPECT_TRUE(prompted(std::string("toast(") + c.text + ")")) << c.number << " " << int(c.result);
            EXPECT_EQ(days(store()->getCurrentSignArray()), "1 ");
        } else {
            EXPECT_EQ(days(store()->getCurrentSignArray()), "1 2 3 ") << c.number << " " << int(c.result);
            // Worked out again from the new list: of days 1 to 4 before today, day 4 is left.
            EXPECT_EQ(days(store()->getCurrentUnsignedArray()), "4 ");
            EXPECT_FALSE(store()->getIsTodaySign()) << "a success without today leaves today unsigned";
        }
    }
}

TEST_F(SignDataTest, LuxuryAndTierClaims) {
    push(table(30, {3, 7}));
    push(state(0, 5, {}, 5, 1, 0, 0));
    // 5 luxury sign-ins reach the tier of 3 and no tier is claimed yet.
    EXPECT_TRUE(store()->checkHaveLuxuryAddSign());

    push(WireFrame(15611).u8(2));
    EXPECT_TRUE(prompted("toast(60000083)"));
    EXPECT_EQ(store()->getSignListLuxury(), 5u);
    // The reply brings no number: the store adds one to its own count, 5 to 6, and marks today's
    // luxury reward as taken.
    push(WireFrame(15611).u8(0));
    EXPECT_EQ(store()->getSignListLuxury(), 6u);
    EXPECT_TRUE(store()->getIsLuxuryDraw());

    // A failed claim keeps the tiers and the claimed tier.
    push(WireFrame(15615).u8(1).u32(3).u16(0));
    EXPECT_TRUE(prompted("toast(不满足累计豪华签到条件)")) << testsupport::promptTranscript();
    // A body of the result alone: a failure has to be handled without the fields that follow in a
    // success.
    push(WireFrame(15615).u8(5));
    EXPECT_TRUE(prompted("toast(已经领取过这档累计豪华签奖励)"));
    EXPECT_EQ(store()->getLuxuryAddRewardListArray()->count(), 2u);
    EXPECT_EQ(store()->getLuxAddDrawDays(), 0u);

    WireFrame claimed(15615);
    // A success holds the claimed tier and then the whole tier list, which replaces the old one;
    // the count stays at 2 and does not grow to 4.
    claimed.u8(0).u32(3).u16(2).u32(3);
    put(claimed, coins(1));
    claimed.u32(7);
    put(claimed, coins(2));
    push(claimed);
    EXPECT_EQ(store()->getLuxAddDrawDays(), 3u);
    EXPECT_EQ(store()->getLuxuryAddRewardListArray()->count(), 2u);
    EXPECT_FALSE(store()->checkHaveLuxuryAddSign()) << "6 sign-ins reach 3 (claimed), not 7";
    EXPECT_TRUE(m_log.contains("length = 2"));
}

TEST_F(SignDataTest, RequestsShowTheWaitMaskAndCarryTheirFields) {
    // The requests have different numbers, so they can be sent in one go and looked up afterwards
    // in another order.
    store()->cs_sign_repair(1);
    store()->cs_sign_sign_luxuryAdd(7);
    store()->cs_sign_sign();
    store()->cs_sign_sign_luxury();
    store()->cs_sign_all_reward();
    ASSERT_NE(wire().lastSent(15606), nullptr);
    EXPECT_EQ(testsupport::toHex(wire().lastSent(15606)->body), "01");
    EXPECT_EQ(testsupport::toHex(wire().lastSent(15614)->body), "00 00 00 07");
    EXPECT_TRUE(wire().lastSent(15608)->body.empty());
    EXPECT_EQ(wire().sentCount(15610), 1u);
    EXPECT_EQ(wire().sentCount(15601), 1u);
    // Four masks for five requests. Each of the four first removes what is showing and then puts
    // up its own wait.
    EXPECT_EQ(prompts(), "removeALLMessage\nwait(5)\nremoveALLMessage\nwait(5)\nremoveALLMessage\nwait(5)\n"
                         "removeALLMessage\nwait(5)")
        << "the table's ask, sent unseen, shows none";
    clearPrompts();
    push(WireFrame(15609).u8(1));
    EXPECT_TRUE(prompted("removeALLMessage"));
    clearPrompts();
    // The sign-in reply above has already taken the mask down, so this state reply must leave
    // other messages on the screen alone.
    push(WireFrame(15605).u8(0).u8(5).u16(0).u32(0).u8(0).u8(0).u32(0));
    EXPECT_FALSE(prompted("removeALLMessage")) << "no mask of ours was up";
}

TEST_F(SignDataTest, ACutStateReplyKeepsWhatItDidNotReach) {
    push(table(30));
    testsupport::ReplyCutCase c{"15605", {}, [this](const std::vector<uint8_t>& body) {
                                    // Puts the possibly shortened body back into a 15605 frame,
                                    // byte by byte.
                                    WireFrame f(15605);
                                    for (uint8_t b : body) f.u8(b);
                                    push(f);
                                }};
    QZ_SignData* s = store();
    // The result has to be in the body for the later fields to be in place, but it has no value to
    // compare, so its setter does nothing and its reader gives "" in both cases. The signed list
    // below is handled in the same way. Fields must be added in the order of the reply.
    c.fields.push_back(testsupport::CutField{"result", [](WireFrame& f) { f.u8(0); }, [] {}, [] { return std::string(); }, "", ""});
    // Day 2 is set beforehand: a body cut before this byte must leave 2, a longer one gives 5. The
    // fields below use a starting value different from the sent one for the same reason.
    c.fields.push_back({"today", [](WireFrame& f) { f.u8(5); }, [s] { s->setCurrentDay(2); },
                        [s] { return std::to_string(s->getCurrentDay()); }, "2", "5"});
    c.fields.push_back({"signed", [](WireFrame& f) { f.u16(1).u8(4); }, [] {}, [] { return std::string(); }, "", ""});
    c.fields.push_back({"luxury", [](WireFrame& f) { f.u32(6); }, [s] { s->setSignListLuxury(1); },
                        [s] { return std::to_string(s->getSignListLuxury()); }, "1", "6"});
    c.fields.push_back({"recharged", [](WireFrame& f) { f.u8(1); }, [s] { s->setIsTodayRecharge(false); },
                        [s] { return std::to_string(s->getIsTodayRecharge()); }, "0", "1"});
    c.fields.push_back({"taken", [](WireFrame& f) { f.u8(1); }, [s] { s->setIsLuxuryDraw(false); },
                        [s] { return std::to_string(s->getIsLuxuryDraw()); }, "0", "1"});
    c.fields.push_back({"tier", [](WireFrame& f) { f.u32(3); }, [s] { s->setLuxAddDrawDays(0); },
                        [s] { return std::to_string(s->getLuxAddDrawDays()); }, "0", "3"});
    EXPECT_EQ(testsupport::checkReplyCuts(c), "");
}

}  // namespace
}  // namespace activitytest
