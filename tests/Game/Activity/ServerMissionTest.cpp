// The server missions: the push's two goals, the page's bars, markers, tips, numbers and
// count-down on the shipped layout, and the list cell.
#include <gtest/gtest.h>

#include "ActivityFixture.h"
#include "Game/Activity/QZ_LayerServerMission.h"
#include "Game/Activity/QZ_NodeServerMissionUnit.h"
#include "Game/Activity/QZ_ServerMissionManager.h"
#include "engine/LabelTTF.h"
#include "engine/ProgressTimer.h"
#include "engine/Sprite.h"
#include "support/LogCapture.h"
#include "support/NodeLookup.h"

namespace activitytest {
namespace {

using testsupport::WireFrame;

class ServerMissionTest : public ActivityFixture {
protected:
    void SetUp() override {
        ActivityFixture::SetUp();
        // 30000545 is the short form for numbers counted in units of ten thousand, and 80000104
        // stands in where no further goal exists.
        loadTexts("30000173=ended\n80000105=%d|%d|%d|%d\n80000104=top\n30000545=%lld万\n");
    }
    void TearDown() override {
        QZ_ServerMissionManager::DestroyInstance();
        ActivityFixture::TearDown();
    }
    static QZ_ServerMissionManager* missions() { return QZ_ServerMissionManager::getInstance(); }
    // Builds the push with two goals, power as 1 and level as 2. The count is written as given and
    // may disagree with them. The level goal has a fixed total of 5 and a previous mark of 1.
    void goals(uint16_t count, uint8_t powerStage, uint64_t total, uint64_t prev, uint64_t next, uint8_t levelStage,
               uint64_t levelNext, uint32_t end) {
        // Creates the manager before the push, so that there is one to take the goals.
        missions();
        push(WireFrame(12502).u16(count).u16(1).u64(total).u64(prev).u64(next).u8(powerStage).u16(2).u64(5).u64(1).u64(
            levelNext).u8(levelStage).u32(10).u32(end));
    }
    QZ_LayerServerMission* page() {
        QZ_LayerServerMission* p = QZ_LayerServerMission::create();
        scene()->addChild(p);
        return p;
    }
    // Counts the visible markers among seven in a row. They share one numbering: from 1 for the
    // power bar, from 8 for the level bar.
    static int lit(engine::Node* page, int first) {
        int n = 0;
        for (int i = first; i < first + 7; ++i) {
            auto* s = static_cast<engine::Sprite*>(testsupport::findMember(page, "m_p_open" + std::to_string(i)));
            if (s && s->isVisible()) ++n;
        }
        return n;
    }
    static std::string text(engine::Node* page, const char* member) {
        auto* l = dynamic_cast<engine::LabelTTF*>(testsupport::findMember(page, member));
        return l ? l->getString() : "(none)";
    }
};

TEST_F(ServerMissionTest, ThePushFillsBothGoalsAndLogsAnOddGoalCount) {
    testsupport::LogCapture logs;
    // The count says three while the frame holds two goals. The manager logs the mismatch, and the
    // times behind the goals must still land in the right fields.
    goals(3, 3, 150, 100, 200, 2, 9, 5000);
    EXPECT_TRUE(logs.contains("global task error!"));
    EXPECT_EQ(missions()->getTotalPower(), 150u) << "read on as if there were two";
    EXPECT_EQ(missions()->getPreTotalPower(), 100u);
    EXPECT_EQ(missions()->getNextTotalPower(), 200u);
    EXPECT_EQ(missions()->getStagePower(), 3);
    EXPECT_EQ(missions()->getTotalLevel(), 5u);
    EXPECT_EQ(missions()->getNextTotalLevel(), 9u);
    EXPECT_EQ(missions()->getStageLevel(), 2);
    EXPECT_EQ(missions()->getStartTime(), 10u);
    EXPECT_EQ(missions()->getTime(), 5000u);
}

TEST_F(ServerMissionTest, PercentagesFollowTheStageAndItsShare) {
    // The bar has seven stages: stage 3 plus half of the way from 100 to 200 is 3.5 / 7 = 50 %.
    EXPECT_NEAR(QZ_LayerServerMission::percentOf(3, 150, 100, 200), 50.0f, 1e-4);
    // Previous and next are equal, so the share would divide by zero. It counts as nothing, which
    // leaves 2 / 7 = 28.57 %.
    EXPECT_NEAR(QZ_LayerServerMission::percentOf(2, 100, 100, 100), 28.5714f, 1e-3) << "a stage without width";
    // A next mark of UINT64_MAX means that there is no further stage, so the bar is full whatever
    // the stage number says.
    EXPECT_EQ(QZ_LayerServerMission::percentOf(1, 1, 0, UINT64_MAX), 100.0f);
    // The division by ten thousand cuts the remainder: 123456 gives 12. Smaller numbers such as
    // 9999 are written out in full.
    EXPECT_EQ(QZ_LayerServerMission::numberText(123456), "12万");
    EXPECT_EQ(QZ_LayerServerMission::numberText(9999), "9999");
    EXPECT_EQ(QZ_LayerServerMission::numberText(UINT64_MAX), "top");
}

TEST_F(ServerMissionTest, ThePageLightsMarkersSetsTheBarsAndPlacesTheTips) {
    serverTime(1000);
    // The level goal is at stage 1 with no next mark. Its markers and its bar must therefore show
    // the end state and not one seventh.
    goals(2, 3, 150, 100, 200, 1, UINT64_MAX, 1000 + 90061);
    QZ_LayerServerMission* p = page();
    EXPECT_EQ(lit(p, 1), 3);
    EXPECT_EQ(lit(p, 8), 7) << "the level bar is at its last stage";
    ASSERT_NE(p->getPowerBar(), nullptr);
    EXPECT_NEAR(p->getPowerBar()->getPercentage(), 50.0f, 1e-3);
    EXPECT_EQ(p->getLevelBar()->getPercentage(), 100.0f);
    // Anchored at its lower edge, the bar keeps its foot in place.
    EXPECT_EQ(p->getPowerBar()->getAnchorPoint().y, 0.0f);
    EXPECT_NE(p->getPowerBar()->getParent(), nullptr) << "the timer took the sprite's place";
    // Bars at y 100, the power bar's seventh marker at 380: the height is 280.
    engine::Node* tip = testsupport::findMember(p, "m_pOddBarExt");
    // The tip sits at the filled height, 100 + 140, less its own offset of 2.5, which is 237.5.
    // The level tip has an offset of 3 and, on a full bar, comes to 377.
    EXPECT_NEAR(tip->getPosition().y, 100 + 0.5f * 280 - 2.5f, 1e-3);
    EXPECT_NEAR(testsupport::findMember(p, "m_pEventBarExt")->getPosition().y, 100 + 280 - 3.0f, 1e-3);
    EXPECT_EQ(text(p, "m_pGetNumLeft1"), "150");
    // The level goal's next mark is UINT64_MAX, which is shown as a word rather than a number.
    EXPECT_EQ(text(p, "m_pGetNumRight2"), "top");
    EXPECT_EQ(text(p, "m_pLabelTime"), "1|1|1|1");
    // The end time itself counts as over, so the text changes without the clock having to pass it.
    serverTime(1000 + 90061);
    frames().step(3, 0.5);
    EXPECT_EQ(text(p, "m_pLabelTime"), "ended");
}

TEST_F(ServerMissionTest, TheCellTakesItsSizeFromItsLayout) {
    QZ_NodeServerMissionUnit* cell = QZ_NodeServerMissionUnit::create();
    ASSERT_NE(cell, nullptr);
    // The size is read from the cell after it is created, with no data pushed for it.
    EXPECT_EQ(cell->getCellSize().width, 300.0f);
    EXPECT_EQ(cell->getCellSize().height, 80.0f);
}

}  // namespace
}  // namespace activitytest
