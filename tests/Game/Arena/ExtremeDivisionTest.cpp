// The extreme challenge's division table: the opening page, vertical swipes and the reward slots.
#include <gtest/gtest.h>

#include "ArenaFixture.h"
#include "Game/Arena/QZ_DataExtreme.h"
#include "Game/Arena/QZ_LayerExtremeRankIntro.h"
#include "Game/Arena/QZ_NodeExtremeRankIntro.h"
#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "engine/Scene.h"
#include "engine/ScrollView.h"
#include "engine/TouchDispatcher.h"

namespace arenatest {
namespace {

// Loads a three-row division table with thresholds 0, 100 and 200, then checks the intro screen's
// paging and one page's reward slots. Paging tests go through open(), which sets the score before
// it creates the screen, and swipe(), which sends raw touches; the slot test calls setInfo() on a
// page of its own. Score and table both sit in the QZ_DataExtreme singleton, so a rewritten table
// counts after reloadTables().
class ExtremeDivisionTest : public ArenaTest {
protected:
    void SetUp() override {
        ArenaTest::SetUp();
        // The second row alone has rewards, numbered 2 and 5, so the gaps show whether slots are
        // packed from the first.
        writeTable("xml/ExtremeInfo.xml",
                   "<root><rank><needscore>0</needscore><title>A</title></rank>"
                   "<rank><needscore>100</needscore><title>B</title>"
                   "<rewardid2>70000</rewardid2><rewardnum2>3</rewardnum2>"
                   "<rewardid5>11001</rewardid5><rewardnum5>4</rewardnum5></rank>"
                   "<rank><needscore>200</needscore><title>C</title></rank></root>");
        QZ_DataExtreme::getInstance()->reloadTables();
    }
    // A failed create() comes back as null, because gtest's ASSERT macros need a function
    // returning void.
    QZ_LayerExtremeRankIntro* open(uint16_t score) {
        QZ_DataExtreme::getInstance()->setScore(score);
        QZ_LayerExtremeRankIntro* screen = QZ_LayerExtremeRankIntro::create();
        EXPECT_NE(screen, nullptr);
        if (screen) scene()->addChild(screen);
        step();
        return screen;
    }
    // Swipes from the middle of the page frame by dy points.
    void swipe(QZ_LayerExtremeRankIntro* screen, float dy) {
        engine::Node* frame = member(screen, "m_pNodeScroll");
        ASSERT_NE(frame, nullptr);
        engine::Size s = frame->getContentSize();
        engine::Point from = frame->convertToWorldSpace(engine::Point(s.width / 2, s.height / 2));
        engine::TouchDispatcher* touches = engine::Director::getInstance()->getTouchDispatcher();
        // Begin and end share touch id 1 and no move is sent, so the turn has to follow from the
        // distance between the two points.
        touches->injectTouchBegan(1, from);
        touches->injectTouchEnded(1, engine::Point(from.x, from.y + dy));
    }
    static float pageHeight(QZ_LayerExtremeRankIntro* screen) {
        return member(screen, "m_pNodeScroll")->getContentSize().height;
    }
    static std::string text(engine::Node* root, const char* name) {
        auto* label = dynamic_cast<engine::LabelTTF*>(member(root, name));
        return label ? label->getString() : "<none>";
    }
};

TEST_F(ExtremeDivisionTest, OpensOnThePlayersDivisionAndABelowTableScoreOnTheFirst) {
    const struct {
        uint16_t score;
        // Pages count from 1, so the page is the number of rows the score reaches: 150 passes 0
        // and 100 and gives 2, while 9999 stays on the last.
        int page;
    } cases[] = {{0, 1}, {150, 2}, {200, 3}, {9999, 3}};
    for (const auto& c : cases) {
        QZ_LayerExtremeRankIntro* screen = open(c.score);
        ASSERT_NE(screen->getScrollView(), nullptr);
        EXPECT_EQ(screen->getPage(), c.page) << c.score;
        // With three rows the last page sits at offset 0 and the first at minus two page heights.
        EXPECT_FLOAT_EQ(screen->getScrollView()->getContentOffset().y, (c.page - 3) * pageHeight(screen)) << c.score;
        screen->removeFromParent();
    }
    // A score of 10 reaches no row of this table, yet the page must be held at 1.
    writeTable("xml/ExtremeInfo.xml", "<root><rank><needscore>50</needscore></rank></root>");
    QZ_DataExtreme::getInstance()->reloadTables();
    EXPECT_EQ(open(10)->getPage(), 1) << "page 0 would show no row";
}

TEST_F(ExtremeDivisionTest, SwipesTurnPagesWithALockAndPastTheEndsOnlyTell) {
    QZ_LayerExtremeRankIntro* screen = open(0);
    swipe(screen, -30);
    EXPECT_EQ(prompts(), "toast(60000096)");
    EXPECT_EQ(screen->getPage(), 1);
    clearPrompts();
    swipe(screen, 19);
    EXPECT_EQ(screen->getPage(), 1) << "shorter than 20 points";
    swipe(screen, 20);
    EXPECT_EQ(screen->getPage(), 2);
    EXPECT_FALSE(screen->acceptsTouches());
    frames().runFor(1.1);
    // This refused swipe must not restart the lock, or the touches expected 0.2 s later, at 1.3 s,
    // would still be refused.
    swipe(screen, 20);
    EXPECT_EQ(screen->getPage(), 2) << "refused until 1.2 s from the swipe";
    EXPECT_FLOAT_EQ(screen->getScrollView()->getContentOffset().y, -pageHeight(screen));
    frames().runFor(0.2);
    EXPECT_TRUE(screen->acceptsTouches());
    swipe(screen, 25);
    EXPECT_EQ(screen->getPage(), 3);
    frames().runFor(1.3);
    swipe(screen, 40);
    EXPECT_EQ(prompts(), "toast(60000097)");
    EXPECT_EQ(screen->getPage(), 3);
    // No time passes after the prompt, so a swipe past the end must leave touches unlocked.
    swipe(screen, -20);
    EXPECT_EQ(screen->getPage(), 2);
}

TEST_F(ExtremeDivisionTest, RewardsWithANumberFillTheSlotsFromTheFirst) {
    QZ_NodeExtremeRankIntro* page = QZ_NodeExtremeRankIntro::create();
    ASSERT_NE(page, nullptr);
    scene()->addChild(page);
    // The row fills two slots, so the third label must keep the text it was created with.
    std::string third = text(page, "m_pLabelReward3");
    page->setInfo(&QZ_DataExtreme::getInstance()->getExtremeInfoTempletes()[1]);
    EXPECT_EQ(text(page, "m_pLabelNeedScore"), "100");
    EXPECT_NE(text(page, "m_pLabelReward1").find("*3"), std::string::npos) << text(page, "m_pLabelReward1");
    EXPECT_NE(text(page, "m_pLabelReward2").find("*4"), std::string::npos) << text(page, "m_pLabelReward2");
    EXPECT_EQ(text(page, "m_pLabelReward3"), third);
    EXPECT_EQ(member(page, "m_pNodeReward1")->getChildrenCount(), 1);
    EXPECT_EQ(member(page, "m_pNodeReward3")->getChildrenCount(), 0);
}

}  // namespace
}  // namespace arenatest
