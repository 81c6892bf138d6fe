/*
 * Drives the reward popup on small prepared layouts: how it merges rewards with equal ids, where
 * it places the cells, and how it shows experience and time and closes. The fixture writes the
 * layouts and two item templates before a popup is created, because the expected positions and
 * names derive from them. Each test gives the popup an array carrying one extra reference, which
 * the popup takes over. Object lifetime is checked only after step(), when the pool has dropped
 * its references too.
 */
#include <gtest/gtest.h>

#include "Game/Item/RewardTempleteValue.h"
#include "Game/UI/QZ_RewardData.h"
#include "Game/UI/QZ_LayerMultiBoxShow.h"
#include "Game/UI/QZ_MessageBox3.h"
#include "Game/UI/QZ_NodeRewardUnit.h"
#include "UiLayouts.h"
#include "engine/LabelTTF.h"
#include "engine/ScrollView.h"
#include "support/GameDataFixture.h"

namespace {

class MultiBoxShowTest : public testsupport::GameDataFixture {
protected:
    void SetUp() override {
        GameDataFixture::SetUp();
        // View 300 x 200, cell 60 x 70: gaps (200 - 140) / 3 = 20 and (300 - 240) / 5 = 12.
        for (const char* f : {"ccbfiles/gui_main_reward_more1.ccbi", "ccbfiles/gui_main_explorecount01.ccbi"})
            writeResource(f, uilayouts::multiBox().toXml());
        writeResource(QZ_NodeRewardUnit::kLayout, uilayouts::itemIcon().toXml());
        itemTemplete(3001, "Sword");
        itemTemplete(3002, "Shield");
        parent = QZ_LayerWindow::create();
        m_scene->addChild(parent);
    }
    // An array the popup takes over: the caller's own reference (the popup releases it).
    engine::Array* values(int n, uint16_t firstID = 3001) {
        engine::Array* a = engine::Array::create();
        // Ids count up from firstID, so no two entries share one and nothing is merged: n values
        // give n cells. Only 3001 and 3002 have a template here.
        for (int i = 0; i < n; ++i) a->addObject(QZ_RewardData::makeValue(1, static_cast<uint16_t>(firstID + i), 1));
        a->retain();
        return a;
    }
    // Filters the scroll container's children by type and keeps child order, so the indexes used
    // in the tests follow that order.
    std::vector<QZ_NodeRewardUnit*> cells(QZ_LayerMultiBoxShow* box) {
        std::vector<QZ_NodeRewardUnit*> out;
        for (engine::Ref* o : *box->getScrollView()->getContainer()->getChildren())
            if (auto* c = dynamic_cast<QZ_NodeRewardUnit*>(o)) out.push_back(c);
        return out;
    }
    QZ_LayerWindow* parent = nullptr;
};

TEST_F(MultiBoxShowTest, EqualValueIdsAreMergedIntoTheFirstAndTheArrayIsEmptiedAndReleased) {
    engine::Array* a = engine::Array::create();
    a->retain();  // the caller's own reference, handed over
    // Weak, so it can show the array's end without holding it alive.
    engine::WeakRef<engine::Array> array(a);
    RewardTempleteValue* first = QZ_RewardData::makeValue(1, 3001, 2);
    a->addObject(first);
    a->addObject(QZ_RewardData::makeValue(1, 3002, 1));
    a->addObject(QZ_RewardData::makeValue(2, 3001, 5));  // same id, another type: merged too
    QZ_LayerMultiBoxShow* box = QZ_LayerMultiBoxShow::create(a, false);
    ASSERT_NE(box, nullptr);
    // This popup is never given a parent, so without this reference step() could free it before
    // the checks below.
    engine::RetainScope keep(box);
    EXPECT_EQ(a->count(), 0u);
    step();  // the pool's reference goes too: no leak, no second release
    EXPECT_EQ(array.get(), nullptr);
    ASSERT_EQ(box->getMergedRewards()->count(), 2u);
    // The amounts add up in the first value with the id: 2 + 5 = 7. The reward type plays no part
    // in the match.
    EXPECT_EQ(first->getNumber(), 7u);
    EXPECT_TRUE(m_log.contains("the integerarray length is 2"));
    EXPECT_TRUE(m_log.contains("the count is 3"));
    auto c = cells(box);
    ASSERT_EQ(c.size(), 2u);
    EXPECT_EQ(c[0]->getItemName()->getString(), "Sword*7");
    EXPECT_EQ(c[1]->getItemName()->getString(), "Shield*1");
    EXPECT_EQ(box->getLayoutFile(), "ccbfiles/gui_main_reward_more1.ccbi");
}

TEST_F(MultiBoxShowTest, GridHasFourColumnsAndStartsAtTheTop) {
    QZ_LayerMultiBoxShow* four = QZ_LayerMultiBoxShow::create(values(4), true);
    EXPECT_EQ(four->getLayoutFile(), "ccbfiles/gui_main_explorecount01.ccbi");
    // Four values fill one row, yet the height covers two: 2 * 90 + 20 = 200. Five values give the
    // same 200, nine give three rows.
    EXPECT_FLOAT_EQ(four->getContentHeight(), 2 * (20 + 70) + 20);  // the second row stays empty
    QZ_LayerMultiBoxShow* five = QZ_LayerMultiBoxShow::create(values(5), false);
    EXPECT_FLOAT_EQ(five->getContentHeight(), 200.0f);
    auto c = cells(five);
    ASSERT_EQ(c.size(), 5u);
    // Positions are cell centres measured from the bottom left: x = 12 + 30 = 42, y = 200 - 20 -
    // 35 = 145.
    EXPECT_EQ(c[0]->getPosition(), engine::Point(12 + 30, 200 - 20 - 35));
    EXPECT_EQ(c[3]->getPosition(), engine::Point(3 * 60 + 4 * 12 + 30, 200 - 20 - 35));
    // The fifth cell wraps to the first column, one cell and one gap lower: y = 55.
    EXPECT_EQ(c[4]->getPosition(), engine::Point(12 + 30, 200 - 70 - 40 - 35));
    engine::ScrollView* view = five->getScrollView();
    EXPECT_EQ(view->getDirection(), engine::ScrollViewDirection::Vertical);
    EXPECT_EQ(view->getTouchPriority(), -128);
    EXPECT_EQ(view->getContentSize(), engine::Size(300, 200));
    EXPECT_EQ(view->getContentOffset(), engine::Point(0, 0));
    QZ_LayerMultiBoxShow* nine = QZ_LayerMultiBoxShow::create(values(9), false);
    // Content of 290 in a view of 200 needs the offset -90 to show its top row first.
    EXPECT_EQ(nine->getScrollView()->getContentOffset(), engine::Point(0, 200 - (3 * 90 + 20)));
}

TEST_F(MultiBoxShowTest, BackdropTimeAndConfirm) {
    QZ_LayerMultiBoxShow* box = QZ_LayerMultiBoxShow::create(values(1), false);
    parent->pushLayer(box, false);
    step();
    QZ_MessageBox3* backdrop = nullptr;
    for (engine::Ref* o : *box->getChildren())
        if (auto* b = dynamic_cast<QZ_MessageBox3*>(o)) backdrop = b;
    ASSERT_NE(backdrop, nullptr);
    EXPECT_EQ(backdrop->getTouchPriority(), 0);
    // 90061 seconds are 25 h, 1 min and 1 s; the hours run past 24 instead of wrapping into days.
    box->setExpAndTime(120, 25 * 3600 + 61);
    EXPECT_EQ(box->getExpLabel()->getString(), "120");
    EXPECT_EQ(box->getTimeLabel()->getString(), "25:01:01");
    EXPECT_EQ(box->onResolveCCBCCMenuItemSelector(box, "onConfirmClick"), menu_selector(QZ_LayerMultiBoxShow::onConfirmClick));
    engine::WeakRef<QZ_LayerMultiBoxShow> alive(box);
    box->onConfirmClick(nullptr);
    EXPECT_TRUE(m_log.contains("QZ_LayerMultiBoxShow::onConfirmClick"));
    step();
    EXPECT_FALSE(alive.alive());
}

}  // namespace
