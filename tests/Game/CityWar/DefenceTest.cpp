// A held city's defence: the attacker and defender lists with the add-guard row, the owner's
// change button, the guard prices against the guild's rice, and a guard bought.
#include <gtest/gtest.h>

#include "CityBattleFixture.h"
#include "Game/CityWar/CB_CityDetail.h"
#include "Game/CityWar/CB_FighterInfo.h"
#include "Game/CityWar/QZ_LayerCityBattleResultBuild.h"
#include "Game/CityWar/QZ_LayerCityBattleResultCompare.h"
#include "Game/CityWar/QZ_NodeCityBattleResultAddGuard.h"
#include "Game/CityWar/QZ_NodeCityBattleResultCompare.h"
#include "Game/Guild/QZ_GuildDataManager.h"
#include "Game/UI/QZ_LayerWindow.h"
#include "engine/Array.h"
#include "engine/Integer.h"
#include "engine/LabelTTF.h"
#include "engine/ScrollView.h"

namespace citytest {
namespace {

// Checks the defence screens of a held city with made-up fighters and prices, from single rows up
// to a whole guard purchase. The compare screen takes an attacker list, a defender list and a
// detail, while the build screen takes four prices that it colours by the guild's rice. In the
// purchase test the build screen lies on the compare screen, and each reply sets off the next
// request. That order matters, because the sent numbers are compared as one growing list.
class DefenceTest : public CityBattleTest {
protected:
    void SetUp() override {
        CityBattleTest::SetUp();
        loadTexts("30000830=%d rice\n");
        holder = QZ_LayerWindow::create();
        scene()->addChild(holder);
    }
    // Role ids run on from firstRole, so 20 fighters from 200 get 200 to 219. Define type 0 makes
    // a player and 1 a hired guard.
    static engine::Array* fighters(unsigned n, uint32_t firstRole, uint8_t defineType = 0) {
        engine::Array* a = engine::Array::create();
        for (unsigned i = 0; i < n; ++i) {
            CB_FighterInfo* f = CB_FighterInfo::create();
            f->setRoleID(firstRole + i);
            f->setDefineType(defineType);
            a->addObject(f);
        }
        return a;
    }
    static CB_CityDetail* detail() {
        CB_CityDetail* d = CB_CityDetail::create();
        d->setCityID(10001);
        d->setOwnerGuildID(77);
        return d;
    }
    // The prices keep their order, and a price's index is the index of the cost label it belongs
    // to.
    static engine::Array* prices(std::initializer_list<int> values) {
        engine::Array* a = engine::Array::create();
        for (int v : values) a->addObject(engine::Integer::create(v));
        return a;
    }
    template <class T>
    T* open(T* screen) {
        holder->pushLayer(screen, false);
        step();
        return screen;
    }
    QZ_LayerWindow* holder = nullptr;
};

TEST_F(DefenceTest, TwentyDefendersReadTwentyOfTwentyAndTheAddRowComesTwentyFirst) {
    // The lists have different sizes, 3 attackers and 20 defenders, so swapped columns would show
    // in the labels.
    auto* compare = open(QZ_LayerCityBattleResultCompare::create(fighters(3, 100), fighters(20, 200), detail()));
    EXPECT_EQ(compare->getDefenceLabel()->getString(), "20/20");
    EXPECT_EQ(compare->getAttackLabel()->getString(), "3/20");
    engine::Array* rows = compare->getDefenceColumn()->getContainer()->getChildren();
    // The add-guard row is counted as a child of the column, so 20 defenders give 21 rows and the
    // extra one has index 20. The assert also keeps the lookup below within the array.
    ASSERT_EQ(rows->count(), 21u);
    EXPECT_NE(dynamic_cast<QZ_NodeCityBattleResultAddGuard*>(static_cast<engine::Node*>(rows->objectAtIndex(20))), nullptr);
}

TEST_F(DefenceTest, OnlyTheGuildOwnerSeesTheChangeButtonAndOnlyOnPlayers) {
    // Makes the player himself the guild owner, which is the condition for seeing the button.
    QZ_GuildDataManager::getInstance()->setGuildOwerRoleID(kOwnID);
    auto* player = QZ_NodeCityBattleResultCompare::create(static_cast<CB_FighterInfo*>(fighters(1, 5)->objectAtIndex(0)));
    EXPECT_TRUE(player->getChangeButton()->isVisible());
    // A hired guard has no change button even for the owner, so this row differs from the first
    // only in its define type.
    auto* hired = QZ_NodeCityBattleResultCompare::create(static_cast<CB_FighterInfo*>(fighters(1, 5, 1)->objectAtIndex(0)));
    EXPECT_FALSE(hired->getChangeButton()->isVisible());
    QZ_GuildDataManager::getInstance()->setGuildOwerRoleID(kOwnID + 1);
    // The row was drawn while the player was still the owner, so it has to be reset to take in the
    // new one.
    player->onResetWnd();
    EXPECT_FALSE(player->getChangeButton()->isVisible());
}

TEST_F(DefenceTest, APriceTheRiceCoversIsGreenOneMoreIsRed) {
    QZ_GuildDataManager::getInstance()->setRice(200);
    // The first two prices sit on either side of the limit: 200 of 200 rice is still covered, 201
    // is not.
    auto* build = open(QZ_LayerCityBattleResultBuild::create(detail(), prices({200, 201, 100, 300}), 0));
    EXPECT_EQ(build->getCostLabel(0)->getString(), "200 rice");
    EXPECT_EQ(build->getCostLabel(0)->getColor(), engine::Color3B(0, 255, 0));
    EXPECT_EQ(build->getCostLabel(1)->getColor(), engine::Color3B(255, 0, 0));
    // The fourth label shows the bare number, without the "%d rice" text used by the first.
    EXPECT_EQ(build->getCostLabel(3)->getString(), "300");
}

TEST_F(DefenceTest, ThreePricesLeaveTheLabelsAsTheLayoutHasThem) {
    // With fewer than four prices no label is written, so the first still holds the blank from the
    // layout instead of "1 rice".
    auto* build = open(QZ_LayerCityBattleResultBuild::create(detail(), prices({1, 2, 3}), 0));
    EXPECT_EQ(build->getCostLabel(0)->getString(), " ");
}

TEST_F(DefenceTest, ALowGuardBoughtAsksThePricesThenTheFightersAndTheListsRedraw) {
    auto* compare = open(QZ_LayerCityBattleResultCompare::create(fighters(1, 100), fighters(1, 200), detail()));
    auto* build = QZ_LayerCityBattleResultBuild::create(detail(), prices({1, 2, 3, 4}), 0);
    // Pushed on the compare screen and not on holder, so the compare screen stays beneath and has
    // to follow the purchase from there.
    compare->pushLayer(build, false);
    step();
    wire().clearSent();
    build->onLowGuardClicked(nullptr);
    EXPECT_EQ(sentNumbers(), std::vector<uint16_t>{15221});
    // The purchase succeeded, and this reply alone must make the screen ask for the new prices
    // with 15229.
    wire().reply(15222).u32(10001).u32(0).u8(0).u16(0).push();
    step();
    EXPECT_EQ(sentNumbers(), (std::vector<uint16_t>{15221, 15229}));
    // Carries 6 for the guard times, then a count of four and the four new prices. Taking it leads
    // to the request for the fighters, 15219.
    wire().reply(15230).u32(10001).u8(0).u32(6).u16(4).u32(10).u32(20).u32(30).u32(40).push();
    step();
    EXPECT_EQ(sentNumbers(), (std::vector<uint16_t>{15221, 15229, 15219}));
    EXPECT_EQ(data()->getGuarderTimes(), 6u);
    testsupport::WireFrame f = wire().reply(15220);
    // The defenders come first, here roles 200 and 201, followed by the single attacker 100.
    f.u32(10001).u8(0).u16(2);
    for (uint32_t role : {200u, 201u}) f.u8(1).u32(role).str("G").u32(10).u8(1).u8(0).u32(1);
    f.u16(1).u8(0).u32(100).str("A").u32(10).u8(1).u8(0).u32(1);
    f.push();
    step();
    step();
    // One defender was there at the start, so "2/20" can only come from the list in the last
    // reply.
    EXPECT_EQ(compare->getDefenceLabel()->getString(), "2/20") << "the compare screen beneath redraws";
}

}  // namespace
}  // namespace citytest
