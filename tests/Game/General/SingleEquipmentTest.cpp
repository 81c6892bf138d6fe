// The one-general equipment screen: no general, a line-up general and a lieutenant.
#include "GerViewFixture.h"

#include "Common/QZ_TextMgr.h"
#include "Game/General/GerData.h"
#include "Game/General/QZ_LayerEquipment.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/Team/LiBoxTemlete.h"
#include "Game/Team/LieutenantData.h"
#include "Game/Team/QZ_TeamData.h"
#include "engine/LabelTTF.h"
#include "engine/Scene.h"

namespace gerview {
namespace {

using SingleEquipmentTest = GerViewTest;

// Id 0 with position -1 stands for an empty slot. The screen is still created, with texts in place
// of the numbers, a single space for the level, no star and no card.
TEST_F(SingleEquipmentTest, NoPositionShowsTheEmptyTexts) {
    QZ_LayerEquipment* s = QZ_LayerEquipment::create(0, -1, QZ_LayerEquipment::kMain);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(textOf(s->getAttackLabel()), QZ_TextMgr::getText("10000308"));
    EXPECT_EQ(textOf(s->getLifeLabel()), QZ_TextMgr::getText("10000309"));
    EXPECT_EQ(textOf(s->getLevelLabel()), " ");
    EXPECT_EQ(textOf(s->getNameLabel()), "");
    EXPECT_FALSE(shown(s->getStar(0)));
    EXPECT_EQ(s->getCardHolder()->getChildrenCount(), 0u);
}

TEST_F(SingleEquipmentTest, ALineupGeneralShowsItsNumbers) {
    role()->setLevel(30);
    GerData* g = addGer(101, 1001, 12, 17);
    // The general is put in slot 0 before the screen is created with that id and position.
    putInTeam(0, g);
    QZ_LayerEquipment* s = QZ_LayerEquipment::create(101, 0, QZ_LayerEquipment::kMain);
    ASSERT_NE(s, nullptr);
    // 17 is the general's own level; the role's 30 is set to differ, so a mix-up would show.
    EXPECT_EQ(textOf(s->getLevelLabel()), "17");
    EXPECT_EQ(textOf(s->getAttackLabel()), "1101");
    EXPECT_EQ(textOf(s->getLifeLabel()), "5000");
    EXPECT_EQ(s->getCardHolder()->getChildrenCount(), 1u);
    EXPECT_TRUE(shown(s->getStar(5))) << "rank 12: one red star after five";
    // No lieutenant is set up in this test, so the bonus is zero but still printed with sign and
    // one decimal.
    EXPECT_EQ(textOf(s->getAidAddAtk()), "(+0.0%)");
    EXPECT_EQ(s->getType(), QZ_LayerEquipment::kMain);
}

TEST_F(SingleEquipmentTest, ALieutenantShowsItsBoxes) {
    // The box must be in the team's box array, because the lieutenant stores only its id.
    LiBoxTemlete* box = LiBoxTemlete::create();
    box->setID(7);
    box->setValue(1234);
    box->name = "Tiger";
    QZ_TeamData::getInstance()->getLiBoxArray()->addObject(box);
    LieutenantData* lieu = QZ_TeamData::getInstance()->getLieutenantData(2);
    putLieutenant(2, addGer(201, 1002));
    // 7 is the box id from above, not an amount of life: it leads to the name "Tiger" and the
    // value.
    lieu->setHP(7);
    QZ_LayerEquipment* s = QZ_LayerEquipment::create(201, 2, QZ_LayerEquipment::kLieutenant);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(textOf(s->getBoxes().hpName), "Tiger");
    // The value counts hundredths of a percent: 1234 / 100 = 12.34, shown with one decimal.
    EXPECT_EQ(textOf(s->getBoxes().hpValue), "+12.3%");
    EXPECT_EQ(s->getBoxes().hpTotal, nullptr) << "this layout has no total labels";
    // Another type reads no layout and shows nothing.
    QZ_LayerEquipment* other = QZ_LayerEquipment::create(201, 2, 5);
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(other->getNameLabel(), nullptr);
}

}  // namespace
}  // namespace gerview
