// The ladder result: what a win and a loss show, the reputation by the rebirth bonus, one way out
// and fighting the same opponent again.
#include <gtest/gtest.h>

#include "ArenaFixture.h"
#include "Game/Activity/QZ_TutorialManager.h"
#include "Game/Arena/QZ_DataPVPManager.h"
#include "Game/Arena/QZ_LayerResultPVPRanking.h"
#include "Game/Role/QZ_RoleData.h"
#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "engine/Scene.h"

namespace arenatest {
namespace {

// The tests show the result layer on a pushed scene and check its labels, its buttons and where
// its exits lead. result() makes the opponent the manager's target and fills a record with it, and
// show() passes that record on by pointer. The record is a local of the test, so it stays alive
// while the layer is in use.
class ResultTest : public ArenaTest {
protected:
    // The result on a scene pushed over the running one, as the fight scene shows it.
    QZ_LayerResultPVPRanking* show(p_result_ranking* result) {
        // The record may be null, which the layer shows as a loss.
        engine::Scene* s = QZ_LayerResultPVPRanking::scene(result);
        engine::Director::getInstance()->pushScene(s);
        step();
        return find<QZ_LayerResultPVPRanking>(s);
    }
    std::string text(engine::Node* root, const char* name) {
        auto* l = dynamic_cast<engine::LabelTTF*>(member(root, name));
        return l ? l->getString() : "(none)";
    }
    static bool shown(engine::Node* root, const char* name) {
        engine::Node* n = member(root, name);
        // A member that is not found counts as hidden, so a check for hidden depends on the exact
        // name.
        return n && n->isVisible();
    }
    void rebornBonus(int pvpUp) {
        writeTable("xml/reborn_up.xml", "<root><info rebornnum=\"1\" pvpup=\"" + std::to_string(pvpUp) + "\"/></root>");
        // The role data is destroyed after the table is written, so that the next role() makes a
        // new object and reads the new bonus. The rebirth number must be set after that, on the
        // new object, and role pointers taken earlier are no longer valid.
        QZ_RoleData::destroyInstance();
        role()->setRebornNum(1);
    }
    p_result_ranking result(bool won, uint16_t oldRank, uint16_t newRank) {
        QZ_DataPVPRank* e = QZ_DataPVPRank::create();
        e->setRoleID(300);
        e->setRoleRank(12);
        e->name = "Cao";
        // The target has to be set before the record is filled, because the record takes its
        // opponent from the manager.
        QZ_DataPVPManager::getInstance()->setTarget(e);
        p_result_ranking r;
        r.won = won ? 1 : 0;
        r.oldRank = oldRank;
        r.newRank = newRank;
        r.target = QZ_DataPVPManager::getInstance()->getTarget();
        return r;
    }
};

TEST_F(ResultTest, AWinShowsBothRanksAndHidesTheFightButton) {
    p_result_ranking r = result(true, 20, 15);
    QZ_LayerResultPVPRanking* s = show(&r);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(text(s, "rank_old"), "20");
    EXPECT_EQ(text(s, "rank_new"), "15");
    EXPECT_EQ(text(s, "reputation"), "+200");
    EXPECT_FALSE(shown(s, "button_fight"));
    EXPECT_FALSE(shown(s, "fail"));
    EXPECT_FALSE(shown(s, "fail1"));
    EXPECT_TRUE(shown(s, "rank_to"));
}

TEST_F(ResultTest, ALossKeepsTheRankText) {
    p_result_ranking r = result(false, 20, 0);
    QZ_LayerResultPVPRanking* s = show(&r);
    EXPECT_FALSE(shown(s, "rank_old"));
    EXPECT_FALSE(shown(s, "rank_to"));
    // The new rank of 0 is not printed; the text 70000071 takes its place.
    EXPECT_EQ(text(s, "rank_new"), "70000071");
    EXPECT_EQ(text(s, "reputation"), "+160");
    EXPECT_TRUE(shown(s, "button_fight"));
}

TEST_F(ResultTest, ReputationByTheRebirthBonus) {
    struct Case {
        int bonus;
        const char* won;
        const char* lost;
    };
    // Only whole hundreds of the bonus count, as a factor on 200 for a win and 160 for a loss: 250
    // gives 2, so 400 and 320; 150 gives 1; 99 gives 0, so nothing at all.
    const Case cases[] = {{250, "+400", "+320"}, {150, "+200", "+160"}, {99, "+0", "+0"}};
    for (const Case& c : cases) {
        rebornBonus(c.bonus);
        EXPECT_EQ(QZ_LayerResultPVPRanking::reputationText(true), c.won) << c.bonus;
        EXPECT_EQ(QZ_LayerResultPVPRanking::reputationText(false), c.lost) << c.bonus;
    }
    // The table has a row for rebirth 1 only. A missing row means the base amount, not zero.
    role()->setRebornNum(4);  // no bonus row: the base amounts
    EXPECT_EQ(QZ_LayerResultPVPRanking::reputationText(true), "+200");
}

TEST_F(ResultTest, TwoBacksPopTheSceneOnce) {
    engine::Scene* base = scene();
    // The scene in between makes a second pop visible: one pop ends on middle, two would end on
    // base.
    engine::Scene* middle = engine::Scene::create();
    engine::Director::getInstance()->pushScene(middle);
    step();
    p_result_ranking r = result(true, 20, 15);
    QZ_LayerResultPVPRanking* s = show(&r);
    // Both clicks come before the step, like two quick taps, so the layer itself has to remember
    // that it is leaving.
    s->onBackClicked(nullptr, 0);
    s->onBackClicked(nullptr, 0);
    step();
    EXPECT_EQ(engine::Director::getInstance()->getRunningScene(), middle);
    EXPECT_NE(engine::Director::getInstance()->getRunningScene(), base);
}

TEST_F(ResultTest, TheGeneralsShortcutCompletesTheStepAndAsksForTheLineUp) {
    // The tutorial must be open for the shortcut to report its step as complete.
    QZ_TutorialManager::getInstance()->setIsOpen(true);
    p_result_ranking r = result(true, 20, 15);
    QZ_LayerResultPVPRanking* s = show(&r);
    s->onGerEntranceClick(nullptr);
    EXPECT_EQ(role()->getWillShowLayer(), kSceneTipGerList);
    EXPECT_TRUE(m_log.contains("QZ_TutorialManager::triggerComplete"));
    // Reset so that any effect of the second shortcut would show. The first has already begun the
    // exit, so the second must change nothing.
    role()->setWillShowLayer(kSceneTipNone);
    s->onEquiEntranceClick(nullptr);
    EXPECT_EQ(role()->getWillShowLayer(), kSceneTipNone) << "already leaving";
}

TEST_F(ResultTest, FightAgainAfterALossSendsTheSameOpponent) {
    p_result_ranking r = result(false, 20, 0);
    QZ_LayerResultPVPRanking* s = show(&r);
    wire().clearSent();
    ASSERT_TRUE(press(s, "onFightClicked"));
    step();
    ASSERT_EQ(wire().sentCount(10804), 1u);
    testsupport::WireFields f = wire().lastSent(10804)->fields();
    // The role id 300 and rank 12 are those result() gave to the target, sent in that order.
    EXPECT_EQ(f.u32(), 300u);
    EXPECT_EQ(f.u16(), 12);
    // Fighting again also leaves the result, back to the scene beneath.
    EXPECT_EQ(engine::Director::getInstance()->getRunningScene(), scene());
}

TEST_F(ResultTest, WithoutAResultItShowsALossAndLeaves) {
    QZ_LayerResultPVPRanking* s = show(nullptr);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(text(s, "rank_new"), "70000071");
    wire().clearSent();
    // Without a record there is no opponent to name, so neither button may send its request.
    s->onFightClicked(nullptr, 0);
    s->onCompareClicked(nullptr, 0);
    EXPECT_EQ(wire().sentCount(10804), 0u);
    EXPECT_EQ(wire().sentCount(10419), 0u);
}

}  // namespace
}  // namespace arenatest
