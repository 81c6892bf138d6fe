// The kingdom war's report on its shipped layout: the battle tabs, the result tab's counts and the
// rows' sides.
#include <gtest/gtest.h>

#include "Common/TableView.h"
#include "Game/CityWar/QZ_LayerQZWarReport.h"
#include "Game/CityWar/QZ_NodeQZWarReport.h"
#include "QZWarMapFixture.h"

namespace {

constexpr uint32_t kMe = testsupport::kQZWarOwnRole;

// winner names the side, not a role: 1 is the defender and 2 the attacker. A role id of 0 stands
// for an empty side, and replay 0 for a fight without a recording.
struct Fight {
    uint8_t winner;
    uint32_t def, atk;
    uint64_t replay;
};

class QZWarReportTest : public testsupport::QZWarMapFixture {
protected:
    void SetUp() override {
        QZWarMapFixture::SetUp();
        info(3);
        battleField(testsupport::sampleField());
    }
    // Writes each battle as its fights followed by the battle's winner, which is fixed at 1. The
    // dead state and the round come once, after the last battle. An empty list gives a record
    // without battles.
    void record(const std::vector<std::vector<Fight>>& battles, uint8_t dead = 0) {
        testsupport::WireFrame f = wire().reply(16322);
        f.u8(1).u16(static_cast<uint16_t>(battles.size()));
        for (const auto& b : battles) {
            f.u8(2).u8(1).u16(static_cast<uint16_t>(b.size()));
            for (const Fight& x : b)
                f.u8(x.winner).u32(x.def).u16(1001).str("D").u8(1).u64(10).u32(x.atk).u16(1001).str("A").u8(1).u64(20)
                    .u64(x.replay);
            f.u8(1);
        }
        f.u32(10).u32(25).u32(40).u8(dead).u16(1).u32(2);
        f.push();
        step();
    }
    QZ_LayerQZWarReport* open(int tab) {
        auto* screen = QZ_LayerQZWarReport::create(tab);
        scene()->addChild(screen);
        step();
        return screen;
    }
};

TEST_F(QZWarReportTest, TheTabIsClampedToTheBattlesAndTheTabsFollowTheirCount) {
    record({{{1, kMe, 6, 0}}, {{1, 7, 8, 0}}});
    QZ_LayerQZWarReport* two = open(2);
    // Two battles have the tabs 0 and 1, so the requested 2 is cut to 1.
    EXPECT_EQ(two->getTab(), 1);
    EXPECT_TRUE(visible(two, "m_pNodeReport"));
    EXPECT_TRUE(visible(two, "m_pTab2"));
    EXPECT_FALSE(visible(two, "m_pTab3"));
    EXPECT_EQ(war()->getLayerQZWarReport(), two);
    two->removeFromParentAndCleanup(true);
    step();
    // The manager knows the screen only while it is open; after the removal it must no longer
    // point to it.
    EXPECT_EQ(war()->getLayerQZWarReport(), nullptr);
    record({});
    QZ_LayerQZWarReport* none = open(0);
    // With no battles no tab is left to choose: the tab is -1, and both the report and the result
    // stay hidden.
    EXPECT_EQ(none->getTab(), -1);
    EXPECT_FALSE(visible(none, "m_pNodeReport"));
    EXPECT_FALSE(visible(none, "m_pNodeResult"));
}

TEST_F(QZWarReportTest, TheResultCountsWinsByTheSidePlayed) {
    loadTexts("70000185=dead\n70000186=alive\n70000217=reborn\n70000198=won\n70000199=lost\n");
    // Won as defender (winner 1), lost as attacker (winner 1).
    record({{{1, kMe, 6, 11}, {1, 7, kMe, 12}}}, 2);
    QZ_LayerQZWarReport* screen = open(QZ_LayerQZWarReport::kResultTab);
    EXPECT_TRUE(visible(screen, "m_pNodeResult"));
    EXPECT_EQ(label(screen, "m_pBattleCount"), "2");
    // Side and winner have to be read together. Both fights have winner 1, but the own role
    // defends in the first and attacks in the second, which makes one win out of two.
    EXPECT_EQ(label(screen, "m_pWinCount"), "1");
    EXPECT_EQ(label(screen, "m_pDeadInfo"), "reborn");
    EXPECT_EQ(label(screen, "m_pTeamInfo"), "won");  // battle winner 1 is the own kingdom
    // The record carries 10, 25 and 40: the score shows the gain 25 - 10 = 15, the team score the
    // 40.
    EXPECT_EQ(label(screen, "m_pScore"), "+15");
    EXPECT_EQ(label(screen, "m_pTeamScore"), "+40");
    screen->onTabClick1(nullptr);
    step();
    // The first battle tab lists both fights of the single battle.
    EXPECT_EQ(screen->getTable()->getCellCount(), 2u);
}

TEST_F(QZWarReportTest, ARowHidesAnEmptySideAndMarksTheLoser) {
    // The defender is 0 and the attacker won, so the other side's node is hidden and the own side
    // carries no dead mask. Replay id 0 hides the replay menu as well.
    record({{{2, 0, 6, 0}}});
    const p_alliance_fight_record& fight = war()->getFightRecord().battles.at(0).fights.at(0);
    auto* row = QZ_NodeQZWarReport::create(&fight);
    scene()->addChild(row);
    step();
    EXPECT_FALSE(visible(row, "m_pNodeGerOther"));
    EXPECT_TRUE(visible(row, "m_pNodeGer"));
    EXPECT_FALSE(visible(row, "m_pMaskDead"));  // the attacker won
    EXPECT_FALSE(visible(row, "m_pReplayMenu"));
    // Calling the handler directly goes round the hidden menu: the handler itself must refuse to
    // send an id of 0.
    row->onReplayClick(nullptr);
    EXPECT_EQ(wire().sentCount(16326), 0u);  // no replay id: nothing sent
}

}  // namespace
