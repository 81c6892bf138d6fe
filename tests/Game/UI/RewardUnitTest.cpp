/*
 * Checks how one reward cell fills itself from a type, a template id and a count. Type 1 looks up
 * an item and type 2 a general; both write the label as name*count, and setInfo answers false when
 * the template is missing or the type is unknown. The fixture writes the cell's layout, one icon,
 * one quality colour row and the templates before a cell is created.
 */
#include <gtest/gtest.h>

#include "Game/General/QZ_NodeGer.h"
#include "Game/UI/QZ_NodeRewardUnit.h"
#include "UiLayouts.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "engine/Texture2D.h"
#include "support/GameDataFixture.h"

namespace {

class RewardUnitTest : public testsupport::GameDataFixture {
protected:
    void SetUp() override {
        GameDataFixture::SetUp();
        writeResource(QZ_NodeRewardUnit::kLayout, uilayouts::itemIcon().toXml());
        // Quality 2 maps to the colour 10, 20, 30. Item 3001 has quality 2 and finds it; item 3002
        // has quality 9, for which there is no row, and names a picture that is not written here.
        descriptionTables({{2, 10, 20, 30}});
        writePng("icons/piece.png", 40, 40);
        itemTemplete(3001, "Shard", 21, 2, "icons/piece.png");
        itemTemplete(3002, "Sword", 1, 9, "icons/none.png");
        gerTemplete(501, "Guan", 3);
    }
};

TEST_F(RewardUnitTest, ItemOfAPieceTypeShowsItsIconFramePieceMarkAndName) {
    QZ_NodeRewardUnit* unit = QZ_NodeRewardUnit::create();
    ASSERT_NE(unit, nullptr);
    EXPECT_TRUE(unit->getItemName()->isVisible());
    EXPECT_TRUE(unit->setInfo(1, 3001, 7));
    EXPECT_TRUE(m_log.contains("UDI:3001"));
    EXPECT_EQ(unit->getItemName()->getString(), "Shard*7");
    EXPECT_TRUE(unit->getPiece()->isVisible());
    EXPECT_EQ(unit->getItemIcon()->getContentSize(), engine::Size(40, 40));
    EXPECT_EQ(unit->getIconFrame()->getColor(), engine::Color3B(10, 20, 30));
    EXPECT_TRUE(unit->setInfo(1, 3002, 1));  // no picture and no quality row: those stay
    // The cell is reused, so the colour left by 3001 shows that a failed lookup does not reset the
    // frame, while the piece mark does follow the new item.
    EXPECT_FALSE(unit->getPiece()->isVisible());
    EXPECT_EQ(unit->getIconFrame()->getColor(), engine::Color3B(10, 20, 30));
}

TEST_F(RewardUnitTest, GeneralGetsAnIconInTheFrameAndNeverThePieceMark) {
    QZ_NodeRewardUnit* unit = QZ_NodeRewardUnit::create();
    // Switched on first, so the check below proves that setInfo hides it.
    unit->getPiece()->setVisible(true);
    EXPECT_TRUE(unit->setInfo(2, 501, 1));
    EXPECT_FALSE(unit->getPiece()->isVisible());
    EXPECT_EQ(unit->getItemName()->getString(), "Guan*1");
    ASSERT_EQ(unit->getIconFrame()->getChildrenCount(), 1u);
    auto* icon = dynamic_cast<QZ_NodeGer*>(unit->getIconFrame()->getChildren()->objectAtIndex(0));
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->getGerTypeID(), 501);
    EXPECT_EQ(icon->getPosition(), engine::Point(30, 25));
}

TEST_F(RewardUnitTest, MissingTemplatesAndUnknownTypes) {
    QZ_NodeRewardUnit* unit = QZ_NodeRewardUnit::create();
    EXPECT_FALSE(unit->setInfo(1, 9999, 1));
    EXPECT_EQ(unit->getItemName()->getString(), "name");
    EXPECT_FALSE(unit->setInfo(2, 9999, 1));
    EXPECT_EQ(unit->getItemName()->getString(), "name");
    // This has to follow the two missing-template checks: an unknown type clears the label, while
    // a missing template leaves its text alone.
    EXPECT_FALSE(unit->setInfo(5, 1, 1));
    EXPECT_EQ(unit->getItemName()->getString(), "");
    EXPECT_TRUE(m_log.contains("unkown type: 5, typeId: 1"));
    unit->setNameSize(9);
    EXPECT_FLOAT_EQ(unit->getItemName()->getFontSize(), 9);
}

TEST_F(RewardUnitTest, MemberMissingFromTheLayoutLogsTheAssertionLine) {
    // Here m_pItemName sits on a plain Node rather than a label, and no other member is named, so
    // the getter answers null.
    writeResource("ccbfiles/obj_item_icon.ccbi",
                  engine::LayoutBuilder(engine::LayoutNodeBuilder("Node").child(
                                            engine::LayoutNodeBuilder("Node").member("m_pItemName")))
                      .toXml());
    QZ_NodeRewardUnit* unit = QZ_NodeRewardUnit::create();
    ASSERT_NE(unit, nullptr);
    EXPECT_EQ(unit->getItemName(), nullptr);
    EXPECT_TRUE(m_log.contains("Classes/Game/QZ_NodeRewardUnit function:onAssignCCBMemberVariable line:"));
    EXPECT_TRUE(unit->setInfo(1, 3001, 2));  // works on with the members it has
}

}  // namespace
