// The result screen of a decided city and its guard buff donation: the donations still needed,
// the worship nodes by VIP level, the holder's buttons, worship-all, and which donation opens the
// buff screen.
#include <gtest/gtest.h>

#include "CityBattleFixture.h"
#include "Game/CityWar/CB_CityDetail.h"
#include "Game/CityWar/CB_Worship.h"
#include "Game/CityWar/QZ_LayerCityBattleResult.h"
#include "Game/CityWar/QZ_LayerCityBattleResultBuy.h"
#include "Game/Guild/QZ_GuildDataManager.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/UI/QZ_LayerWindow.h"
#include "engine/ControlButton.h"

namespace citytest {
namespace {

// Opens the result screen of city 10001 on a window of the running scene and checks what it shows
// and how it answers pushed replies. SetUp gives the player guild 77, so detail(77) is a city held
// by the own guild and detail(300) one held by another. The VIP level must be set before open(),
// since the nodes are read right after the screen is built.
class ResultTest : public CityBattleTest {
protected:
    void SetUp() override {
        CityBattleTest::SetUp();
        cityTable("<city type=\"10001\" name=\"Luoyang\" buffatk=\"5\" bufflife=\"8\"/>");
        QZ_GuildDataManager::getInstance()->setGuildID(77);
        holder = QZ_LayerWindow::create();
        scene()->addChild(holder);
    }
    // The worship number 5 and cool time 30 are chosen to differ from the 3 and 0 in the
    // worship-all reply, so that test can tell which value ended up where.
    static CB_CityDetail* detail(uint32_t owner) {
        CB_CityDetail* d = CB_CityDetail::create();
        d->setCityID(10001);
        d->setOwnerGuildID(owner);
        d->setActivityState(4);
        CB_Worship* w = CB_Worship::create();
        w->setWorshipNum(5);
        w->setCoolTime(30);
        d->getWorshipList()->addObject(w);
        return d;
    }
    QZ_LayerCityBattleResult* open(CB_CityDetail* d) {
        auto* screen = QZ_LayerCityBattleResult::create(d);
        holder->pushLayer(screen, false);
        step();
        return screen;
    }
    QZ_LayerWindow* holder = nullptr;
};

// City 15001 at level 1 needs 1 more donation at a sum of 3 and still 1 at a sum of 4, so the
// result does not drop to 0 there. Cities 19999 and 20000 share level and sum yet need 2 and 3:
// the city id picks the step, and the change lies exactly at 20000.
TEST_F(ResultTest, DonationsNeededForTheNextLevel) {
    struct Case {
        uint32_t city, level, sum, needed;
    };
    for (Case c : {Case{15001, 1, 3, 1}, Case{15001, 1, 4, 1}, Case{25001, 0, 0, 3}, Case{30001, 2, 0, 15},
                   Case{19999, 0, 0, 2}, Case{20000, 0, 0, 3}})
        EXPECT_EQ(QZ_LayerCityBattleResultBuy::donationsNeeded(c.city, c.level, c.sum), c.needed)
            << c.city << " L" << c.level << " sum " << c.sum;
}

TEST_F(ResultTest, TheWorshipNodeFollowsTheVipLevel) {
    role()->setVipLevel(4);
    auto* plain = open(detail(77));
    EXPECT_TRUE(plain->member("m_pNodeAdmire")->isVisible());
    EXPECT_FALSE(plain->member("m_pNodeAdmireVip")->isVisible());
    role()->setVipLevel(5);
    auto* vip = open(detail(77));
    EXPECT_FALSE(vip->member("m_pNodeAdmire")->isVisible());
    EXPECT_TRUE(vip->member("m_pNodeAdmireVip")->isVisible());
}

TEST_F(ResultTest, OnlyTheHoldingGuildMayBuyBuffsAndSeeTheDefenders) {
    // A member that is missing or is no ControlButton also counts as disabled. The two true
    // results on the own guild's screen show that both names lead to real buttons, which gives the
    // false results below their meaning.
    auto enabled = [](QZ_LayerCityBattleResult* s, const char* m) {
        auto* b = dynamic_cast<engine::ControlButton*>(s->member(m));
        return b && b->isEnabled();
    };
    auto* own = open(detail(77));
    EXPECT_TRUE(enabled(own, "m_pBtnAdmireBuy"));
    EXPECT_TRUE(enabled(own, "m_pBtnAdmireBuild"));
    auto* other = open(detail(300));
    EXPECT_FALSE(enabled(other, "m_pBtnAdmireBuy"));
    EXPECT_FALSE(enabled(other, "m_pBtnAdmireBuild"));
}

// The reply carries a 3, yet the count must become 5, the worship number of the record detail()
// put in the list. The cool time falls from 30 to 0.
TEST_F(ResultTest, WorshipAllSetsTheCountToTheWorshipNumberAndTheCoolDownToZero) {
    auto* screen = open(detail(77));
    wire().reply(15244).u8(0).u32(3).u16(0).push();
    step();
    ASSERT_NE(screen->getWorship(), nullptr);
    EXPECT_EQ(screen->getWorship()->getAllWorshipTimes(), 5u);
    EXPECT_EQ(screen->getWorship()->getCoolTime(), 0u);
}

TEST_F(ResultTest, OnlyTheResultScreensOwnDonationOpensTheBuffScreen) {
    auto* screen = open(detail(77));
    // The two donations differ in their kind alone, so the kind decides what opens. With kind 1
    // the sole 2 in the reply is the u32 after the first u8, and it comes back below as the buff
    // level.
    auto donate = [&](uint32_t kind) {
        wire().reply(15224).u32(10001).u32(kind).u8(0).u32(2).u32(3).u8(1).u32(50).push();
        step();
        step();
    };
    // Kind 2 goes first, while the result screen is still the holder's top layer; after kind 1 the
    // buff screen has taken that place.
    donate(2);
    EXPECT_EQ(screen->getSubLayer(), nullptr) << "the buff screen's own donation opens no second one";
    EXPECT_EQ(holder->getSubLayer(), screen);
    donate(1);
    EXPECT_NE(dynamic_cast<QZ_LayerCityBattleResultBuy*>(holder->getSubLayer()), nullptr);
    EXPECT_EQ(screen->getDetail()->getBuffLevel(), 2u);
}

}  // namespace
}  // namespace citytest
