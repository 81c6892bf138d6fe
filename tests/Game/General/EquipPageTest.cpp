// The general equipment page: the strip on the line-up data, arrows, swipes on the card pages,
// the red stars, the treasure slots by level, the red dots, the guide's start on the third general
// and the star-up opening through its replies.
#include "GerViewFixture.h"

#include <string>

#include "Game/General/EquipView.h"
#include "Game/General/GerData.h"
#include "Game/General/QZ_GerManager.h"
#include "Game/General/QZ_LayerGerCommand.h"
#include "Game/General/QZ_LayerGerEquipment.h"
#include "Game/General/QZ_LayerStarGer.h"
#include "Game/General/QZ_NodeGerAid.h"
#include "Game/General/QZ_StarGerManager.h"
#include "Game/Item/ItemData.h"
#include "Game/Item/ItemManager.h"
#include "Game/Item/QZ_LayerListEquipChange.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/Team/GerAssisPosData.h"
#include "Game/Team/LiBoxTemlete.h"
#include "Game/Team/LieutenantData.h"
#include "Game/Team/QZ_TeamData.h"
#include "Common/ScrollViewEX.h"
#include "engine/LabelTTF.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "support/ActivityData.h"

namespace gerview {
namespace {

// Builds a line-up, opens the equipment page on it and compares the strip, the card pages and the
// chosen general's details with what the team data should give. The page is reached either through
// the command menu, where opening another screen replaces the menu's sub layer, or alone on a
// given general. Pages follow strip order, line-up generals first and lieutenants after them, so
// an index can lead to either kind. Role level, locks, generals and boxes live in shared managers
// and are set before the page is created; the treasure slots read the level again at the click.
class EquipPageTest : public GerViewTest {
protected:
    // Lieutenant places open at level 35 and assistant places at 40, so a test picks its role
    // level to have them locked or open. General i gets uid 101 + i and level 10 + i, which makes
    // the uid expected at page n 101 + n. A count of 0 sets only the level and the locks, for
    // tests that place their own generals.
    void lineup(int level, int count, uint16_t type = 1002, uint16_t rank = 0) {
        role()->setLevel(static_cast<uint16_t>(level));
        QZ_TeamData* team = QZ_TeamData::getInstance();
        for (int i = 0; i < 6; ++i) team->getLieutenantData(i)->setLockLevel(35);
        for (int k = 0; k < 3; ++k) team->getAssisPosData(k)->setLockLevel(40);
        for (int i = 0; i < count; ++i) putInTeam(i, addGer(101 + i, type, rank, static_cast<uint16_t>(10 + i)));
    }
    // Through the command menu (which starts on the first general), or alone on the given one.
    QZ_LayerGerEquipment* page() {
        // The menu is kept in m_menu because a test that opens another screen looks for it in the
        // menu's sub layer. The cast gives null if the menu starts on something else.
        m_menu = QZ_LayerGerCommand::create(52);
        scene()->addChild(m_menu);
        step();
        return dynamic_cast<QZ_LayerGerEquipment*>(m_menu->getSubLayer());
    }
    // No menu is made on this way, so m_menu stays null and must not be used by the test.
    QZ_LayerGerEquipment* page(uint64_t gerID) {
        QZ_LayerGerEquipment* p = QZ_LayerGerEquipment::create(gerID);
        scene()->addChild(p);
        step();
        return p;
    }
    QZ_LayerGerCommand* m_menu = nullptr;
    QZ_NodeGerAid* head(QZ_LayerGerEquipment* p, int n) {
        engine::Node* cell = p->getStripContainer()->getChildByTag(n);
        return cell ? dynamic_cast<QZ_NodeGerAid*>(cell->getChildByTag(50)) : nullptr;
    }
    void settle() {
        for (int i = 0; i < 20; ++i) step();
    }
};

TEST_F(EquipPageTest, StripHoldsHeadsAnAddCellAndTheFirstLockedPlaces) {
    // At level 30 the six line-up positions are open and five are filled, which gives five heads
    // and one add cell. The lieutenant and assistant places are locked, and only the first of each
    // is shown, with the level that opens it: 5 + 1 + 1 + 1 = 8 cells. Only the heads have a card
    // page.
    lineup(30, 5);
    QZ_LayerGerEquipment* p = page();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->getPageCount(), 5);
    ASSERT_EQ(p->getStripCount(), 8);
    EXPECT_EQ(head(p, 5)->getType(), 1);
    EXPECT_EQ(head(p, 6)->getType(), 3);
    EXPECT_EQ(head(p, 6)->getData(), 35u);
    EXPECT_EQ(head(p, 7)->getType(), 7);
    EXPECT_EQ(head(p, 7)->getData(), 40u);
    EXPECT_TRUE(shown(p->getArrow(0)));
    EXPECT_EQ(p->getChosenGerID(), 101u);
    EXPECT_EQ(p->getPageContainer()->getChildrenCount(), 5u);
}

TEST_F(EquipPageTest, ArrowsShowFromFiveCells) {
    // Level 4: three heads and one locked cell; level 12: three heads, an add cell, a locked one.
    struct Case { int level, cells; bool arrows; } cases[] = {{4, 4, false}, {12, 5, true}};
    lineup(4, 3);
    // The level is changed before each page is created, because the cells are laid out from the
    // level the page finds. The same three generals thus give four cells and then five.
    for (const Case& c : cases) {
        role()->setLevel(static_cast<uint16_t>(c.level));
        QZ_LayerGerEquipment* p = page();
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->getStripCount(), c.cells) << c.level;
        EXPECT_EQ(shown(p->getArrow(0)), c.arrows) << c.level;
        EXPECT_EQ(shown(p->getArrow(1)), c.arrows) << c.level;
    }
}

TEST_F(EquipPageTest, StartsOnTheGivenGeneralAndHeadsMoveIt) {
    lineup(30, 5);
    QZ_LayerGerEquipment* p = page(103);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->getIndex(), 2);
    EXPECT_EQ(p->getChosenGerID(), 103u);
    // The chosen head is kept second in the strip, so index 2 needs a shift of one cell.
    EXPECT_FLOAT_EQ(p->getStripContainer()->getPosition().x, -1 * p->getCellWidth());
    head(p, 4)->onIconClick(nullptr);
    settle();
    EXPECT_EQ(p->getIndex(), 4);
    EXPECT_EQ(p->getChosenGerID(), 105u);
    const float w = p->getPages()->getViewSize().width;
    EXPECT_FLOAT_EQ(p->getPageContainer()->getPosition().x, -4 * w);
    EXPECT_FLOAT_EQ(p->getStripContainer()->getPosition().x, -3 * p->getCellWidth()) << "4 - 8 cells is past the end";
}

TEST_F(EquipPageTest, AStoppedShortSwipeKeepsThePageAndAFarOneMoves) {
    lineup(30, 3);
    QZ_LayerGerEquipment* p = page();
    ASSERT_NE(p, nullptr);
    const float w = p->getPages()->getViewSize().width;
    // The first pull is 0.3 of a page and the container then stands still, which counts as a
    // stopped swipe, so the page springs back to 0. The second, at 0.6, is past half and goes on
    // to the next page even though it has stopped as well. The callback is called by hand in place
    // of a touch.
    p->getPageContainer()->setPosition(engine::Point(-0.3f * w, 0));
    p->scrollViewDidScroll(p->getPages());
    settle();
    EXPECT_EQ(p->getIndex(), 0);
    EXPECT_FLOAT_EQ(p->getPageContainer()->getPosition().x, 0);
    p->getPageContainer()->setPosition(engine::Point(-0.6f * w, 0));
    p->scrollViewDidScroll(p->getPages());
    settle();
    EXPECT_EQ(p->getIndex(), 1);
    EXPECT_EQ(p->getChosenGerID(), 102u);
    EXPECT_FLOAT_EQ(p->getPageContainer()->getPosition().x, -w);
}

TEST_F(EquipPageTest, QualityThirtyShowsOnlyTwoRedStars) {
    lineup(30, 1, 1001, 30);  // star 5
    QZ_LayerGerEquipment* p = page();
    ASSERT_NE(p, nullptr);
    // Indexes 0 to 4 are the general's own five stars and stay white. The red ones follow from
    // index 5, and quality 30 does not add a third at index 7.
    for (int k = 0; k < 5; ++k) EXPECT_TRUE(shown(p->getStar(k))) << k;
    EXPECT_TRUE(shown(p->getStar(5)));
    EXPECT_TRUE(shown(p->getStar(6)));
    EXPECT_FALSE(shown(p->getStar(7)));
    EXPECT_EQ(p->getStar(5)->getColor(), engine::Color3B(255, 0, 0));
    EXPECT_EQ(p->getStar(4)->getColor(), engine::Color3B(255, 255, 255));
}

TEST_F(EquipPageTest, DestiniesShowByTemplateAndUnlockState) {
    // 1001: destinies 1 (generals 1002, 1003, ...), 2 (items), 77 (no such destiny).
    lineup(30, 1, 1001);
    // One of the needed generals joins the line-up, but the bond needs the others too, so its
    // label is shown in grey and not hidden. Hiding is for destinies without a record, such as 77,
    // and for labels past the general's three destinies.
    putInTeam(1, addGer(102, 1002));
    QZ_LayerGerEquipment* p = page();
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(shown(p->getDestinyLabel(0)));
    EXPECT_EQ(textOf(p->getDestinyLabel(0)).front(), '[');
    EXPECT_EQ(p->getDestinyLabel(0)->getColor(), engine::Color3B(200, 200, 200)) << "1003 and 1004 are missing";
    EXPECT_TRUE(shown(p->getDestinyLabel(1)));
    EXPECT_FALSE(shown(p->getDestinyLabel(2))) << "destiny 77 has no record";
    EXPECT_FALSE(shown(p->getDestinyLabel(4)));
}

TEST_F(EquipPageTest, TreasureSlotOpensFromItsLevel) {
    lineup(29, 1);
    QZ_LayerGerEquipment* p = page();
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(shown(p->getTreasureCover(1)));
    p->onBao2Click(nullptr);
    step();
    EXPECT_EQ(m_menu->getSubLayer(), p) << "below 30 nothing opens";
    // The page is not rebuilt after the level changes, so the second click passes only if the
    // level is read at the click.
    role()->setLevel(30);
    p->onBao2Click(nullptr);
    step();
    auto* list = dynamic_cast<QZ_LayerListEquipChange*>(m_menu->getSubLayer());
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->getSubType(), 7);
    EXPECT_EQ(list->getItemPos(), 5);
}

TEST_F(EquipPageTest, StarUpOpensThroughItsReplies) {
    lineup(30, 1);
    QZ_LayerGerEquipment* p = page();
    ASSERT_NE(p, nullptr);
    // The exchange runs step by step: the 13802 reply reports no open slot and the page asks for
    // one with 13806, an accepted 13807 leads to 13810, and the 13811 reply opens the star screen.
    // The refusal with 2 comes before the acceptance to show that the exchange can still go on
    // after it.
    wire().reply(13802).u8(0).u16(0).push();
    step();
    ASSERT_EQ(wire().sentCount(13806), 1u) << "no star slot open yet: open one";
    auto f = wire().lastSent(13806)->fields();
    EXPECT_EQ(f.u8(), 1);
    EXPECT_EQ(f.u64(), 101u);
    wire().reply(13807).u8(2).push();
    step();
    EXPECT_EQ(wire().sentCount(13810), 0u) << "a refusal sends nothing";
    wire().reply(13807).u8(1).u8(1).u16(0).push();
    step();
    EXPECT_EQ(wire().sentCount(13810), 1u);
    // The star screen is looked for among the children of the page's parent, so the parent is
    // taken before the reply that opens it.
    engine::Node* holder = p->getParent();
    ASSERT_NE(holder, nullptr);
    wire().reply(13811).u8(1).push();
    step();
    QZ_LayerStarGer* star = nullptr;
    for (engine::Ref* r : *holder->getChildren())
        if (auto* s = dynamic_cast<QZ_LayerStarGer*>(r)) star = s;
    ASSERT_NE(star, nullptr);
    EXPECT_EQ(star->getGerId(), 101u);
}

// Boxes: 7 attack 250 (star 2), 8 special asking for general 1002 (star 3); 99 is no box.
void addBoxes() {
    engine::Array* boxes = QZ_TeamData::getInstance()->getLiBoxArray();
    struct Row { uint16_t id, star, value; const char* name; } rows[] = {{7, 2, 250, "Tiger"}, {8, 3, 1002, "Bond"}};
    // A box's value depends on its use. For the attack box 250 is hundredths of a percent, shown
    // as 2.5%, while for the special box 1002 is the type of the general it asks for.
    for (const Row& r : rows) {
        LiBoxTemlete* box = LiBoxTemlete::create();
        box->setID(r.id);
        box->setStar(r.star);
        box->setValue(r.value);
        box->name = r.name;
        boxes->addObject(box);
    }
}

TEST_F(EquipPageTest, ALieutenantShowsItsBoxBlock) {
    lineup(40, 1);
    writeQualityTable();
    addBoxes();
    LieutenantData* lieu = QZ_TeamData::getInstance()->getLieutenantData(0);
    putLieutenant(0, addGer(201, 1002));
    // These setters take box ids, not amounts: attack 7 leads to the value 250, and 99 finds no
    // box and so counts as zero.
    lieu->setSpecialID(8);
    lieu->setAtkID(7);
    lieu->setHP(99);
    QZ_LayerGerEquipment* p = page(201);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->getChosenKind(), 2);
    EXPECT_TRUE(shown(p->getLiboxBlock()));
    EXPECT_FALSE(shown(p->getTreasureBlock()));
    const equip_view::LieuBoxes& b = p->getBoxes();
    ASSERT_EQ(b.special->getChildrenCount(), 1u);
    EXPECT_EQ(dynamic_cast<QZ_NodeGerAid*>(b.special->getChildren()->objectAtIndex(0))->getGerType(), 1002);
    EXPECT_EQ(textOf(b.attackName), "Tiger");
    EXPECT_EQ(b.attackName->getColor(), unitColor(2));
    EXPECT_EQ(textOf(b.attackValue), "+2.5%");
    const int change = lieu->getFighterChange();
    // The total adds the lieutenant's own change to the box value, both in hundredths of a
    // percent, so the expected text is built from the sum and not from two rounded parts.
    EXPECT_EQ(textOf(b.attackTotal), equip_view::bonusText("+%.1f%%", change + 250));
    EXPECT_EQ(textOf(b.hpTotal), "+0.0%") << "a box id without a box shows zero";
    EXPECT_EQ(textOf(p->getPowerChangeLabel()), equip_view::bonusText("+%0.1f%%", change));
}

TEST_F(EquipPageTest, ALineupGeneralShowsTheLieutenantsBonusAndItsLetterTitle) {
    writeTable("xml/ger_letter2.xml", "<r><node openid=\"1\"><attr level=\"2\" name=\"Duke\"/></node></r>");
    ASSERT_TRUE(QZ_GerManager::getInstance()->initGerLetter2());
    lineup(40, 0);
    addBoxes();
    putInTeam(0, addGer(101, 1001));
    putInTeam(1, addGer(102, 1002));
    GerData* lettered = QZ_GerManager::getInstance()->getGerDataByUID(101);
    lettered->setGerLetterLevel(2);
    QZ_GerManager::getInstance()->getGerDataByUID(102)->setGerLetterLevel(2);  // three stars: no title
    LieutenantData* lieu = QZ_TeamData::getInstance()->getLieutenantData(0);
    putLieutenant(0, addGer(201, 1002));
    lieu->setAtkID(7);
    QZ_LayerGerEquipment* p = page(101);
    ASSERT_NE(p, nullptr);
    int attack = 0, hp = 0;
    // The sums are taken for level 40, where the places that need 35 are open. Only an attack box
    // is set, so the attack is the lieutenant's change plus 250 and the life bonus stays 0.
    equip_view::lieutenantSums(40, attack, hp);
    EXPECT_EQ(attack, lieu->getFighterChange() + 250);
    EXPECT_EQ(hp, 0);
    EXPECT_EQ(textOf(p->getAidAddAtk()), equip_view::bonusText("(+%.1f%%)", attack));
    EXPECT_EQ(textOf(p->getAidAddHp()), "(+0.0%)");
    EXPECT_EQ(textOf(p->getLetterTitle(0)), "称号：Duke");
    p->moveToIndex(1);
    // No frame is stepped after the move, so the title has to change with the chosen index and not
    // at the end of the scroll.
    EXPECT_EQ(textOf(p->getLetterTitle(0)), "");
    // Locked by level, the lieutenant adds nothing.
    equip_view::lieutenantSums(30, attack, hp);
    EXPECT_EQ(attack, 0);
}

TEST_F(EquipPageTest, RedDotsShowForALineupGeneralOnly) {
    lineup(40, 1);
    putLieutenant(0, addGer(201, 1002));
    ItemData* spare = engine::autoreleased(new ItemData());
    spare->setItemUID(900);
    spare->setItemID(30001);
    // The dot needs both halves: general 101 wears no weapon, and this item lies free in the bag's
    // list. It must be there before the page is created.
    ItemManager::getInstance()->equipArray1->addObject(spare);
    QZ_LayerGerEquipment* p = page(101);
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(shown(p->getRedDot(0))) << "an empty weapon slot and a free weapon in the bag";
    EXPECT_FALSE(shown(p->getRedDot(1)));
    // With one line-up general, index 1 is the lieutenant. The spare weapon is still in the bag,
    // so the dots are off because of the kind of general and not for lack of an item.
    p->moveToIndex(1);
    for (int i = 0; i < 20; ++i) step();
    ASSERT_EQ(p->getChosenKind(), 2);
    for (int k = 0; k < QZ_LayerGerEquipment::kRedDots; ++k) EXPECT_FALSE(shown(p->getRedDot(k))) << k;
}

TEST_F(EquipPageTest, TheGuideToTheThirdGeneralStartsOnIt) {
    struct Case { int step; int index; } cases[] = {{15, 2}, {42, 2}, {14, 0}};
    lineup(30, 3);
    for (const Case& c : cases) {
        // Each page is asked to open on 101, yet guide steps 15 and 42 override that with index 2.
        // Step 14 runs last and shows that the given general counts again.
        testsupport::openTutorialStep({{c.step, 1}}, c.step);
        QZ_LayerGerEquipment* p = page(101);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->getIndex(), c.index) << c.step;
    }
}

}  // namespace
}  // namespace gerview
