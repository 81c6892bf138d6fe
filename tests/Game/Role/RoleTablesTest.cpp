// The role's tables: ordered walks, rebirth costs, VIP levels, the level curve, prices, titles.
#include <gtest/gtest.h>

#include "Game/Role/QZ_TitleManager.h"
#include "Game/Role/QZ_TitleTemplete.h"
#include "RoleFixture.h"
#include "support/XbTwin.h"

namespace roletest {
namespace {

using RoleTablesTest = RoleTest;

// Attributes are taken in a fixed order, and one that comes too early or too late is passed over.
// A row that starts with desc only sets the description, and neither it, the empty pay nor the
// unknown element adds to the three rows.
TEST_F(RoleTablesTest, PayRows_OrderedWalk_AndTheDescription) {
    writeTable("xml/shop/pay.xml",
               "<root><pay id=\"1\" gold=\"60\" price=\"6\"/>"
               "<pay gold=\"300\" id=\"2\"/>"
               "<firstPay id=\"3\" icon=\"p.png\" gold=\"10\" extreward=\"4\" bonus=\"5\" price=\"1\"/>"
               "<pay desc=\"first\"/><other id=\"9\"/><pay/><pay desc=\"last\" id=\"8\"/></root>");
    const std::vector<QZ_PayTemplete*>& rows = role()->getPayTempleteArray();
    // Stops the test before the rows are indexed.
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0]->getID(), 1u);
    EXPECT_EQ(rows[0]->getGold(), 60);
    EXPECT_EQ(rows[0]->getPrice(), 6);
    EXPECT_EQ(rows[0]->m_Icon, "");
    EXPECT_EQ(rows[1]->getGold(), 300);  // "id" after "gold" is never taken
    EXPECT_EQ(rows[1]->getID(), 0u);
    EXPECT_EQ(rows[2]->m_Icon, "p.png");
    EXPECT_EQ(rows[2]->getExtreward(), 4);
    EXPECT_EQ(rows[2]->getBonus(), 5);
    EXPECT_EQ(rows[2]->getPrice(), 1);
    // Each desc replaces the one before, so "last" wins over "first".
    EXPECT_EQ(role()->getPayDescription(), "last");
    EXPECT_FALSE(m_log.contains("initPayTemplete failed."));
}

// Both files exist with different ids, so two rows starting with 7 can only come from the twin.
// Its path starts with res/ because it is given relative to the fixture's directory.
TEST_F(RoleTablesTest, EncipheredTwin_IsReadFirst) {
    writeTable("xml/shop/pay.xml", "<root><pay id=\"1\"/></root>");
    testsupport::writeTwinOnly(m_h.dir(), "res/xml/shop/pay.xml", "<root><pay id=\"7\"/><pay id=\"8\"/></root>");
    ASSERT_EQ(role()->getPayTempleteArray().size(), 2u);
    EXPECT_EQ(role()->getPayTempleteArray()[0]->getID(), 7u);
}

// A cost goes to the next free slot and the digit in its name is ignored: costid3 and costnum3
// fill slot 1, and slot 2 stays 0. The empty info adds no row but leaves a line in the log.
TEST_F(RoleTablesTest, RebirthCosts_PairByPlace_WhateverTheirDigits) {
    writeTable("xml/reborn_info.xml",
               "<root><info rebornnum=\"1\" costid1=\"100\" costnum1=\"2\" costid3=\"300\" costnum3=\"4\" "
               "intro=\"first\"/>"
               "<info/>"
               "<info rebornnum=\"2\" need=\"n\" costnum1=\"5\" costid1=\"6\" intro=\"x\" frame=\"f.png\"/></root>");
    const std::vector<RebornTemplete*>& rows = role()->getRebornTempleteArray();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->getRebornNum(), 1);
    EXPECT_EQ(rows[0]->CostId[0], 100);
    EXPECT_EQ(rows[0]->CostId[1], 300);
    EXPECT_EQ(rows[0]->CostNum[0], 2);
    EXPECT_EQ(rows[0]->CostNum[1], 4);
    EXPECT_EQ(rows[0]->CostId[2], 0);
    EXPECT_EQ(rows[0]->getRebornIntro(), "first");
    // A count before its id: the count is taken, the id and all after it are not.
    EXPECT_EQ(rows[1]->getRebornNeed(), "n");
    EXPECT_EQ(rows[1]->CostNum[0], 5);
    EXPECT_EQ(rows[1]->CostId[0], 0);
    EXPECT_EQ(rows[1]->getRebornIntro(), "");
    EXPECT_EQ(rows[1]->getFramePic(), "");
    EXPECT_TRUE(m_log.contains("Error: explore empty item in templete."));
}

// The lookup uses the role's own rebirth count, so the same call changes its answer as the count
// is set. 0 and 3 have no row and give null.
TEST_F(RoleTablesTest, RebirthBonuses_ByTheCurrentCount) {
    writeTable("xml/reborn_up.xml",
               "<root><info rebornnum=\"1\" pvpup=\"100\" tittleup=\"10\" morale=\"5\"/>"
               "<info rebornnum=\"2\" pvpup=\"200\" morale=\"6\" tittleup=\"20\"/></root>");
    QZ_RoleData* r = role();
    EXPECT_EQ(r->getRebornUpTemByNum(), nullptr);
    r->setRebornNum(2);
    ASSERT_NE(r->getRebornUpTemByNum(), nullptr);
    EXPECT_EQ(r->getRebornUpTemByNum()->getPvpUp(), 200);
    EXPECT_EQ(r->getRebornUpTemByNum()->getMoraleUp(), 6);
    EXPECT_EQ(r->getRebornUpTemByNum()->getTitleUp(), 0);  // out of order
    r->setRebornNum(3);
    EXPECT_EQ(r->getRebornUpTemByNum(), nullptr);
}

// Unlike the ordered tables, lvuppay may stand before level here.
TEST_F(RoleTablesTest, VipRows_AnyOrder_RecoveriesFromTheRoot) {
    writeTable("xml/role_vip_config.xml",
               "<root coinrecovery=\"9\" energyrecovery=\"60\" plunderrecovery=\"70000\">"
               "<vip lvuppay=\"5000000000\" level=\"0\" coinbuymax=\"3\" energybuymax=\"2\"/></root>");
    QZ_RoleData* r = role();
    EXPECT_EQ(r->getEnergyRecoveryTimes(), 60);
    EXPECT_EQ(r->getCoinRecoveryimes(), 9);
    // The value is kept in 16 bits: 70000 - 65536 = 4464.
    EXPECT_EQ(r->getPlunderRecoveryTimes(), 70000 & 0xFFFF);
    ASSERT_EQ(r->getVipConfigArray().size(), 1u);
    // Five thousand million does not fit in 32 bits, so this also checks that the sum is kept
    // wide.
    EXPECT_EQ(r->getVipConfigArray()[0]->getLvuppay(), 5000000000ll);
    EXPECT_EQ(r->getVipConfigArray()[0]->getCoinBuyLimit(), 3);
    EXPECT_EQ(r->getVipConfigArray()[0]->getEnergyBuyLimit(), 2);
}

// The amount is the next level's sum less what was already paid: level 3 looks at row 4, and 400 -
// 150 = 250. Level 20 is the last of the 21 rows, which start at 0, so nothing is left to pay.
TEST_F(RoleTablesTest, VipLevelUpPay_NextRowMinusRecharge_GuardedAtTheTop) {
    writeVipTable(21, 5);
    QZ_RoleData* r = role();
    r->setVipLevel(3);
    r->setGoldPay(150);
    EXPECT_EQ(r->getVipLevelUpPay(), 250);
    r->setVipLevel(19);
    EXPECT_EQ(r->getVipLevelUpPay(), 2000 - 150);
    r->setVipLevel(20);
    EXPECT_EQ(r->getVipLevelUpPay(), 0);
}

// Four rows end at level 3, so the row for level 4 is not there.
TEST_F(RoleTablesTest, VipLevelUpPay_WithoutTheNextRowIsZero) {
    writeVipTable(4, 5);
    QZ_RoleData* r = role();
    r->setVipLevel(3);
    EXPECT_EQ(r->getVipLevelUpPay(), 0);
    // The role keeps the table it has read, so a new role is needed to see the empty one. The
    // pointer r must not be used after this.
    QZ_RoleData::destroyInstance();
    writeTable("xml/role_vip_config.xml", "<root/>");
    EXPECT_EQ(role()->getVipLevelUpPay(), 0);
}

// The level is that of the first row whose exp is above the given one: 99 is below 100 and gives
// 1, while 100 is not and gives 2. At 300 the third row matches, but its value has not been read
// yet, so 2 is still held. 600 is past every row and gives 0.
TEST_F(RoleTablesTest, LevelCurve) {
    writeTable("xml/role_level_exp.xml",
               "<root><level value=\"1\" exp=\"100\"/><level value=\"2\" exp=\"300\"/>"
               "<level exp=\"600\" value=\"3\"/></root>");
    QZ_RoleData* r = role();
    EXPECT_EQ(r->getLevelByExp(0), 1);
    EXPECT_EQ(r->getLevelByExp(99), 1);
    EXPECT_EQ(r->getLevelByExp(100), 2);
    EXPECT_EQ(r->getLevelByExp(300), 2);  // "exp" before "value": the level of the row before
    EXPECT_EQ(r->getLevelByExp(600), 0);
    EXPECT_EQ(r->getExpByLevel(2), 300);
    EXPECT_EQ(r->getExpByLevel(3), 600);
    EXPECT_EQ(r->getExpByLevel(9), 0);
}

// No tables are written here. The explore price answers -1 and not 0, which tells no price from a
// free one.
TEST_F(RoleTablesTest, LevelCurveMissing_GivesZeros) {
    EXPECT_EQ(role()->getLevelByExp(0), 0);
    EXPECT_EQ(role()->getExpByLevel(1), 0);
    EXPECT_EQ(role()->getExplorFreeNeedMonney(), -1);
    EXPECT_EQ(role()->getNeedGoldByTime(1), 0);
}

// Count 2 looks for value 3. The first row has it, but its needmoney came too early to be taken,
// so the second row's 30 is the answer. Count 0 looks for value 1, which no row has.
TEST_F(RoleTablesTest, FreeExplorePrice_RowAfterTheCount_ValueThenNeedmoney) {
    writeTable("xml/role_unlock_money.xml",
               "<root><pos needmoney=\"5\" value=\"3\"/><pos value=\"3\" needmoney=\"30\"/>"
               "<pos value=\"4\" needmoney=\"40\"/></root>");
    QZ_RoleData* r = role();
    r->setEnCounterFreeNum(2);
    EXPECT_EQ(r->getExplorFreeNeedMonney(), 30);
    r->setEnCounterFreeNum(3);
    EXPECT_EQ(r->getExplorFreeNeedMonney(), 40);
    r->setEnCounterFreeNum(0);
    EXPECT_EQ(r->getExplorFreeNeedMonney(), -1);
}

// Three titles are given but two ids, so the count is 2, and the name of the first title 2 is kept
// over "again".
TEST_F(RoleTablesTest, Titles_AnyOrder_FirstOfAnIdStays) {
    writeTable("xml/title.xml",
               "<root><title rank_need=\"4\" titleId=\"2\" titleName=\"校尉\" mface=\"m.png\" fface=\"f.png\" "
               "mcard=\"mc.png\" fcard=\"fc.png\" level_need=\"20\"/>"
               "<title titleId=\"2\" titleName=\"again\"/><title titleId=\"3\"/></root>");
    QZ_TitleManager* titles = QZ_TitleManager::getInstance();
    EXPECT_EQ(titles->getTitleCount(), 2u);
    QZ_TitleTemplete* t = titles->getTitleByID(2);
    ASSERT_NE(t, nullptr);
    EXPECT_STREQ(t->getTitleName(), "校尉");
    EXPECT_STREQ(t->getMFaceFrame(), "m.png");
    EXPECT_STREQ(t->getFFaceFrame(), "f.png");
    EXPECT_STREQ(t->getMCardFrame(), "mc.png");
    EXPECT_STREQ(t->getFCardFrame(), "fc.png");
    EXPECT_EQ(t->getLeveLNeed(), 20);
    EXPECT_EQ(t->getRankNeed(), 4);
    EXPECT_EQ(titles->getTitleByID(200), nullptr);
    EXPECT_TRUE(m_log.contains("ID:200 title not exist."));
    // Reading the table a second time must not add its rows again.
    titles->initTitleData();
    EXPECT_EQ(titles->getTitleCount(), 2u);
}

}  // namespace
}  // namespace roletest
