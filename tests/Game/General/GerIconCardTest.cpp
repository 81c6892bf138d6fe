// The general icon and card on their shipped layouts, and the display rules they share.
#include "GerViewFixture.h"

#include "Game/General/GerData.h"
#include "Game/General/GerDisplay.h"
#include "Game/General/QZ_GerManager.h"
#include "Game/General/QZ_NodeGer.h"
#include "Game/General/QZ_NodeGerCard.h"
#include "engine/LabelTTF.h"
#include "engine/Menu.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "support/WidgetFixture.h"

namespace gerview {
namespace {

// Builds general icons and cards from a type or an owned general's uid and compares their texts,
// frames, tints and visibility with what level, star count and rank should give. A table of cases
// runs through IconTable, one test per row, while single tests cover owned generals, status mode
// and missing data. The rules for elite frames, red stars and camp pictures are also checked
// directly on GerDisplay, with no node or fixture. Icon and card differ on unknown input: the
// icon's create() gives null, the card is still made with its empty layout.
class GerIconTest : public GerViewTest {};

// What the icon shows for a type, level and rank.
struct IconCase {
    // Also becomes the last part of the test's name, so it has to be unique in the table and made
    // of letters, digits or underscores.
    const char* name;
    uint16_t type;
    short level, rank;
    const char* levelText;
    const char* rankText;
    const char* qualityFrame;
    const char* eliteFrame;  // "" when hidden
    // The quality unit behind the tint is the star count plus rank / 10, rounded down. Type 1001
    // has five stars, so rank 12 gives 5 + 1 = 6; type 1002 has three, so rank 5 stays at 3.
    int tintUnit;
};

// The rank text shows the last digit, so ranks 12 and 2 both read "+2" and only the elite frame, 1
// against 3, tells them apart. Rank 0 gives three spaces instead of "+0", and level 0 by type
// gives one space.
const IconCase kIconCases[] = {
    {"Rank0", 1001, 3, 0, "3", "   ", "pic_bkg_item_quality_1.png", "", 5},
    {"Rank12", 1001, 3, 12, "3", "+2", "pic_bkg_item_quality_2.png", "pic_icon_elite_1.png", 6},
    {"Level0ByType", 1002, 0, 5, " ", "+5", "pic_bkg_item_quality_2.png", "pic_icon_elite_2.png", 3},
    {"Star3Rank15", 1002, 1, 15, "1", "+5", "pic_bkg_item_quality_2.png", "pic_icon_elite_1.png", 4},
    {"Rank2", 1002, 1, 2, "1", "+2", "pic_bkg_item_quality_2.png", "pic_icon_elite_3.png", 3},
    {"Rank1", 1002, 1, 1, "1", "+1", "pic_bkg_item_quality_2.png", "", 3},
};

// TEST_P needs a fixture that carries a parameter, so the table has its own class beside the plain
// one.
class IconTable : public GerViewTest, public testing::WithParamInterface<IconCase> {};

TEST_P(IconTable, ShowsLevelRankQualityFrameEliteAndTint) {
    const IconCase& c = GetParam();
    QZ_NodeGer* icon = QZ_NodeGer::create(c.type, c.level, c.rank);
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(textOf(icon->getLevelLabel()), c.levelText);
    EXPECT_EQ(textOf(icon->getRankLabel()), c.rankText);
    EXPECT_EQ(frameOf(icon->getQualitySprite()), c.qualityFrame);
    EXPECT_EQ(icon->getQualitySprite()->getColor(), unitColor(c.tintUnit));
    if (*c.eliteFrame) {
        EXPECT_TRUE(shown(icon->getEliteFrame()));
        EXPECT_EQ(frameOf(icon->getEliteFrame()), c.eliteFrame);
    } else {
        EXPECT_FALSE(shown(icon->getEliteFrame()));
    }
    EXPECT_FALSE(icon->getMenu()->isTouchEnabled()) << "the holder decides what a touch does";
    EXPECT_FALSE(shown(icon->getUniqueSkillActive()));
    EXPECT_FALSE(shown(icon->getUniqueSkillInActive()));
}

// The generator puts the case name in place of a running number, so a failure reads ".../Rank12"
// and not ".../1".
INSTANTIATE_TEST_SUITE_P(Cases, IconTable, testing::ValuesIn(kIconCases),
                         [](const testing::TestParamInfo<IconCase>& i) { return std::string(i.param.name); });

TEST_F(GerIconTest, AnOwnedGeneralOfLevel0ShowsTheNumberAndItsUniqueSkillMarks) {
    addGer(7, 1001, 0, 0);
    // The ull argument selects the overload that takes an owned general's uid; the one with three
    // arguments takes a type.
    QZ_NodeGer* icon = QZ_NodeGer::create(7ull);
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->getGerID(), 7u);
    // An owned general prints its level even at 0, whereas the Level0ByType case shows a blank.
    EXPECT_EQ(textOf(icon->getLevelLabel()), "0");
    // 1001 has a unique-skill configuration whose item the player does not hold.
    EXPECT_TRUE(shown(icon->getUniqueSkillInActive()));
    EXPECT_FALSE(shown(icon->getUniqueSkillActive()));
    EXPECT_EQ(icon->getSize().width, 60.0f) << "the elite frame's size";
}

TEST_F(GerIconTest, UnknownTypeOrGeneralGivesNoneWithItsLogLine) {
    EXPECT_EQ(QZ_NodeGer::create(4321, 1, 0), nullptr);
    EXPECT_TRUE(m_log.contains("QZ_NodeGer::init failed for gerTypeID=4321 "));
    EXPECT_EQ(QZ_NodeGer::create(99ull), nullptr);
    EXPECT_TRUE(m_log.contains("QZ_NodeGer::init failed for m_nGerId=99 "));
}

TEST_F(GerIconTest, StatusModeStaysForLaterRedrawsAndReadsTheOtherRolesMarks) {
    QZ_NodeGer* icon = QZ_NodeGer::create(1001, 1, 0);
    ASSERT_NE(icon, nullptr);
    icon->updateByGerStatus(0, 1001);
    EXPECT_TRUE(shown(icon->getUniqueSkillInActive()));
    // This redraw passes no status, so the icon itself has to remember the mode set by
    // updateByGerStatus().
    icon->onRestData(1002, 4, 12);
    EXPECT_TRUE(icon->isStatusMode());
    EXPECT_FALSE(shown(icon->getUniqueSkillInActive())) << "1002 has no configuration";
    EXPECT_EQ(textOf(icon->getRankLabel()), "+2");
    icon->onRestData(4321, 4, 12);
    EXPECT_TRUE(m_log.contains("QZ_NodeGer::onRestData failed for gerTypeID=4321 "));
    // The failed redraw for 4321 leaves the icon on the last type that worked.
    EXPECT_EQ(icon->getGerTypeID(), 1002);
}

TEST_F(GerIconTest, TheFacePictureBecomesTheWholeTexture) {
    // The picture is found by its type number and has to be on disk before the icon is made.
    m_h.dir().write("res/face_1001.png", testsupport::pngBytes(8, 6));
    QZ_NodeGer* icon = QZ_NodeGer::create(1001, 1, 0);
    ASSERT_NE(icon, nullptr);
    auto* face = static_cast<engine::Sprite*>(icon->getFace());
    ASSERT_NE(face->displayFrame(), nullptr);
    EXPECT_NE(face->displayFrame()->getTextureName().find("face_1001.png"), std::string::npos);
}

// ---------------------------------------------------------------- the shared rules

TEST(GerDisplayRules, EliteFramesAndRedStars) {
    // Each pair is a rank and its frame number, where 0 means no frame. The ranks sit on both
    // sides of each step: 1 to 2 brings frame 3, 4 to 5 brings frame 2, 9 to 10 brings frame 1.
    const int elite[][2] = {{0, 0}, {1, 0}, {2, 3}, {4, 3}, {5, 2}, {9, 2}, {10, 1}, {31, 1}};
    for (auto& e : elite) EXPECT_EQ(GerDisplay::eliteFrame(e[0]), e[1]) << "rank " << e[0];
    // Each row is star, rank and red stars: rank / 10, limited by the places left up to eight.
    // Star 7 with rank 31 would earn 3 but has room for 1; star 5 with rank 25 has room for 3 but
    // earns 2.
    const int red[][3] = {{5, 31, 3}, {8, 31, 0}, {7, 31, 1}, {6, 31, 2}, {5, 9, 0}, {5, 25, 2}, {7, 25, 1}, {0, 10, 1}};
    for (auto& r : red) EXPECT_EQ(GerDisplay::redStarCount(r[0], r[1]), r[2]) << "star " << r[0] << " rank " << r[1];
    // Kingdoms count from 1 and the pictures from 0, hence kingdom 3 and picture 2.
    EXPECT_EQ(GerDisplay::campFrameName(3), "ico_camp_2.png");
    EXPECT_EQ(GerDisplay::campFrameName(1), "ico_camp_0.png");
}

TEST_F(GerIconTest, WithoutAQualityUnitTheLayoutsColourStays) {
    // The empty table has to be in place before the icon is made. Rank 12 would ask for unit 6,
    // which now does not exist, so no tint is applied.
    writeTable("xml/description/quality.xml", "<root/>");
    QZ_NodeGer* icon = QZ_NodeGer::create(1001, 1, 12);
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->getQualitySprite()->getColor(), engine::Color3B(255, 255, 255));
}

// ---------------------------------------------------------------- the card

class GerCardTest : public GerViewTest {};

TEST_F(GerCardTest, ATypeCardShowsCampDigitTintAndCardElite) {
    // The cast selects the overload for a type and a rank; a plain long long is taken as an owned
    // general's uid.
    QZ_NodeGerCard* card = QZ_NodeGerCard::create(static_cast<short>(1002), 12);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(frameOf(card->getCountry()), "ico_camp_2.png") << "kingdom 3";
    // The card uses the same sum as the icon: three stars plus 12 / 10 make unit 4.
    EXPECT_EQ(card->getRectSprite()->getColor(), unitColor(4));
    EXPECT_EQ(frameOf(card->getElite()), "pic_card_elite_1.png");
    EXPECT_EQ(card->getContentSize().width, 120.0f);
    EXPECT_EQ(card->getContentSize().height, 170.0f);
    EXPECT_EQ(card->getGerTypeId(), 1002);
    EXPECT_EQ(card->getSize().height, 170.0f) << "nodesize";
    EXPECT_FALSE(shown(card->getNumNode())) << "hidden when bound";
}

TEST_F(GerCardTest, TheFirstKindCardHidesStarsAboveTheStarCountAndTakesTheFramesColour) {
    QZ_NodeGerCard* card = QZ_NodeGerCard::createWithFirstType(1002);
    ASSERT_NE(card, nullptr);
    EXPECT_TRUE(shown(card->getStar(3)));
    EXPECT_FALSE(shown(card->getStar(4)));
    EXPECT_FALSE(shown(card->getStar(5)));
    EXPECT_EQ(textOf(card->getNameLabel()), "g1002");
    // No rank is given here, so the unit is just the star count, 3.
    EXPECT_EQ(card->getNameLabel()->getColor(), unitColor(3));
    EXPECT_FALSE(shown(card->getElite()));
    // The picture is reached by index, so a node placed in front of it in the layout would break
    // code that takes this path.
    auto* root = static_cast<engine::Node*>(card->getChildren()->objectAtIndex(0));
    EXPECT_EQ(root->getChildren()->objectAtIndex(0), static_cast<engine::Ref*>(card->getCardFace()))
        << "the first child's first child is the card picture";
    // The name adds its label's height to the 170 of the card; the type card above, measured
    // without it, stays at 170.
    EXPECT_EQ(card->getContentSize().height, 170.0f + card->getNameLabel()->getContentSize().height);
}

TEST_F(GerCardTest, ShowNumSwapsTheNameForTheCount) {
    QZ_NodeGerCard* card = QZ_NodeGerCard::createWithFirstType(1001);
    ASSERT_NE(card, nullptr);
    card->setShowNum(true, "x3");
    EXPECT_TRUE(shown(card->getNumNode()));
    EXPECT_EQ(textOf(card->getNumLabel()), "x3");
    EXPECT_FALSE(shown(card->getNameLabel()));
    card->setShowNum(false, "");
    EXPECT_FALSE(shown(card->getNumNode()));
    EXPECT_TRUE(shown(card->getNameLabel()));
}

TEST_F(GerCardTest, AnUnknownTypeOrGeneralShowsTheEmptyLayout) {
    // A card that is not null says nothing about the type being known, so callers have to look at
    // the type id or the template themselves.
    QZ_NodeGerCard* byType = QZ_NodeGerCard::createWithType(4321);
    ASSERT_NE(byType, nullptr);
    EXPECT_EQ(frameOf(byType->getCountry()), "ico_camp_0.png") << "the layout's picture";
    QZ_NodeGerCard* byUid = QZ_NodeGerCard::create(55ll);
    ASSERT_NE(byUid, nullptr);
    EXPECT_EQ(byUid->getGerTypeId(), 0);
    EXPECT_TRUE(m_log.contains("QZ_NodeGerCard is_show:0"));
    addGer(56, 1004, 11);
    // Only the uid is passed: the type 1004 and the rank 11 come from the owned general's record.
    QZ_NodeGerCard* owned = QZ_NodeGerCard::create(56ll);
    EXPECT_EQ(owned->getGerTypeId(), 1004);
    EXPECT_EQ(owned->getRectSprite()->getColor(), unitColor(8)) << "star 7 + rank 11 / 10";
}

}  // namespace
}  // namespace gerview
