// Purchases of energy, counts and coins: allowance, price, prompts and the reply 10106.
#include <gtest/gtest.h>

#include "Game/Item/ItemManager.h"
#include "RoleFixture.h"

namespace roletest {
namespace {

// Both helpers ignore the number of purchases made, so the price stays fixed. With 10 gold and 5
// bonus gold, 15 is exactly what the role can pay and 16 is one too many.
int price15(int) { return 15; }
int price16(int) { return 16; }
// The price rises with each purchase made: none made costs 1, four made costs 5. Expected totals
// in the bulk tests are sums of this series.
int priceTimesPlusOne(int times) { return times + 1; }

class RolePurchaseTest : public RoleTest {
protected:
    // The tables are written before the test body first asks for the role, and a test that needs
    // other tables replaces them before its own role() or ready() call. With these defaults five
    // purchases made use up an allowance, and VIP level 20 is the top of the table.
    void SetUp() override {
        RoleTest::SetUp();
        writeVipTable(21, 5);
        writePrices(priceTimesPlusOne);
    }
    // The role on a running main scene with no prompts recorded yet.
    QZ_RoleData* ready() {
        QZ_RoleData* r = role();
        // The jumps to other layers do nothing unless a main scene is running, so tests that
        // expect an enterLayer entry need this step.
        runMainScene();
        // Clearing comes last because prompts() is compared as one whole string. Anything shown
        // while the role and the scene were set up would break each of those comparisons.
        clearPrompts();
        return r;
    }
};

TEST_F(RolePurchaseTest, PriceEqualToGoldPlusBonus_GoesOnToTheAllowance) {
    writePrices(price15);
    QZ_RoleData* r = ready();
    // 10 + 5 = 15 equals the price. The check must let equality pass and must add the bonus gold,
    // since 10 gold alone would fall short.
    r->setGold(10);
    r->setGoldBoune(5);
    r->goBuyEnergy();
    EXPECT_EQ(prompts(), "removeALLMessage\nwait(600)");
    // The pointer is dereferenced on the next line, so a missing request has to end the test here.
    // The body is a single byte that names the kind of purchase, 01 for energy.
    ASSERT_NE(wire().lastSent(10105), nullptr);
    EXPECT_EQ(testsupport::toHex(wire().lastSent(10105)->body), "01");
    EXPECT_TRUE(m_log.contains("buyEnergy 0 5"));
}

TEST_F(RolePurchaseTest, PriceAboveGoldPlusBonus_OffersRecharge) {
    writePrices(price16);
    QZ_RoleData* r = ready();
    r->setGold(10);
    r->setGoldBoune(5);
    r->goBuyEnergy();
    EXPECT_EQ(prompts(), "removeALLMessage\nconfirm(30000522|30000521|30000472|30000473)");
    // A refused price must send nothing to the server. The jump to the recharge layer follows only
    // after the first button of the box is pressed.
    EXPECT_EQ(wire().sentCount(10105), 0u);
    pressFirst();
    EXPECT_TRUE(m_log.contains("QZ_SceneMain::enterLayer 5 62 0"));
}

TEST_F(RolePurchaseTest, AllowanceUsedUp_OffersRechargeWithItsOwnTexts) {
    QZ_RoleData* r = ready();
    r->setGold(1000);
    // Five made against an allowance of 5 is refused although 1000 gold would cover the price.
    // With four made the fifth purchase still goes through, so the limit is reached at equality.
    r->setPvpBuyTimes(5);
    r->goBuyPvpTimes();
    EXPECT_EQ(prompts(), "removeALLMessage\nconfirm(30000542|30000543|30000410|30000411)");
    clearPrompts();
    r->setPvpBuyTimes(4);
    r->goBuyPvpTimes();
    EXPECT_EQ(prompts(), "removeALLMessage\nwait(600)");
    EXPECT_EQ(testsupport::toHex(wire().lastSent(10105)->body), "03");
}

TEST_F(RolePurchaseTest, PlunderWithoutGold_CancelGoesToTheSecondTip) {
    QZ_RoleData* r = ready();
    r->setPlunderBuyTimes(3);  // price 4
    // Energy left over is what makes the second tip choose the 30000513 box, the same one that the
    // first TipCase row expects.
    r->setEnergy(5);
    r->goBuyPlunderTimes();
    EXPECT_EQ(prompts(), "removeALLMessage\nconfirm(30000535|30000536|30000410|30000411)");
    clearPrompts();
    pressSecond();
    EXPECT_EQ(prompts(), "removeALLMessage\nconfirm(30000513|30000514|30000369|30000370)");
}

TEST_F(RolePurchaseTest, DiscoveryAndCoin_SendTheirKinds) {
    QZ_RoleData* r = ready();
    r->setGold(100);
    r->goBuyDiscoveryTimes();
    r->goBuyCoin();
    // Both purchases are requested without a reply in between, and sent() lists them in sending
    // order. The size is asserted first because the checks below index the vector.
    std::vector<testsupport::WireRequest> sent = wire().sent(10105);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(testsupport::toHex(sent[0].body), "02");
    EXPECT_EQ(testsupport::toHex(sent[1].body), "05");
}

TEST_F(RolePurchaseTest, Allowance_VipAboveTheTableUsesTheLastRow_EmptyTableAllowsNothing) {
    // The table stops at level 1, so level 10 has no row of its own and takes the values of level
    // 1: 2 for energy and 7 for pvp.
    writeTable("xml/role_vip_config.xml",
               "<root><vip level=\"0\" energybuymax=\"1\"/><vip level=\"1\" energybuymax=\"2\" pvpbuymax=\"7\"/></root>");
    QZ_RoleData* r = role();
    r->setVipLevel(0);
    EXPECT_EQ(r->getNowBuyLimit(kBuyTimesEnergy), 1);
    r->setVipLevel(10);
    EXPECT_EQ(r->getNowBuyLimit(kBuyTimesEnergy), 2);
    EXPECT_EQ(r->getNowBuyLimit(kBuyTimesPvp), 7);
    // A kind without an allowance gives -1, and so does the ten-coin kind. This differs from 0,
    // which is the answer for a known kind when the table has no rows.
    EXPECT_EQ(r->getNowBuyLimit(static_cast<kBuyTimesType>(6)), -1);
    EXPECT_EQ(r->getNowBuyLimit(kBuyTimesTenCoin), -1);
    // The role is destroyed before the table is rewritten, so the next role() call builds a new
    // one from the empty table. The pointer r is dead from here on, which is why the last check
    // calls role() again.
    QZ_RoleData::destroyInstance();
    writeTable("xml/role_vip_config.xml", "<root/>");
    EXPECT_EQ(role()->getNowBuyLimit(kBuyTimesEnergy), 0);
}

TEST_F(RolePurchaseTest, Price_ByPurchasesMade_ZeroOutsideTheKinds) {
    QZ_RoleData* r = role();
    r->setEnergyBuyTimes(4);
    r->setCoinBuyTimes(9);
    EXPECT_EQ(r->getNeedGold(), 5);
    // getNeedGoldByTime takes a kind and looks up that kind's own counter: kind 5 is coins, nine
    // are made, so the price is 10. getBuyTenNeedGold instead takes the number of purchases made,
    // and gives 0 for 30, where no price is found.
    EXPECT_EQ(r->getNeedGoldByTime(5), 10);
    EXPECT_EQ(r->getNeedGoldByTime(6), 0);
    EXPECT_EQ(r->getBuyTenNeedGold(29), 30);
    EXPECT_EQ(r->getBuyTenNeedGold(30), 0);
}

TEST_F(RolePurchaseTest, PriceRows_NeedTimesFirstAndGoldSecond) {
    // Two rows claim the price for no purchases made. The one that names gold before times does
    // not count although it stands first, so the price is 20 and not 9.
    writeTable("xml/role_buyenergy.xml",
               "<root><rolebuyenergy><energybuy gold=\"9\" times=\"0\"/><energybuy times=\"0\" gold=\"20\"/>"
               "</rolebuyenergy><rolebuyenergy><energybuy times=\"1\" gold=\"99\"/></rolebuyenergy></root>");
    QZ_RoleData* r = role();
    EXPECT_EQ(r->getNeedGold(), 20);
    r->setEnergyBuyTimes(1);
    EXPECT_EQ(r->getNeedGold(), 0);  // only the first group counts
}

// One bulk purchase: coin purchases already made, how many more it covers, and the gold those cost
// together.
struct BulkCase {
    int made;
    int covered;
    int total;
};

class RoleBulkCoinTest : public RolePurchaseTest, public ::testing::WithParamInterface<BulkCase> {};

// The number covered is the smaller of ten and what is left of the allowance of 25. 3 made gives
// 10, 20 made gives 5, and 25 or 30 made gives 0, never a negative number.
TEST_P(RoleBulkCoinTest, CoversUpToTenOfThePurchasesLeft) {
    writeVipTable(21, 25);
    QZ_RoleData* r = ready();
    // The gold is far above any total in the cases, so the allowance alone decides the outcome.
    r->setGold(100000);
    r->setLevel(40);
    r->setCoinBuyTimes(static_cast<uint16_t>(GetParam().made));
    r->goBuyTenCoin();
    EXPECT_EQ(r->getbuyTime(), GetParam().covered);
    EXPECT_TRUE(m_log.contains("可以进行的招财次数 " + std::to_string(GetParam().covered)));
    EXPECT_TRUE(m_log.contains("需要消耗的元宝 " + std::to_string(GetParam().total)));
    if (GetParam().covered == 0) {
        EXPECT_EQ(prompts(), "removeALLMessage\nconfirm(30000532|30000489|30000600|30000584)");
        return;
    }
    // One purchase yields level * 500 + 10000 coins, which is 30000 at level 40. Ten give 300000
    // and five give 150000.
    int coins = GetParam().covered * (40 * 500 + 10000);
    EXPECT_EQ(r->getTenCoin(), coins);
    // The wait box comes up first and is then replaced by the confirmation. For the first case its
    // text is ten:85:10:300000, that is gold, purchases and coins.
    EXPECT_EQ(prompts(), "removeALLMessage\nwait(600)\nremoveALLMessage\nconfirm(30000775|ten:" +
                             std::to_string(GetParam().total) + ":" + std::to_string(GetParam().covered) + ":" +
                             std::to_string(coins) + "|30000139|30000584)");
}

// Prices are times + 1: from 3, ten purchases cost 4 + ... + 13; from 20, five cost 21 + ... + 25.
INSTANTIATE_TEST_SUITE_P(Allowance25, RoleBulkCoinTest,
                         ::testing::Values(BulkCase{3, 10, 85}, BulkCase{20, 5, 115}, BulkCase{25, 0, 0},
                                           BulkCase{30, 0, 0}));

TEST_F(RolePurchaseTest, BulkCoins_AtLevel40AndConfirmed_SendKindSeven) {
    writeVipTable(21, 25);
    QZ_RoleData* r = ready();
    r->setGold(100000);
    r->setLevel(40);
    r->goBuyTenCoin();
    EXPECT_EQ(r->getTenCoin(), 300000);
    clearPrompts();
    // Nothing but the kind goes out on confirmation: the body is the one byte 07, without a count
    // or a price.
    pressFirst();
    EXPECT_EQ(prompts(), "removeALLMessage\nwait(60)");
    EXPECT_EQ(testsupport::toHex(wire().lastSent(10105)->body), "07");
}

TEST_F(RolePurchaseTest, BulkCoinsWithoutGold_OfferRecharge) {
    writeVipTable(21, 25);
    QZ_RoleData* r = ready();
    // Starting from no purchases, ten cost 1 + ... + 10 = 55, so 50 gold is 5 short and the
    // recharge box appears instead of the confirmation.
    r->setGold(50);
    r->goBuyTenCoin();
    EXPECT_EQ(prompts(), "removeALLMessage\nconfirm(30000481|10000110|30000154|30000013)");
}

TEST_F(RolePurchaseTest, EnergyButton_FullLeftTopVipOrRecharge) {
    QZ_RoleData* r = ready();
    r->setEnergy(100);
    r->setEnergyMax(100);
    r->buyEenergy();
    EXPECT_EQ(prompts(), "removeALLMessage\nconfirm(30000506|30000507|30000369)");
    clearPrompts();
    r->setEnergy(10);
    // Two of five purchases are made and the next costs 3, which 100 gold covers, so the button
    // offers a purchase. Pressing the first button then goes on to the wait box.
    r->setEnergyBuyTimes(2);
    r->setGold(100);
    r->buyEenergy();
    EXPECT_EQ(prompts(), "removeALLMessage\nconfirm(30000512|buy:3:60|30000369|30000370)");
    clearPrompts();
    pressFirst();
    EXPECT_EQ(prompts(), "removeALLMessage\nwait(600)");
    clearPrompts();
    r->setEnergyBuyTimes(5);
    r->buyEenergy();
    EXPECT_EQ(prompts(), "removeALLMessage\nconfirm(30000509|30000508|30000472|30000473)");
    clearPrompts();
    // Level 20 is the last row of the 21-row table. No higher level could raise the allowance, so
    // a toast replaces the box that offered a recharge.
    r->setVipLevel(20);
    r->buyEenergy();
    EXPECT_EQ(prompts(), "toast(30000510)");
}

// A role state and what the second tip does with it. An empty prompt means that nothing may be
// shown, and an empty jump means that there is no button to press.
struct TipCase {
    int level, energy, discovery, pvp, plunder;
    const char* prompt;
    const char* jump;
};

class RoleSecondTipTest : public RolePurchaseTest, public ::testing::WithParamInterface<TipCase> {};

TEST_P(RoleSecondTipTest, PointsToWhatIsLeft) {
    const TipCase& c = GetParam();
    QZ_RoleData* r = ready();
    r->setLevel(static_cast<uint16_t>(c.level));
    r->setEnergy(static_cast<uint16_t>(c.energy));
    r->setDiscoveryTimes(static_cast<uint8_t>(c.discovery));
    r->setPVPTimes(static_cast<uint8_t>(c.pvp));
    r->setPlunderTimes(static_cast<uint8_t>(c.plunder));
    r->goSecondTip();
    EXPECT_EQ(prompts(), c.prompt);
    if (!*c.jump) return;
    pressFirst();
    EXPECT_TRUE(m_log.contains(c.jump));
}

// The rows pair the level just below a limit with the limit itself. Counts left over lead to a tip
// from level 5 for discovery, 10 for pvp and 20 for plunder; energy already does so at level 1.
// The last row has nothing left and stays silent.
INSTANTIATE_TEST_SUITE_P(
    States, RoleSecondTipTest,
    ::testing::Values(
        TipCase{1, 3, 0, 0, 0, "removeALLMessage\nconfirm(30000513|30000514|30000369|30000370)",
                "QZ_SceneMain::enterLayer 2 17 0"},
        TipCase{4, 0, 3, 3, 3, "", ""},
        TipCase{5, 0, 3, 0, 0, "removeALLMessage\nconfirm(30000515|30000516|30000369|30000370)",
                "QZ_SceneMain::enterLayer 2 18 0"},
        TipCase{9, 0, 0, 3, 3, "", ""},
        TipCase{10, 0, 0, 3, 0, "removeALLMessage\nconfirm(30000517|30000518|30000369|30000370)",
                "QZ_SceneMain::enterLayer 3 31 0"},
        TipCase{19, 0, 0, 0, 3, "", ""},
        TipCase{20, 0, 0, 0, 3, "removeALLMessage\nconfirm(30000519|30000520|30000369|30000370)",
                "QZ_SceneMain::enterLayer 3 32 0"},
        TipCase{60, 0, 0, 0, 0, "", ""}));

TEST_F(RolePurchaseTest, FightWithAFullBag_OffersTheEquipmentBag) {
    QZ_RoleData* r = ready();
    engine::Array* bag = ItemManager::getInstance()->itemDataArray;
    // 799 items are one short of a full bag, so the first goFight still enters the fight layer.
    // The item added afterwards makes 800 and blocks it.
    for (int i = 0; i < 799; ++i) {
        engine::Ref* item = new engine::Ref();
        bag->addObject(item);
        // The bag holds its own reference, so the one from creation is given up here and the bag
        // is left as the owner.
        item->release();
    }
    r->goFight();
    EXPECT_TRUE(m_log.contains("QZ_SceneMain::enterLayer 2 17 0"));
    engine::Ref* last = new engine::Ref();
    bag->addObject(last);
    last->release();
    // Without this the entry logged by the first goFight would still be there and the check for no
    // enterLayer would fail.
    m_log.clear();
    r->goFight();
    EXPECT_EQ(prompts(), "removeALLMessage\nconfirm(|60000038|60000022)");
    EXPECT_FALSE(m_log.contains("enterLayer"));
    pressFirst();
    EXPECT_TRUE(m_log.contains("QZ_SceneMain::enterLayer 1 3 0"));
    EXPECT_TRUE(m_log.contains("QZ_LayerMain::enterSubLayer 3"));
}

TEST_F(RolePurchaseTest, JumpsWithoutMainScene_DoNothing) {
    // role() is used here in place of ready(), so that no main scene is started.
    QZ_RoleData* r = role();
    r->goFight();
    r->goPvp();
    r->BagMaxGoEqu();
    EXPECT_FALSE(m_log.contains("enterLayer"));
}

TEST_F(RolePurchaseTest, Reply_StoresCounterAndPurchases_ByKind) {
    QZ_RoleData* r = ready();
    // A successful reply holds the result 1, the kind, the new counter and the purchases made, the
    // last two as 16-bit values.
    wire().reply(10106).u8(1).u8(1).u16(180).u16(3).push();
    wire().reply(10106).u8(1).u8(2).u16(0x1234).u16(4).push();
    wire().reply(10106).u8(1).u8(3).u16(9).u16(5).push();
    wire().reply(10106).u8(1).u8(4).u16(8).u16(6).push();
    dispatch();
    EXPECT_EQ(r->getEnergy(), 180);
    EXPECT_EQ(r->getEnergyBuyTimes(), 3);
    // The discovery counter is kept in 8 bits, so 0x1234 from the message is stored as 0x34.
    EXPECT_EQ(r->getDiscoveryTimes(), 0x34);
    EXPECT_EQ(r->getDiscoveryBuyTimes(), 4);
    EXPECT_EQ(r->getPVPTimes(), 9);
    EXPECT_EQ(r->getPvpBuyTimes(), 5);
    EXPECT_EQ(r->getPlunderTimes(), 8);
    EXPECT_EQ(r->getPlunderBuyTimes(), 6);
    EXPECT_TRUE(m_log.contains("QZ_TaskManager::addTime type=15 amount=1"));
    EXPECT_EQ(prompts(), "removeALLMessage\ntoast(30000476)\nremoveALLMessage\ntoast(30000477)\n"
                         "removeALLMessage\ntoast(30000477)\nremoveALLMessage\ntoast(30000477)");
}

TEST_F(RolePurchaseTest, Reply_CoinKindsCountTasks_KindSixChangesNothing) {
    QZ_RoleData* r = ready();
    r->setbuyTime(3);
    wire().reply(10106).u8(1).u8(5).u16(0).u16(7).push();
    wire().reply(10106).u8(1).u8(7).u16(0).u16(10).push();
    dispatch();
    EXPECT_EQ(r->getCoinBuyTimes(), 10);
    // Kind 5 counts one task and kind 7 counts as many as buyTime says, here 3, each as a separate
    // call with amount 1. Together that makes 1 + 3 = 4.
    EXPECT_EQ(m_log.count("QZ_TaskManager::addTime type=7 amount=1"), 4);
    r->setEnergy(11);
    wire().reply(10106).u8(1).u8(6).u16(99).u16(99).push();
    wire().reply(10106).u8(1).u8(1).push();  // values missing: zeros
    dispatch();
    EXPECT_EQ(r->getEnergy(), 0);
    EXPECT_EQ(r->getEnergyBuyTimes(), 0);
    EXPECT_EQ(r->getCoinBuyTimes(), 10);
}

TEST_F(RolePurchaseTest, ReplyRefusals_BoxesAndToasts) {
    QZ_RoleData* r = ready();
    wire().reply(10106).u8(2).u8(1).push();
    dispatch();
    // The first removeALLMessage comes from the reply itself and the second from the box it opens.
    // Below, kind 7 with result 3 shows just the first, as it opens no box.
    EXPECT_EQ(prompts(), "removeALLMessage\nremoveALLMessage\nconfirm(30000481|30000478|30000472|30000473)");
    EXPECT_TRUE(m_log.contains("sc_rolebuy_energy errorcode:2"));
    clearPrompts();
    wire().reply(10106).u8(3).u8(4).push();
    wire().reply(10106).u8(3).u8(7).push();
    dispatch();
    EXPECT_EQ(prompts(),
              "removeALLMessage\nremoveALLMessage\nconfirm(30000485|30000487|30000479|30000480)\nremoveALLMessage");
    clearPrompts();
    // At the top VIP level the used-up allowance is reported by a toast, where the lower level got
    // a box.
    r->setVipLevel(20);
    wire().reply(10106).u8(3).u8(5).push();
    wire().reply(10106).u8(4).u8(1).push();
    wire().reply(10106).u8(1).push();  // no kind: nothing
    dispatch();
    EXPECT_EQ(prompts(), "removeALLMessage\ntoast(30000494)\nremoveALLMessage\ntoast(30000495)");
}

}  // namespace
}  // namespace roletest
