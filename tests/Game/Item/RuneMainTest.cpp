// The rune screen: its strip, selection, slots, warn markers, radar and requests.
#include "Game/General/GerData.h"
#include "Game/General/QZ_NodeGerAid.h"
#include "Game/Item/ItemMessages.h"
#include "Game/Item/ItemViewFixture.h"
#include "Game/Item/QZ_LayerListEquipChange.h"
#include "Game/Item/QZ_LayerRuneMain.h"
#include "Game/Item/QZ_RuneData.h"
#include "Game/UI/RadarView.h"
#include "engine/Array.h"
#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "engine/Scene.h"
#include "engine/ScrollView.h"

namespace itemtest {
namespace {

// Opens the rune screen for a number of deployed generals and checks what it shows and sends.
// deploy() fills positions from index 0 with uids from 500; the strip works by index, while
// getSelPos(), the equip request and an item's GerID count positions from 1, so index 1 is
// position 2. The selected position decides whose runes, totals and warn markers appear. The radar
// test delivers its replies before open(), so the screen draws from stored data; an equip reply
// that comes later refreshes the open screen.
class RuneMainTest : public ItemViewFixture {
protected:
    void SetUp() override {
        ItemViewFixture::SetUp();
        writeResource("xml/item/runeinfo.xml", R"(<t><Rune itemTypeID="3801" runeType="1"/></t>)");
        QZ_RuneData::destroyInstance();
    }
    engine::Scene* scene() { return engine::Director::getInstance()->getRunningScene(); }
    QZ_LayerRuneMain* open() {
        QZ_LayerRuneMain* runes = QZ_LayerRuneMain::create();
        scene()->addChild(runes);
        return runes;
    }
    void deploy(int count) {
        for (int i = 0; i < count; ++i) standUp(static_cast<uint8_t>(i), 500 + i, static_cast<uint16_t>(5001 + i));
    }
    static float x(QZ_LayerRuneMain* runes) { return runes->getStrip()->getContainer()->getPositionX(); }
};

TEST_F(RuneMainTest, StripPlacesTheSelectedCardSecondUntilItsEnd) {
    deploy(9);
    QZ_LayerRuneMain* runes = open();
    const float w = runes->getCellWidth();
    ASSERT_GT(w, 0);
    EXPECT_EQ(runes->getPositions().size(), 9u);
    struct Case {
        int index;
        float cells;
    } cases[] = {{0, 0}, {3, -2}, {6, -5}, {8, -5}, {1, 0}};
    // With nine cards the offset is -(index - 1) cells, held between 0 and -5: index 3 gives -2,
    // while 6 and 8 both give -5, where the last four cards are in view. Index 1 comes last to
    // show the strip going back to 0.
    for (const Case& c : cases) {
        runes->syncToIndex(c.index);
        EXPECT_FLOAT_EQ(x(runes), c.cells * w) << c.index;
        EXPECT_EQ(runes->getSelPos(), c.index + 1) << c.index;
    }
    runes->moveToIndex(6);  // animated over 0.1 s
    step(12);
    EXPECT_FLOAT_EQ(x(runes), -5 * w);
    EXPECT_TRUE(shown(runes->cardAt(6)->getMember("m_pNodeSelect")));
    EXPECT_FALSE(shown(runes->cardAt(1)->getMember("m_pNodeSelect")));
}

TEST_F(RuneMainTest, StartSelectsTheFirstCard_AFewCardsNeverMove) {
    deploy(3);
    QZ_LayerRuneMain* runes = open();
    EXPECT_EQ(runes->getIndex(), 0);
    EXPECT_EQ(runes->getSelPos(), 1);
    EXPECT_TRUE(shown(runes->cardAt(0)->getMember("m_pNodeSelect")));
    EXPECT_TRUE(shown(runes->cardAt(0)->getMember("m_pNodActive")));
    for (int i : {2, 1, 0}) {
        runes->syncToIndex(i);
        EXPECT_FLOAT_EQ(x(runes), 0) << i;
    }
    EXPECT_EQ(wire().lastSent(RuneMsg::kStone) != nullptr, true);
    EXPECT_EQ(wire().lastSent(RuneMsg::kInfo) != nullptr, true);

    // Uid 502 is the third general deployed, hence index 2. Position 2 is index 1, and a type that
    // no card has falls back to index 0.
    runes->moveToGerId(502);
    EXPECT_EQ(runes->getIndex(), 2);
    EXPECT_EQ(runes->getIndexByGerPos(2), 1);
    EXPECT_EQ(runes->getIndexByGerType(9999), 0);
}

// Axes 4, 2, 1, 3, 6, 5 at the root of min(total, cap) / cap; a cap of 0 counts as 1.
TEST_F(RuneMainTest, RadarDrawsTheRootOfTheTotalAgainstItsCap) {
    deploy(1);
    // The instance must exist before deliver(), since making it registers for both replies.
    QZ_RuneData::getInstance();
    testsupport::WireFrame totals = wire().reply(RuneMsg::kInfoReply);
    totals.u16(1).u8(1);
    for (uint16_t v = 1; v <= 14; ++v) totals.u16(v == 10 ? 50 : 0);  // phyDef 50
    totals.u32(100).u32(0);                                           // attack 100, life 0
    totals.push();
    // Type, then cap. Axis 2 is type 1: 100 / 400 = 0.25, whose root is 0.5. Type 3 has a cap of
    // 0, and counting it as 1 avoids a division by zero.
    wire().reply(RuneMsg::kConfigReply).u16(3).u8(4).u32(20).u8(1).u32(400).u8(3).u32(0).push();
    deliver();
    QZ_LayerRuneMain* runes = open();
    const std::vector<float>& v = runes->getRadar()->values;
    ASSERT_EQ(v.size(), 6u);
    EXPECT_FLOAT_EQ(v[0], 1.0f);  // 50 above the cap of 20
    EXPECT_FLOAT_EQ(v[1], 0.0f);  // life 0, no cap
    EXPECT_FLOAT_EQ(v[2], 0.5f);  // a quarter of the cap
    EXPECT_FLOAT_EQ(v[3], 0.0f);
    // The label gives the full total; only the drawn value is held to the cap.
    EXPECT_EQ(runes->getAxisLabel(0)->getString(), "+50");
    EXPECT_EQ(runes->getAxisLabel(2)->getString(), "+100");
}

TEST_F(RuneMainTest, SlotsShowSetRunesAndMarkAFreeOneForAnEmptySlot) {
    deploy(1);
    give(71, 3801);  // free, type 1
    QZ_LayerRuneMain* runes = open();
    // Marked because slot 1 is empty and rune 71 fits it; no rune of type 2 is owned for slot 2.
    EXPECT_TRUE(shown(runes->getWarn(1)));
    EXPECT_FALSE(shown(runes->getWarn(2)));
    EXPECT_EQ(runes->getSlotHolder(1)->getChildrenCount(), 0u);

    give(72, 3801, 1, 1, 5, 1)->setItemGerID(1);  // set in position 1, better than the free one
    // Rune 72 was set directly on the item; handling the equip reply is what brings the open
    // screen up to date.
    wire().reply(RuneMsg::kEquipReply).u8(1).push();
    deliver();
    step(2);
    EXPECT_EQ(runes->getSlotHolder(1)->getChildrenCount(), 1u);
    EXPECT_FALSE(shown(runes->getWarn(1)));
}

TEST_F(RuneMainTest, SlotTapOpensTheRuneListAndThePickIsSent) {
    deploy(2);
    QZ_LayerRuneMain* runes = open();
    runes->syncToIndex(1);
    runes->onRune3Click(nullptr);
    QZ_LayerListEquipChange* list = nullptr;
    for (engine::Ref* r : *scene()->getChildren())
        if (auto* l = dynamic_cast<QZ_LayerListEquipChange*>(r)) list = l;
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->getSubType(), 20);
    EXPECT_EQ(list->getItemPos(), 13);
    EXPECT_EQ(list->getGerUID(), 501u);
    EXPECT_EQ(list->getRuneType(), 3);

    // The slot tapped last is remembered, so position 2 and type 3 go out with the picked uid. 88
    // is not owned here and is sent all the same.
    runes->onEquipNewItem(88);
    testsupport::WireFields f = wire().lastSent(RuneMsg::kEquip)->fields();
    EXPECT_EQ(f.u8(), 2);
    EXPECT_EQ(f.u8(), 3);
    EXPECT_EQ(f.u64(), 88u);
}

// Without a deployed general nothing is selected: free runes are not shown as set, the radar is
// empty and a slot tap only tells the player.
TEST_F(RuneMainTest, NoDeployedGeneral_EmptyScreenAndATapOnlyTells) {
    give(81, 3801);
    QZ_LayerRuneMain* runes = open();
    // 0 means no selection but is also the GerID of a rune in the bag, so matching by position
    // alone would show rune 81 in slot 1.
    EXPECT_EQ(runes->getSelPos(), 0);
    EXPECT_TRUE(runes->getPositions().empty());
    EXPECT_TRUE(runes->getRadar()->values.empty());
    EXPECT_EQ(runes->getSlotHolder(1)->getChildrenCount(), 0u);
    EXPECT_FALSE(shown(runes->getWarn(1)));
    clearMessages();
    runes->onRune1Click(nullptr);
    EXPECT_NE(messages().find("toast(武将信息已变动，请重新进入界面！)"), std::string::npos) << messages();
    for (engine::Ref* r : *scene()->getChildren()) EXPECT_EQ(dynamic_cast<QZ_LayerListEquipChange*>(r), nullptr);
}

}  // namespace
}  // namespace itemtest
