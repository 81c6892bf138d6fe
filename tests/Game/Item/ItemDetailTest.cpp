// The item detail popup: its two ways in, line formats, progress and countdown, description and
// hole cells.
#include <string>
#include <vector>

#include "Game/Item/ItemViewFixture.h"
#include "Game/Item/QZ_ItemCard.h"
#include "Game/Item/QZ_LayerItemDetail.h"
#include "Game/Item/QZ_NodeInfoHoleStatus.h"
#include "Game/UI/QZ_MessageBox3.h"
#include "engine/LabelTTF.h"
#include "engine/ProgressTimer.h"
#include "engine/ScrollView.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"

namespace itemtest {
namespace {

// A fixed server time, so that the countdown texts come out the same on every run.
constexpr uint32_t kNow = 1700000000;

// Opens the popup for an owned item or for a bare template and turns what it shows into short
// strings, so that a whole layout is compared at once.
class ItemDetailTest : public ItemViewFixture {
protected:
    QZ_LayerItemDetail* open(QZ_LayerItemDetail* popup) {
        m_scene->addChild(popup, 4);
        return popup;
    }
    // Joins the four attribute lines with bars. A missing or invisible line reads as <hidden>,
    // which keeps it apart from a visible line that holds just a space.
    static std::string lines(QZ_LayerItemDetail* p) {
        std::string out;
        for (int i = 0; i < 4; ++i) {
            engine::LabelTTF* l = p->getAttributeLine(i);
            out += std::string(i ? "|" : "") + (l && l->isVisible() ? l->getString() : "<hidden>");
        }
        return out;
    }
    static std::string text(engine::LabelTTF* l) { return l && l->isVisible() ? l->getString() : "<hidden>"; }
    // The sprite each hole cell shows, "-" for a cell without a node.
    static std::string cells(QZ_LayerItemDetail* p) {
        std::string out;
        // Hole cells are numbered from 1. A node that shows no sprite reads as blank, unlike a
        // cell without a node, and of several sprites the first name is taken.
        for (int i = 1; i <= 5; ++i) {
            engine::Node* holder = p->getHoleCell(i);
            out += i > 1 ? " " : "";
            if (!holder || holder->getChildrenCount() == 0) {
                out += "-";
                continue;
            }
            auto* cell = static_cast<QZ_NodeInfoHoleStatus*>(holder->getChildren()->objectAtIndex(0));
            std::vector<std::string> shown = cell->shownNames();
            out += shown.empty() ? "blank" : shown[0];
        }
        return out;
    }
    // A treasure experience table: exp of ranks 0, 1, 2 ... = 100, 250, 450 ...
    void treasureExp() {
        std::string rows = "<root>";
        // The exp values are running totals, so the span of a rank is the difference between
        // neighbours. exp5 is twice exp, which makes a value taken from the wrong column visible.
        int exp[] = {100, 250, 450, 700, 1000, 1400, 1900, 2500, 3200, 4000};
        for (int i = 0; i < 10; ++i) rows += engine::formatString("<level value=\"%d\" exp=\"%d\" exp5=\"%d\"/>", i, exp[i], 2 * exp[i]);
        writeResource("xml/item/treasure_exp.xml", rows + "</root>");
        // Dropping the manager makes the next use load the new table. It has to happen before the
        // test gives items, since those belong to the manager that is dropped.
        ItemManager::destroyInstance();
    }
};

TEST_F(ItemDetailTest, ByTypeShowsLevelOneRankZeroValuesWithoutProgressOrHoles) {
    QZ_LayerItemDetail* p = open(QZ_LayerItemDetail::createByType(1001));
    // Without an owned item there is no real uid, so the popup reports this marker. Its two unused
    // attribute lines stay visible and hold a space.
    EXPECT_EQ(p->getItemUID(), QZ_LayerItemDetail::kByType);
    EXPECT_EQ(p->getNameLabel()->getString(), "Sword");
    EXPECT_EQ(lines(p), "Attack : 100|Life : 200| | ");
    EXPECT_EQ(text(p->getLevelLabel()), "<hidden>");
    EXPECT_EQ(text(p->getExpLabel()), "<hidden>");
    EXPECT_EQ(cells(p), "- - - - -");
    ASSERT_NE(p->getRankBar(), nullptr);
    EXPECT_FLOAT_EQ(p->getRankBar()->getPercentage(), 0);
    for (int k = 1; k <= 6; ++k) EXPECT_EQ(p->getStar(k)->isVisible(), k <= 4) << k;
}

// Types 13 and 14 are hundredths of a percent: 275 reads 2.75%.
TEST_F(ItemDetailTest, PercentAttributesReadAsHundredths) {
    QZ_LayerItemDetail* p = open(QZ_LayerItemDetail::createByType(2001));
    EXPECT_EQ(lines(p), "Break : 10|Absorb : 2.75%| | ");
}

TEST_F(ItemDetailTest, OwnedEquipmentShowsItsLevelGrownValuesAndRankBar) {
    // Rank 13 reads as a name prefix plus the remainder: "True" and +3.
    give(500, 1001, 1, 11, 13);
    QZ_LayerItemDetail* p = open(QZ_LayerItemDetail::create(500));
    EXPECT_EQ(p->getNameLabel()->getString(), "True Sword +3");
    EXPECT_EQ(text(p->getLevelLabel()), "Lv11");
    // 100 x (1 + 0.1 x 10) x 4^1.3
    EXPECT_EQ(lines(p).substr(0, 11), "Attack : 12");
    EXPECT_NEAR(p->getRankBar()->getPercentage(), 100.0f / 3, 0.01);
    EXPECT_EQ(p->getItemID(), 0u);
    auto* card = dynamic_cast<QZ_ItemCard*>(p->getCardHolder()->getParent()->getChildren()->lastObject());
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->getItemID(), 0);  // a template the card does not find: it keeps the item
}

// Rank 13: a bar of 3/9, the countdown to the rank's end (signed: past shows zero), top-rank text.
TEST_F(ItemDetailTest, RankedTreasureCountsDownAndShowsZeroOncePast) {
    serverTime(kNow);
    ItemData* t = give(510, 2002, 1, 1, 13);
    // 3725 seconds are 1 hour, 2 minutes and 5 seconds, hence 01:02:05. The level label is empty
    // until the first tick writes the countdown into it.
    t->setItemRankOverTim(kNow + 3725);
    QZ_LayerItemDetail* p = open(QZ_LayerItemDetail::create(510));
    EXPECT_NEAR(p->getRankBar()->getPercentage(), 100.0f / 3, 0.01);
    EXPECT_EQ(text(p->getExpLabel()), "top rank");
    EXPECT_EQ(text(p->getLevelLabel()), "");
    p->tickDiscount(1);
    EXPECT_EQ(text(p->getLevelLabel()), "left\n01:02:05");
    // The end now lies 275 seconds in the past. An unsigned difference would wrap to a huge time
    // left, so this is the step that shows the zero.
    serverTime(kNow + 4000);
    p->tickDiscount(1);
    EXPECT_EQ(text(p->getLevelLabel()), "left\n00:00:00");
    EXPECT_EQ(text(p->getExpLabel()), "top rank");
    frames().runFor(1.2f);  // the popup's own timer ticks too
    EXPECT_EQ(text(p->getLevelLabel()), "left\n00:00:00");
}

TEST_F(ItemDetailTest, TreasureExperienceWithinTheRank) {
    treasureExp();
    // The experience shown is counted from the start of the rank, which is the total of the rank
    // before. Rank 0 has none before it and starts at 0, giving 30 of 100.
    ItemData* zero = give(520, 2003, 1, 1, 0);
    zero->setExp(30);
    EXPECT_EQ(text(open(QZ_LayerItemDetail::create(520))->getExpLabel()), "30/100");  // E(255) reads 0
    // 150 - 100 = 50 gained, out of the rank's span of 250 - 100 = 150.
    ItemData* one = give(521, 2003, 1, 1, 1);
    one->setExp(150);
    EXPECT_EQ(text(open(QZ_LayerItemDetail::create(521))->getExpLabel()), "50/150");
    // Rank 2 starts at 250 and spans 450 - 250 = 200. With a total of 10 the gain is held at 0.
    ItemData* odd = give(522, 2003, 1, 1, 2);
    odd->setExp(10);  // below the rank's start: never a wrapped count
    EXPECT_EQ(text(open(QZ_LayerItemDetail::create(522))->getExpLabel()), "0/200");
}

TEST_F(ItemDetailTest, RankedTreasureBonusesReplaceTheMapValues) {
    writeResource("xml/item/treasure_rank.xml",
                  "<root><PHYSICAL_DAMAGE_ADDTION><rank level=\"3\" value=\"44\"/></PHYSICAL_DAMAGE_ADDTION>"
                  "<ABSORB><rank level=\"3\" value=\"333\"/></ABSORB></root>");
    // The bonus table has to be on disk before the manager is dropped and loaded again, and the
    // treasure is given after that.
    ItemManager::destroyInstance();
    give(530, 2003, 1, 1, 3);
    EXPECT_EQ(lines(open(QZ_LayerItemDetail::create(530))), "Break : 44|Absorb : 3.33%| | ");
}

// Open holes with a gem first, then the empty ones in order, then one lock per further position.
TEST_F(ItemDetailTest, HoleCellsGemThenEmptyThenLocked) {
    // The gem has to exist as an item before the hole refers to it by uid.
    give(541, 3401);
    ItemData* equip = give(540, 1001);
    // Three of four positions are open and the gem sits in the second. It takes cell 1, the first
    // and third holes follow as cells 2 and 3, the 4 - 3 = 1 closed position is the lock, and cell
    // 5 gets no node.
    holes(equip, 3, 10015, 4, {0, 541, 0});
    equip->getHoleInfoArray()[0].setHoleType(10001);
    equip->getHoleInfoArray()[1].setHoleType(10002);
    EXPECT_EQ(cells(open(QZ_LayerItemDetail::create(540))),
              "m_pSpritePDRed m_pSpriteAttack1 m_pSpriteNone m_pSpriteLock -");

    ItemData* closed = give(550, 1002);
    holes(closed, 0, 0, 3);
    EXPECT_EQ(cells(open(QZ_LayerItemDetail::create(550))), "m_pSpriteLock m_pSpriteLock m_pSpriteLock - -");
    EXPECT_EQ(cells(open(QZ_LayerItemDetail::create(999))), "- - - - -");
}

TEST_F(ItemDetailTest, TallDescriptionScrollsShortOneIsCentred) {
    ItemTemplete* t = ItemTemplete::create();
    t->setItemID(7002);
    t->setItemType(19);
    // Carriage returns separate the lines here. Five lines of 15 make 75, more than the 60 high
    // view, so the text is put into a scroll view.
    t->desc = "one\rtwo\rthree\rfour\rfive";
    items()->addItemTemplete(t);
    QZ_LayerItemDetail* tall = open(QZ_LayerItemDetail::createByType(7002));
    engine::LabelTTF* box = tall->getDescriptionBox();
    EXPECT_EQ(box->getString(), "   ");
    ASSERT_EQ(box->getChildrenCount(), 1u);
    auto* view = dynamic_cast<engine::ScrollView*>(box->getChildren()->objectAtIndex(0));
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->getViewSize(), engine::Size(260, 60));
    // 60 - 75 = -15: the content is moved down by what does not fit, so that reading starts at the
    // first line.
    EXPECT_FLOAT_EQ(view->getContentOffset().y, 60 - 5 * 15.0f);  // its top shown

    QZ_LayerItemDetail* shortOne = open(QZ_LayerItemDetail::createByType(1001));
    engine::Node* label = static_cast<engine::Node*>(shortOne->getDescriptionBox()->getChildren()->objectAtIndex(0));
    auto* text = dynamic_cast<engine::LabelTTF*>(label);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->getString(), "A sword.");
    // The middle of the 260 by 60 description area.
    EXPECT_EQ(label->getPosition(), engine::Point(130, 30));
}

TEST_F(ItemDetailTest, RuneHidesTheLinesWithoutValues) {
    give(560, 3801, 1, 1, 2);
    QZ_LayerItemDetail* p = open(QZ_LayerItemDetail::create(560));
    // A rune's unused lines are invisible, unlike those of a template popup, which stay visible
    // with a space. The level label is visible too, but empty.
    EXPECT_EQ(lines(p), "<hidden>|<hidden>|<hidden>|<hidden>");
    EXPECT_EQ(text(p->getLevelLabel()), "");
}

TEST_F(ItemDetailTest, CatchesTouchesAndClosesItself) {
    QZ_LayerItemDetail* p = open(QZ_LayerItemDetail::createByType(1001));
    QZ_MessageBox3* backdrop = nullptr;
    // The backdrop is looked up by type, so the test does not depend on its place among the
    // children.
    for (engine::Ref* r : *p->getChildren())
        if (auto* b = dynamic_cast<QZ_MessageBox3*>(r)) backdrop = b;
    ASSERT_NE(backdrop, nullptr);
    EXPECT_EQ(backdrop->getTouchPriority(), 0);
    EXPECT_TRUE(backdrop->isSwallowsTouches());
    engine::WeakRef<QZ_LayerItemDetail> alive(p);
    p->onCloseClicked(nullptr, 0);
    // The popup leaves the scene within the call but is freed by the next step, which is why it
    // can still be asked for its parent here.
    EXPECT_EQ(p->getParent(), nullptr);
    step();
    EXPECT_FALSE(alive.alive());
}

}  // namespace
}  // namespace itemtest
