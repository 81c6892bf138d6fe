// The reports and the damage number: digit frames, shares of the maximum, lucky rows, the own row,
// the back button, and the boss result screen's leaving.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>

#include "DungeonFixture.h"
#include "Game/Dungeon/QZ_EventData.h"
#include "Game/Dungeon/QZ_EventHarm.h"
#include "Game/Dungeon/QZ_EventManager.h"
#include "Game/Dungeon/QZ_LayerResultHuLao.h"
#include "Game/Dungeon/QZ_NodeHuLao.h"
#include "Game/Dungeon/QZ_NodeHuLaoPreReport.h"
#include "Game/Dungeon/QZ_NodeHuLaoReport.h"
#include "Game/Dungeon/QZ_NodeHulaoDamage.h"
#include "Game/Dungeon/QZ_NodeLuckyPlayer.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/UI/QZ_LayerWindow.h"
#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "engine/Scene.h"
#include "engine/SettingsStore.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"

namespace dungeontest {
namespace {

// Builds the boss ranking popup, the last-fight report, the damage number and the boss result
// screen, then reads their labels, sprites and visibility back. SetUp copies the digit sheet in
// and puts a window host in the scene; tests that need a shown window hand it to show, which
// pushes it on that host and runs a step before anything is checked. The record to be shown is
// filled in first, through boss(n) or its last report, and the window is created after it. The
// result screen test works without the host and pushes a scene of its own, because leaving is seen
// in the scene stack.
class BossReportTest : public DungeonTest {
protected:
    void SetUp() override {
        DungeonTest::SetUp();
        std::ifstream sheet(std::string(QZ_RESOURCES_DIR) + "/number.plist");
        writeTable("number.plist", std::string(std::istreambuf_iterator<char>(sheet), {}));
        m_host = QZ_LayerWindow::create();
        scene()->addChild(m_host);
    }
    // Returns its argument with the concrete type kept, so a test can create, push and keep a
    // window in one expression.
    template <class W>
    W* show(W* window) {
        m_host->pushLayer(window, false);
        step();
        return window;
    }
    // The frame names of the damage number's sprites, left to right.
    static std::string frames(QZ_NodeHulaoDamage* d) {
        std::string out;
        for (engine::Ref* o : *d->getNumberNode()->getChildren()) {
            engine::SpriteFrame* f = static_cast<engine::Sprite*>(o)->displayFrame();
            // A sprite without a frame adds "?" to the list, so a missing digit shows up in the
            // comparison instead of crashing it.
            out += (out.empty() ? "" : " ") + (f ? f->getName() : std::string("?"));
        }
        return out;
    }
    QZ_LayerWindow* m_host = nullptr;
};

TEST_F(BossReportTest, DamageNumbersCountTenThousandsInDigitFrames) {
    struct Case {
        uint64_t damage;
        const char* frames;
    };
    // The number shown is the damage divided by 10000 with the remainder dropped: 9999 gives 0,
    // and 123456 gives 12, which takes one sprite for the 1 and one for the 2.
    for (Case c : {Case{9999, "sub.png 0.png 万.png"}, Case{123456, "sub.png 1.png 2.png 万.png"}}) {
        QZ_NodeHulaoDamage* d = QZ_NodeHulaoDamage::create(c.damage, nullptr);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(frames(d), c.frames) << c.damage;
        // Both edges are gathered over all sprites as position plus or minus half the width, which
        // fits sprites anchored at their centre. A row centred on 0 has its left edge at the
        // negative of its right edge, whatever the widths of the digits.
        float left = 0, right = 0;
        for (engine::Ref* o : *d->getNumberNode()->getChildren()) {
            auto* s = static_cast<engine::Sprite*>(o);
            left = std::min(left, s->getPosition().x - s->getContentSize().width / 2);
            right = std::max(right, s->getPosition().x + s->getContentSize().width / 2);
        }
        EXPECT_FLOAT_EQ(left, -right) << "centred on x = 0";
    }
}

TEST_F(BossReportTest, TheDamageNumberGoesWhenItsTimelineEnds) {
    QZ_NodeHulaoDamage* d = show(QZ_NodeHulaoDamage::create(10000, "cao"));
    // A weak reference does not keep the node alive, so it turns null once the node is freed; the
    // raw pointer d must not be used after the run.
    engine::WeakRef<QZ_NodeHulaoDamage> alive(d);
    runFor(1.5f);
    EXPECT_EQ(alive.get(), nullptr);
}

TEST_F(BossReportTest, TheRankingPopupLowersToTheMaximumAndMarksTheOwnRow) {
    QZ_EventData* b = boss(0);
    b->setMaxHp(100);
    // One entry lies above the maximum of 100 and one below it, so the lowering and the plain
    // share are both covered: 120 is cut to 100 and shows 100.00%, while 50 of 100 shows 50.00%.
    for (auto [name, harm] : {std::pair<const char*, uint64_t>{"cao", 120}, {"me", 50}}) {
        QZ_EventHarm* e = QZ_EventHarm::create();
        e->setName(name);
        e->setHarm(harm);
        b->getHarmList()->addObject(e);
    }
    role()->setName("me");
    QZ_NodeHuLaoReport* popup = show(QZ_NodeHuLaoReport::create());
    EXPECT_EQ(textOf(popup->getValue(0)), "100|100.00%");
    // The cut value is written back into the harm list, so whoever reads the entry after the popup
    // also gets 100, not 120.
    EXPECT_EQ(static_cast<QZ_EventHarm*>(b->getHarmList()->objectAtIndex(0))->getHarm(), 100u) << "stored lowered";
    EXPECT_EQ(textOf(popup->getValue(1)), "50|50.00%");
    // Two entries leave row 2 unused, and its name is set to a single space.
    EXPECT_EQ(textOf(popup->getName(2)), " ");
    engine::Color3B green(0, 255, 0);
    EXPECT_FALSE(popup->getRowBackground(0)->getColor() == green);
    EXPECT_TRUE(popup->getRowBackground(1)->getColor() == green);
    // With the maximum at 0 the stored 100 is lowered again, to 0, and the share has to come out
    // as 0.00% without a division.
    b->setMaxHp(0);
    popup->onResetWnd();
    EXPECT_EQ(textOf(popup->getValue(0)), "0|0.00%") << "a maximum of 0 is not divided by";
}

TEST_F(BossReportTest, ThreeLuckyNamesMakeARowOfTwoAndOneOfOne) {
    QZ_EventLastReport* r = boss(2)->getEventLastReport();
    r->setBossMaxHp(100);
    r->setBossLevel(8);
    // 125 seconds is 2 minutes and 5 seconds; the seconds carry no leading zero, hence "2:5".
    r->setInterValSec(125);
    r->addHarm("cao", 120);
    for (const char* n : {"sun", "liu", "zhou"}) r->addLucky(n);
    QZ_NodeHuLaoPreReport* report = show(QZ_NodeHuLaoPreReport::create(2));
    EXPECT_EQ(textOf(report->getBossLevel()), "B8");
    EXPECT_EQ(textOf(report->getLevelTime()), "2:5");
    EXPECT_EQ(textOf(report->getValue(0)), "100|100.00%");
    EXPECT_EQ(textOf(report->getName(1)), " ");
    EXPECT_TRUE(report->getWinNode()->isVisible());
    EXPECT_FALSE(report->getLoseNode()->isVisible());
    engine::Node* lucky = report->getLuckyNode();
    // Two names fit in a row, so three names need two rows: the first holds sun and liu, the
    // second only zhou.
    ASSERT_EQ(lucky->getChildren()->count(), 2u);
    auto* first = static_cast<engine::Node*>(lucky->getChildren()->objectAtIndex(0));
    auto* second = static_cast<engine::Node*>(lucky->getChildren()->objectAtIndex(1));
    EXPECT_EQ(first->getChildren()->count(), 2u);
    EXPECT_EQ(second->getChildren()->count(), 1u);
    engine::Size row = lucky->getContentSize();
    // Rows run downwards: the second sits exactly one row height below the first.
    EXPECT_FLOAT_EQ(first->getPosition().y - second->getPosition().y, row.height);
    // Cells keep the order in which the names were added, so index 1 of the first row is liu,
    // placed a quarter of the row width along x.
    auto* cell = static_cast<QZ_NodeLuckyPlayer*>(first->getChildren()->objectAtIndex(1));
    EXPECT_EQ(cell->getName(), "liu");
    EXPECT_FLOAT_EQ(cell->getPosition().x, row.width / 4);
    engine::Size sub = member(report, "m_pNodeWinSub")->getContentSize();
    // The two lucky rows push the ranking up: the container's height and the ranking node's y are
    // both the sub node's height plus two row heights. A change to the number of names in a row
    // moves both values.
    EXPECT_FLOAT_EQ(report->getRankingContainer()->getContentSize().height, sub.height + 2 * 1 * row.height);
    EXPECT_FLOAT_EQ(report->getRankingNode()->getPosition().y, sub.height + 2 * row.height);
}

TEST_F(BossReportTest, AnEmptyRankingShowsTheLostView) {
    // No harm is added, and the empty list alone selects the lose view. An interval of 30 seconds
    // shows text 70000089 where 125 seconds gave minutes and seconds.
    boss(0)->getEventLastReport()->setInterValSec(30);
    QZ_NodeHuLaoPreReport* report = show(QZ_NodeHuLaoPreReport::create(0));
    EXPECT_EQ(textOf(report->getBossLevel()), "A0");
    EXPECT_EQ(textOf(report->getLevelTime()), "70000089");
    EXPECT_TRUE(report->getLoseNode()->isVisible());
    EXPECT_FALSE(report->getWinNode()->isVisible());
}

TEST_F(BossReportTest, BackAsksForTheBossAndTheAnswerPutsAPanelHere_KindOneSendsNothing) {
    events();
    QZ_NodeHuLaoPreReport* other = show(QZ_NodeHuLaoPreReport::create(1));
    clearPrompts();
    other->onBackClick(nullptr, 0);
    // The two counts are added so that a request of either number would fail the check.
    EXPECT_EQ(wire().sentCount(11201) + wire().sentCount(12401), 0u);
    EXPECT_EQ(prompts(), "");

    QZ_NodeHuLaoPreReport* report = show(QZ_NodeHuLaoPreReport::create(0));
    report->onBackClick(nullptr, 0);
    ASSERT_EQ(wire().sentCount(11201), 1u);
    // The 11202 answer alone leaves the report on top; only the 11203 answer that follows swaps in
    // the boss panel. Both must be delivered in this order.
    deliver(wire().reply(11202).u8(1).u64(10).u16(1).u8(0).u16(0).u8(0).u32(0));
    EXPECT_EQ(m_host->getSubLayer(), report) << "a running boss waits for the player's state";
    deliver(wire().reply(11203).u64(5).u64(0).u32(1).u32(0));
    EXPECT_NE(dynamic_cast<QZ_NodeHuLao*>(m_host->getSubLayer()), nullptr);
}

TEST_F(BossReportTest, ALostFightLeavesByItselfOnlyWithItsAutoSetting) {
    struct Case {
        uint8_t type;
        const char* key;
        char result;
        bool leaves;
    };
    // The first three pair a type with its own setting and result 0, and leave by themselves. The
    // other three each differ from a leaving case in one point: the setting, the result or the
    // type.
    const Case cases[] = {{4, "autohulao", 0, true}, {5, "autonanman", 0, true}, {13, "autounionboss", 0, true},
                          {4, "", 0, false}, {4, "autohulao", 1, false}, {6, "autohulao", 0, false}};
    for (const Case& c : cases) {
        engine::SettingsStore* settings = engine::SettingsStore::getInstance();
        // Every pass writes all three keys, turning on only the one the case names, so a setting
        // from the pass before cannot decide this one.
        for (const char* k : {"autohulao", "autonanman", "autounionboss"}) settings->setBoolForKey(k, *c.key && !strcmp(k, c.key));
        QZ_LayerResultHuLao* result = QZ_LayerResultHuLao::create(30, 40, c.result, 120000);
        // Leaving takes the screen's scene off the stack and may release the screen with it; the
        // hold keeps hasLeft readable afterwards.
        engine::RetainScope hold(result);
        result->setResultType(c.type);
        engine::Scene* fight = engine::Scene::create();
        fight->addChild(result);
        engine::Director::getInstance()->pushScene(fight);
        runFor(1.2f);
        EXPECT_EQ(result->hasLeft(), c.leaves) << int(c.type) << " " << c.key << " " << int(c.result);
        // A screen that stayed is sent away by a click here, so every case reaches the check below
        // with the screen already left.
        if (!c.leaves) {
            result->onCallGerClick(nullptr);
            EXPECT_TRUE(result->hasLeft());
        }
        // Counted after the screen has left: one more click must not pop a second scene from under
        // the player.
        size_t scenes = engine::Director::getInstance()->getSceneCount();
        result->onCallGerClick(nullptr);
        step();
        EXPECT_EQ(engine::Director::getInstance()->getSceneCount(), scenes) << "it leaves once";
    }
    EXPECT_TRUE(m_log.contains("QZ_LayerResultHuLao::init rewardCoin=30, rewardreputation=40, attack=120000"));
}

}  // namespace
}  // namespace dungeontest
