// The role info header: the world level, the talent marks, the experience push and the energy bar.
#include <gtest/gtest.h>

#include <algorithm>

#include "Game/Main/QZ_LayerRoleInfoHeader.h"
#include "Game/Role/QZ_MajestyData.h"
#include "Game/Role/QZ_RoleData.h"
#include "MainFixture.h"
#include "engine/LabelTTF.h"
#include "engine/ProgressTimer.h"
#include "engine/Sprite.h"

namespace maintest {
namespace {

// Feeds the header from role data and server pushes, then reads its labels and bars back.
class HeaderTest : public MainTest {
protected:
    void SetUp() override {
        MainTest::SetUp();
        // The numbers are running totals at which a level ends. Level 2 therefore spans 100 to
        // 300, a width of 200, and level 3 spans 300 to 600.
        writeResource("xml/role_level_exp.xml",
                      "<r><level value=\"1\" exp=\"100\"/><level value=\"2\" exp=\"300\"/>"
                      "<level value=\"3\" exp=\"600\"/></r>");
    }
    // Builds the whole main scene, so role values meant for the first display must be set before
    // this call. EXPECT is used because ASSERT cannot stand in a function that returns a value.
    QZ_LayerRoleInfoHeader* header() {
        QZ_LayerRoleInfoHeader* h = runMain()->getLayerRoleInfoHeader();
        EXPECT_NE(h, nullptr);
        return h;
    }
    QZ_RoleData* role() { return QZ_RoleData::getInstance(); }
    // The highest fill the bar shows over the next two seconds, and its fill at the end.
    std::pair<float, float> follow(engine::ProgressTimer* bar) {
        // Reads the bar after each of 120 frames, because a short full fill between two levels
        // would not be seen in the end value.
        float highest = 0;
        for (int i = 0; i < 120; ++i) {
            step();
            highest = std::max(highest, bar->getPercentage());
        }
        return {highest, bar->getPercentage()};
    }
};

TEST_F(HeaderTest, WorldLevel250_ShowsTwoPercent) {
    role()->setWorldLevel(250);
    EXPECT_EQ(header()->getWorldExpLabel()->getString(), "2%");
}

TEST_F(HeaderTest, TalentMarks_OnlyTheChosenPagesOne_UnknownPageLeavesThem) {
    QZ_LayerRoleInfoHeader* h = header();
    for (int i = 0; i < QZ_LayerRoleInfoHeader::kTalentMarks; ++i)
        if (h->getTalentMark(i)) {
            EXPECT_EQ(h->getTalentMark(i)->isVisible(), i == 0) << i;
        }
    QZ_MajestyData::getInstance()->setCurrentChooseId(999);  // on no page
    // Mark 3 is shown by hand as a tell-tale: a refresh that reset the marks would hide it again.
    h->getTalentMark(3)->setVisible(true);
    h->refreshTalentPc();
    EXPECT_TRUE(h->getTalentMark(3)->isVisible());
    EXPECT_TRUE(h->getTalentMark(0)->isVisible());
}

// With 150 in total, level 2 shows 150 - 100 = 50 of 200. The push carries the new total, not a
// gain: 250 gives 150 of 200, which is 75 percent.
TEST_F(HeaderTest, ExperienceWithinALevel_BarMovesUpToTheNewFill) {
    role()->setLevel(2);
    role()->setEXP(150);
    QZ_LayerRoleInfoHeader* h = header();
    ASSERT_NE(h->getExpBar(), nullptr);
    EXPECT_EQ(h->getExpLabel()->getString(), "50/200");
    wire().reply(10108).u64(250).push();
    std::pair<float, float> seen = follow(h->getExpBar());
    EXPECT_EQ(h->getExpLabel()->getString(), "150/200");
    EXPECT_FLOAT_EQ(seen.second, 75.0f);
    EXPECT_LT(seen.first, 100.0f) << "no full bar within a level";
}

// The bar starts at 150 of 200. After the push, 330 - 300 = 30 of level 3's 300 leaves it at 10
// percent, so it has to fill up and start again.
TEST_F(HeaderTest, ExperienceAcrossALevel_BarFillsThenStartsAgain) {
    role()->setLevel(2);
    role()->setEXP(250);
    QZ_LayerRoleInfoHeader* h = header();
    ASSERT_NE(h->getExpBar(), nullptr);
    // Lets the bar settle first, so that the second follow sees only the movement caused by the
    // push.
    follow(h->getExpBar());
    role()->setLevel(3);  // the level push came first
    wire().reply(10108).u64(330).push();
    std::pair<float, float> seen = follow(h->getExpBar());
    EXPECT_EQ(h->getExpLabel()->getString(), "30/300");
    EXPECT_GT(seen.first, 90.0f) << "the bar runs on to the end of the old level";
    EXPECT_FLOAT_EQ(seen.second, 10.0f);
}

// A maximum of zero must give a fill of 0, while the label still shows the raw pair.
TEST_F(HeaderTest, EnergyMaximumZero_EmptyBarAndNoDivision) {
    role()->setEnergy(5);
    role()->setEnergyMax(0);
    QZ_LayerRoleInfoHeader* h = header();
    ASSERT_NE(h->getEnergyBar(), nullptr);
    EXPECT_FLOAT_EQ(h->getEnergyBar()->getPercentage(), 0.0f);
    EXPECT_EQ(h->getEnergyLabel()->getString(), "5/0");
}

// Equal bounds make the level zero wide, so the fill cannot be a quotient and has to be 0 even
// with 40 experience.
TEST_F(HeaderTest, EqualLevelBounds_EmptyExperienceBar) {
    role()->setLevel(9);  // neither level 8 nor 9 in the table: both bounds 0
    role()->setEXP(40);
    QZ_LayerRoleInfoHeader* h = header();
    ASSERT_NE(h->getExpBar(), nullptr);
    EXPECT_FLOAT_EQ(h->getExpBar()->getPercentage(), 0.0f);
}

// Compares the frame object itself, so any swap of the picture would show.
TEST_F(HeaderTest, TitleWithoutATitleRow_LeavesThePictureAsItIs) {
    role()->setTitle(99);  // no title table in the test resources
    QZ_LayerRoleInfoHeader* h = header();
    ASSERT_NE(h->getPicSprite(), nullptr);
    engine::SpriteFrame* before = h->getPicSprite()->displayFrame();
    h->refreshPic();
    EXPECT_EQ(h->getPicSprite()->displayFrame(), before);
}

}  // namespace
}  // namespace maintest
