// The first-general choice: the offer table, the buttons, the confirmation popup and the reply.
#include "Game/Login/QZ_LayerGerBuyConfirm.h"
#include "Game/Login/QZ_SceneInitGer.h"
#include "Game/Login/QZ_SceneLoading.h"
#include "LoadingFixture.h"
#include "engine/MenuItemImage.h"
#include "engine/Scene.h"

namespace entertest {
namespace {

// The tests replace the shipped offer table with a small one, open the screen and drive it through
// its click handlers. A choice passes from the screen to the confirmation popup, then out as
// request 10182, and reply 10183 decides between the loading layer and a new choice.
class InitGerTest : public EnterTest {
protected:
    void SetUp() override {
        // The base set-up copies the shipped xml folder, so it has to run before the table is
        // written or it would overwrite it.
        EnterTest::SetUp();
        writeTable("xml/chooseger.xml",
                   "<gers><ger typeid=\"1001\"/><ger/><ger id=\"9\"/><ger typeid=\"1003\"/><ger typeid=\"1004\"/>"
                   "</gers>");
    }
    QZ_SceneInitGer* open() {
        QZ_SceneInitGer* screen = QZ_SceneInitGer::create();
        scene()->addChild(screen);
        step();
        clearPrompts();
        // Sent requests are cleared too, so counts and lists in the tests start at the player's
        // first click.
        wire().clearSent();
        return screen;
    }
    // Opens the popup of a button through the screen and confirms it.
    void choose(QZ_SceneInitGer* screen, int button) {
        if (button == 3) screen->onClickThree(nullptr);
        else if (button == 4) screen->onClickFour(nullptr);
        else screen->onClickOne(nullptr);
        QZ_LayerGerBuyConfirm* popup = find<QZ_LayerGerBuyConfirm>();
        // A failed ASSERT leaves only this helper, and the calling test runs on without a
        // confirmed choice.
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->getButton(), button);
        popup->onGerBuyClick(nullptr);
    }
    bool buttonsEnabled(QZ_SceneInitGer* screen) const {
        for (int i = 0; i < QZ_SceneInitGer::kButtons; ++i)
            if (!screen->getButton(i) || !screen->getButton(i)->isEnabled()) return false;
        return true;
    }
};

TEST_F(InitGerTest, OfferTable_SkipsEmptyAndForeignElements) {
    QZ_SceneInitGer* screen = open();
    // Five elements give three offers: the bare one and the one with only an id are dropped, and
    // the rest close up without gaps.
    EXPECT_EQ(screen->getOffers(), (std::vector<std::string>{"1001", "1003", "1004"}));
    EXPECT_TRUE(m_log.contains("Error:empty chapter in templete."));
}

TEST_F(InitGerTest, ButtonThree_SendsTheThirdOffer_WithTheButtonsDisabled) {
    QZ_SceneInitGer* screen = open();
    choose(screen, 3);
    ASSERT_NE(wire().lastSent(10182), nullptr);
    // Button 3 takes index 2 of the offers 1001, 1003 and 1004, hence 1004.
    EXPECT_EQ(wire().lastSent(10182)->fields().u16(), 1004);
    EXPECT_FALSE(buttonsEnabled(screen));
    EXPECT_EQ(prompts(), "removeALLMessage\nwait(999)\nremoveALLMessage\nwait(5)");
    step();
    EXPECT_EQ(find<QZ_LayerGerBuyConfirm>(), nullptr);
}

// The table lists three generals: the fourth button sends nothing and leaves no wait mask.
TEST_F(InitGerTest, ButtonWithoutAnOffer_SendsNothingAndLeavesNoMask) {
    QZ_SceneInitGer* screen = open();
    choose(screen, 4);
    step();
    EXPECT_EQ(wire().sentCount(10182), 0u);
    EXPECT_EQ(scene()->getChildByTag(654321), nullptr);
    EXPECT_TRUE(buttonsEnabled(screen));
    // Button 4 means index 3, one past the last of the three offers, so the choice stops with this
    // log line.
    EXPECT_TRUE(m_log.contains("the index is 3"));
}

TEST_F(InitGerTest, Cancel_SendsNothing) {
    QZ_SceneInitGer* screen = open();
    screen->onClickOne(nullptr);
    find<QZ_LayerGerBuyConfirm>()->onGerBuyCancle(nullptr);
    step();
    EXPECT_EQ(find<QZ_LayerGerBuyConfirm>(), nullptr);
    EXPECT_TRUE(sentNumbers().empty());
    EXPECT_TRUE(buttonsEnabled(screen));
}

struct SelectCase {
    uint8_t result;
    const char* toast;  // nullptr: only logged
};

class InitGerRefusal : public InitGerTest, public ::testing::WithParamInterface<SelectCase> {};

// A refused choice tells its toast (or only logs) and gives the buttons back.
TEST_P(InitGerRefusal, EnablesTheButtonsAgain) {
    QZ_SceneInitGer* screen = open();
    choose(screen, 1);
    // The choice has already shown its wait prompts; without this they would precede the refusal's
    // in the comparison.
    clearPrompts();
    wire().reply(10183).u8(GetParam().result).push();
    step();
    EXPECT_TRUE(buttonsEnabled(screen));
    // The wait is taken away for every refusal. Result 2 gives removeALLMessage and then
    // toast(30000467), while result 0 gives removeALLMessage alone.
    EXPECT_EQ(prompts(), GetParam().toast ? std::string("removeALLMessage\ntoast(") + GetParam().toast + ")"
                                          : std::string("removeALLMessage"));
    EXPECT_TRUE(m_log.contains("ger select failed. errcode:" + std::to_string(GetParam().result)));
    EXPECT_EQ(find<QZ_SceneLoading>(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Results, InitGerRefusal,
                         ::testing::Values(SelectCase{2, "30000467"}, SelectCase{3, "30000468"},
                                           SelectCase{4, "30000469"}, SelectCase{0, nullptr}));

TEST_F(InitGerTest, ReplyWithoutResult_ChangesNothing) {
    QZ_SceneInitGer* screen = open();
    choose(screen, 1);
    wire().reply(10183).push();
    step();
    EXPECT_FALSE(buttonsEnabled(screen));
    EXPECT_EQ(find<QZ_SceneLoading>(), nullptr);
    // The empty reply must not use up the pending choice: a complete reply arriving later still
    // starts the loading.
    wire().reply(10183).u8(1).push();
    step();
    EXPECT_NE(find<QZ_SceneLoading>(), nullptr);
}

TEST_F(InitGerTest, Success_AddsTheLoadingLayerToTheScreen) {
    QZ_SceneInitGer* screen = open();
    choose(screen, 1);
    wire().reply(10183).u8(1).push();
    step();
    QZ_SceneLoading* loading = find<QZ_SceneLoading>();
    ASSERT_NE(loading, nullptr);
    EXPECT_EQ(loading->getParent(), screen);
    EXPECT_TRUE(loading->isLoading());
    EXPECT_TRUE(m_log.contains("ger select succeed."));
    // 10101 is the first request of the loading's creation order, so a single one shows that the
    // layer started loading once.
    EXPECT_EQ(wire().sentCount(10101), 1u);
}

}  // namespace
}  // namespace entertest
