// The role's requests, the number and VIP texts, the payment results and the screen jumps.
#include <gtest/gtest.h>

#include <functional>

#include "Common/QZ_TextMgr.h"
#include "Game/Main/QZ_LayerMain.h"
#include "Game/Main/QZ_SceneMain.h"
#include "Game/Shop/QZ_LayerFirstRecharge.h"
#include "RoleFixture.h"
#include "engine/Director.h"
#include "engine/Scene.h"

namespace roletest {
namespace {

// One row of the request table: the call to make and what the wire, the prompts and the log must
// show afterwards.
struct RequestCase {
    const char* name;
    std::function<int(QZ_RoleData*)> send;
    uint16_t number;
    // The reply number recorded with the request. In every row below it is the request's number
    // plus one.
    uint16_t expected;
    std::string body;  // hex of the fields
    // True where sending also puts up the wait box, which here holds for card_times and reborn.
    // The other rows expect no prompt at all.
    bool waitMask;
};

// gtest finds this by the argument's namespace, so it has to stay beside the struct. Without it a
// failing row would be printed as raw bytes.
void PrintTo(const RequestCase& c, std::ostream* os) { *os << c.name; }

class RoleRequestTest : public RoleTest, public ::testing::WithParamInterface<RequestCase> {};

// Sends through the role, then looks at the request from four sides: its expected reply, its body,
// the prompts and the log line.
TEST_P(RoleRequestTest, SendsItsNumberFieldsAndExpectedReply) {
    const RequestCase& c = GetParam();
    // The request methods answer 1 when they have sent; cs_explore_free, tested further down,
    // answers 0 when it holds back.
    EXPECT_EQ(c.send(role()), 1);
    const testsupport::WireRequest* r = wire().lastSent(c.number);
    // This has to stop the test, because the pointer is read in the next lines.
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->expected, c.expected);
    EXPECT_EQ(testsupport::toHex(r->body), c.body);
    // The whole prompt text is compared, so a box that should not appear fails the row as well.
    EXPECT_EQ(prompts(), c.waitMask ? "removeALLMessage\nwait(5)" : "");
    EXPECT_TRUE(m_log.contains("Send proto:" + std::to_string(c.number)));
}

// Bodies are written high byte first: push_setting(2, 1) gives one byte 02 and then 00 01, and
// buy_energy(7) gives 07. The names become part of the test names, so they must be unique and hold
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Requests, RoleRequestTest,
    ::testing::Values(
        RequestCase{"role_info", [](QZ_RoleData* r) { return r->cs_role_info(); }, 10101, 10102, "", false},
        RequestCase{"challengegod", [](QZ_RoleData* r) { return r->cs_role_challengegod_info(); }, 12701, 12702, "",
                    false},
        RequestCase{"push_setting", [](QZ_RoleData* r) { return r->cs_role_push_setting(2, 1); }, 10150, 10151,
                    "02 00 01", false},
        RequestCase{"setting", [](QZ_RoleData* r) { return r->cs_role_setting(); }, 10124, 10125, "", false},
        RequestCase{"coin_value", [](QZ_RoleData* r) { return r->cs_role_buy_coin_value(); }, 10128, 10129, "",
                    false},
        RequestCase{"card_times", [](QZ_RoleData* r) { return r->cs_card_times(); }, 11122, 11123, "", true},
        RequestCase{"invite", [](QZ_RoleData* r) { return r->cs_invite_info(); }, 11801, 11802, "", false},
        RequestCase{"reborn", [](QZ_RoleData* r) { return r->cs_reincarnation_bang(); }, 16601, 16602, "", true},
        RequestCase{"month_info", [](QZ_RoleData* r) { return r->cs_monthVIP_info(); }, 13301, 13302, "", false},
        RequestCase{"month_buy", [](QZ_RoleData* r) { return r->cs_monthVIP_buy(); }, 13303, 13304, "", false},
        RequestCase{"month_gift", [](QZ_RoleData* r) { return r->cs_monthVIP_get_gift(); }, 13305, 13306, "", false},
        RequestCase{"month_reward", [](QZ_RoleData* r) { return r->cs_monthVIP_buy_reward(); }, 13307, 13308, "",
                    false},
        RequestCase{"month_pass", [](QZ_RoleData* r) { return r->cs_monthVIP_hron_pass(); }, 13309, 13310, "",
                    false},
        RequestCase{"buy_energy", [](QZ_RoleData* r) { return r->cs_role_buy_energy(7); }, 10105, 10106, "07",
                    false}),
    [](const ::testing::TestParamInfo<RequestCase>& info) { return std::string(info.param.name); });

struct NumberCase {
    int n;
    const char* shown;
};

class NumChangeShowTest : public RoleTest, public ::testing::WithParamInterface<NumberCase> {};

// STREQ compares the characters; EXPECT_EQ on two C strings would compare their addresses.
TEST_P(NumChangeShowTest, ShortensLargeCounts) { EXPECT_STREQ(role()->getNumChangeShow(GetParam().n), GetParam().shown); }

// Counts below 10000 are shown as they are, larger ones in whole 万 (10000) and 亿 (100000000) with
// the rest dropped. 123456789 is 1亿 with 23456789 left, which holds 2345万. In 100009999 the rest
// of 9999 holds no whole 万, so that part is left out. The last row is the largest int.
INSTANTIATE_TEST_SUITE_P(Counts, NumChangeShowTest,
                         ::testing::Values(NumberCase{9999, "9999"}, NumberCase{-5, "-5"}, NumberCase{10000, "1万"},
                                           NumberCase{99999999, "9999万"}, NumberCase{100000000, "1亿"},
                                           NumberCase{100009999, "1亿"}, NumberCase{123456789, "1亿2345万"},
                                           NumberCase{2147483647, "21亿4748万"}));

using RoleTextTest = RoleTest;

// Up to VIP 8 the hint depends on the VIP level and, for some, on the role's level: VIP 5 changes
// its hint between levels 29 and 30. From VIP 9 on the rows expect no hint, so the text ends at
// the colon.
TEST_F(RoleTextTest, VipMessage_HintByVipAndLevel_DescriptionOnRequest) {
    // Two descriptions are given to show which one counts: the last, "pay more", is the one
    // expected at the end.
    writeTable("xml/shop/pay.xml", "<root><pay desc=\"first\"/><pay desc=\"pay more\"/></root>");
    QZ_RoleData* r = role();
    struct {
        int vip, level;
        const char* hint;
    } cases[] = {{0, 1, "60000029"}, {1, 80, "60000029"}, {5, 29, "60000030"}, {5, 30, "60000027"},
                 {6, 59, "60000031"}, {8, 60, "60000028"}, {9, 1, ""},          {20, 90, ""}};
    for (const auto& c : cases) {
        r->setVipLevel(static_cast<uint8_t>(c.vip));
        r->setLevel(static_cast<uint16_t>(c.level));
        EXPECT_EQ(r->showVipMessage(false), "VIP" + std::to_string(c.vip) + ":" + c.hint) << c.vip << " " << c.level;
    }
    // The loop left the VIP level at 20, which is why this text starts with VIP20. With the
    // description asked for, a line break and the text from the table follow the colon.
    EXPECT_EQ(r->showVipMessage(true), "VIP20:\npay more");
}

// The text has %s where the method fills in a number. 20000 is large enough to need the 万 text,
// and the method then returns that text unfilled.
TEST_F(RoleTextTest, FormatTextThatDoesNotFit_IsShownRaw) {
    std::string bad = "30000545=%s万\n";
    QZ_TextMgr::getInstance()->loadTextFromBytes(bad.data(), bad.size());
    EXPECT_STREQ(role()->getNumChangeShow(20000), "%s万");
    // Puts the usual texts back, because the text manager is a singleton and the line loaded above
    // would stay in it.
    loadTexts();
}

// Four different amounts, so a type that read its neighbour's amount would be seen. The cast to 9
// makes a type that matches none of the four and yields 0.
TEST_F(RoleTextTest, Currency_ByType) {
    QZ_RoleData* r = role();
    r->setGold(1), r->setCoin(2), r->setReputation(3), r->setGoldUsed(4);
    EXPECT_EQ(r->getCurrency(kmCurrency_Gold), 1);
    EXPECT_EQ(r->getCurrency(kmCurrency_Coin), 2);
    EXPECT_EQ(r->getCurrency(kmCurrency_Reputation), 3);
    EXPECT_EQ(r->getCurrency(kmCurrency_SpendPoints), 4);
    EXPECT_EQ(r->getCurrency(static_cast<kmCurrency_Type>(9)), 0);
}

// The payment results: the box per result and flag.
struct PayCase {
    const char* name;
    uint16_t number;
    // Writes the reply's fields, and may stop early: the role then has to manage with what came.
    std::function<void(testsupport::WireFrame&)> fields;
    const char* prompts;
    // The recharge total expected afterwards; 5 is the value from SetUp and so means unchanged.
    int goldPay;
};

void PrintTo(const PayCase& c, std::ostream* os) { *os << c.name; }

class RolePaymentTest : public RoleTest, public ::testing::WithParamInterface<PayCase> {
protected:
    // VIP level 9 has no hint, so the box text without a description is exactly "VIP9:" and with
    // one it gains a line break and "D". The prompts are cleared last, so whatever starting the
    // main scene showed does not count.
    void SetUp() override {
        RoleTest::SetUp();
        writeTable("xml/shop/pay.xml", "<root><pay desc=\"D\"/></root>");
        role()->setGoldPay(5);
        role()->setVipLevel(9);
        runMainScene();
        clearPrompts();
    }
};

TEST_P(RolePaymentTest, ShowsItsBox) {
    const PayCase& c = GetParam();
    // The fields must be written before push, which sends the frame off; dispatch then lets the
    // role handle it.
    testsupport::WireFrame f = wire().reply(c.number);
    c.fields(f);
    f.push();
    dispatch();
    EXPECT_EQ(prompts(), c.prompts);
    EXPECT_EQ(role()->getGoldPay(), c.goldPay);
}

// 10191 carries a result, a text, the total and a flag; the other two replies have no text. With
// result 1 the total is stored as soon as it is read, but the box waits for the flag:
// store_no_flag ends at 700 without a box. sdk_flag0 sends the flag 2 and expects the same plain
// box that 0 gives.
INSTANTIATE_TEST_SUITE_P(
    Results, RolePaymentTest,
    ::testing::Values(
        PayCase{"store_flag1", 10191, [](testsupport::WireFrame& f) { f.u8(1).str("receipt").u32(600).u8(1); },
                "removeALLMessage\nremoveALLMessage\nconfirm(30000496|VIP9:\nD|30000425)", 600},
        PayCase{"store_flag0", 10191, [](testsupport::WireFrame& f) { f.u8(1).str("receipt").u32(600).u8(0); },
                "removeALLMessage\nremoveALLMessage\nconfirm(|VIP9:|30000425)", 600},
        PayCase{"store_no_flag", 10191, [](testsupport::WireFrame& f) { f.u8(1).str("r").u32(700); },
                "removeALLMessage", 700},
        PayCase{"store_2", 10191, [](testsupport::WireFrame& f) { f.u8(2).str("r"); },
                "removeALLMessage\nremoveALLMessage\nconfirm(|30000503|30000425)", 5},
        PayCase{"store_3", 10191, [](testsupport::WireFrame& f) { f.u8(3).str("r"); },
                "removeALLMessage\nremoveALLMessage\nconfirm(|30000504|30000425)", 5},
        PayCase{"store_4", 10191, [](testsupport::WireFrame& f) { f.u8(4); },
                "removeALLMessage\nremoveALLMessage\nconfirm(|30000503|30000425)", 5},
        PayCase{"store_9", 10191, [](testsupport::WireFrame& f) { f.u8(9); },
                "removeALLMessage\nremoveALLMessage\nconfirm(|30000505|30000425)", 5},
        PayCase{"store_empty", 10191, [](testsupport::WireFrame&) {}, "removeALLMessage", 5},
        PayCase{"platform_flag1", 10189, [](testsupport::WireFrame& f) { f.u8(1).u32(800).u8(1); },
                "removeALLMessage\nremoveALLMessage\nconfirm(30000496|VIP9:\nD|30000425)", 800},
        PayCase{"platform_2", 10189, [](testsupport::WireFrame& f) { f.u8(2); }, "removeALLMessage\ntoast(30000501)",
                5},
        PayCase{"sdk_flag0", 10196, [](testsupport::WireFrame& f) { f.u8(1).u32(900).u8(2); },
                "removeALLMessage\nremoveALLMessage\nconfirm(|VIP9:|30000425)", 900},
        PayCase{"sdk_3", 10196, [](testsupport::WireFrame& f) { f.u8(3); }, "removeALLMessage\ntoast(30000502)", 5},
        PayCase{"sdk_5", 10196, [](testsupport::WireFrame& f) { f.u8(5); }, "removeALLMessage", 5}),
    [](const ::testing::TestParamInfo<PayCase>& info) { return std::string(info.param.name); });

using RoleJumpTest = RoleTest;

// With the main scene running both jumps go straight to its enterLayer, and the logged arguments
// tell the two screens apart.
TEST_F(RoleJumpTest, Charge_OnTheMainSceneOpensTheRechargeScreen) {
    runMainScene();
    role()->goCharge();
    EXPECT_TRUE(m_log.contains("QZ_SceneMain::enterLayer 5 62 0"));
    role()->goMain();
    EXPECT_TRUE(m_log.contains("QZ_SceneMain::enterLayer 1 17 0"));
}

// Two plain scenes are stacked, so there is no main scene to jump in. One scene must be left
// afterwards, which shows that the pushed one went away with the old root.
TEST_F(RoleJumpTest, Charge_WithoutMainSceneReplacesTheRootWithOne) {
    engine::Director* director = engine::Director::getInstance();
    director->runWithScene(engine::Scene::create());
    step();
    director->pushScene(engine::Scene::create());
    step();
    // Without two scenes here the later count of one would prove nothing.
    ASSERT_EQ(director->getSceneCount(), 2u);
    role()->goCharge();
    EXPECT_TRUE(m_log.contains("QZ_SceneMain::enterLayer 5 62 0"));
    // The jump is logged at once, but the scene change is checked only after the director has run
    // a step.
    step();
    EXPECT_EQ(director->getSceneCount(), 1u);
    EXPECT_NE(QZ_SceneMain::getRunning(), nullptr);
    // Emptied so that a line logged while the new main scene started cannot pass for the one from
    // goMain.
    m_log.clear();
    role()->goMain();
    EXPECT_TRUE(m_log.contains("QZ_SceneMain::enterLayer 1 17 0"));
}

TEST_F(RoleJumpTest, FirstCharge_ShowsTheWindowOverTheCurrentScreen) {
    role()->goFirstCharge();  // no main scene: nothing
    // Checked before the main scene starts, since the log keeps growing and a later line would
    // hide the difference.
    EXPECT_FALSE(m_log.contains("showCommonView"));
    runMainScene();
    role()->goFirstCharge();
    EXPECT_TRUE(m_log.contains("QZ_SceneMain::showCommonView"));
}

class RoleExploreFreeTest : public RoleTest {
protected:
    void SetUp() override {
        RoleTest::SetUp();
        writeTable("xml/role_unlock_money.xml",
                   "<root><pos value=\"1\" needmoney=\"10\"/><pos value=\"3\" needmoney=\"50\"/></root>");
        runMainScene();
    }
};

// The price comes from the row one above the count: count 2 looks up value 3 and finds 50. Gold
// and bonus gold are added, and 40 + 9 = 49 is one short.
TEST_F(RoleExploreFreeTest, NotEnoughGold_OffersRechargeAndSendsNothing) {
    QZ_RoleData* r = role();
    r->setEnCounterFreeNum(2);
    r->setGold(40), r->setGoldBoune(9);
    EXPECT_EQ(r->getExplorFreeNeedMonney(), 50);
    EXPECT_EQ(r->cs_explore_free(), 0);
    EXPECT_EQ(wire().sentCount(10530), 0u);
    EXPECT_EQ(prompts(), "removeALLMessage\nconfirm(  |30000471|30000472|30000473)");
    // Only pressing the first button of the box leads to the recharge screen.
    pressFirst();
    EXPECT_TRUE(m_log.contains("QZ_SceneMain::enterLayer 5 62 0"));
}

// 40 + 10 meets the price of 50 exactly, which is enough. Count 5 looks for value 6, finds no row
// and gets -1; without a price the request goes out even with no gold at all.
TEST_F(RoleExploreFreeTest, EnoughGoldOrNoPrice_Sends) {
    QZ_RoleData* r = role();
    r->setEnCounterFreeNum(2);
    r->setGold(40), r->setGoldBoune(10);
    EXPECT_EQ(r->cs_explore_free(), 1);
    r->setEnCounterFreeNum(5);
    r->setGold(0), r->setGoldBoune(0);
    EXPECT_EQ(r->getExplorFreeNeedMonney(), -1);
    EXPECT_EQ(r->cs_explore_free(), 1);
    EXPECT_EQ(wire().sentCount(10530), 2u);
    EXPECT_EQ(wire().lastSent(10530)->expected, 10531);
}

}  // namespace
}  // namespace roletest
