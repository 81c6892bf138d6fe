// The PvE result: the panels in their order, what they show and the exits.
#include <gtest/gtest.h>

#include "CampaignFixture.h"
#include "Game/Campaign/QZ_LayerResultPve.h"
#include "Game/Fight/FightRecord.h"
#include "Game/Login/QZ_ServerList.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/Role/QZ_TitleManager.h"
#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "engine/Scene.h"

namespace campaigntest {
namespace {

// The fixture owns the fight record and the reward, and the screen reads them. reward() has to run
// before open(). A test that opens a second result deletes what it replaces first, because both
// helpers overwrite the pointers.
class ResultPveTest : public CampaignTest {
protected:
    void SetUp() override {
        CampaignTest::SetUp();
        // The values are running totals at which a level ends. A general with 350 lies between 100
        // and 400 and reads level 2; one with 500 reads level 3.
        writeTable("xml/general_exp.xml",
                   R"(<exp><level value="0" exp="0"/><level value="1" exp="100"/><level value="2" exp="400"/>)"
                   R"(<level value="3" exp="900"/><level value="4" exp="1600"/></exp>)");
        gerTemplete(1001, "Guan");
        gerTemplete(1002, "Zhang");
        gerTemplete(1003, "Liu");
        descriptionTables({});
        role()->setLevel(8);
    }
    void TearDown() override {
        deleteFightRecord(m_fight);
        deleteFightReward(m_reward);
        CampaignTest::TearDown();
    }
    // A reward of a fight won (or lost) with the role's values from before it.
    p_reward* reward(int preLevel = 8, uint8_t stars = 0) {
        // The default level before the fight equals the role's level from SetUp, so no level-up
        // panel appears unless a test changes one of the two.
        m_reward = new p_reward();
        m_reward->preLevel = static_cast<int16_t>(preLevel);
        m_reward->preExp = 0;
        m_reward->starScore = stars;
        return m_reward;
    }
    void gerExp(uint8_t pos, int32_t exp, uint8_t up) {
        // Walks to the end of the list and appends there, so the entries keep the order of the
        // calls, which the rows are checked against. Positions count from 1: position 1 is line-up
        // slot 0.
        p_ger_add_exp** tail = &m_reward->gerExpList;
        while (*tail) tail = &(*tail)->next;
        *tail = new p_ger_add_exp();
        (*tail)->gerPos = pos;
        (*tail)->addExp = exp;
        (*tail)->levelUp = up;
    }
    QZ_LayerResultPve* open(bool won = true) {
        m_fight = new sc_fight();
        m_fight->fightResult = won ? 1 : 0;
        m_fight->fightType = 1;
        QZ_LayerResultPve* screen = QZ_LayerResultPve::create(m_fight, m_reward);
        scene()->addChild(screen);
        step();
        return screen;
    }
    // Gives "?" for a name that is missing or is not a label, so a wrong name fails the comparison
    // instead of crashing.
    std::string text(QZ_LayerResultPve* s, const char* name) {
        auto* label = dynamic_cast<engine::LabelTTF*>(s->getMember(name));
        return label ? label->getString() : "?";
    }
    static bool shown(engine::Node* n) { return n && n->isVisible(); }
    sc_fight* m_fight = nullptr;
    p_reward* m_reward = nullptr;
};

// With equal levels, no stars and no generals' entries there is nothing to show first. The hint
// stays hidden because the fight was won.
TEST_F(ResultPveTest, AWinWithoutStarsOrLevelUpsShowsTheFinalPanelAtOnce) {
    reward();
    QZ_LayerResultPve* s = open();
    EXPECT_TRUE(shown(s->getFinalResult()));
    EXPECT_EQ(s->getRolePanel(), nullptr);
    EXPECT_EQ(s->getGerPanel(), nullptr);
    EXPECT_FALSE(shown(s->getTip()));
}

TEST_F(ResultPveTest, GeneralsThatLevelledUpFillTheRowsInEntryOrder) {
    lineUp(0, 1, 1001, 3, 500);
    lineUp(1, 2, 1002, 2, 100);
    lineUp(3, 4, 1003, 4, 1700);
    reward();
    // Guan holds 500 after the fight, so he had 350 before it: level 2 then, level 3 now.
    gerExp(1, 150, 1);
    gerExp(3, 10, 1);  // no general in slot 3: skipped, no row taken
    // Zhang holds 100 but is said to have gained 300. The level before the fight is worked out
    // from zero instead of a negative amount.
    gerExp(2, 300, 1);
    // An entry without a level-up takes no row. The next one, for the same general with the flag
    // set, does.
    gerExp(4, 100, 0);
    gerExp(4, 100, 1);
    QZ_LayerResultPve* s = open();
    ASSERT_NE(s->getGerPanel(), nullptr);
    EXPECT_TRUE(shown(s->getGerPanel()));
    EXPECT_FALSE(shown(s->getFinalResult()));
    // Five entries leave three rows, packed from the top; the remaining three of the six stay
    // hidden.
    for (int i = 0; i < 6; ++i) EXPECT_EQ(shown(s->getGerRow(i)), i < 3) << i;
    auto row = [&](const char* prefix, int i) {
        return static_cast<engine::LabelTTF*>(member(s->getGerPanel(), prefix + std::to_string(i)))->getString();
    };
    EXPECT_EQ(row("m_pGerName", 0), "Guan");
    EXPECT_EQ(row("text_expPre", 0), "2");
    EXPECT_EQ(row("text_expNow", 0), "3");
    EXPECT_EQ(row("m_pGerName", 1), "Zhang");
    EXPECT_EQ(row("text_expPre", 1), "1") << "more gained than held reads level 1, no wrap";
    EXPECT_EQ(row("m_pGerName", 2), "Liu");
    s->onConfirmClicked2(nullptr, 0);
    EXPECT_EQ(s->getGerPanel(), nullptr);
    EXPECT_TRUE(shown(s->getFinalResult()));
}

TEST_F(ResultPveTest, TheRolePanelShowsTheLineUpGrowthAndTheTitleWhileItsNeedHolds) {
    role()->setLevel(5);
    reward(4);
    QZ_LayerResultPve* s = open();
    ASSERT_NE(s->getRolePanel(), nullptr);
    EXPECT_EQ(s->getRolePanelFile(), "ccbfiles_2/gui_result_rolelvup.ccbi");
    EXPECT_EQ(text(s, "m_pPreLevel"), "4");
    EXPECT_EQ(text(s, "m_pNowLevel"), "5");
    EXPECT_TRUE(shown(s->getMember("m_pNodeLimit")));
    // Going from level 4 to level 5 raises the line-up from three generals to four, which is why
    // the limit node is shown.
    EXPECT_EQ(text(s, "m_pPreLimitGer"), "3");
    EXPECT_EQ(text(s, "m_pLimitGer"), "4");

    // The role is at level 10 in both rounds. A title that needs 12 is still ahead and is shown;
    // one that needs 9 is already reached, so its node is hidden.
    for (auto [need, visible] : {std::pair<int, bool>{12, true}, {9, false}}) {
        deleteFightReward(m_reward);
        deleteFightRecord(m_fight);
        // The manager has to be dropped before the table is rewritten, or the second round could
        // still read the first round's need.
        QZ_TitleManager::purgeData();
        writeTable("xml/title.xml", "<root><title titleId=\"1\" level_need=\"" + std::to_string(need) +
                                        "\" rank_need=\"7\"/></root>");
        role()->setTitle(1);
        role()->setLevel(10);
        reward(8);
        QZ_LayerResultPve* t = open();
        EXPECT_EQ(shown(t->getMember("m_pNodeTitle")), visible) << need;
        if (visible) {
            EXPECT_EQ(text(t, "m_pTitleNeed"), "T12");
            EXPECT_EQ(text(t, "m_pTitleDetail"), "R7");
        }
    }
}

TEST_F(ResultPveTest, AmountsShowTheExperienceLessTheBonus_ADefeatShowsNoCoins) {
    reward()->roleExp = 150;
    m_reward->coin = 40;
    role()->setExExp(30);
    QZ_LayerResultPve* won = open();
    // The 150 gained includes the bonus of 30, so the label splits it as 120 and 30 instead of
    // adding the bonus on top.
    EXPECT_EQ(text(won, "text_exp"), "+120(+30)");
    EXPECT_EQ(text(won, "text_ger_exp"), "+0");
    EXPECT_EQ(text(won, "text_coin"), "+40");
    // Only the fight is replaced. The reward, with its 40 coins, serves the defeat too, so "+0"
    // comes from the result and not from an empty amount.
    deleteFightRecord(m_fight);
    QZ_LayerResultPve* lost = open(false);
    EXPECT_EQ(text(lost, "text_coin"), "+0");
    EXPECT_TRUE(shown(lost->getTip()));
}

TEST_F(ResultPveTest, TheDefeatHintHidesTheAdventureBelowItsLevel_ANegativeBestScoreHidesIt) {
    role()->setRoleAdventureLimit(12);
    reward()->preBestScore = 0;
    QZ_LayerResultPve* s = open(false);
    EXPECT_TRUE(shown(s->getTip()));
    // The role is at level 8 and the adventure needs 12, so its part is hidden while the rest of
    // the hint stays.
    EXPECT_FALSE(shown(s->getMember("m_pAdvenTureTip")));
    EXPECT_FALSE(shown(s->getMember("m_pLabelAdventure")));
    // A best score of 0 still shows the hint; only the negative value takes it away.
    m_reward->preBestScore = -1;
    deleteFightRecord(m_fight);
    EXPECT_FALSE(shown(open(false)->getTip()));
}

TEST_F(ResultPveTest, StarsAnimateFirst_AScoreWithoutItsTimelineEndsAtOnce) {
    role()->setLevel(9);
    reward(8, 2);
    QZ_LayerResultPve* s = open();
    // The role panel already exists while the stars play. Its visibility is checked only after a
    // second of frames, when the animation has handed over.
    ASSERT_NE(s->getRolePanel(), nullptr);
    frames().runFor(1.0);
    EXPECT_TRUE(shown(s->getRolePanel()));
    deleteFightReward(m_reward);
    deleteFightRecord(m_fight);
    role()->setLevel(8);
    reward(8, 4);
    QZ_LayerResultPve* four = open();
    EXPECT_TRUE(shown(four->getFinalResult())) << "starOver ran at once";
}

TEST_F(ResultPveTest, BackWaitsForThePanels_AnExitRunsOnce) {
    engine::Director* director = engine::Director::getInstance();
    engine::Scene* fightScene = engine::Scene::create();
    // The exit pops a scene, so one is pushed on top first; otherwise there would be nothing to
    // return to and the count could not drop by one.
    director->pushScene(fightScene);
    step();
    role()->setLevel(9);
    reward(8);
    QZ_LayerResultPve* s = open();
    size_t scenes = director->getSceneCount();
    ASSERT_TRUE(press(s, "onBackClick"));
    step();
    EXPECT_EQ(director->getSceneCount(), scenes) << "ignored under the role panel";
    EXPECT_FALSE(s->hasExited());
    ASSERT_TRUE(press(s, "onConfirmClicked"));
    EXPECT_EQ(s->getRolePanel(), nullptr);
    // The first exit records the adventure as the layer to show next. The call for generals that
    // follows must neither change that value nor pop a second scene.
    s->onAdventureClick(nullptr);
    EXPECT_TRUE(s->hasExited());
    EXPECT_EQ(role()->getWillShowLayer(), kSceneTipAdventure);
    s->onCallGerClick(nullptr);
    EXPECT_EQ(role()->getWillShowLayer(), kSceneTipAdventure) << "a second exit is ignored";
    step();
    EXPECT_EQ(director->getSceneCount(), scenes - 1);
}

TEST_F(ResultPveTest, AGuestAboveLevelNineIsOfferedTheRegistration) {
    QZ_ServerList::getInstance()->setIsGuest(true);
    role()->setLevel(12);
    reward(11);
    QZ_LayerResultPve* s = open();
    // Drops the prompts from opening the screen, so the exact comparison below covers only what
    // the confirmation raises.
    clearPrompts();
    s->onConfirmClicked(nullptr, 0);
    EXPECT_EQ(prompts(), "removeALLMessage\nconfirm(10000475|10000476|10000477|10000003)");
    // The second button leads on to the final panel, so the offer does not block the result.
    pressSecond();
    EXPECT_TRUE(shown(s->getFinalResult()));
}

}  // namespace
}  // namespace campaigntest
