// The general fragments tab: the order of the stacks, the counts, the stored switch, the place
// kept over a redraw and the compose replies.
#include "GerViewFixture.h"

#include "Common/TableView.h"
#include "Game/General/QZ_LayerGerUnion.h"
#include "Game/Item/ItemArray.h"
#include "Game/Item/ItemData.h"
#include "Game/Item/ItemManager.h"
#include "Game/Item/ItemTemplete.h"
#include "Game/Login/LoginIds.h"
#include "Game/UI/QZ_LayerRewardOne.h"
#include "Game/UI/QZ_LayerWindow.h"
#include "engine/LabelTTF.h"
#include "engine/Scene.h"
#include "engine/SettingsStore.h"

namespace gerview {
namespace {

class GerUnionTest : public GerViewTest {
protected:
    // Fragment 4000 + type composes into general type; ten make one.
    uint16_t fragment(uint16_t gerType) {
        // Types that agree in the last three digits share an id: 1001 gives 4001, but 12 and 1012
        // would both give 4012, and the first one registered would keep it.
        const uint16_t id = static_cast<uint16_t>(4000 + gerType % 1000);
        if (!ItemManager::getInstance()->findItemTemplete(id)) {
            auto* t = new ItemTemplete();
            t->setItemID(id);
            t->name = "f" + std::to_string(gerType);
            t->setItemType(20);
            t->setComposeItemID(gerType);
            t->setComposeNum(10);
            ItemManager::getInstance()->addItemTemplete(t);
            t->release();
        }
        return id;
    }
    ItemData* stack(uint64_t uid, uint16_t gerType, uint16_t number) {
        ItemData* item = engine::autoreleased(new ItemData());
        item->setItemUID(uid);
        item->setItemID(fragment(gerType));
        item->setItemNumber(number);
        ItemManager::getInstance()->itemDataArray->addObject(item);
        // itemDataArray was changed directly, so the arrays derived from it have to be brought up
        // to date by hand before a screen reads them.
        ItemManager::getInstance()->updateSubArray();
        return item;
    }
    // Puts the screen into a window of its own and runs three frames, then forgets the prompts of
    // the opening. A second call makes a new screen and leaves the old one in the scene; a failed
    // create is returned as null.
    QZ_LayerGerUnion* open() {
        QZ_LayerWindow* host = QZ_LayerWindow::create();
        scene()->addChild(host);
        QZ_LayerGerUnion* s = QZ_LayerGerUnion::create();
        if (s) host->pushLayer(s, true);
        for (int i = 0; i < 3; ++i) step();
        clearPrompts();
        return s;
    }
    static std::vector<uint64_t> order(QZ_LayerGerUnion* s) {
        std::vector<uint64_t> uids;
        for (ItemData* item : s->getList()) uids.push_back(item->getItemUID());
        return uids;
    }
};

TEST_F(GerUnionTest, NoFragmentsListNothingAndHideTheMark) {
    QZ_LayerGerUnion* s = open();
    EXPECT_TRUE(s->getList().empty());
    EXPECT_EQ(textOf(s->getShownLabel()), "0");
    EXPECT_FALSE(shown(s->getMergeMark()));
    EXPECT_EQ(textOf(s->getCountLabel(4)), "0");
}

// Types 1001 and 12 make a general each; the 50-piece stack of 1002 makes none (a hundred needed).
TEST_F(GerUnionTest, MergeableStacksComeFirstByTypeThenByNumberAndStar) {
    stack(1, 1002, 5);  // star 3
    stack(2, 1001, 12);
    stack(3, 1004, 9);  // star 7
    stack(4, 12, 10);
    stack(5, 1003, 9);  // star 8
    stack(6, 1005, 7);
    QZ_LayerGerUnion* s = open();
    // Uids 4 and 2 have the ten pieces needed and come first, type 12 before 1001. The rest go by
    // number, 9, 9, 7 and 5, and the two nines by star: uid 5 with 8 before uid 3 with 7.
    EXPECT_EQ(order(s), (std::vector<uint64_t>{4, 2, 5, 3, 6, 1}));
    EXPECT_EQ(textOf(s->getShownLabel()), "6");
    EXPECT_TRUE(shown(s->getMergeMark()));
}

TEST_F(GerUnionTest, TheSwitchIsStoredAndSurvivesANewScreen) {
    engine::SettingsStore* settings = engine::SettingsStore::getInstance();
    // Set to false first, so the result does not hang on what was stored before.
    settings->setBoolForKey(LoginKeys::kAutoMergeGerFragment, false);
    QZ_LayerGerUnion* s = open();
    EXPECT_FALSE(s->getAutoSelectAll());
    s->onSelectAllClick(nullptr);
    EXPECT_TRUE(s->getAutoSelectAll());
    EXPECT_TRUE(settings->getBoolForKey(LoginKeys::kAutoMergeGerFragment));
    EXPECT_TRUE(open()->getAutoSelectAll());
}

// A redraw keeps the place; after the list shrank, the place is raised to the new start.
TEST_F(GerUnionTest, ARedrawKeepsThePlaceClampedToTheList) {
    for (uint64_t uid = 1; uid <= 12; ++uid) stack(uid, 1002, static_cast<uint16_t>(uid));
    QZ_LayerGerUnion* s = open();
    TableView* table = s->getTable();
    ASSERT_NE(table, nullptr);
    const float start = table->getContentOffset().y;
    // At the start the offset is the view height less the twelve rows, a negative number. It must
    // be below -100 for the move of 100 to stay within the range of the list.
    ASSERT_LT(start, -100);
    table->setContentOffset(engine::Point(0, start + 100), false);
    s->onResetWnd();
    EXPECT_FLOAT_EQ(table->getContentOffset().y, start + 100);
    engine::Array* all = ItemManager::getInstance()->itemDataArray;
    while (all->count() > 2) all->removeObjectAtIndex(all->count() - 1);
    ItemManager::getInstance()->updateSubArray();
    s->onResetWnd();
    EXPECT_EQ(s->getList().size(), 2u);
    // With two rows the start is the view height less two cells. The kept offset lies below that
    // and would now point outside the list, so it is raised.
    EXPECT_FLOAT_EQ(table->getContentOffset().y, table->getViewSize().height - 2 * table->getCellSize().height);
}

TEST_F(GerUnionTest, AComposeShowsTheNewGeneralAndAFailureOnlyTheMaskGoes) {
    stack(1, 1001, 10);
    QZ_LayerGerUnion* s = open();
    ASSERT_NE(s, nullptr);
    wire().reply(10632).u8(2).push();
    step();
    // Takes the last line of the prompts; without a line break rfind gives npos, npos + 1 is 0 and
    // the whole text is compared.
    EXPECT_EQ(prompts().substr(prompts().rfind('\n') + 1), "removeALLMessage");  // after the store's tip
    for (engine::Ref* r : *scene()->getChildren()) EXPECT_EQ(dynamic_cast<QZ_LayerRewardOne*>(r), nullptr);
    wire().reply(10642).u8(1).u16(fragment(1001)).u16(3).push();
    step();
    QZ_LayerRewardOne* popup = nullptr;
    for (engine::Ref* r : *scene()->getChildren())
        if (auto* p = dynamic_cast<QZ_LayerRewardOne*>(r)) popup = p;
    ASSERT_NE(popup, nullptr);
    // The reply names fragment 4001, but the popup shows general type 1001, which the fragment's
    // template composes into, with the reply's count of 3.
    EXPECT_EQ(popup->getTypeID(), 1001);
    EXPECT_EQ(popup->getNum(), 3u);
}

}  // namespace
}  // namespace gerview
