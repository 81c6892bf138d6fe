// The feature unlock levels read at construction.
#include <gtest/gtest.h>

#include "RoleFixture.h"

namespace roletest {
namespace {

class RoleLimitsTest : public RoleTest {
protected:
    // The table has to be written before role() is called for the first time in a test, because a
    // role that already exists does not read it again. One test can therefore try one set of
    // elements.
    QZ_RoleData* withLimits(const std::string& elements) {
        writeTable("xml/role_level_limit.xml", "<root>" + elements + "</root>");
        return role();
    }
};

// The order of the attributes matters: after a vip the rest of the element is not read, so level
// 20 is lost and the field stays at 0. With the level first, both values are stored.
TEST_F(RoleLimitsTest, VipBeforeLevel_StoresTheVipOnly) {
    QZ_RoleData* r = withLimits("<speedup vip=\"3\" level=\"20\"/><rolesweep level=\"9\" vip=\"2\"/>");
    EXPECT_EQ(r->getRoleSpeedVipLimit(), 3);
    EXPECT_EQ(r->getRoleSpeedLevelLimit(), 0);
    EXPECT_EQ(r->getRoleSweepLimit(), 9);
    EXPECT_EQ(r->getRoleSweepVip(), 2);
}

// An 8-bit field keeps 300 - 256 = 44 and a 16-bit field keeps 65537 - 65536 = 1, without any
// clamping. The talent limit is wider and holds 70000 whole.
TEST_F(RoleLimitsTest, ValuesAreCutToTheFieldWidth) {
    QZ_RoleData* r = withLimits("<roleexplore level=\"300\"/><rolepvp level=\"65537\"/><master level=\"70000\"/>");
    EXPECT_EQ(r->getExploreLimit(), 44);
    EXPECT_EQ(r->getRolePvpLimit(), 1);
    EXPECT_EQ(r->getTalentLimit(), 70000);
}

// Three of the limits start at 10 and the chat limit at 0. An element with an unknown name is
// passed over and does not stop the mining level from being stored.
TEST_F(RoleLimitsTest, AbsentElementsKeepTheirConstructionValues) {
    QZ_RoleData* r = withLimits("<mining level=\"18\"/><unknown level=\"5\"/>");
    EXPECT_EQ(r->getRoleTaskLimit(), 10);
    EXPECT_EQ(r->getSuperGerLimit(), 10);
    EXPECT_EQ(r->getRoleDivineLimit(), 10);
    EXPECT_EQ(r->getRoleMiningLimit(), 18);
    EXPECT_EQ(r->getRoleChatLimit(), 0);
}

// Elements are applied in file order without a check for repeats, so 8 replaces 5.
TEST_F(RoleLimitsTest, ASecondElementOfTheSameName_Overwrites) {
    QZ_RoleData* r = withLimits("<rolechat level=\"5\"/><rolechat level=\"8\"/>");
    EXPECT_EQ(r->getRoleChatLimit(), 8);
}

// A level lets reading go on to the next attribute, while a rank or vip is stored and ends the
// element. So arena gets both values, and tripartite keeps only its vip of 4.
TEST_F(RoleLimitsTest, TwoFieldElements_TheSecondAttributeEndsTheElement) {
    QZ_RoleData* r = withLimits("<arena level=\"15\" rank=\"9\"/><tripartite vip=\"4\" level=\"40\"/>");
    EXPECT_EQ(r->getArenaLimit(), 15);
    EXPECT_EQ(r->getArenaGerRankLimit(), 9);
    EXPECT_EQ(r->getQZWarLevelLimit(), 0);
    EXPECT_EQ(r->getQZWarVipLimit(), 4);
}

// The ten values all differ, so a value stored in the wrong field would show. The extra attribute
// on rolehulao does not disturb its level.
TEST_F(RoleLimitsTest, EveryKindOfField_AndTheLetterLog) {
    QZ_RoleData* r = withLimits(
        "<superger rank=\"19\"/><divine rank=\"9\"/><onekeyrob vip=\"6\"/><gerletter level=\"33\"/>"
        "<roleemperor level=\"45\"/><unrivalled level=\"50\"/><palace level=\"70\"/>"
        "<diviningautoupdataviplimit vip=\"5\"/><bloodywar level=\"66\"/><rolehulao level=\"12\" other=\"1\"/>");
    EXPECT_EQ(r->getSuperGerLimit(), 19);
    EXPECT_EQ(r->getRoleDivineLimit(), 9);
    EXPECT_EQ(r->getOneKeyRobVip(), 6);
    EXPECT_EQ(r->getGerLetterLevelLimit(), 33);
    EXPECT_EQ(r->getRoleEmperorLimit(), 45);
    EXPECT_EQ(r->getUnrivaledLimit(), 50);
    EXPECT_EQ(r->getPalaceTreasureLimit(), 70);
    EXPECT_EQ(r->getDiviningAutoUpdataVipLimit(), 5);
    EXPECT_EQ(r->getBloodWarLimit(), 66);
    EXPECT_EQ(r->getRoleHulaoLimit(), 12);
    EXPECT_TRUE(m_log.contains("setGerLetterLevelLimit 33"));
}

}  // namespace
}  // namespace roletest
