// The campaign hub: the first sub-screen a tick after creation, replace or push, and the answers of
// the server-kept modes.
#include <gtest/gtest.h>

#include "CampaignFixture.h"
#include "Game/Arena/QZ_LayerUnrivaledChapter.h"
#include "Game/BloodWar/QZ_LayerPalaceTreasureEntrance.h"
#include "Game/BloodWar/QZ_LayerPalaceTreasureMain.h"
#include "Game/BloodWar/QZ_ManagerPalaceTreasure.h"
#include "Game/Campaign/QZ_LayerAdventure.h"
#include "Game/Campaign/QZ_LayerMainCampaign.h"
#include "Game/Campaign/QZ_ChallengeGodMain.h"
#include "Game/Campaign/QZ_LayerNormal.h"
#include "Game/Dungeon/QZ_EventData.h"
#include "Game/Dungeon/QZ_EventData2.h"
#include "Game/Dungeon/QZ_EventManager.h"
#include "Game/Dungeon/QZ_LayerChangban.h"
#include "Game/Dungeon/QZ_LayerDivining.h"
#include "Game/Dungeon/QZ_LayerHuaRong.h"
#include "Game/Dungeon/QZ_LayerHuarongReward.h"
#include "Game/Dungeon/QZ_LayerTerrace.h"
#include "Game/Dungeon/QZ_NodeHuLao.h"
#include "Game/Dungeon/QZ_NodeNanMan.h"
#include "engine/Scene.h"

namespace campaigntest {
namespace {

class HubTest : public CampaignTest {
protected:
    // Names the sub-screen by its dynamic type. A null pointer fails every cast, so a hub without
    // a screen, or no hub at all, gives "none"; a screen of a type not listed gives "window". The
    // first match wins, so a class derived from another one in the list would have to be tested
    // before it.
    std::string shown() {
        QZ_LayerWindow* sub = hub() ? hub()->getSubLayer() : nullptr;
        if (dynamic_cast<QZ_LayerNormal*>(sub)) return "QZ_LayerNormal";
        if (dynamic_cast<QZ_NodeHuLao*>(sub)) return "QZ_NodeHuLao";
        if (dynamic_cast<QZ_NodeNanMan*>(sub)) return "QZ_NodeNanMan";
        if (dynamic_cast<QZ_LayerChangban*>(sub)) return "QZ_LayerChangban";
        if (dynamic_cast<QZ_LayerHuaRong*>(sub)) return "QZ_LayerHuaRong";
        if (dynamic_cast<QZ_LayerDivining*>(sub)) return "QZ_LayerDivining";
        if (dynamic_cast<QZ_ChallengeGodMain*>(sub)) return "QZ_ChallengeGodMain()";
        if (dynamic_cast<QZ_LayerTerrace*>(sub)) return "QZ_LayerTerrace";
        if (dynamic_cast<QZ_LayerUnrivaledChapter*>(sub)) return "QZ_LayerUnrivaledChapter";
        if (dynamic_cast<QZ_LayerPalaceTreasureEntrance*>(sub)) return "QZ_LayerPalaceTreasureEntrance";
        if (dynamic_cast<QZ_LayerPalaceTreasureMain*>(sub)) return "QZ_LayerPalaceTreasureMain";
        return sub ? "window" : "none";
    }
    // The cast is unchecked. The tests below use entry 0 with type 20, entry 1 with type 21 and
    // entry 2 with type 22.
    QZ_EventData* boss(int i) {
        return static_cast<QZ_EventData*>(QZ_EventManager::getInstence()->getEvenlist()->objectAtIndex(i));
    }
};

TEST_F(HubTest, TheFirstScreenOpensATickAfterCreation) {
    // The tree is built by hand because runHub() returns with the first screen already open, which
    // would hide the state before the tick.
    engine::Node* main = engine::Node::create();
    scene()->addChild(main, 0, 101);
    QZ_LayerMainCampaign* h = QZ_LayerMainCampaign::create(18, true);
    h->setTag(102);
    main->addChild(h);
    EXPECT_EQ(h->getSubLayer(), nullptr);
    // The type is known from creation on, even while there is no screen yet.
    EXPECT_EQ(h->getCampaignType(), 18);
    step();
    EXPECT_NE(dynamic_cast<QZ_LayerAdventure*>(h->getSubLayer()), nullptr);
}

TEST_F(HubTest, ANewScreenReplacesTheOneShown_AnUnknownTypeChangesNothing) {
    normalCampaign();
    QZ_LayerMainCampaign* h = runHub(17);
    QZ_LayerWindow* map = h->getSubLayer();
    ASSERT_EQ(shown(), "QZ_LayerNormal");
    h->entersubLayer(25);
    EXPECT_EQ(shown(), "QZ_ChallengeGodMain()");
    EXPECT_EQ(map->getParent(), nullptr) << "replaced";
    EXPECT_EQ(h->getCampaignType(), 25);
    // Neither 19 nor 31 opens anything, and the stored type has to stay 25 as well, since it must
    // keep describing the screen that is shown.
    h->entersubLayer(19);
    h->entersubLayer(31);
    EXPECT_EQ(shown(), "QZ_ChallengeGodMain()");
    EXPECT_EQ(h->getCampaignType(), 25);
}

TEST_F(HubTest, ImmediateScreensByType) {
    // These types open inside the call itself, so the loop checks them without a step(). For 23
    // and 24, "window" means that a screen is there but shown() has no name for it.
    const std::pair<int, const char*> cases[] = {{23, "window"}, {24, "window"},
                                                 {28, "QZ_LayerUnrivaledChapter"}, {29, "QZ_LayerTerrace"},
                                                 {30, "QZ_LayerPalaceTreasureEntrance"}};
    QZ_LayerMainCampaign* h = runHub(25);
    for (auto [type, expected] : cases) {
        h->entersubLayer(type);
        EXPECT_EQ(shown(), expected) << type;
    }
    // The same type 30 leads to another screen once the manager is marked as entered.
    QZ_ManagerPalaceTreasure::getInstance()->setEntered(true);
    h->entersubLayer(30);
    EXPECT_EQ(shown(), "QZ_LayerPalaceTreasureMain");
}

TEST_F(HubTest, FirstBossOpenWaitsForTheOpenAnswer_ClosedOpensAtOnce) {
    QZ_LayerMainCampaign* h = runHub(25);
    boss(0)->setIsOpen(true);
    h->entersubLayer(20);
    EXPECT_EQ(wire().lastSent(11201)->expected, 11202);
    // The type changes when the request goes out, before any screen does: the old one stays up
    // until the answer.
    EXPECT_EQ(h->getCampaignType(), 20);
    // For an open boss the first answer, 11202, is not enough. The screen changes only when 11203
    // follows.
    wire().reply(11202).push();
    step();
    EXPECT_EQ(shown(), "QZ_ChallengeGodMain()");
    wire().reply(11203).push();
    step();
    EXPECT_EQ(shown(), "QZ_NodeHuLao");

    // For a closed boss the first answer, 12402, already opens the panel.
    boss(2)->setIsOpen(false);
    h->entersubLayer(22);
    wire().reply(12402).push();
    step();
    EXPECT_EQ(shown(), "QZ_NodeNanMan");
    QZ_LayerWindow* panel = hub()->getSubLayer();
    // If the hub still listened for 12403, it would open the panel a second time and the pointer
    // would differ.
    wire().reply(12403).push();
    step();
    EXPECT_EQ(hub()->getSubLayer(), panel) << "a later open answer is no longer heard";
}

TEST_F(HubTest, ClimbResultWithALostFightAndAWaitingRewardShowsBoth) {
    QZ_LayerMainCampaign* h = runHub(25);
    auto* climb = static_cast<QZ_EventData2*>(QZ_EventManager::getInstence()->getEvenlist()->objectAtIndex(1));
    // Both conditions are set before entering, so one answer has to open the climb screen and the
    // reward window together.
    climb->setLastFightResult(2);
    climb->setIsHaveSyccReward(true);
    h->entersubLayer(21);
    EXPECT_EQ(wire().lastSent(11301)->expected, 11303);
    wire().reply(11305).push();
    step();
    EXPECT_EQ(shown(), "QZ_LayerHuaRong");
    bool reward = false;
    // The reward window is a child of the scene, not of the hub, so shown() cannot see it. It
    // counts only at z-order 4.
    for (engine::Ref* o : *scene()->getChildren()) {
        auto* p = dynamic_cast<QZ_LayerHuarongReward*>(o);
        if (p) reward = p->getZOrder() == 4;
    }
    EXPECT_TRUE(reward);
}

TEST_F(HubTest, ChangbanWaitsThirtySeconds_DiviningRefusalKeepsTheScreen) {
    QZ_LayerMainCampaign* h = runHub(25);
    // Drops whatever opening the hub has prompted, so that the comparison below holds exactly what
    // entering type 26 adds, in order.
    clearPrompts();
    h->entersubLayer(26);
    EXPECT_NE(wire().lastSent(13403), nullptr);
    EXPECT_EQ(prompts(), "removeALLMessage\nwait(30)");
    wire().reply(13404).push();
    step();
    EXPECT_EQ(shown(), "QZ_LayerChangban");

    h->entersubLayer(27);
    ASSERT_NE(wire().lastSent(13901), nullptr);
    clearPrompts();
    // The answer carries one byte: 0 refuses with a toast and leaves the Changban screen up, 1
    // opens the divining screen.
    wire().reply(13902).u8(0).push();
    step();
    EXPECT_EQ(shown(), "QZ_LayerChangban");
    EXPECT_EQ(prompts(), "toast(50000051)");
    // The refusal ended the first attempt, so the screen is asked for again before the accepting
    // answer is sent.
    h->entersubLayer(27);
    wire().reply(13902).u8(1).push();
    step();
    EXPECT_EQ(shown(), "QZ_LayerDivining");
}

TEST_F(HubTest, ResetOpensTheCurrentScreenAgain) {
    normalCampaign();
    QZ_LayerMainCampaign* h = runHub(17);
    // The old and the new screen have the same type, so shown() cannot tell them apart. The weak
    // reference does not keep the first one alive, and its death proves that it was really
    // replaced.
    engine::WeakRef<QZ_LayerWindow> first(h->getSubLayer());
    // Without this check a reference that was empty from the start would pass the test at the end.
    ASSERT_TRUE(first.alive());
    h->onResetWnd();
    step();
    EXPECT_FALSE(first.alive()) << "a new screen in place of the first";
    EXPECT_EQ(shown(), "QZ_LayerNormal");
}

}  // namespace
}  // namespace campaigntest
