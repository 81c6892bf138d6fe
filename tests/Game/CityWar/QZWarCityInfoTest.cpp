// The war map's popups on their shipped layouts: the city info and its queues, the boss and
// kingdom info and the teleport list.
#include <gtest/gtest.h>

#include "Game/CityWar/QZ_LayerQZWarBossInfo.h"
#include "Game/CityWar/QZ_LayerQZWarCityInfo.h"
#include "Game/CityWar/QZ_LayerQZWarKingdomInfo.h"
#include "Game/CityWar/QZ_LayerQZWarMap.h"
#include "Game/CityWar/QZ_LayerQZWarTeleport.h"
#include "Game/CityWar/QZ_NodeQZWarBoss.h"
#include "Game/CityWar/QZ_NodeQZWarCityBattleQueue.h"
#include "Game/CityWar/QZ_NodeQZWarTeleport.h"
#include "Common/SocketClient.h"
#include "Game/Role/QZ_RoleData.h"
#include "QZWarMapFixture.h"
#include "engine/ControlButton.h"
#include "engine/MenuItem.h"
#include "support/Prompts.h"

namespace {

using testsupport::QZWarField;
using testsupport::QZWarMarch;
using testsupport::QZWarMember;

// Sets the war's state through replies on the wire, builds a popup or row from it, and reads the
// result from named members of the layout. State comes first and the node second, because most
// checks look at what a node shows right after creation. Tests that loop over cases remove their
// node and step before the next case, so that one case's popup is gone when the next field
// arrives.
class QZWarCityInfoTest : public testsupport::QZWarMapFixture {
protected:
    // The base must be set up before any reply is pushed. Each test then starts from the sample
    // field and replaces it with another battleField call where it needs other values.
    void SetUp() override {
        QZWarMapFixture::SetUp();
        info(3);
        battleField(testsupport::sampleField());
    }
    // Steps once so the node has been in the scene for a frame before a test reads it. The same
    // pointer comes back, typed, so creation and adding fit in one line.
    template <class T>
    T* add(T* node) {
        scene()->addChild(node);
        step();
        return node;
    }
    uint32_t now() const { return SocketClient::getInstance()->getServerTime(); }
    // The write order is the wire order. teleportInfo(10, 2, 3, 3) means cost 10, city 2 and three
    // of three teleports used.
    void teleportInfo(uint16_t cost, uint32_t city, uint8_t count, uint8_t max) {
        wire().reply(16350).u16(cost).u16(1).u32(city).u8(count).u8(max).push();
        step();
    }
};

TEST_F(QZWarCityInfoTest, RowsAreTheDefenceThenAvailableBossesThenCities) {
    // b = boss camp, c = city; bosses 10 and 11 alive, 12 dead.
    cityTable({"1:Own:0:10,2,11,3", "2:C2:0:1", "3:C3:0:1", "10:B1:4:1", "11:B2:4:1", "12:B3:4:1",
               "20:Born:1:2,10", "21:Lonely:0:12,3"});
    // Bosses 10 and 11 have 5 of 10 hit points and 12 has 0, which alone makes it unavailable.
    QZWarField field = testsupport::sampleField();
    field.bosses = {{10, 1, 5, 10, 0, 1, 0}, {11, 1, 5, 10, 0, 1, 0}, {12, 1, 0, 10, 0, 1, 0}};
    battleField(field);
    // City 1 has the neighbours 10, 2, 11, 3 and expects 1, 11, 10, 2, 3: itself for the defence,
    // the living bosses in reverse table order, then the cities in table order. Born point 20 has
    // no defence row and keeps its neighbours as listed. City 21 loses dead boss 12, and the
    // unknown 99 gives no rows.
    struct Case {
        uint32_t city;
        std::vector<uint32_t> rows;
    } cases[] = {{1, {1, 11, 10, 2, 3}}, {20, {2, 10}}, {21, {21, 3}}, {99, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.city);
        auto* popup = add(QZ_LayerQZWarCityInfo::create(c.city));
        EXPECT_EQ(popup->getRows(), c.rows);
        popup->removeFromParentAndCleanup(true);
        step();
    }
}

TEST_F(QZWarCityInfoTest, SlotStatesFollowOwnerStateAndLife) {
    QZWarMember other{"P", 10, 1001, 55, 1};
    // In the expected slots 3 is a member shown, 2 a member hidden, 1 the offer to join and 0 none
    // of these. The camp holds one other player, so slot 0 is filled, and the offer can appear
    // only in the last slot.
    struct Case {
        uint32_t city;
        uint8_t state, dead;
        std::vector<int> slots;  // of the queue towards city 3
    } cases[] = {
        {2, 1, 0, {3, 0, 0, 0, 1}},  // own city, preparation, alive: the fifth slot joins
        {2, 1, 1, {3, 0, 0, 0, 0}},  // dead: no join
        {2, 2, 0, {3, 0, 0, 0, 0}},  // marching: no join
        {3, 1, 0, {2, 0, 0, 0, 0}},  // another kingdom's city in preparation: hidden
        {3, 2, 0, {3, 0, 0, 0, 0}},  // and while marching: shown
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.city << " state " << int(c.state) << " dead " << int(c.dead));
        QZWarField field = testsupport::sampleField();
        field.state = c.state;
        field.dead = c.dead;
        battleField(field);
        camp(c.city, {{3, {other}}});
        auto* row = add(QZ_NodeQZWarCityBattleQueue::create(c.city, 3));
        for (int i = 0; i < 5; ++i) EXPECT_EQ(row->getSlotState(i), c.slots[static_cast<size_t>(i)]) << i;
        row->removeFromParentAndCleanup(true);
        step();
    }
}

TEST_F(QZWarCityInfoTest, JoiningAtTheCurrentTargetIsRefusedAndPowersAreSummed) {
    loadTexts("70000218=Power %s\n70000148=%dw\n70000190=Already\n");
    // 600000 and 500000 make 1100000, shown in units of ten thousand as 110w. The own role marches
    // towards 3 from the first slot, hence flag 1 and not flag 2; the march towards 5 is empty and
    // shows no power.
    camp(2, {{3, {{"Me", 600000, 1001, testsupport::kQZWarOwnRole, 1}, {"P", 500000, 1001, 56, 1}}}, {5, {}}});
    auto* towards3 = add(QZ_NodeQZWarCityBattleQueue::create(2, 3));
    EXPECT_EQ(label(towards3, "m_pFightPower"), "Power 110w");
    EXPECT_TRUE(visible(towards3, "m_pMyFlag1"));
    EXPECT_FALSE(visible(towards3, "m_pMyFlag2"));
    clearPrompts();
    // Slots count from 0, so 4 is the fifth, the one that offers joining. The player already
    // marches to 3, so the click ends in a text with nothing sent; the same click on the queue
    // towards 5 sends one request.
    towards3->onGerClick(4);
    EXPECT_TRUE(testsupport::promptedLine("toast(Already)")) << prompts();
    EXPECT_EQ(wire().sentCount(16317), 0u);
    auto* towards5 = add(QZ_NodeQZWarCityBattleQueue::create(2, 5));
    EXPECT_FALSE(visible(towards5, "m_pFightPower"));
    towards5->onGerClick(4);
    EXPECT_EQ(wire().sentCount(16317), 1u);
}

TEST_F(QZWarCityInfoTest, TeleportIsOfferedOnlyWhenEveryConditionHolds) {
    // The player stands in 1 (a born point) to be offered 2, a city of the own kingdom.
    struct Offer {
        const char* name;
        uint32_t local, city;
        uint8_t state, dead, count;
        bool enabled;
    } offers[] = {
        {"all hold", 1, 2, 1, 0, 0, true},  {"dead", 1, 2, 1, 1, 0, false},     {"marching", 1, 2, 2, 0, 0, false},
        {"own city", 2, 2, 1, 0, 0, false}, {"born point", 2, 1, 1, 0, 0, false}, {"another kingdom", 1, 3, 1, 0, 0, false},
        {"no teleports left", 1, 2, 1, 0, 3, false},
    };
    for (const Offer& c : offers) {
        SCOPED_TRACE(c.name);
        QZWarField field = testsupport::sampleField();
        field.local = c.local;
        field.state = c.state;
        field.dead = c.dead;
        battleField(field);
        camp(c.city, {}, c.count, 3);
        auto* popup = add(QZ_LayerQZWarCityInfo::create(c.city));
        EXPECT_EQ(member<engine::MenuItem>(popup, "m_pMenuItemTeleport")->isEnabled(), c.enabled);
        popup->removeFromParentAndCleanup(true);
        step();
    }
}

TEST_F(QZWarCityInfoTest, BossHitPointsAreInDoubleAndZeroWithoutAMaximum) {
    auto* info = add(QZ_LayerQZWarBossInfo::create(4));
    // The state push below takes this popup off the scene, and its parent is read afterwards; the
    // extra reference keeps it valid until the release at the end.
    info->retain();
    EXPECT_EQ(label(info, "m_pCurHp"), "25.00%");
    auto* node = add(QZ_NodeQZWarBoss::create(4));
    EXPECT_FLOAT_EQ(node->getBarPercent(), 25.0f);
    QZWarField field = testsupport::sampleField();
    field.bosses[0].maxHp = 0;
    battleField(field);
    // A new popup reads the changed field by itself, while the boss node made earlier is told to
    // reread it through onResetWnd.
    auto* again = add(QZ_LayerQZWarBossInfo::create(4));
    EXPECT_EQ(label(again, "m_pCurHp"), "0.00%");
    node->onResetWnd();
    EXPECT_FLOAT_EQ(node->getBarPercent(), 0.0f);
    wire().reply(16319).u8(2).u32(1700000000).push();  // a state push closes the boss info
    step(2);
    EXPECT_EQ(info->getParent(), nullptr);
    info->release();
}

TEST_F(QZWarCityInfoTest, TeleportRowsCountDownAndStayOnWhenFull) {
    teleportInfo(10, 2, 3, 3);
    role()->setGold(100);
    // A done teleport's cool-down end: 65 s from now.
    wire().reply(16353).u8(1).u32(1).u32(now() + 65).push();
    step();
    auto* row = add(QZ_NodeQZWarTeleport::create(war()->getTPList().at(0)));
    EXPECT_EQ(label(row, "m_pCDTime"), "00:01:05");
    EXPECT_FALSE(member<engine::MenuItem>(row, "m_pMenuItemTeleport")->isEnabled());
    EXPECT_EQ(label(row, "m_pNumber"), "3/3");
    wire().reply(16353).u8(1).u32(1).u32(now()).push();  // the cool-down ends now
    step();
    // The row was made before the new end time came, so its tick is called by hand to reread it.
    row->updateTime(0);
    EXPECT_EQ(label(row, "m_pCDTime"), "00:00:00");
    // The city info popup turns its teleport button off at three of three; this row looks at the
    // cool-down alone.
    EXPECT_TRUE(member<engine::MenuItem>(row, "m_pMenuItemTeleport")->isEnabled());  // full, still on
}

TEST_F(QZWarCityInfoTest, KingdomInfoShowsStandingsAndDeadGenerals) {
    auto* popup = add(QZ_LayerQZWarKingdomInfo::create());
    EXPECT_EQ(wire().sentCount(16330), 1u);
    // The reply ranks only kingdom 1, so the second score must keep whatever text it had before.
    std::string kept = label(popup, "m_pScore2");
    // 16331: u16 n x p_alliance_info (rank 1 only), u16 n x p_alliance_poslist.
    testsupport::WireFrame f = wire().reply(16331);
    f.u16(1).u8(2).u8(30).u8(4).u32(900).u8(1).u32(0).u32(0).u32(0).u32(0).u32(0).u16(0).u16(0).u8(5);
    // Two generals with 0 and 50 of 100 health: the first gets the dead mask and an empty bar, the
    // second half a bar, and the third place stays hidden.
    f.u16(2).u16(1001).u64(0).u64(100).u8(1).u16(1001).u64(50).u64(100).u8(1);
    f.push();
    step(2);
    EXPECT_EQ(label(popup, "m_pScore1"), "900");
    EXPECT_EQ(label(popup, "m_pScore2"), kept);
    EXPECT_TRUE(visible(popup, "m_pMaskDead1"));
    EXPECT_FALSE(visible(popup, "m_pMaskDead2"));
    EXPECT_FLOAT_EQ(popup->getBarPercent(0), 0.0f);
    EXPECT_FLOAT_EQ(popup->getBarPercent(1), 50.0f);
    EXPECT_FALSE(visible(popup, "m_pNodeGer3"));
}

}  // namespace
