// The item row: the mode table, its content (attributes, stars, holder, gem holder, experience),
// the markers and every button's dispatch to its enclosing screen.
#include <functional>
#include <set>
#include <string>

#include "Game/General/GerData.h"
#include "Game/General/QZ_LayerEvolution.h"
#include "Game/Item/ItemMessages.h"
#include "Game/Item/ItemViewFixture.h"
#include "Game/Item/QZ_LayerBoxOpenChoose.h"
#include "Game/Item/QZ_LayerItemEnhance.h"
#include "Game/Item/QZ_LayerListEquip.h"
#include "Game/Item/QZ_LayerListEquipChange.h"
#include "Game/Item/QZ_LayerListForgeTreasure.h"
#include "Game/Item/QZ_LayerListItemEnhance.h"
#include "Game/Item/QZ_LayerListItemSale.h"
#include "Game/Item/QZ_LayerListOther.h"
#include "Game/Item/QZ_LayerListRuneEnhance.h"
#include "Game/Item/QZ_LayerListTreasure.h"
#include "Game/Item/QZ_LayerListTreasureEnhance.h"
#include "Game/Item/QZ_LayerPreciousEquipList.h"
#include "Game/Item/QZ_LayerPreciousList.h"
#include "Game/Item/QZ_LayerRuneEnhance.h"
#include "Game/Item/QZ_LayerRuneMain.h"
#include "Game/Item/QZ_LayerTreasureEnhance.h"
#include "Game/Item/QZ_LayerTreasureForge.h"
#include "Game/Item/QZ_LayerTreasureSell.h"
#include "Game/Item/QZ_NodeItemUnit.h"
#include "Game/Item/QZ_PreciousData.h"
#include "Game/Team/QZ_TeamData.h"
#include "engine/Array.h"
#include "engine/LabelTTF.h"
#include "engine/Menu.h"
#include "engine/Sprite.h"

namespace itemtest {
namespace {

using Unit = QZ_NodeItemUnit;

// Builds item rows in many display modes and checks what they show and where their buttons lead. A
// test gives an item a uid, builds its row through row() inside a host window, then reads slots
// and labels or calls a click handler directly. The host matters, because the handlers act on the
// enclosing list or screen: a click may send a request, pass the uid to the screen below or do
// nothing. pushedOn() sets up that screen below. Lists that close do so on a later frame, hence
// the steps before the last checks.
class ItemRowTest : public ItemViewFixture {
protected:
    // The row of the item inside the host (on the scene), or on a plain window.
    Unit* row(int32_t mode, ItemData* item, QZ_LayerWindow* host = nullptr) {
        if (!host) host = QZ_LayerWindow::create();
        // A host that is already placed stays where it is: one from pushedOn() must keep its link
        // to the screen below, and a bag used for two rows is added once.
        if (!host->getParent()) m_scene->addChild(host);
        Unit* r = Unit::create(mode, item);
        host->addChild(r);
        return r;
    }
    // The shown button groups and marks, by layout name, in slot order.
    static std::string groups(Unit* r) {
        std::string out;
        // Slots from kPositionSign on are left out, and the names come in enum order, so moving an
        // entry of Slot changes the strings the tests expect.
        for (int s = 0; s < Unit::kPositionSign; ++s) {
            if (!r->isShown(static_cast<Unit::Slot>(s))) continue;
            out += std::string(out.empty() ? "" : " ") + Unit::kSlotNames[s];
        }
        return out;
    }
    // A null or invisible label gets a marker of its own, so that it can't be taken for a shown
    // label with no text.
    static std::string text(engine::LabelTTF* l) { return l && l->isVisible() ? l->getString() : "<hidden>"; }
    static std::string attributes(Unit* r) {
        std::string out;
        for (int i = 1; i <= 4; ++i) out += std::string(i > 1 ? "|" : "") + text(r->getAttributeLabel(i));
        return out;
    }
    // A window on the scene with a list pushed in its place (the list's logic parent).
    template <class List>
    List* pushedOn(QZ_LayerWindow* parent, List* list) {
        m_scene->addChild(parent);
        parent->pushLayer(list, true);
        return list;
    }
};

TEST_F(ItemRowTest, ModeTableShowsOneGroupPerMode) {
    // Rank and template both decide within a mode: in mode 0 item 1001 offers enhance at rank 8
    // and forge at rank 9, while 1002, which has nothing to be forged into, keeps enhance at 9.
    struct Case {
        int32_t mode;
        uint16_t id;
        uint8_t rank;
        const char* shown;
    } cases[] = {
        {0, 1001, 9, "normal1 m_pForgeNode m_pNodeLvup"},
        {0, 1001, 8, "normal1 m_pEnhanceNode m_pNodeLvup"},
        {0, 1002, 9, "normal1 m_pEnhanceNode m_pNodeLvup"},  // no next item
        {0, 26001, 0, ""},
        {1, 2002, 9, "normal1 normal2 m_pTreasureForgeNode"},
        {1, 2003, 9, "normal2"},  // star 4
        {1, 2001, 9, "normal1 m_pTreasureForgeNode"},  // no ranks: no enhance group
        {1, 26001, 9, ""},
        {2, 2401, 0, "open"},
        {2, 25070, 0, "m_pNodeUse"},
        {3, 1001, 0, ""},
        {4, 1001, 0, "change"}, {7, 2002, 0, "change"},
        {8, 1001, 0, "sale"},
        {10, 1001, 0, "choose"}, {11, 2003, 0, "choose2"}, {12, 2002, 0, "m_pNodeUse"}, {13, 2002, 0, "m_pNodeRecast"},
        {14, 3401, 0, ""}, {15, 3401, 0, "choose"}, {16, 3401, 0, "m_pNodePreciousInlay"}, {17, 1001, 0, "choose"},
        {18, 26001, 0, "change"}, {19, 1001, 0, "choose"}, {20, 3801, 0, "m_pNodeRune m_pNodeRuneChange"},
        {21, 3801, 0, "choose"}, {22, 3801, 0, "choose2"}, {23, 1001, 0, ""},
    };
    uint64_t uid = 700;
    for (const Case& c : cases) EXPECT_EQ(groups(row(c.mode, give(++uid, c.id, 1, 1, c.rank))), c.shown) << c.mode << " " << c.id;
    // A row from a uid (the current rune) has no change group.
    give(799, 3801);
    EXPECT_EQ(groups(Unit::create(20, 799, ItemView::kNodeItemPlain)), "m_pNodeRune");
}

TEST_F(ItemRowTest, SaleRowShowsItsMarkAndDescriptionsShowForTheirTypes) {
    ItemData* marked = give(801, 1001);
    marked->setReadyForSell(true);
    EXPECT_EQ(groups(row(8, marked)), "sale isChecked");
    EXPECT_EQ(text(row(2, give(802, 25070))->getDescriptionLabel()), "Eat it.");
    EXPECT_EQ(text(row(18, give(803, 26001))->getDescriptionLabel()), "");
    Unit* ore = row(2, give(804, 3301));
    EXPECT_EQ(text(ore->getDescriptionLabel()), "Ore text.");
    EXPECT_EQ(attributes(ore), "<hidden>|<hidden>|<hidden>|<hidden>");  // type 33: no attribute slot
}

// Keys 13 and 14 read as "%.2f%%" of value / 100 for every item type.
TEST_F(ItemRowTest, AttributeSlotsFillInOrderAndPercentsReadAsHundredths) {
    EXPECT_EQ(attributes(row(0, give(811, 1001, 1, 1, 0))), "100|200|<hidden>|<hidden>");  // type 7 has no row
    EXPECT_TRUE(m_log.contains("pItemCommon NULL for type=7"));
    // The second value is a percentage kept in hundredths: 2.75% stands for 275, just as 333 in
    // the table below reads 3.33%, while the first slot shows its number as it is.
    EXPECT_EQ(attributes(row(1, give(812, 2001))), "10|2.75%|<hidden>|<hidden>");
    writeResource("xml/item/treasure_rank.xml",
                  "<root><PHYSICAL_DAMAGE_ADDTION><rank level=\"3\" value=\"44\"/></PHYSICAL_DAMAGE_ADDTION>"
                  "<ABSORB><rank level=\"3\" value=\"333\"/></ABSORB></root>");
    // The manager is rebuilt after the file is written so that the new table is used; items given
    // from here on go into the new instance.
    ItemManager::destroyInstance();
    EXPECT_EQ(attributes(row(1, give(813, 2003, 1, 1, 3))), "44|3.33%|<hidden>|<hidden>");
    EXPECT_EQ(row(1, give(814, 2003, 1, 1, 3))->getAttributeIcon(1)->isVisible(), true);
}

TEST_F(ItemRowTest, StarsOfTheRankAreRed) {
    // Item 1002 shows five stars at rank 9 and a sixth, red one at rank 10, the fifth keeping its
    // yellow. Rank 25 still shows six.
    EXPECT_EQ(row(0, give(821, 1002, 1, 1, 9))->shownStars(), 5);
    Unit* ranked = row(0, give(822, 1002, 1, 1, 10));
    EXPECT_EQ(ranked->shownStars(), 6);
    EXPECT_EQ(ranked->getStar(5)->getColor(), engine::Color3B(255, 255, 0));
    EXPECT_EQ(ranked->getStar(6)->getColor(), engine::Color3B(255, 0, 0));
    EXPECT_EQ(row(0, give(823, 1002, 1, 1, 25))->shownStars(), 6);
}

TEST_F(ItemRowTest, HolderIsALineUpPositionOrAGeneralUid) {
    gerTemplete(5001, "Zhang");
    // Index 3 counts from zero but the positions in the holder field from one, so holder 4 is this
    // general and holder 5 an empty place. A value such as 9001 is taken as the general's uid
    // itself, and an item with no holder hides the label.
    standUp(3, 9001);
    EXPECT_EQ(text(row(0, give(831, 1001, 1, 1, 0, 4))->getHolderLabel()), "worn by Zhang");
    EXPECT_TRUE(m_log.contains("QZ_NodeItemUnit pos=4, true gerId=9001, itemType=1"));
    EXPECT_EQ(text(row(0, give(832, 1001, 1, 1, 0, 5))->getHolderLabel()), "nobody");
    EXPECT_EQ(text(row(0, give(833, 1001, 1, 1, 0, 9001))->getHolderLabel()), "worn by Zhang");
    EXPECT_EQ(text(row(0, give(834, 1001))->getHolderLabel()), "<hidden>");
}

TEST_F(ItemRowTest, AnInlaidGemNamesItsEquipment) {
    give(841, 1001);
    give(842, 1002, 1, 1, 12);
    QZ_PreciousData::getInstance();  // registers 16202
    // Two entries pair a gem's uid with its equipment's: 843 in 841 and 844 in 842. The zero count
    // after them is an empty second list, and the last byte is the compose limit. The equipment is
    // in the bag before the rows are built, as the label takes the name and the +12 from there.
    wire().reply(16202).u16(2).u64(843).u64(841).u8(1).u64(844).u64(842).u8(2).u16(0).u8(0).push();
    deliver();
    EXPECT_EQ(text(row(14, give(843, 3401))->getHolderLabel()), "in Sword");
    EXPECT_EQ(text(row(14, give(844, 3401))->getHolderLabel()), "in Armour +12");
}

TEST_F(ItemRowTest, ExperienceOfTreasuresAndTheTopRank) {
    std::string rows = "<root>";
    // Row i asks for 100 * (i + 1), so rank 0 needs 100 and the table ends at level 9. Rank 10,
    // with no row, reads as dashes.
    for (int i = 0; i < 10; ++i) rows += engine::formatString("<level value=\"%d\" exp=\"%d\"/>", i, 100 * (i + 1));
    writeResource("xml/item/treasure_exp.xml", rows + "</root>");
    ItemManager::destroyInstance();
    ItemData* zero = give(851, 2003);
    zero->setExp(30);
    EXPECT_EQ(text(row(1, zero)->getExpLabel()), "经验：30/100");
    EXPECT_EQ(text(row(1, give(852, 2003, 1, 1, 10))->getExpLabel()), "经验：--/--");
    EXPECT_EQ(text(row(0, give(853, 1001))->getExpLabel()), "<hidden>");
}

// The detail button's menu lets a drag through to the table under the row.
TEST_F(ItemRowTest, TheScrollMenuDoesNotSwallow) {
    Unit* r = row(0, give(857, 1001));
    // The search is a std::function because the lambda calls itself through the captured
    // reference. A node of the right name that is no Menu yields null, and the search goes on with
    // its siblings.
    std::function<engine::Menu*(engine::Node*)> find = [&](engine::Node* n) -> engine::Menu* {
        if (n->getLayoutName() == "scrollmenu") return dynamic_cast<engine::Menu*>(n);
        for (engine::Ref* c : *n->getChildren())
            if (engine::Menu* m = find(static_cast<engine::Node*>(c))) return m;
        return nullptr;
    };
    engine::Menu* menu = find(r);
    ASSERT_NE(menu, nullptr);
    EXPECT_FALSE(menu->isSwallowsTouches());
}

TEST_F(ItemRowTest, AGoneItemDrawsEmpty) {
    // No item 999 exists; the row must still be created and draw itself without groups, name or
    // stars.
    Unit* r = Unit::create(4, 999, ItemView::kNodeItemPlain);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(groups(r), "");
    EXPECT_EQ(r->getNameLabel()->getString(), "");
    EXPECT_EQ(r->shownStars(), 0);
}

TEST_F(ItemRowTest, MarkersByKindAndByNodeItemType) {
    Unit* r = row(0, give(861, 1001));
    // The kinds are set one after another on the same row, so their order counts: once 4 has shown
    // the treasure-forge mark, 0 and 9 leave it. Kind 3 is 1 and 2 together, yet the kinds are no
    // free bit mask, since 9 does not bring back the mark of 1.
    struct Case {
        int kind;
        const char* shown;
    } cases[] = {{1, "m_pNodeUpgrade"}, {2, "m_pNodeEnhance"}, {3, "m_pNodeUpgrade m_pNodeEnhance"},
                 {4, "m_pNodeTreasureForge"}, {0, "m_pNodeTreasureForge"}, {9, "m_pNodeTreasureForge"}};
    for (const Case& c : cases) {
        r->setNodeNotice(c.kind);
        std::string marks;
        for (Unit::Slot s : {Unit::kMarkForge, Unit::kMarkUpgrade, Unit::kMarkEnhance, Unit::kMarkTreasureForge})
            if (r->isShown(s)) marks += std::string(marks.empty() ? "" : " ") + Unit::kSlotNames[s];
        EXPECT_EQ(marks, c.shown) << c.kind;  // the treasure-forge mark is never hidden again
    }
    Unit* recommended = Unit::create(4, 861, ItemView::kNodeItemRecommend);
    EXPECT_TRUE(recommended->isShown(Unit::kMarkUpgrade));
    EXPECT_TRUE(m_log.contains("seNodeNotice show effect change"));
    EXPECT_FALSE(Unit::create(4, 861, ItemView::kNodeItemPlain)->isShown(Unit::kMarkUpgrade));
}

TEST_F(ItemRowTest, ReboundRowTakesTheNewRecord) {
    // Rebinding swaps uid, name and sale mark in one call, so that a reused row shows nothing of
    // item 871.
    Unit* r = row(8, give(871, 1001));
    ItemData* other = give(872, 1002);
    other->setReadyForSell(true);
    r->onResetData(8, other);
    EXPECT_EQ(r->getItemUID(), 872u);
    EXPECT_EQ(r->getNameLabel()->getString(), "Armour");
    EXPECT_EQ(groups(r), "sale isChecked");
}

// --- buttons

TEST_F(ItemRowTest, EquipmentButtonsPushOnTheBagElseTheChangeList) {
    // The bag gives way to the forge screen, found as the scene's last child. The change list is
    // taken off in the same manner, while a row in a plain window keeps its host on the scene.
    QZ_LayerListEquip* bag = QZ_LayerListEquip::create(0);
    Unit* r = row(0, give(901, 1001, 1, 1, 9), bag);
    r->onForgeClicked(nullptr);
    EXPECT_EQ(bag->getParent(), nullptr);  // replaced by the forge screen
    EXPECT_EQ(static_cast<engine::Node*>(m_scene->getChildren()->lastObject())->getClassName(), "QZ_LayerItemForge");

    QZ_LayerListEquipChange* change = QZ_LayerListEquipChange::create(4, 1, 0, 0, 0);
    Unit* inChange = row(4, give(902, 1001), change);
    inChange->onLevelUpClicked(nullptr);
    EXPECT_EQ(change->getParent(), nullptr);

    Unit* alone = row(0, give(903, 1001));
    alone->onEnhanceClicked(nullptr);  // no bag, no change list: nothing
    EXPECT_NE(alone->getParent()->getParent(), nullptr);
}

TEST_F(ItemRowTest, Enhance2GoesToTheTreasureScreenTheListOrTheRuneScreen) {
    QZ_LayerTreasureEnhance* screen = QZ_LayerTreasureEnhance::create(give(910, 2002)->getItemUID());
    QZ_LayerListTreasureEnhance* list = pushedOn(screen, QZ_LayerListTreasureEnhance::create(910, nullptr));
    // The list sits on an enhance screen, so its row passes uid 911 down to that screen and the
    // list then closes.
    row(1, give(911, 2002), list)->onEnhance2Clicked(nullptr);
    EXPECT_EQ(screen->getItemUID(), 911u);
    // Watched through a WeakRef because the raw pointer dangles once the list is destroyed.
    engine::WeakRef<QZ_LayerListTreasureEnhance> open(list);
    EXPECT_NE(list->getParent(), nullptr);  // it closes on the next frame
    step(2);
    EXPECT_FALSE(open.alive());

    QZ_LayerListEquipChange* change = QZ_LayerListEquipChange::create(20, 13, 0, 0, 1);
    row(20, give(912, 3801), change)->onEnhance2Clicked(nullptr);
    EXPECT_EQ(static_cast<engine::Node*>(m_scene->getChildren()->lastObject())->getClassName(), "QZ_LayerRuneEnhance");
}

TEST_F(ItemRowTest, ChangeSendsTheEquipRequestOfTheList) {
    // The request carries 9001 and 2 from the list, then the row's item 921 and that item's
    // present holder 9002.
    QZ_LayerListEquipChange* change = QZ_LayerListEquipChange::create(5, 2, 0, 9001, 0);
    row(5, give(921, 1002, 1, 1, 0, 9002), change)->onChangeClicked(nullptr);
    const testsupport::WireRequest* up = wire().lastSent(ItemMsg::kUpEquip);
    ASSERT_NE(up, nullptr);
    testsupport::WireFields f = up->fields();
    EXPECT_EQ(f.u64(), 9001u);
    EXPECT_EQ(f.u8(), 2);
    EXPECT_EQ(f.u64(), 921u);
    EXPECT_EQ(f.u64(), 9002u);

    QZ_LayerListEquipChange* reinforcement = QZ_LayerListEquipChange::create(18, 12, 0, 8, 0);
    // The holder 0x0107 is 263, but one byte of it goes out, 0x07: the upper byte is dropped.
    Unit* r = row(18, give(922, 26001, 1, 1, 0, 0x0107), reinforcement);
    r->setFormPos(8);
    r->onChangeClicked(nullptr);
    testsupport::WireFields g = wire().lastSent(ItemMsg::kReinforcementsUp)->fields();
    EXPECT_EQ(g.u8(), 8);
    EXPECT_EQ(g.u64(), 922u);
    EXPECT_EQ(g.u8(), 7);  // the holder's low byte

    // Runes take another way: the uid goes to the rune screen below the list.
    QZ_LayerRuneMain* runes = QZ_LayerRuneMain::create();
    QZ_LayerListEquipChange* runeList = pushedOn(runes, QZ_LayerListEquipChange::create(20, 13, 0, 0, 0));
    row(20, give(923, 3801), runeList)->onChangeClicked(nullptr);
    EXPECT_EQ(runes->getNewItemUID(), 923u);

    size_t before = wire().sent().size();
    row(4, give(924, 1001))->onChangeClicked(nullptr);  // outside a change list: nothing
    EXPECT_EQ(wire().sent().size(), before);
}

TEST_F(ItemRowTest, ChooseHandsTheItemToTheScreenBelowTheList) {
    QZ_LayerEvolution* evolution = QZ_LayerEvolution::create();
    QZ_LayerListEquipChange* list = pushedOn(evolution, QZ_LayerListEquipChange::create(19, 0, 0, 0, 0));
    row(19, give(931, 1001), list)->onChooseClicked(nullptr);
    EXPECT_EQ(evolution->getSelectedUID(), 931u);
    EXPECT_TRUE(m_log.contains("nodeitemunit resetitemid 931"));

    QZ_LayerItemEnhance* rankUp = QZ_LayerItemEnhance::create(932);
    give(932, 1001);
    QZ_LayerListItemEnhance* copies = pushedOn(rankUp, QZ_LayerListItemEnhance::create(932));
    row(10, give(933, 1001), copies)->onChooseClicked(nullptr);
    EXPECT_EQ(rankUp->getCostItemUID(), 933u);

    QZ_LayerRuneEnhance* runeScreen = QZ_LayerRuneEnhance::create(give(934, 3801)->getItemUID());
    QZ_LayerListRuneEnhance* runes = pushedOn(runeScreen, QZ_LayerListRuneEnhance::create(934, nullptr));
    row(21, give(935, 3801), runes)->onChooseClicked(nullptr);
    EXPECT_EQ(runeScreen->getItemUID(), 935u);

    // The gem and equipment lists from here on stand on the scene with no screen below, so the uid
    // is read from the list itself.
    QZ_LayerPreciousList* gems = QZ_LayerPreciousList::create(1, nullptr);
    row(15, give(936, 3401), gems)->onChooseClicked(nullptr);
    EXPECT_EQ(gems->getChosen(), 936u);
    QZ_LayerPreciousEquipList* equips = QZ_LayerPreciousEquipList::create(0, nullptr);
    row(17, give(937, 1001), equips)->onChooseClicked(nullptr);
    EXPECT_EQ(equips->getChosen(), 937u);
    QZ_LayerPreciousList* inlay = QZ_LayerPreciousList::create(10001, nullptr);
    row(16, give(938, 3401), inlay)->onPreciousInlayClicked(nullptr);
    EXPECT_EQ(inlay->getInlaid(), 938u);

    std::vector<engine::WeakRef<QZ_LayerWindow>> lists;
    // The explicit element type lets six lists of different classes share one loop. They must
    // still be attached here: closing at once could destroy the row whose click handler is still
    // running.
    for (QZ_LayerWindow* l : std::initializer_list<QZ_LayerWindow*>{list, copies, runes, gems, equips, inlay}) {
        EXPECT_NE(l->getParent(), nullptr) << l->getClassName();  // they close on the next frame
        lists.emplace_back(l);
    }
    step(2);
    for (const auto& l : lists) EXPECT_FALSE(l.alive());
}

TEST_F(ItemRowTest, MultiSelectMarksFollowTheListsAnswer) {
    engine::Array* chosen = engine::Array::create();
    // The list works on the caller's array, so each click shows up in chosen: added by the first,
    // taken out by the second, with the row's mark following.
    QZ_LayerListTreasureEnhance* list = QZ_LayerListTreasureEnhance::create(0, chosen);
    Unit* r = row(11, give(941, 2003), list);
    r->onTreChooseClicked(nullptr);
    EXPECT_TRUE(r->isShown(Unit::kIsTreChecked));
    EXPECT_EQ(chosen->count(), 1u);
    r->onTreChooseClicked(nullptr);
    EXPECT_FALSE(r->isShown(Unit::kIsTreChecked));
    EXPECT_EQ(chosen->count(), 0u);
}

TEST_F(ItemRowTest, SaleFlipsTheMarkAndRefreshesTheTotals) {
    // The piece must be in the bag before the list is created, which collects its pieces then. A
    // click flips the flag on the record, the row's mark and the list's total together, and a
    // second click takes mark and total back.
    ItemData* piece = give(951, 1001);
    QZ_LayerListItemSale* sale = QZ_LayerListItemSale::create(8);  // lists the unworn pieces it finds
    Unit* r = row(8, piece, sale);
    r->onSaleClicked(nullptr);
    EXPECT_TRUE(items()->findItemData(951)->getReadyForSell());
    EXPECT_TRUE(r->isShown(Unit::kIsChecked));
    EXPECT_EQ(sale->getMarkedCount(), 1);
    r->onSaleClicked(nullptr);
    EXPECT_FALSE(r->isShown(Unit::kIsChecked));
    EXPECT_EQ(sale->getMarkedCount(), 0);
}

// A full treasure bag is offered first, even when the equipment bag is full too.
TEST_F(ItemRowTest, OpeningABoxWithAFullBagOffersTheBag) {
    // A stack of five would otherwise open the chooser, but the check for a full bag comes first.
    // With both lists at 800 the treasure bag is named; once that is emptied, the equipment bag
    // is. Neither click sends a box request.
    Unit* r = row(2, give(961, 2401, 5), QZ_LayerListOther::create());
    for (int i = 0; i < 800; ++i) {  // the lists count, as a split of 1600 items would leave them
        items()->treasureArray->addObject(engine::autoreleased(new ItemData()));
        items()->equipArray->addObject(engine::autoreleased(new ItemData()));
    }
    r->onOpenClicked(nullptr);
    EXPECT_EQ(messages(), "removeALLMessage\nconfirm(|treasure bag full|Go)");
    items()->treasureArray->removeAllObjects();
    clearMessages();
    r->onOpenClicked(nullptr);
    EXPECT_EQ(messages(), "removeALLMessage\nconfirm(|equipment bag full|Go)");
    EXPECT_EQ(wire().sentCount(12001), 0u);
}

TEST_F(ItemRowTest, StacksAboveFourOpenTheChooserOthersSendOne) {
    QZ_LayerListOther* bag = QZ_LayerListOther::create();
    // Five is the first stack size that opens the chooser, with the whole stack as its maximum;
    // four sends a request at once. Item 2501 sends directly even with nine.
    row(2, give(971, 2401, 5), bag)->onOpenClicked(nullptr);
    auto* chooser = dynamic_cast<QZ_LayerBoxOpenChoose*>(bag->getSubLayer());
    ASSERT_NE(chooser, nullptr);
    EXPECT_EQ(chooser->getMaxCount(), 5);
    EXPECT_FALSE(chooser->getIsRebornPill());
    EXPECT_EQ(chooser->getParent(), bag);

    row(2, give(972, 2401, 4), bag)->onOpenClicked(nullptr);
    row(2, give(973, 2501, 9), bag)->onOpenClicked(nullptr);  // not stackable
    std::vector<testsupport::WireRequest> opened = wire().sent(12001);
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[0].fields().u16(), 2401);
    EXPECT_EQ(opened[1].fields().u16(), 2501);

    QZ_LayerListOther* pills = QZ_LayerListOther::create();
    // Pills follow the same limit through the use button, and their request 17001 carries a count,
    // here 1.
    row(2, give(974, 25070, 5), pills)->onUseClicked(nullptr);
    auto* pillChooser = dynamic_cast<QZ_LayerBoxOpenChoose*>(pills->getSubLayer());
    ASSERT_NE(pillChooser, nullptr);
    EXPECT_TRUE(pillChooser->getIsRebornPill());
    row(2, give(975, 25070, 4), pills)->onUseClicked(nullptr);
    testsupport::WireFields eat = wire().lastSent(17001)->fields();
    EXPECT_EQ(eat.u16(), 25070);
    EXPECT_EQ(eat.u16(), 1);
}

TEST_F(ItemRowTest, ManyBoxesAndPillsShowTheLongWaitFirst) {
    Unit* box = row(2, give(981, 2401, 50));
    // The chosen count goes out with the item: 30 boxes in a request of another number, 12011
    // rather than 12001, and 12 pills in the same 17001 that a single pill uses.
    box->onOpenManyBox(30);
    testsupport::WireFields f = wire().lastSent(12011)->fields();
    EXPECT_EQ(f.u16(), 2401);
    EXPECT_EQ(f.u16(), 30);
    EXPECT_NE(messages().find("wait(99)"), std::string::npos);
    row(2, give(982, 25070, 50))->useRebornPill(12);
    testsupport::WireFields g = wire().lastSent(17001)->fields();
    EXPECT_EQ(g.u16(), 25070);
    EXPECT_EQ(g.u16(), 12);
}

TEST_F(ItemRowTest, UseInTheForgeListAndResetInTheResetScreen) {
    QZ_LayerTreasureForge* forge = QZ_LayerTreasureForge::create(990);
    QZ_LayerListForgeTreasure* list = pushedOn(forge, QZ_LayerListForgeTreasure::create(990, 0));
    // The use button that eats a pill in the bag here hands the uid to the forge screen under the
    // list, which then closes.
    row(12, give(991, 2002), list)->onUseClicked(nullptr);
    EXPECT_EQ(forge->getsoldId(), 991u);
    engine::WeakRef<QZ_LayerListForgeTreasure> open(list);
    step(2);
    EXPECT_FALSE(open.alive());

    QZ_LayerTreasureSell* reset = QZ_LayerTreasureSell::create();
    // The reset screen holds the row itself, with no list between, so it takes the uid directly.
    row(13, give(992, 2002), reset)->onRecastClicked(nullptr);
    EXPECT_EQ(reset->getResetUID(), 992u);
}

}  // namespace
}  // namespace itemtest
