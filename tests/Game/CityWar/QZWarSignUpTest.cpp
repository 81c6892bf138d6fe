// The kingdom war's sign-up and balance screen on its shipped layout: what each stage shows, the
// sign-up's VIP rule, the balance tabs and the stage pushes.
#include <gtest/gtest.h>

#include "Game/CityWar/QZ_LayerQZWarSignUp.h"
#include "Game/CityWar/QZ_QZWarData.h"
#include "Game/Main/QZ_SceneMain.h"
#include "Game/Role/QZ_RoleData.h"
#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "engine/MenuItem.h"
#include "support/GameScreenFixture.h"
#include "support/NodeLookup.h"
#include "support/Prompts.h"

namespace {

// Builds on the general screen fixture and not on the war map's, because these tests place no
// cities. They drive the screen by stage replies and pushes alone.
class QZWarSignUpTest : public testsupport::GameScreenFixture {
protected:
    void SetUp() override {
        GameScreenFixture::SetUp();
        loadTexts("70000173=Signed\n70000174=Ends\n70000205=VIP %d needed\n30000208=T\n30000154=Go\n30000155=No\n"
                  "70000177=Shu\n10000290=Over\n");
        // Creates the manager before the first 16302 reply, so that it is there to take in the
        // stage.
        QZ_QZWarData::getInstance();
    }
    void info(uint8_t stage, uint8_t signedUp) {
        wire().reply(16302).u8(1).u8(stage).u32(1700000000).u8(signedUp).push();
        step();
    }
    QZ_LayerQZWarSignUp* open() {
        auto* s = QZ_LayerQZWarSignUp::create();
        scene()->addChild(s);
        step();
        return s;
    }
    template <class T>
    static T* member(engine::Node* root, const char* name) {
        return dynamic_cast<T*>(testsupport::findMember(root, name));
    }
    // A node that is not found counts as not visible. A check for false therefore also passes when
    // the layout has no node of that name.
    static bool visible(engine::Node* root, const char* name) {
        engine::Node* n = testsupport::findMember(root, name);
        return n && n->isVisible();
    }
};

TEST_F(QZWarSignUpTest, SignUpStagesShowTheButtonByStageAndState) {
    struct Case {
        uint8_t stage, signedUp;
        bool enabled, preSign;
    } cases[] = {{1, 0, true, true}, {1, 1, false, false}, {2, 0, false, true}, {2, 1, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.stage) << "/" << int(c.signedUp));
        info(c.stage, c.signedUp);
        QZ_LayerQZWarSignUp* s = open();
        EXPECT_TRUE(visible(s, "m_pNodeSignUp"));
        EXPECT_FALSE(visible(s, "m_pNodeResult"));
        EXPECT_EQ(member<engine::MenuItem>(s, "m_pMenuItemSign")->isEnabled(), c.enabled);
        EXPECT_EQ(visible(s, "m_pNodePreSign"), c.preSign);
        EXPECT_EQ(visible(s, "m_pNodePreSigned"), !c.preSign);
        // Each case needs its own screen, opened after its stage reply, so the old one is removed
        // first.
        s->removeFromParentAndCleanup(true);
        step();
    }
}

TEST_F(QZWarSignUpTest, AVipBelowTheLimitNeverSendsTheSignUp) {
    info(1, 0);
    QZ_LayerQZWarSignUp* s = open();
    // The limit is inclusive: level 2 against a limit of 3 gets the prompt and sends nothing,
    // while level 3 sends 16305.
    role()->setQZWarVipLimit(3);
    role()->setVipLevel(2);
    clearPrompts();
    s->onSignClick(nullptr);
    EXPECT_EQ(wire().sentCount(16305), 0u);
    EXPECT_TRUE(testsupport::promptedLine("confirm(T|VIP 3 needed|Go|No)")) << prompts();
    role()->setVipLevel(3);
    s->onSignClick(nullptr);
    EXPECT_EQ(wire().sentCount(16305), 1u);
}

TEST_F(QZWarSignUpTest, BalanceTabsShowTheirRankAndAMissingRankKeepsTheLabels) {
    info(4, 1);
    testsupport::WireFrame f = wire().reply(16335);
    // A single entry with 30 players and a score of 900, so only the first balance tab has a rank
    // to show.
    f.u16(1).u8(2).u8(30).u8(4).u32(900).u8(1).u32(0).u32(0).u32(0).u32(0).u32(0).u16(0).u16(0).u8(3);
    f.push();
    step();
    QZ_LayerQZWarSignUp* s = open();
    EXPECT_TRUE(visible(s, "m_pNodeResult"));
    EXPECT_EQ(member<engine::LabelTTF>(s, "m_pKingdom")->getString(), "Shu");
    EXPECT_EQ(member<engine::LabelTTF>(s, "m_pScore")->getString(), "900");
    EXPECT_EQ(member<engine::LabelTTF>(s, "m_pPlayerNum")->getString(), "30");
    s->onTopClick2(nullptr);
    step();
    // Tabs count from 0, so the second click handler selects tab 1. That tab has no rank, and the
    // labels keep the 900 of the first tab instead of being emptied.
    EXPECT_EQ(s->getSelectedTab(), 1);
    EXPECT_EQ(member<engine::LabelTTF>(s, "m_pScore")->getString(), "900");
}

TEST_F(QZWarSignUpTest, StagePushesAskOnOrClose) {
    // The main scene must be running, since the stage 5 push ends in a jump through
    // QZ_SceneMain::enterLayer.
    engine::Director::getInstance()->replaceScene(QZ_SceneMain::scene());
    step();
    info(1, 1);
    QZ_LayerQZWarSignUp* s = QZ_LayerQZWarSignUp::create();
    engine::Director::getInstance()->getRunningScene()->addChild(s);
    step();
    wire().reply(16320).u8(4).u32(1700000000).push();
    step();
    // Stage 4 makes the open screen ask for the balance at once, with a single 16334.
    EXPECT_EQ(wire().sentCount(16334), 1u);
    wire().reply(16320).u8(3).u32(1700000000).push();
    step();
    step(190);
    // The stage 3 request may come with a delay and may be repeated, so the check waits 190 steps
    // and asks for at least one 16307, not an exact number.
    EXPECT_GE(wire().sentCount(16307), 1u);
    // Empties the prompts so that the toast below can only come from the stage 5 push, which also
    // leaves the screen for layer 1 0 0.
    clearPrompts();
    wire().reply(16320).u8(5).u32(1700000000).push();
    step();
    EXPECT_TRUE(testsupport::promptedLine("toast(Over)"));
    EXPECT_TRUE(m_log.contains("QZ_SceneMain::enterLayer 1 0 0"));
}

}  // namespace
