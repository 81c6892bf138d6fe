// The bidding and fight screens of one city on the shared layout: the own guild's rank and bid,
// the owner's line, the bid buttons, the buffs, the replies they take or leave, and the attack
// shown on the fight screen.
#include <gtest/gtest.h>

#include "CityBattleFixture.h"
#include "Game/CityWar/CB_AuctionInfo.h"
#include "Game/CityWar/CB_CityDetail.h"
#include "Game/CityWar/CB_FightProgress.h"
#include "Game/CityWar/CB_RoleInfo.h"
#include "Game/CityWar/QZ_LayerCityBattleFightInfomation.h"
#include "Game/CityWar/QZ_LayerCityBattleFighte.h"
#include "Game/CityWar/QZ_LayerCityBattleMain.h"
#include "Game/CityWar/QZ_LayerCityBattlePriceList.h"
#include "Game/CityWar/QZ_NodeCityBattlePrice.h"
#include "Game/CityWar/QZ_LayerCityBattleRecord.h"
#include "Game/Guild/QZ_GuildDataManager.h"
#include "Game/UI/QZ_LayerWindow.h"
#include "engine/LabelTTF.h"
#include "support/NodeLookup.h"

namespace citytest {
namespace {

// Drives the bidding and fight screens of city 10001 with hand-built details and raw reply frames,
// then reads the result back through the layout's member names. A test makes a detail, fills its
// bid or progress list, and pushes the screen on the shared holder window. Own guild 77 and
// default owner 300 differ, so a bid found for one is never the other's. Replies are pushed as
// frames and followed by a step before anything is read. Tests that count requests clear the sent
// list after opening, so that only what follows is compared.
class CityScreensTest : public CityBattleTest {
protected:
    void SetUp() override {
        CityBattleTest::SetUp();
        // These are format strings and fallback texts: the first turns server 2 and name "A3" into
        // "S2.A3", the others stand in where there is no buff, attacker or defender.
        loadTexts("30000853=S%d.%s\n30000784=none\n30000867=no attacker\n30000866=no defender\n");
        cityTable("<city type=\"10001\" name=\"Luoyang\" buffatk=\"5\" bufflife=\"8\"/>");
        QZ_GuildDataManager::getInstance()->setGuildID(77);
        holder = QZ_LayerWindow::create();
        scene()->addChild(holder);
    }
    // The phase argument is 1 for bidding and 2 for the fight. No buff level is set, so a test
    // that wants buffs sets one itself.
    static CB_CityDetail* detail(uint8_t phase, uint32_t owner = 300) {
        CB_CityDetail* d = CB_CityDetail::create();
        d->setCityID(10001);
        d->setOwnerGuildID(owner);
        d->setActivityState(phase);
        d->getGuarder()->setName("Lu");
        return d;
    }
    // Bids are appended in call order with no sorting here. The tests add them from the highest
    // price down, so a bid's place in the list is also its rank.
    static void bid(CB_CityDetail* d, uint32_t guild, uint32_t price, uint32_t server) {
        CB_AuctionInfo* b = CB_AuctionInfo::create();
        b->setGuildID(guild);
        b->setAuctionPrice(price);
        b->setServerID(server);
        d->getAuctionList()->addObject(b);
    }
    // The attack number is derived from the type, so it tells which entry a screen picked: type 3
    // gives 30, type 5 gives 50.
    static void progress(CB_CityDetail* d, uint8_t type, const std::string& attacker, const std::string& defender) {
        CB_FightProgress* p = CB_FightProgress::create();
        p->setType(type);
        p->setAttackName(attacker);
        p->setDefenceName(defender);
        p->setAttackNum(type * 10u);
        p->setAttackServerID(2);
        d->getProgressList()->addObject(p);
    }
    // Keeps the screen's own type for the caller and lets one frame pass after the push, so labels
    // are read from a screen that is already in the scene.
    template <class T>
    T* open(T* screen) {
        holder->pushLayer(screen, false);
        step();
        return screen;
    }
    static std::string text(QZ_LayerCityBattleCityScreen* s, const char* member) {
        engine::LabelTTF* l = s->label(member);
        return l ? l->getString() : "<none>";
    }
    // A member that is not found reads as hidden, just like one that exists but is invisible.
    static bool shown(QZ_LayerCityBattleCityScreen* s, const char* member) {
        engine::Node* n = s->member(member);
        return n && n->isVisible();
    }
    QZ_LayerWindow* holder = nullptr;
};

TEST_F(CityScreensTest, BiddingShowsTheOwnRankAndBidAndTheOwnersServer) {
    CB_CityDetail* d = detail(1);
    bid(d, 2, 100, 1);
    bid(d, 77, 80, 1);
    // The owner's bid is the lowest and the only one from server 9. "Lu-9" can therefore only come
    // from finding the bid of owner guild 300 and taking its server.
    bid(d, 300, 50, 9);
    auto* screen = open(QZ_LayerCityBattleMain::create(d, "Luoyang"));
    // Guild 77 is second of the three bids, after the 100 of guild 2, so its rank is 2 and its own
    // bid 80.
    EXPECT_EQ(text(screen, "m_pGuarderRank"), "2");
    EXPECT_EQ(text(screen, "m_pMyGiveRice"), "80");
    EXPECT_EQ(text(screen, "m_pGuarderName"), "Lu-9");
    EXPECT_EQ(text(screen, "m_pGuarderHighestPrice"), "100");
    EXPECT_EQ(text(screen, "m_pCityName"), "Luoyang");
    EXPECT_TRUE(shown(screen, "m_pBuyOther"));
    EXPECT_TRUE(shown(screen, "m_pControlPriceList"));
    EXPECT_FALSE(shown(screen, "m_pBuyFirst"));
}

TEST_F(CityScreensTest, WithoutBidsOnlyTheFirstBidShowsAndRankStaysZero) {
    // Rank 0 stands for "no own bid", since a real rank starts at 1.
    auto* screen = open(QZ_LayerCityBattleMain::create(detail(1), ""));
    EXPECT_TRUE(shown(screen, "m_pBuyFirst"));
    EXPECT_FALSE(shown(screen, "m_pBuyOther"));
    EXPECT_FALSE(shown(screen, "m_pControlPriceList"));
    EXPECT_EQ(text(screen, "m_pGuarderRank"), "0");
    EXPECT_EQ(text(screen, "m_pMyGiveRice"), "0");
}

TEST_F(CityScreensTest, BuffsAreTheTableBonusTimesTheLevelInGreenElseGrey) {
    CB_CityDetail* d = detail(1);
    // The table row has 5 for attack and 8 for life, so level 2 must show 5 * 2 = 10% and 8 * 2 =
    // 16%.
    d->setBuffLevel(2);
    auto* screen = open(QZ_LayerCityBattleMain::create(d, ""));
    EXPECT_EQ(text(screen, "m_pGuarderAttackBuff"), "10%");
    EXPECT_EQ(text(screen, "m_pGuarderLifeBuff"), "16%");
    EXPECT_EQ(screen->label("m_pGuarderLifeBuff")->getColor(), engine::Color3B(0, 255, 0));
    // This detail has no buff level, so the same table row must give the text "none" in grey
    // rather than a green "0%".
    auto* plain = open(QZ_LayerCityBattleMain::create(detail(1), ""));
    EXPECT_EQ(text(plain, "m_pGuarderAttackBuff"), "none");
    EXPECT_EQ(plain->label("m_pGuarderAttackBuff")->getColor(), engine::Color3B(137, 137, 137));
}

TEST_F(CityScreensTest, ABidReplyOfAnotherCityIsLeftAndTheGuardFailureHasItsText) {
    // Both cities are listed, so 10002 is a known city whose reply simply does not belong to the
    // open screen.
    cityInfo(77, 1, kNow + 100, {city(10001), city(10002)});
    CB_CityDetail* d = detail(1);
    bid(d, 2, 100, 1);
    auto* screen = open(QZ_LayerCityBattleMain::create(d, ""));
    testsupport::WireFrame other = wire().reply(15212);
    // The frame succeeds but carries no bids. Had the screen taken it, the count would drop from 1
    // to 0.
    other.u8(0).u32(10002).u8(0).u16(0);
    other.push();
    step();
    EXPECT_EQ(screen->getDetail()->getAuctionList()->count(), 1u) << "the other city's bids are not this one's";
    testsupport::WireFrame own = wire().reply(15212);
    // The same empty frame for this city is the counterpart: it must clear the list, which shows
    // the first one was left because of its city id.
    own.u8(0).u32(10001).u8(0).u16(0);
    own.push();
    step();
    EXPECT_EQ(screen->getDetail()->getAuctionList()->count(), 0u);
    // Clears earlier prompts, so the toast found below belongs to the guard reply.
    clearPrompts();
    testsupport::WireFrame guard = wire().reply(15214);
    // Here the city id comes before the result byte, the other way round from reply 15212. Result
    // 1 is the failure.
    guard.u32(10001).u8(1);
    guard.push();
    step();
    EXPECT_NE(prompts().find("toast(30000785)"), std::string::npos) << prompts();
}

// The price list's rows keep their bids: a bid reply that refills the detail's list while the
// list is shown leaves the row a bid to redraw from.
TEST_F(CityScreensTest, PriceRowsKeepTheirBidsWhenABidReplyRefillsTheList) {
    cityInfo(77, 1, kNow + 100, {city(10001)});
    CB_CityDetail* d = detail(1);
    bid(d, 2, 100, 1);
    bid(d, 3, 90, 1);
    auto* screen = open(QZ_LayerCityBattleMain::create(d, ""));
    // The button is looked up by its handler's name, so the tap goes through the layout's real
    // wiring.
    engine::Node* button = testsupport::findSelector(screen, "onPriceListClicked");
    ASSERT_NE(button, nullptr);
    tap(button);
    step();
    auto* list = testsupport::findNode<QZ_LayerCityBattlePriceList>(screen);
    ASSERT_NE(list, nullptr);
    // The lookup yields a single row, and the last check expects it to be the one of the 100 bid.
    QZ_NodeCityBattlePrice* row = testsupport::findNode<QZ_NodeCityBattlePrice>(list);
    ASSERT_NE(row, nullptr);
    // A successful reply with zero bids empties the detail's list, which drops that list's hold on
    // the bid shown in the row.
    wire().reply(15212).u8(0).u32(10001).u8(0).u16(0).push();
    step();
    ASSERT_EQ(d->getAuctionList()->count(), 0u) << "the reply emptied the detail's bids";
    // Marks the row for a redraw, so the next step reads the bid again after the list has let go
    // of it. Without this the label could show 100 merely from its first drawing.
    row->dirty();
    step();
    EXPECT_EQ(row->getPriceLabel()->getString(), "100");
}

TEST_F(CityScreensTest, TheFightShowsTheOwnGuildsAttackElseTheFirst) {
    CB_CityDetail* d = detail(2);
    // The list starts with a type 0 entry, and the type 3 entry is expected. The first entry with
    // a type wins, neither the head of the list nor the later type 5.
    progress(d, 0, "A0", "D0");
    progress(d, 3, "A3", "D3");
    progress(d, 5, "A5", "D5");
    auto* screen = open(QZ_LayerCityBattleFighte::create(d));
    EXPECT_EQ(text(screen, "m_pAttackName"), "S2.A3");
    EXPECT_EQ(text(screen, "m_pAttackNum"), "30");

    CB_CityDetail* none = detail(2);
    // Both entries have type 0, so the screen falls back to the first one. Its empty names must
    // give the two fallback texts, while "B" and "E" would show that the second entry was taken.
    progress(none, 0, "", "");
    progress(none, 0, "B", "E");
    auto* first = open(QZ_LayerCityBattleFighte::create(none));
    EXPECT_EQ(text(first, "m_pAttackName"), "no attacker");
    EXPECT_EQ(text(first, "m_pDefName"), "no defender");
}

TEST_F(CityScreensTest, TheFightCountDownShowsOnlyInTheFightPhases) {
    // The manager's phase and the detail's phase are changed together, so the two agree in both
    // halves of the test.
    data()->setActivityState(1);
    auto* bidding = open(QZ_LayerCityBattleFighte::create(detail(1)));
    EXPECT_FALSE(shown(bidding, "m_pCountDown"));
    data()->setActivityState(2);
    auto* fighting = open(QZ_LayerCityBattleFighte::create(detail(2)));
    EXPECT_TRUE(shown(fighting, "m_pCountDown"));
}

TEST_F(CityScreensTest, TheBiddingCountDownAsksOnceForTheDetailWhenItEnds) {
    // The remaining time is given as a point on the server clock, here one second after now, not
    // as a length.
    data()->setRemainTime(kNow + 1);
    open(QZ_LayerCityBattleMain::create(detail(1), ""));
    wire().clearSent();
    // Jumps four seconds past the end, so the count-down finds itself expired on its next tick.
    serverTime(kNow + 5);
    // Many frames give a tick that kept running the chance to ask again, and a second 15215 would
    // make the vectors differ.
    for (int i = 0; i < 200; ++i) step();
    EXPECT_EQ(sentNumbers(), std::vector<uint16_t>{15215}) << "one request, then the tick stops";
}

TEST_F(CityScreensTest, TheScheduleOpensTheRecordsOrTheDuelsByTheButtonPressed) {
    CB_CityDetail* d = detail(2);
    progress(d, 1, "A", "D");
    auto* screen = open(QZ_LayerCityBattleFighte::create(d));
    // The frame is the same for both buttons, so only the handler called beforehand can decide
    // which screen opens.
    auto schedule = [&] {
        wire().reply(15238).u32(10001).u8(0).u32(kNow).u32(60).u32(1).u32(1).u16(0).u16(0).u16(0).push();
        step();
        step();
    };
    screen->onShowInfoClicked(nullptr, 0);
    schedule();
    EXPECT_NE(dynamic_cast<QZ_LayerCityBattleRecord*>(holder->getSubLayer()), nullptr);
    // Takes the records off again, so the second half starts with the fight screen on top.
    holder->getSubLayer()->popLayer(false);
    step();
    screen->onShowFightClicked(nullptr, 0);
    schedule();
    EXPECT_NE(dynamic_cast<QZ_LayerCityBattleFightInfomation*>(holder->getSubLayer()), nullptr);
}

TEST_F(CityScreensTest, AScheduleFailureOpensNothing) {
    CB_CityDetail* d = detail(2);
    progress(d, 1, "A", "D");
    auto* screen = open(QZ_LayerCityBattleFighte::create(d));
    screen->onShowInfoClicked(nullptr, 0);
    // A failed reply ends after its result byte, with none of the schedule fields that the
    // successful frame carries.
    wire().reply(15238).u32(10001).u8(1).push();
    step();
    step();
    // The top layer is still the fight screen, so neither the records nor the duels were pushed.
    EXPECT_EQ(holder->getSubLayer(), screen);
}

}  // namespace
}  // namespace citytest
