// The online-time reward: the offer store, the main layer's icon with its count-down, the claim
// popup and its confirm popup.
#include <gtest/gtest.h>

#include <string>

#include "ActivityFixture.h"
#include "Game/Activity/QZ_LayerOnlineReward.h"
#include "Game/Activity/QZ_LayerOnlineRewardConfirm.h"
#include "Game/Activity/QZ_NodeOnlineReward.h"
#include "Game/Activity/QZ_OnlineRewardData.h"
#include "Game/UI/QZ_LayerWindow.h"
#include "engine/LabelTTF.h"
#include "engine/LayoutAnimationManager.h"
#include "engine/NotificationCenter.h"
#include "engine/Scene.h"
#include "support/NodeLookup.h"

namespace activitytest {
namespace {

using testsupport::WireFrame;
using testsupport::findMember;
using testsupport::findNode;

// Counts how often the first-offer notification is heard.
class Listener : public engine::Ref {
public:
    void heard(engine::Ref*) { ++count; }
    int count = 0;
};

class OnlineRewardTest : public ActivityFixture {
protected:
    void SetUp() override {
        ActivityFixture::SetUp();
        loadTexts("80000055=80000055\n");
        itemRow(101, "Sword", 1);
        serverTime(1000);
        // The store is created after the clock is set and before any offer is pushed. The sent
        // list is cleared next, so that requests made during set-up don't enter the counts of a
        // test.
        store();
        wire().clearSent();
    }
    void TearDown() override {
        // The listener goes away with the fixture, so it must leave the shared notification center
        // before that.
        engine::NotificationCenter::getInstance()->removeAllObservers(&m_listener);
        QZ_OnlineRewardData::destroyInstance();
        ActivityFixture::TearDown();
    }
    static QZ_OnlineRewardData* store() { return QZ_OnlineRewardData::getInstance(); }
    // An offer due in `seconds` of `items` rewards of item 101 (2, 3, ... of them) and the coins.
    void offer(uint32_t seconds, int items = 1, uint32_t coins = 0) {
        WireFrame f(14102);
        // Wire order: offer flag, seconds until due, the reward key 77, five amounts with the
        // coins first, then the item list.
        f.u8(1).u32(seconds).u16(77).u32(coins).u32(0).u32(0).u32(0).u32(0).u16(static_cast<uint16_t>(items));
        // The amounts start at 2 and rise by one, so the text of a slot tells which entry it
        // shows: with five items they run from 2 to 6.
        for (int i = 0; i < items; ++i) f.u16(101).u8(0).u8(0).u16(static_cast<uint16_t>(2 + i));
        // The closing zero is the count of a second, empty list at the end of the reward block.
        push(f.u16(0));
    }
    QZ_NodeOnlineReward* icon() {
        QZ_NodeOnlineReward* node = QZ_NodeOnlineReward::create();
        scene()->addChild(node);
        return node;
    }
    // Puts the popup on a window layer of its own, as closing takes it off its parent and the
    // tests check for that.
    QZ_LayerOnlineReward* popup() {
        QZ_LayerWindow* base = QZ_LayerWindow::create();
        scene()->addChild(base);
        QZ_LayerOnlineReward* p = QZ_LayerOnlineReward::create();
        base->pushLayer(p, false);
        return p;
    }
    static std::string label(engine::Node* root, const char* member) {
        auto* l = dynamic_cast<engine::LabelTTF*>(findMember(root, member));
        return l ? l->getString() : "(none)";
    }
    static bool shown(engine::Node* root, const char* member) {
        engine::Node* n = findMember(root, member);
        return n && n->isVisible();
    }
    Listener m_listener;
};

TEST_F(OnlineRewardTest, TheOfferIsReadAndTheFirstOneAnnouncedOnce) {
    engine::NotificationCenter::getInstance()->addObserver(&m_listener, notification_selector(Listener::heard),
                                                           QZ_OnlineRewardData::kFirstOfferNotification);
    offer(3725, 1, 50);
    EXPECT_TRUE(store()->getHasReward());
    // The frame carries a remaining time, but the store keeps the moment it is due: clock 1000
    // plus 3725 seconds.
    EXPECT_EQ(store()->getTimeLeft(), 1000 + 3725);
    EXPECT_EQ(store()->getRewardKey(), 77);
    EXPECT_EQ(store()->getReward().coin, 50u);
    // A second offer replaces the due time, now 1000 + 10, but is not announced again.
    offer(10, 1, 50);
    EXPECT_EQ(m_listener.count, 1);

    // No offer: only the flag goes; the due time and the rewards stay.
    push(WireFrame(14102).u8(0));
    // The frame holds the flag alone, so there are no new values to take over and readers must
    // check the flag before they use the rest.
    EXPECT_FALSE(store()->getHasReward());
    EXPECT_EQ(store()->getTimeLeft(), 1010);
    EXPECT_EQ(store()->getReward().coin, 50u);
    EXPECT_TRUE(m_log.contains("meg data 14102"));
}

TEST_F(OnlineRewardTest, TheIconCountsDownAndMarksADueOffer) {
    offer(3725);
    QZ_NodeOnlineReward* node = icon();
    EXPECT_TRUE(node->isVisible());
    EXPECT_EQ(node->getTag(), 1002);
    // 3725 seconds are 3600 + 2 * 60 + 5, shown as two digits each.
    EXPECT_EQ(label(node, "m_pLabelTime"), "01:02:05");
    EXPECT_TRUE(node->isTicking());
    // The running sequence tells the two states apart: "empty" while counting down, "full" once
    // the reward can be claimed.
    EXPECT_EQ(node->getAnimationManager()->getRunningSequenceName(), "empty");
    EXPECT_FALSE(shown(node, "m_pLabelTake"));

    // No offer: hidden.
    push(WireFrame(14102).u8(0));
    // The icon is checked after a step has run, not directly after the push.
    step();
    EXPECT_FALSE(node->isVisible());
}

TEST_F(OnlineRewardTest, AnOfferDueNowShowsTheClaimAtOnceWithoutATick) {
    // Zero seconds make the due time equal to the clock, and that already counts as due. No tick
    // is needed because nothing is left to count.
    offer(0);
    QZ_NodeOnlineReward* node = icon();
    EXPECT_TRUE(node->isVisible());
    EXPECT_FALSE(node->isTicking());
    EXPECT_EQ(node->getAnimationManager()->getRunningSequenceName(), "full");
    EXPECT_TRUE(shown(node, "m_pLabelTake"));
    EXPECT_FALSE(shown(node, "m_pLabelTime"));
    EXPECT_FALSE(shown(node, "m_pNodeOnlineNum"));
}

TEST_F(OnlineRewardTest, TheTickStopsOnceTheOfferIsPastDue) {
    offer(2);
    QZ_NodeOnlineReward* node = icon();
    // The offer is due after 2 seconds; running 3.5 leaves room for the tick that notices it and
    // stops itself.
    frames().runFor(3.5);
    EXPECT_FALSE(node->isTicking());
    EXPECT_TRUE(shown(node, "m_pNodeOnlineNum"));
    EXPECT_TRUE(shown(node, "m_pLabelTake"));
    EXPECT_EQ(node->getAnimationManager()->getRunningSequenceName(), "full");
}

TEST_F(OnlineRewardTest, ThePopupShowsFourRewardsAndClaimsOnceWhenDue) {
    // Five rewards meet four slots. The last slot must show the fourth entry, 2 + 3 = 5 swords,
    // and not the fifth.
    offer(0, 5);
    QZ_LayerOnlineReward* p = popup();
    EXPECT_EQ(label(p, "m_pMoney0"), "Sword*2");
    EXPECT_EQ(label(p, "m_pMoney3"), "Sword*5");
    EXPECT_TRUE(shown(p, "m_pLabelGet"));
    EXPECT_FALSE(shown(p, "m_pLabelBack"));

    // The same button claims or closes depending on whether the offer is due. No reply arrives
    // between the two taps, so the second one must not send another claim.
    tap(testsupport::findSelector(p, "onBackClick"));
    tap(testsupport::findSelector(p, "onBackClick"));
    ASSERT_EQ(wire().sentCount(14103), 1u);
    // The claim carries the reward key in two bytes, high byte first: 77 is 4D in hexadecimal.
    EXPECT_EQ(testsupport::toHex(wire().lastSent(14103)->body), "00 4D");
}

TEST_F(OnlineRewardTest, BeforeTheOfferIsDueBackOnlyCloses) {
    offer(60);
    QZ_LayerOnlineReward* p = popup();
    EXPECT_EQ(label(p, "m_pLabelTime"), "00:01:00");
    // Closing drops the parent's reference. The extra one keeps the popup alive so that its parent
    // can still be read afterwards.
    p->retain();
    tap(testsupport::findSelector(p, "onBackClick"));
    EXPECT_EQ(wire().sentCount(14103), 0u);
    EXPECT_EQ(p->getParent(), nullptr);
    p->release();
}

TEST_F(OnlineRewardTest, AClaimReplyAsksForTheNextOfferAndClosesWhateverItsResult) {
    struct Case {
        uint8_t result;
        bool confirmed;
    };
    // Result 1 opens the confirm popup and shows no toast; result 2 does the reverse. The next
    // offer is asked for and the popup closed in both cases.
    for (const Case& c : {Case{1, true}, Case{2, false}}) {
        offer(0);
        // Cleared for each case, so the single 14101 expected below belongs to this reply alone.
        wire().clearSent();
        clearPrompts();
        QZ_LayerOnlineReward* p = popup();
        // The reply closes the popup, so it is held until its parent has been checked.
        p->retain();
        push(WireFrame(14104).u8(c.result));
        EXPECT_EQ(wire().sentCount(14101), 1u);
        EXPECT_EQ(p->getParent(), nullptr);
        p->release();
        auto* confirm = findNode<QZ_LayerOnlineRewardConfirm>(scene());
        EXPECT_EQ(confirm != nullptr, c.confirmed) << int(c.result);
        EXPECT_EQ(prompted("toast(80000055)"), !c.confirmed);
        if (confirm) {
            // The confirm popup still shows the offer just claimed, since no new one has been
            // pushed to replace it in the store.
            EXPECT_EQ(label(confirm, "name1"), "Sword*2");
            tap(testsupport::findSelector(confirm, "onCommitClicked"));
            EXPECT_EQ(findNode<QZ_LayerOnlineRewardConfirm>(scene()), nullptr);
        }
    }
}

}  // namespace
}  // namespace activitytest
