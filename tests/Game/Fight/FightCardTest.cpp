// The fighter card, the damage number and the pause table.
#include <gtest/gtest.h>

#include "FightFixture.h"
#include "Game/Fight/QZ_ActionTimeTable.h"
#include "Game/Fight/QZ_NodeDamage.h"
#include "Game/Fight/QZ_NodeShow.h"
#include "Game/Fight/QZ_SceneGame.h"
#include "Game/General/QZ_GerManager.h"
#include "engine/FileUtils.h"
#include "engine/LayoutBuilder.h"
#include "engine/ProgressTimer.h"
#include "engine/Scene.h"

using namespace testsupport;
using fighttest::FightFixture;

namespace {

// Checks the fighter card on its own, outside a running fight, together with the damage number and
// the pause table. A test fills a p_fighter, registers a template if name or star matter, builds
// the card under the root node and calls its change methods, then reads the fighter and the bars
// back. Value tables cover the number texts, elite frames and rage rules. Two tests damage or
// remove a layout file first, to show that the card and the whole scene still work without it.
class FightCardTest : public FightFixture {
protected:
    // Registers the template with the shared manager, where a card finds its name and star through
    // gerTypeID. It therefore has to be called before the card is created.
    GerTemplete* addTemplete(uint16_t id, const std::string& name, uint8_t star) {
        GerTemplete* t = GerTemplete::create();
        t->setGerTypeID(id);
        t->setGerName(name);
        t->setGerStar(star);
        t->setGerKingdom(2);
        QZ_GerManager::getInstance()->addGerTemplete(t);
        return t;
    }
    // The card receives the address of the caller's fighter. Tests read results through getFighter
    // rather than from their own struct.
    QZ_NodeShow* card(p_fighter& f, int side = 0) {
        QZ_NodeShow* c = QZ_NodeShow::createQZ_NodeShow(&f, side, nullptr);
        root()->addChild(c);
        return c;
    }
};

// Damage texts by magnitude; 0 is red.
struct DamageCase {
    int64_t value;
    bool critical;
    const char* text;
    // The sprite frame names in order, each followed by a space, which is why the expected strings
    // end in one.
    const char* frames;
    int r, g, b;
};
class DamageNumberTest : public FightCardTest, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(DamageNumberTest, TextFramesAndColour) {
    const DamageCase& c = GetParam();
    QZ_NodeDamage* number = QZ_NodeDamage::create(c.value, c.critical);
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(number->getText(), c.text);
    std::string frames;
    for (const std::string& f : QZ_NodeDamage::frameNamesFor(number->getText())) frames += f + " ";
    EXPECT_EQ(frames, c.frames);
    EXPECT_EQ(number->getTextColor(), engine::Color3B(c.r, c.g, c.b));
    size_t sprites = QZ_NodeDamage::frameNamesFor(c.text).size();
    // Each sprite is 12 wide and a critical number is half as large again: "-500" has 4 sprites,
    // so 48 becomes 72.
    EXPECT_FLOAT_EQ(number->getDisplayWidth(), 12.0f * sprites * (c.critical ? 1.5f : 1.0f));
}

// From ten thousand the text counts in 万 and from a hundred million in 亿, with one decimal that is
// dropped when it is zero: 2500000 gives 250万. A critical hit replaces the red with its own
// colour. INT64_MIN is listed because its magnitude does not fit in int64_t, so plain negation
// would overflow.
INSTANTIATE_TEST_SUITE_P(
    Values, DamageNumberTest,
    ::testing::Values(DamageCase{-1234, false, "-1234", "sub.png 1.png 2.png 3.png 4.png ", 255, 0, 0},
                      DamageCase{-12345, false, "-1.2万", "sub.png 1.png point.png 2.png 万.png ", 255, 0, 0},
                      DamageCase{-2500000, false, "-250万", "sub.png 2.png 5.png 0.png 万.png ", 255, 0, 0},
                      DamageCase{123456789, false, "+1.2亿", "add.png 1.png point.png 2.png 亿.png ", 0, 255, 0},
                      DamageCase{0, false, "0", "0.png ", 255, 0, 0},
                      DamageCase{-500, true, "-500", "sub.png 5.png 0.png 0.png ", 254, 251, 0},
                      DamageCase{INT64_MIN, false, "-92233720368.5亿", "sub.png 9.png 2.png 2.png 3.png 3.png 7.png 2.png 0.png 3.png 6.png 8.png point.png 5.png 亿.png ", 255, 0, 0}));

TEST_F(FightCardTest, DamageNumberRemovesItselfAtTheEndOfItsTimeline) {
    QZ_NodeDamage* number = QZ_NodeDamage::create(-10, true);
    root()->addChild(number);
    EXPECT_EQ(number->getChildrenCount(), 1u);
    frames().runFor(1.0);
    // The count is taken on the root, so it proves that the number itself is gone and not just its
    // child.
    EXPECT_EQ(root()->getChildrenCount(), 0u);
}

TEST_F(FightCardTest, NamesByRank) {
    GerTemplete* t = addTemplete(101, "关羽", 4);
    auto name = [&](uint8_t rank, uint64_t id) {
        p_fighter f;
        f.gerID = id;
        f.gerTypeID = 101;
        f.gerRank = rank;
        return QZ_NodeShow::nameFor(f, t);
    };
    // The tens of the rank choose the prefix and the units give the suffix: 25 has the prefix for
    // 2 and +5. Rank 10 has no units and so no suffix, and rank 7 has no prefix.
    EXPECT_EQ(name(25, 9000), "精锐 关羽 +5");
    EXPECT_EQ(name(10, 9000), "勇猛 关羽");
    EXPECT_EQ(name(7, 9000), "关羽 +7");
    EXPECT_EQ(name(34, 9000), "神· 关羽 +4");
    // When gerID equals gerTypeID the plain name is shown, even at rank 25.
    EXPECT_EQ(name(25, 101), "关羽");
    EXPECT_EQ(name(0, 9000), "关羽");
}

struct EliteCase {
    int rank;
    // 0 stands for no frame, and the card then hides its frame node.
    int frame;
};
class EliteFrameTest : public FightCardTest, public ::testing::WithParamInterface<EliteCase> {};

// Checks the rank rule directly and then on a built card, where only the visibility is compared.
TEST_P(EliteFrameTest, FrameByRank) {
    addTemplete(101, "关羽", 4);
    EXPECT_EQ(QZ_NodeShow::eliteFrameFor(GetParam().rank), GetParam().frame);
    p_fighter f;
    f.gerID = 5;
    f.gerTypeID = 101;
    f.gerRank = static_cast<uint8_t>(GetParam().rank);
    f.gerHp = f.gerHpMax = 100;
    QZ_NodeShow* c = card(f);
    EXPECT_EQ(c->getEliteFrame()->isVisible(), GetParam().frame != 0);
}

INSTANTIATE_TEST_SUITE_P(Ranks, EliteFrameTest,
                         ::testing::Values(EliteCase{1, 0}, EliteCase{4, 3}, EliteCase{9, 2}, EliteCase{12, 1}));

TEST_F(FightCardTest, CardTakesTheQualityColourAndName) {
    addTemplete(101, "关羽", 4);
    p_fighter f;
    f.gerID = 5;
    f.gerTypeID = 101;
    f.gerRank = 25;  // star 4 + 2: row 6
    f.gerHp = f.gerHpMax = 100;
    QZ_NodeShow* c = card(f);
    EXPECT_EQ(c->getNameLabel()->getColor(), engine::Color3B(255, 0, 0));
    EXPECT_EQ(c->getContentSize(), engine::Size(64, 96));
    ASSERT_NE(c->getBloodBar(), nullptr);
    EXPECT_FLOAT_EQ(c->getBloodBar()->getPercentage(), 100.0f);
}

TEST_F(FightCardTest, HitPointsStayWithinZeroAndTheMaximum) {
    p_fighter f;
    f.gerHp = 500;
    f.gerHpMax = 1000;
    QZ_NodeShow* c = card(f);
    // 500 + 800 would be 1300 and is held at 1000. The next change starts from there: 1000 - 250 =
    // 750, which is 75 percent. Then 750 - 5000 stops at 0.
    c->changeBoold(800);
    EXPECT_EQ(c->getFighter()->gerHp, 1000);
    c->changeBoold(-250);
    EXPECT_FLOAT_EQ(c->getBloodBar()->getPercentage(), 75.0f);
    c->changeBoold(-5000);
    EXPECT_EQ(c->getFighter()->gerHp, 0);
}

TEST_F(FightCardTest, MaximumOfZeroShowsAnEmptyBar) {
    p_fighter f;
    f.gerHp = 10;
    f.gerHpMax = 0;
    QZ_NodeShow* c = card(f);
    // A change of 0 still refreshes the bar. With a maximum of 0 the share cannot be computed by
    // division, so the bar must read 0 although the fighter has 10 hit points.
    c->changeBoold(0);
    EXPECT_FLOAT_EQ(c->getBloodBar()->getPercentage(), 0.0f);
}

// Rage: above 100 it is 100; at 99 hit points or fewer it becomes 0.
struct RageCase {
    int64_t hp;
    int sp, delta, result;
};
class RageTest : public FightCardTest, public ::testing::WithParamInterface<RageCase> {};

TEST_P(RageTest, RageRule) {
    p_fighter f;
    f.gerHp = GetParam().hp;
    f.gerHpMax = 1000;
    f.gerSp = GetParam().sp;
    QZ_NodeShow* c = card(f);
    c->changeSp(GetParam().delta);
    EXPECT_EQ(c->getFighter()->gerSp, GetParam().result);
    // Rage ends at 100, so its value is also the bar's percentage.
    EXPECT_FLOAT_EQ(c->getSpBar()->getPercentage(), static_cast<float>(GetParam().result));
}

// The limits are 99 and 100 hit points: the first loses its rage, the second keeps 20. In the last
// case 95 + 10 exceeds 100 and stays at 100 despite only 50 hit points, so the cap takes
// precedence over the reset.
INSTANTIATE_TEST_SUITE_P(Cases, RageTest,
                         ::testing::Values(RageCase{80, 0, 20, 0}, RageCase{100, 0, 20, 20}, RageCase{500, 95, 10, 100},
                                           RageCase{99, 50, 10, 0}, RageCase{50, 95, 10, 100}));

TEST_F(FightCardTest, DeathEmptiesTheBarAndHidesTheDetails) {
    p_fighter f;
    f.gerHp = 300;
    f.gerHpMax = 300;
    QZ_NodeShow* c = card(f);
    c->setDetailShow(true);
    EXPECT_TRUE(c->getDetailNode()->isVisible());
    c->whenDead();
    EXPECT_EQ(c->getFighter()->gerHp, 0);
    EXPECT_FLOAT_EQ(c->getBloodBar()->getPercentage(), 0.0f);
    EXPECT_FALSE(c->getDetailNode()->isVisible());
    // A dead card refuses to show its details again; the first call above proves that a living one
    // does show them.
    c->setDetailShow(true);
    EXPECT_FALSE(c->getDetailNode()->isVisible());
}

TEST_F(FightCardTest, MissingMembersAreReported) {
    // Replaces the card's layout with a bare node before the card is built, so its members cannot
    // be found.
    writeResource("ccbfiles/anm_general.ccbi", engine::LayoutBuilder(engine::LayoutNodeBuilder("Node")).toXml());
    p_fighter f;
    QZ_NodeShow* c = card(f);
    EXPECT_NE(c, nullptr);
    EXPECT_TRUE(m_log.contains("layout member blood is missing"));
    // Without the bars these calls have nothing to draw on; the test passes if they return without
    // a crash.
    c->changeBoold(-5);
    c->changeSp(5);
}

// The pause table: rows by type pair, zero elsewhere; a type outside 0..39 is logged and ignored.
TEST_F(FightCardTest, PauseTableReadsPairsAndIgnoresTypesOutsideIt) {
    QZ_ActionTimeTable table;
    table.loadFromMemory(R"(<t>
<actiontime actionType1="1" actionType2="3" time="0.25"/>
<actiontime actionType1="39" actionType2="0" time="1.5"/>
<actiontime actionType1="40" actionType2="1" time="9"/>
<actiontime actionType1="2" actionType2="-1" time="9"/>
</t>)");
    // The pair is ordered: 1 then 3 has a pause, while 3 then 1 reads zero. Type 39 is the last
    // one inside the table, and lookups with 40 or -1 give zero as well.
    EXPECT_FLOAT_EQ(table.pause(1, 3), 0.25f);
    EXPECT_FLOAT_EQ(table.pause(39, 0), 1.5f);
    EXPECT_FLOAT_EQ(table.pause(3, 1), 0.0f);
    EXPECT_FLOAT_EQ(table.pause(40, 1), 0.0f);
    EXPECT_FLOAT_EQ(table.pause(-1, 2), 0.0f);
    EXPECT_TRUE(m_log.contains("types 40, 1 lie outside the table"));
    EXPECT_TRUE(m_log.contains("types 2, -1 lie outside the table"));
    EXPECT_TRUE(QZ_ActionTimeTable::isnextSameType(3, 3));
}

TEST_F(FightCardTest, SceneWorksWithoutItsLayout) {
    // Removed after SetUp has written the resources and before the scene loads them.
    engine::FileUtils::removeFile(resourceRoot() + "ccbfiles/gui_battle_main.ccbi");
    QZ_SceneGame* layer = push(QZ_SceneGame::scene(parse(fighttest::smallFight(), 2)));
    ASSERT_NE(layer, nullptr);
    // The fight must still play through and open its result, with the missing members reported in
    // the log only.
    ASSERT_TRUE(playToEnd(layer));
    EXPECT_EQ(layer->getOpenedResult(), "QZ_LayerResultPVPRanking");
    EXPECT_TRUE(m_log.contains("a1 is missing"));
}

}  // namespace
