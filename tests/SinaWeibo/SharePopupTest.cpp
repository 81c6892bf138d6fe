// The share popup: its touches, the confirm lock, the post through the chat app, the reward
// request and its reply; and the service choice's touches and buttons.
#include <gtest/gtest.h>

#include "Common/QZ_WeChatManager.h"
#include "Game/Item/RewardTempleteValue.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/UI/QZ_LayerRewardMore.h"
#include "SinaWeibo/QZ_LayerWeiboBand.h"
#include "SinaWeibo/QZ_LayerWeiboShare.h"
#include "SinaWeibo/WeiboManager.h"
#include "engine/ControlButton.h"
#include "engine/Director.h"
#include "engine/Layer.h"
#include "engine/Menu.h"
#include "engine/Scene.h"
#include "engine/TouchDispatcher.h"
#include "platform/NativeEntries.h"
#include "support/GameScreenFixture.h"

namespace {

// The using lines make inherited members public, so a test can tap the very buttons the layout
// bound. The popup comes back autoreleased: until addChild takes hold of it, nothing else here
// owns it.
class ShareProbe : public QZ_LayerWeiboShare {
public:
    static ShareProbe* make() {
        ShareProbe* p = new ShareProbe();
        return engine::autoreleasedIfInit(p, p->init());
    }
    using QZ_LayerWeiboShare::m_onCancel;
    using QZ_LayerWeiboShare::m_onOk;
};

class BandProbe : public QZ_LayerWeiboBand {
public:
    ENGINE_CREATE_FUNC(BandProbe)
    using QZ_LayerWeiboBand::m_onOk;
    using QZ_LayerWeiboBand::m_pMenu;
};

// A layer under the popup that counts the touches reaching it.
class Beneath : public engine::Layer {
public:
    // Returning true claims the touch, so a touch that got past the popup would be counted here
    // instead of vanishing unseen.
    ENGINE_CREATE_FUNC(Beneath)
    bool ccTouchBegan(engine::Touch*, engine::Event*) override {
        ++touches;
        return true;
    }
    int touches = 0;
};

class SharePopupTest : public testsupport::GameScreenFixture {
protected:
    // Level 23 is chosen to be recognisable later: it is the 0x17 in the reward request's body.
    // Text 30000346 is the toast the chat app's manager shows once no popup is registered with it.
    void SetUp() override {
        GameScreenFixture::SetUp();
        loadTexts("30000346=shared\n");
        role()->setLevel(23);
    }
    // The popup on the scene with the text; the chat app's creation throttle has passed.
    ShareProbe* open(const char* text = "share me") {
        // A fatal assertion cannot be used in a function that returns a value, so a failed
        // creation is reported with EXPECT and handed on as null.
        ShareProbe* popup = ShareProbe::make();
        EXPECT_NE(popup, nullptr);
        if (!popup) return nullptr;
        scene()->addChild(popup, 5);
        popup->setString(text, "1230");
        step();
        frames().runFor(5.0);
        // Calls made while opening are dropped, so shellCalls() and posts() count only what the
        // test itself causes.
        m_h.shell().clear();
        return popup;
    }
    // The count is a running total since the last clear, not the number since the last check. The
    // cast is needed because m_h is const inside a const method.
    size_t posts() const { return const_cast<testsupport::ShellHarness&>(m_h).shell().count("sendText"); }
};

TEST_F(SharePopupTest, TheLayout_BindsItsMembersAndTheTextShows) {
    ShareProbe* popup = open("hello");
    ASSERT_NE(popup->m_onOk, nullptr);
    ASSERT_NE(popup->m_onCancel, nullptr);
    EXPECT_EQ(popup->getShownText(), "hello");
    EXPECT_EQ(popup->getTouchPriority(), -128);
    EXPECT_EQ(QZ_WeChatManager::getInstance()->getShareWindow(), popup);
    // Null arguments leave the shown text as it was; they do not blank it.
    popup->setString(nullptr, nullptr);
    EXPECT_EQ(popup->getShownText(), "hello");
}

TEST_F(SharePopupTest, TouchesAreSwallowedAndRelayedToTheButtons) {
    // The lower layer sits at order 0 and the popup at 5, both on the scene. Its counter staying
    // at 0 through every tap below is the proof that the popup swallows touches, including the tap
    // on a hidden button.
    Beneath* beneath = Beneath::create();
    beneath->setTouchMode(engine::TouchMode::OneByOne);
    beneath->setTouchEnabled(true);
    scene()->addChild(beneath, 0);
    ShareProbe* popup = open();
    tap(popup->m_onOk);
    EXPECT_EQ(beneath->touches, 0);
    EXPECT_EQ(shellCalls(), "WeChatSDkManager.sendText(1, \"share me\")\n");
    popup->m_onCancel->setVisible(false);
    tap(popup->m_onCancel);  // a hidden button takes nothing
    EXPECT_EQ(popup->getParent(), scene());
    // Only visibility changes between the two taps on cancel, so the closing that follows shows
    // that the hidden state alone had blocked the first one.
    popup->m_onCancel->setVisible(true);
    // Closing removes the popup from the scene, which may hold the last reference. The scope keeps
    // the object alive so that getParent() can still be read.
    engine::RetainScope keep(popup);
    tap(popup->m_onCancel);
    EXPECT_EQ(popup->getParent(), nullptr);
    EXPECT_EQ(beneath->touches, 0);
}

// Timeline from the first click: at 2.5 s the lock still holds and the second click posts nothing;
// at 5.5 s it is open and the third click makes the total 2.
TEST_F(SharePopupTest, ConfirmTwiceWithin3s_PostsOnce) {
    ShareProbe* popup = open();
    popup->onConfirmClicked(nullptr, 0);
    EXPECT_TRUE(popup->isConfirmLocked());
    frames().runFor(2.5);
    // The first click leaves its own sendText line in the log. Without this clear the check below
    // would find that line and fail.
    m_log.clear();
    popup->onConfirmClicked(nullptr, 0);
    EXPECT_FALSE(m_log.contains("QZ_WeChatManager sendText"));  // the lock, not the chat app's throttle
    EXPECT_EQ(posts(), 1u);
    frames().runFor(3.0);
    EXPECT_FALSE(popup->isConfirmLocked());
    popup->onConfirmClicked(nullptr, 0);
    EXPECT_EQ(posts(), 2u);
}

TEST_F(SharePopupTest, TheChatAppsSuccess_AsksForTheRewardWithTheLevelForKind0) {
    ShareProbe* popup = open();
    popup->onConfirmClicked(nullptr, 0);
    Java_com_velquor_common_ProjectQZ_weiXinSuccess(m_h.shell().env(), nullptr);
    dispatch();
    ASSERT_EQ(wire().sentCount(11812), 1u);
    const testsupport::WireRequest* r = wire().lastSent(11812);
    EXPECT_EQ(r->expected, 11813);
    // The body is a two-byte number, high byte first: level 23 is 0x17, hence "00 17".
    EXPECT_EQ(testsupport::toHex(r->body), "00 17");
    EXPECT_EQ(wire().sentCount(10130), 0u);
    EXPECT_EQ(prompts(), "");  // no toast of its own: the reward reply tells
    // With a type other than 0 the request carries the type in place of the level, so 7 gives "00
    // 07". onSuccess() is called directly here, without another post.
    popup->setType(7);
    popup->onSuccess();
    EXPECT_EQ(testsupport::toHex(wire().lastSent(11812)->body), "00 07");
}

TEST_F(SharePopupTest, TheChatAppsFailure_ClosesThePopup) {
    ShareProbe* popup = open();
    // The failure detaches the popup, so it must be retained for the parent check after
    // dispatch().
    engine::RetainScope keep(popup);
    Java_com_velquor_common_ProjectQZ_weiXinFail(m_h.shell().env(), nullptr);
    dispatch();
    EXPECT_EQ(prompts(), "toast(分享失败)");
    EXPECT_EQ(popup->getParent(), nullptr);
}

TEST_F(SharePopupTest, AMicroblogResult_ReachesThePopupWhenItIsTheDelegate) {
    ShareProbe* popup = open();
    WeiboManager::getInstance()->setDelegate(popup);
    WeiboManager::getInstance()->onShareSuccess();
    EXPECT_EQ(wire().sentCount(11812), 1u);
    // A weak reference is used on purpose instead of a RetainScope, which would keep the popup
    // alive and defeat the check. The raw pointer may be read until step(), but not after it.
    engine::WeakRef<ShareProbe> alive(popup);
    // As delegate the popup answers this call with the plain failure toast; with no delegate the
    // manager shows 重复分享 for the same call.
    WeiboManager::getInstance()->onShareFail2();
    EXPECT_EQ(prompts(), "toast(分享失败)");
    EXPECT_EQ(popup->getParent(), nullptr);
    step();
    EXPECT_FALSE(alive.alive());
    // The manager must not be left pointing at the destroyed popup, or the next share result would
    // go to freed memory.
    EXPECT_EQ(WeiboManager::getInstance()->getDelegate(), nullptr);
}

TEST_F(SharePopupTest, Reward1WithCount0_OnlyTellsAndKeepsThePopup) {
    ShareProbe* popup = open();
    // The reply is the result byte followed by a 16-bit count of reward blocks. With count 0
    // nothing follows.
    wire().reply(11813).u8(1).u16(0).push();
    dispatch();
    // Other results close the popup by the next step, so one step is run before checking that this
    // one stays open.
    step();
    EXPECT_EQ(prompts(), "removeALLMessage\ntoast(分享成功)");
    EXPECT_EQ(popup->getParent(), scene());
    EXPECT_EQ(popup->getSubLayer(), nullptr);
}

TEST_F(SharePopupTest, Reward1_PushesTheRewardsOverThePopupInWireOrder) {
    ShareProbe* popup = open();
    // Each of the two blocks holds five 32-bit amounts, then a counted list of items, then a
    // counted list of generals. The second block has both lists empty.
    wire()
        .reply(11813)
        .u8(1)
        .u16(2)
        .u32(100).u32(0).u32(7).u32(0).u32(3)  // coin, role experience, general experience, gold, reputation
        .u16(1).u16(501).u8(1).u8(0).u16(4)    // an item
        .u16(1).u16(2).u16(10).u16(88)         // a general
        .u32(0).u32(9).u32(0).u32(5).u32(0).u16(0).u16(0)
        .push();
    dispatch();
    // The cast gives null for any other kind of layer, so the assertion checks the class as well
    // as the presence of the sub-layer.
    auto* rewards = dynamic_cast<QZ_LayerRewardMore*>(popup->getSubLayer());
    ASSERT_NE(rewards, nullptr);
    EXPECT_EQ(rewards->getParent(), popup);
    EXPECT_EQ(rewards->getZOrder(), 20);
    std::string values;
    for (engine::Ref* r : *rewards->getRewards()) {
        auto* v = static_cast<RewardTempleteValue*>(r);
        values += std::to_string(v->getType()) + ":" + std::to_string(v->getValueID()) + "x" +
                  std::to_string(v->getNumber()) + " ";
    }
    // Entries read type:id x number, and amounts of 0 are left out. Block one gives coin 100
    // (21100), general experience 7 (21104), reputation 3 (21102), item 501 four times and general
    // 88; block two gives role experience 9 (21103) and gold 5 (21101).
    EXPECT_EQ(values, "1:21100x100 1:21104x7 1:21102x3 1:501x4 2:88x1 1:21103x9 1:21101x5 ");
    EXPECT_EQ(prompts(), "removeALLMessage\ntoast(分享成功)");
    EXPECT_EQ(popup->getParent(), scene());
}

struct ResultCase {
    uint8_t result;
    const char* toast;
};

// Deriving from both bases gives the parameterised tests the same set-up and open() as the plain
// ones.
class ShareResultTest : public SharePopupTest, public ::testing::WithParamInterface<ResultCase> {};

TEST_P(ShareResultTest, OtherResults_TellAndCloseThePopupAtTheNextStep) {
    ShareProbe* popup = open();
    engine::RetainScope keep(popup);
    wire().reply(11813).u8(GetParam().result).push();
    dispatch();
    // The toast is already there after dispatch(); the parent is checked only after the following
    // step.
    EXPECT_EQ(prompts(), std::string("removeALLMessage\ntoast(") + GetParam().toast + ")");
    step();
    EXPECT_EQ(popup->getParent(), nullptr);
}

// Values 9 and 0 stand for results without a text of their own: they share the success toast of
// result 1, yet close the popup, which result 1 does not.
INSTANTIATE_TEST_SUITE_P(Results, ShareResultTest,
                         ::testing::Values(ResultCase{2, "不能重复分享"}, ResultCase{3, "没有可以分享的事件"},
                                           ResultCase{9, "分享成功"}, ResultCase{0, "分享成功"}));

TEST_F(SharePopupTest, AClosedPopup_LetsGoOfTheChatAppAndTheReply) {
    ShareProbe* popup = open();
    popup->popLayer(false);
    step();
    EXPECT_EQ(QZ_WeChatManager::getInstance()->getShareWindow(), nullptr);
    // Result 2 would raise a toast if the popup still listened, so empty prompts show that its
    // reply handler is gone. The popup was not retained and must not be touched after step().
    wire().reply(11813).u8(2).push();
    dispatch();
    EXPECT_EQ(prompts(), "");
    // The chat app's success now goes the manager's own way.
    QZ_WeChatManager::getInstance()->onSendSuccess();
    // This is text 30000346 from SetUp, shown by the manager because no share window is registered
    // any more.
    EXPECT_EQ(prompts(), "toast(shared)");
}

TEST_F(SharePopupTest, TheServiceChoice_RelaysTouchesToItsButtonsAndMenu) {
    BandProbe* band = BandProbe::create();
    ASSERT_NE(band, nullptr);
    scene()->addChild(band);
    step();
    band->setString("title", "text");
    engine::RetainScope keep(band);
    ASSERT_NE(band->m_onOk, nullptr);
    tap(band->m_onOk);
    EXPECT_EQ(shellCalls(), "WeiboManager.loginSina()\n");
    EXPECT_EQ(band->getParent(), nullptr);
    // Choosing a service closed the first layer, so the menu needs a fresh one to be tried on.
    BandProbe* again = BandProbe::create();
    scene()->addChild(again);
    step();
    engine::RetainScope keepAgain(again);
    ASSERT_NE(again->m_pMenu, nullptr);
    // The first child of the menu is tapped as a node at its own place, so the touch has to be
    // relayed through the layer to the menu to close it.
    auto* item = static_cast<engine::Node*>(again->m_pMenu->getChildren()->objectAtIndex(0));
    tap(item);
    EXPECT_EQ(again->getParent(), nullptr);
}

}  // namespace
