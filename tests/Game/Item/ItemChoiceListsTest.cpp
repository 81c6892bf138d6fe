// The count chooser, the sale rows of the bags and the four material choice lists.
#include <string>

#include "Game/Item/ItemViewFixture.h"
#include "Game/Item/QZ_LayerBoxOpenChoose.h"
#include "Game/Item/QZ_LayerListEquip.h"
#include "Game/Item/QZ_LayerListForgeTreasure.h"
#include "Game/Item/QZ_LayerListItemEnhance.h"
#include "Game/Item/QZ_LayerListItemSale.h"
#include "Game/Item/QZ_LayerListOther.h"
#include "Game/Item/QZ_LayerListRuneEnhance.h"
#include "Game/Item/QZ_LayerListTreasure.h"
#include "Game/Item/QZ_LayerListTreasureEnhance.h"
#include "Game/Item/QZ_LayerTreasureEnhance.h"
#include "Game/Item/QZ_LayerTreasureSell.h"
#include "Game/Item/QZ_NodeDivideUnit.h"
#include "Game/Item/QZ_NodeItemUnit.h"
#include "Game/Item/QZ_NodeRecastUnit.h"
#include "Game/UI/QZ_MessageBox3.h"
#include "engine/Array.h"
#include "engine/LabelTTF.h"

namespace itemtest {
namespace {

// The uids of the items a list shows, in order.
std::string uids(engine::Array* items) {
    // The separator depends on what is already in the string, so there is no leading or trailing
    // space, and an empty array gives an empty string that can be compared directly.
    std::string out;
    for (engine::Ref* r : *items) out += (out.empty() ? "" : " ") + std::to_string(static_cast<ItemData*>(r)->getItemUID());
    return out;
}

// Drives the count chooser by calling its button handlers directly, then checks its count, its
// toasts and what goes out on the wire.
class ChooserTest : public ItemViewFixture {
protected:
    // A chooser over the other-items bag, opened by the row of a box (or pill) stack.
    QZ_LayerBoxOpenChoose* chooser(uint16_t id, int owned, bool pills = false) {
        // The chooser sends through the row that opened it, so a bag, a row holding the stack and
        // the chooser itself are built in that order. The stack's uid is 1000 plus the count, so
        // one test can open choosers for 350, 5 and 1 boxes without their uids colliding.
        QZ_LayerListOther* bag = QZ_LayerListOther::create();
        m_scene->addChild(bag);
        QZ_NodeItemUnit* row = QZ_NodeItemUnit::create(2, give(1000 + owned, id, static_cast<uint16_t>(owned)));
        bag->addChild(row);
        QZ_LayerBoxOpenChoose* c = QZ_LayerBoxOpenChoose::create(row, owned);
        // This flag picks the request that confirming sends: the confirm test expects 12011 for
        // boxes and 17001 for pills.
        c->setIsRebornPill(pills);
        bag->pushLayer(c, false);
        return c;
    }
    static void press(QZ_LayerBoxOpenChoose* c, void (QZ_LayerBoxOpenChoose::*button)(engine::Ref*), int times = 1) {
        for (int i = 0; i < times; ++i) (c->*button)(nullptr);
    }
};

TEST_F(ChooserTest, TheCountStaysBetweenZeroAndTheCappedMaximum) {
    // 350 boxes are owned but the maximum is capped at 200, and the chooser opens with that
    // maximum already selected.
    QZ_LayerBoxOpenChoose* c = chooser(2401, 350);
    EXPECT_EQ(c->getMaxCount(), 200);
    EXPECT_EQ(c->getOpenCount(), 200);
    EXPECT_EQ(c->getTextLabel()->getString(), "开启200个");
    // An increase at the maximum leaves the count alone and raises the toast.
    press(c, &QZ_LayerBoxOpenChoose::onInc1);
    EXPECT_EQ(messages(), "toast(no more)");
    press(c, &QZ_LayerBoxOpenChoose::onDec1, 5);
    EXPECT_EQ(c->getOpenCount(), 195);
    clearMessages();
    // 195 + 10 would be 205, so the count stops at 200. A press that still moved the count is
    // silent; the next one starts from 200 and raises the toast.
    press(c, &QZ_LayerBoxOpenChoose::onInc10);
    EXPECT_EQ(c->getOpenCount(), 200);
    EXPECT_EQ(messages(), "");
    press(c, &QZ_LayerBoxOpenChoose::onInc10);
    EXPECT_EQ(messages(), "toast(no more)");
    press(c, &QZ_LayerBoxOpenChoose::onDec10);
    EXPECT_EQ(c->getOpenCount(), 190);
    press(c, &QZ_LayerBoxOpenChoose::onInc1);
    EXPECT_EQ(c->getOpenCount(), 191);
    // The count changes inside the handler, but the label is rewritten by the tick, so its text
    // can be checked after a step and not before.
    step();
    EXPECT_EQ(c->getCountLabel()->getString(), "191");  // redrawn on the next tick

    // Going down clamps too: 5 - 10 gives 0 and not a negative count, and a single box can be
    // taken to 0 and stays there on a further press.
    QZ_LayerBoxOpenChoose* few = chooser(2401, 5);
    press(few, &QZ_LayerBoxOpenChoose::onDec10);
    EXPECT_EQ(few->getOpenCount(), 0);
    QZ_LayerBoxOpenChoose* one = chooser(2401, 1);
    press(one, &QZ_LayerBoxOpenChoose::onDec1);
    EXPECT_EQ(one->getOpenCount(), 0);
    press(one, &QZ_LayerBoxOpenChoose::onDec1);
    EXPECT_EQ(one->getOpenCount(), 0);
}

TEST_F(ChooserTest, ConfirmSendsThroughTheRowAndCloses) {
    QZ_LayerBoxOpenChoose* boxes = chooser(2401, 7);
    // The weak reference has to be taken before the button is pressed. It does not keep the
    // chooser alive, so it can tell after the step whether the chooser was destroyed.
    engine::WeakRef<QZ_LayerBoxOpenChoose> alive(boxes);
    press(boxes, &QZ_LayerBoxOpenChoose::onConfirmOpen);
    // Every read moves on to the next field, so the order of these calls is the order in the
    // message: first the template id, then the count.
    testsupport::WireFields f = wire().lastSent(12011)->fields();
    EXPECT_EQ(f.u16(), 2401);
    EXPECT_EQ(f.u16(), 7);
    step();
    EXPECT_FALSE(alive.alive());

    press(chooser(25070, 9, true), &QZ_LayerBoxOpenChoose::onConfirmOpen);
    testsupport::WireFields g = wire().lastSent(17001)->fields();
    EXPECT_EQ(g.u16(), 25070);
    EXPECT_EQ(g.u16(), 9);

    // 5 - 10 leaves a count of 0. Confirming that closes the chooser like any other confirm but
    // sends nothing, which is why the number of sent messages is noted first.
    QZ_LayerBoxOpenChoose* none = chooser(2401, 5);
    press(none, &QZ_LayerBoxOpenChoose::onDec10);
    size_t sent = wire().sent().size();
    engine::WeakRef<QZ_LayerBoxOpenChoose> closing(none);
    press(none, &QZ_LayerBoxOpenChoose::onConfirmOpen);
    EXPECT_EQ(wire().sent().size(), sent);
    step();
    EXPECT_FALSE(closing.alive());
}

TEST_F(ChooserTest, ItsBackdropSwallowsAtPriorityZero) {
    QZ_LayerBoxOpenChoose* c = chooser(2401, 5);
    // The backdrop is expected as the first child, beneath the chooser's own controls. The checked
    // cast turns any other node type into a null that the assertion catches.
    QZ_MessageBox3* backdrop = dynamic_cast<QZ_MessageBox3*>(c->getChildren()->objectAtIndex(0));
    ASSERT_NE(backdrop, nullptr);
    EXPECT_EQ(backdrop->getTouchPriority(), 0);
    EXPECT_TRUE(backdrop->isSwallowsTouches());
    EXPECT_EQ(backdrop->getChildrenCount(), 0u);
}

TEST_F(ChooserTest, SaleRowsCallTheirListAndOnlyTheirList) {
    QZ_LayerListEquip* bag = QZ_LayerListEquip::create(0);
    m_scene->addChild(bag);
    // The row is handed its list at creation and passes the click on to it; the list then opens
    // the sale layer as the newest child of the scene.
    QZ_NodeDivideUnit* divide = QZ_NodeDivideUnit::create(bag);
    bag->addChild(divide);
    divide->onDivideClick(nullptr);
    EXPECT_TRUE(m_log.contains("onSaleClicked"));
    EXPECT_EQ(static_cast<engine::Node*>(m_scene->getChildren()->lastObject())->getClassName(), "QZ_LayerListItemSale");

    QZ_LayerListTreasure* treasures = QZ_LayerListTreasure::create(1);
    m_scene->addChild(treasures);
    // This row is not added to any parent, so the click can reach the bag through the pointer
    // given to create alone.
    QZ_NodeRecastUnit::create(treasures)->onDivideClick(nullptr);
    EXPECT_EQ(static_cast<engine::Node*>(m_scene->getChildren()->lastObject())->getClassName(), "QZ_LayerTreasureSell");

    // Neither a list of the wrong kind nor a null list may open anything, so the scene must have
    // as many children after both clicks as before.
    size_t children = m_scene->getChildrenCount();
    QZ_NodeRecastUnit::create(bag)->onDivideClick(nullptr);  // not a treasure bag
    QZ_NodeDivideUnit::create(nullptr)->onDivideClick(nullptr);
    EXPECT_EQ(m_scene->getChildrenCount(), children);
}

// Covers the lists from which materials or a new target are picked. Most are created directly; a
// list that must hand its choice back is pushed on a parent window.
class MaterialListsTest : public ItemViewFixture {
protected:
    // Being a template, it returns the list under its concrete type, so callers can use that
    // list's own methods without a cast.
    template <class List>
    List* pushedOn(QZ_LayerWindow* parent, List* list) {
        m_scene->addChild(parent);
        parent->pushLayer(list, true);
        return list;
    }
};

// Treasure materials: unworn, star 4 or less, not the target, from the list's end.
TEST_F(MaterialListsTest, TreasureMaterialsAndTheFifthChoice) {
    give(1101, 2003);
    give(1102, 2002);           // star 5
    give(1103, 2003, 1, 1, 0, 9001);  // worn
    give(1104, 2004);
    give(1105, 2003);           // the target
    give(1106, 2004);
    give(1107, 2003);
    // The caller owns the array of choices and the list edits it in place, so the count checked
    // further down is read from this array and not from the list.
    engine::Array* chosen = engine::Array::create();
    chosen->addObject(items()->findItemData(1104));
    QZ_LayerListTreasureEnhance* list = QZ_LayerListTreasureEnhance::create(1105, chosen);
    m_scene->addChild(list);
    ASSERT_TRUE(list->isSelectionForm());
    // The expected order is built by putting each uid in front while walking the store forwards,
    // which gives the reverse order without assuming how the store sorts its treasures. 1101,
    // 1104, 1106 and 1107 pass the filter.
    std::string order;
    for (ItemData* t : *items()->treasureArray)
        if (list->getShownItems()->containsObject(t)) order = std::to_string(t->getItemUID()) + (order.empty() ? "" : " ") + order;
    EXPECT_EQ(uids(list->getShownItems()), order);  // the store's order, walked backwards
    EXPECT_EQ(list->getShownItems()->count(), 4u);
    step();
    QZ_NodeItemUnit* marked = nullptr;
    // A row may be missing for an index, so null is skipped. Rows are matched by uid because the
    // position of 1104 depends on the store's order.
    for (unsigned i = 0; i < list->getShownItems()->count(); ++i)
        if (QZ_NodeItemUnit* r = list->rowAt(i))
            if (r->getItemUID() == 1104) marked = r;
    ASSERT_NE(marked, nullptr);
    EXPECT_TRUE(marked->isShown(QZ_NodeItemUnit::kIsTreChecked));  // chosen before: starts marked

    // 1104 was already chosen, so these three bring the count to 4 and the next one is refused.
    // The result tells whether the item is chosen afterwards: false stands for a refusal as well
    // as for a removal.
    EXPECT_TRUE(list->changeSelect(items()->findItemData(1101)));
    EXPECT_TRUE(list->changeSelect(items()->findItemData(1106)));
    EXPECT_TRUE(list->changeSelect(items()->findItemData(1107)));
    EXPECT_FALSE(list->changeSelect(items()->findItemData(1102)));
    EXPECT_EQ(messages(), "toast(four at most)");
    EXPECT_EQ(chosen->count(), 4u);
    EXPECT_FALSE(list->changeSelect(items()->findItemData(1106)));  // tapping a chosen one frees a place
    // 1102 is not among the shown items, yet it is accepted once a place is free: changeSelect
    // checks the number of choices and not the list's filter.
    EXPECT_TRUE(list->changeSelect(items()->findItemData(1102)));
}

TEST_F(MaterialListsTest, RuneMaterialsRefuseAFifthWithTheirOwnText) {
    // 1206 gets a holder and so drops out as worn, and 1201 is the target. That leaves 1202 to
    // 1205, shown from the last to the first, which are exactly the four that fill the choice.
    for (uint64_t uid = 1201; uid <= 1206; ++uid) give(uid, 3801, 1, 1, 0, uid == 1206 ? 3 : 0);
    engine::Array* chosen = engine::Array::create();
    QZ_LayerListRuneEnhance* list = QZ_LayerListRuneEnhance::create(1201, chosen);
    EXPECT_EQ(uids(list->getShownItems()), "1205 1204 1203 1202");
    for (engine::Ref* r : *list->getShownItems()) list->changeSelect(static_cast<ItemData*>(r));
    EXPECT_FALSE(list->changeSelect(items()->findItemData(1201)));
    EXPECT_EQ(messages(), "toast(只能选择4个符文)");
    // The cap holds whatever the screen put into the array before.
    engine::Array* full = engine::Array::create();
    // Five runes are already over the limit of four. A sixth is refused, and the surplus one is
    // not trimmed away.
    for (uint64_t uid = 1201; uid <= 1205; ++uid) full->addObject(items()->findItemData(uid));
    QZ_LayerListRuneEnhance* over = QZ_LayerListRuneEnhance::create(0, full);
    EXPECT_FALSE(over->changeSelect(items()->findItemData(1206)));
    EXPECT_EQ(full->count(), 5u);
}

TEST_F(MaterialListsTest, TargetFormsShowTheWholeListAndHandTheChoiceBack) {
    give(1301, 2003);
    give(1302, 2002, 1, 1, 0, 9001);
    QZ_LayerTreasureEnhance* screen = QZ_LayerTreasureEnhance::create(1301);
    // Passing null instead of an array of choices is what makes this the form that picks a new
    // target.
    QZ_LayerListTreasureEnhance* list = pushedOn(screen, QZ_LayerListTreasureEnhance::create(1301, nullptr));
    EXPECT_FALSE(list->isSelectionForm());
    // The pointers are compared: the list shows the store's own array and not a filtered copy, so
    // the worn 1302 can be picked as well.
    EXPECT_EQ(list->getShownItems(), items()->treasureArray);
    step();
    QZ_NodeItemUnit* first = list->rowAt(0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getSubType(), 1);
    // The chosen uid goes to the screen that pushed the list. The list closes itself over the
    // following ticks, while the screen stays on the scene.
    list->changeItem(1302);
    EXPECT_EQ(screen->getItemUID(), 1302u);
    engine::WeakRef<QZ_LayerListTreasureEnhance> open(list);
    step(2);
    EXPECT_FALSE(open.alive());
    EXPECT_EQ(screen->getParent(), m_scene);
}

// Only un-ranked, unworn 5-star treasures whose template has ranks, other than the forged one.
TEST_F(MaterialListsTest, ForgeListOffersOnlyFreshFiveStarTreasures) {
    give(1401, 2002);
    give(1402, 2002, 1, 1, 1);        // ranked
    give(1403, 2001);                 // no ranks in the template
    give(1404, 2003);                 // star 4
    give(1405, 2002, 1, 1, 0, 9001);  // worn
    give(1406, 2002);                 // the forged one
    give(1407, 2002);
    // The first uid is the treasure being forged, which is left out. The second is the current
    // sacrifice, which stays in the list, so 1401 and 1407 remain.
    QZ_LayerListForgeTreasure* list = QZ_LayerListForgeTreasure::create(1406, 1401);
    std::string expected;
    for (ItemData* t : *items()->treasureArray)
        if (t->getItemUID() == 1401 || t->getItemUID() == 1407)
            expected = std::to_string(t->getItemUID()) + (expected.empty() ? "" : " ") + expected;
    EXPECT_EQ(uids(list->getShownItems()), expected);
    EXPECT_EQ(list->getCurrentSacrificeUID(), 1401u);
}

// Copies of the template other than the item, not at rank 9, worn ones included; rebuilt each refresh.
TEST_F(MaterialListsTest, RankUpListOffersOtherCopiesBelowRankNine) {
    // 1502 is out for its rank of 9 and 1504 for its template, while 1503 stays although it is
    // worn.
    give(1501, 1001);
    give(1502, 1001, 1, 1, 9);
    give(1503, 1001, 1, 1, 3, 9001);
    give(1504, 1002);
    QZ_LayerListItemEnhance* list = QZ_LayerListItemEnhance::create(1501);
    EXPECT_EQ(uids(list->getShownItems()), "1503");
    // The new copy shows up after the refresh and makes two with 1503. A uid that no item has
    // gives an empty list.
    give(1505, 1001);
    list->onResetWnd();
    EXPECT_EQ(list->getShownItems()->count(), 2u);
    EXPECT_EQ(QZ_LayerListItemEnhance::create(9999)->getShownItems()->count(), 0u);
}

}  // namespace
}  // namespace itemtest
