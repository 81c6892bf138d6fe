// The activity registry: which activities are listed, in which order, their groups and captions.
#include <gtest/gtest.h>

#include <string>

#include "ActivityFixture.h"
#include "Game/Activity/QZ_ActivityData.h"
#include "Game/Activity/QZ_DragonTreasureData.h"
#include "Game/Activity/QZ_EventGiftData.h"
#include "Game/Activity/QZ_FireCrackerManager.h"
#include "Game/Activity/QZ_GiftMoneyManager.h"
#include "Game/Activity/QZ_KingTreasuresEventManager.h"
#include "Game/Activity/QZ_LayerAllEvent.h"
#include "Game/Activity/QZ_LevelMatchManager.h"
#include "Game/Activity/QZ_LimitTimeGodData.h"
#include "Game/Activity/QZ_MoneyEevntManager.h"
#include "Game/Activity/QZ_OldUserReturnData.h"
#include "Game/Activity/QZ_PowerMatchManager.h"
#include "Game/Activity/QZ_ServerMissionManager.h"
#include "Game/Activity/QZ_SevenConsumeManager.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/Shop/QZ_AuctionData.h"

namespace {

using testsupport::WireFrame;

// The cases set up the managers, call refreshAllActivity and then query the registry. The helpers
// only change the managers' state, so an answer read before the next rebuild would still show the
// old list.
class ActivityDataTest : public activitytest::ActivityFixture {
protected:
    void SetUp() override {
        ActivityFixture::SetUp();
        loadTexts("10000404=General\n10000405=Card\n10000410=Coin\n10000409=Energy\n70000236=Auction\n");
        // The cases set their times around this clock: a window of 4000 to 6000 contains it, an
        // end of 5000 has just passed and one of 5001 is still ahead.
        serverTime(5000);
    }
    void TearDown() override {
        // Every manager the registry reads, so no state passes to the next case.
        QZ_LevelMatchManager::destroy();
        QZ_PowerMatchManager::destroy();
        QZ_ServerMissionManager::DestroyInstance();
        QZ_EventGiftData::destoryInstance();
        QZ_LimitTimeGodData::destroyInstance();
        QZ_DragonTreasureData::destroyInstance();
        QZ_AuctionData::destroyInstance();
        QZ_SevenConsumeManager::destroyInstance();
        QZ_KingTreasuresEventManager::destroyInstance();
        QZ_FireCrackerManager::destroyInstance();
        QZ_OldUserReturnData::destroyInstance();
        QZ_GiftMoneyManager::destroyInstance();
        QZ_MoneyEevntManager::destroyInstance();
        QZ_ActivityData::destroyInstance();
        // The base tear-down comes last, in the reverse order of the set-up.
        ActivityFixture::TearDown();
    }
    QZ_ActivityData* data() { return QZ_ActivityData::getInstance(); }
    // "key:position " for every listed activity, in position order.
    std::string listed() {
        std::string out;
        // The loop stops at the first index without a name, so a gap would cut the list short. The
        // printed number comes from the lookup by key and not from i, so a comparison with this
        // string checks both directions at once.
        for (int i = 0; const char* key = data()->getActivityNameByIndex(i); ++i)
            out += std::string(key) + ":" + std::to_string(data()->getActivityPos(key)) + " ";
        return out;
    }
    void openAuction() {
        // The role stands exactly on the needed level, 40 of 40, which is enough to list the
        // auction. Raising the need by one closes it again.
        role()->setLevel(40);
        QZ_AuctionData::getInstance()->setState(1);
        QZ_AuctionData::getInstance()->setNeedRoleLevel(40);
    }
    void openRedGift() {
        // Called for its effect: the manager has to exist before the frame is handled, or the push
        // would find no receiver.
        QZ_EventGiftData::getInstance();
        push(WireFrame(16502).u8(1));
    }
};

TEST_F(ActivityDataTest, TheFourFixedActivitiesWithTheirFilesCaptionsAndGroups) {
    data()->refreshAllActivity();
    EXPECT_EQ(listed(), "callgeneral:0 monthcard:1 changecoin:2 recoveryenergy:3 ");
    EXPECT_EQ(data()->getActivityCount(), 4);
    // The number in the file name is not the position: changecoin stands at 2 and uses button 4.
    EXPECT_EQ(data()->getBtnFileByIndex(2), "ccbfiles/obj_event_btn_4.ccbi");
    EXPECT_EQ(data()->getBtnNameByIndex(0), "General") << "the caption key is looked up";
    // An index past the list gets the plain button file, an empty caption, group 0 and a null
    // name, so a caller can ask without checking the count first.
    EXPECT_EQ(data()->getBtnFileByIndex(200), "ccbfiles/obj_event_btn.ccbi");
    EXPECT_EQ(data()->getBtnNameByIndex(200), "");
    EXPECT_EQ(data()->getActivityTypeByIndex(3), 2);
    EXPECT_EQ(data()->getActivityTypeByIndex(9), 0);
    EXPECT_EQ(data()->getActivityNameByIndex(9), nullptr);
    EXPECT_EQ(data()->getActivityPos("emperor"), -1);
    EXPECT_EQ(data()->getTwoActivityPos("changecoin"), 2);
    EXPECT_EQ(data()->getTwoActivityPos("levelmatch"), -1);
}

TEST_F(ActivityDataTest, RedGiftAndAuctionGetPositionsButNoCount) {
    openRedGift();
    openAuction();
    data()->refreshAllActivity();
    EXPECT_EQ(data()->getActivityPos("redgift"), 4);
    EXPECT_EQ(data()->getActivityPos("auction"), 5);
    // The count stays at 4 although positions 4 and 5 are taken, so it must not serve as the bound
    // of a loop over all the positions.
    EXPECT_EQ(data()->getActivityCount(), 4);
    EXPECT_EQ(data()->getBtnNameByIndex(5), "Auction");
    EXPECT_EQ(data()->getActivityTypeByIndex(5), 3);
    // The lookup by group returns the position in the whole list. Group three holds two entries
    // here, yet the answer is 5.
    EXPECT_EQ(data()->getThirdActivityPos("auction"), 5);

    // The role stays at level 40, one below the new need, and the rebuild drops the auction.
    QZ_AuctionData::getInstance()->setNeedRoleLevel(41);
    data()->refreshAllActivity();
    EXPECT_EQ(data()->getActivityPos("auction"), -1) << "conditions are read at every rebuild";
}

TEST_F(ActivityDataTest, GroupThreeIsInKeyOrderGroupTwoInPositionOrder) {
    QZ_DragonTreasureData::getInstance()->setActivityState(1);
    QZ_LimitTimeGodData* god = QZ_LimitTimeGodData::getInstance();
    god->setStartTime(4000);
    god->setEndTime(6000);
    openRedGift();
    openAuction();
    data()->refreshAllActivity();
    EXPECT_EQ(data()->getActivityPos("limittimegod"), 1) << "the later activities move up";
    // Four fixed activities, limittimegod and dragontreasure make 6; redgift and auction are
    // listed but not counted.
    EXPECT_EQ(data()->getActivityCount(), 6);
    std::string third;
    for (const auto& entry : data()->getGroupThird()) third += entry.first + " ";
    // This group is keyed by name, hence the alphabetical order. By position limittimegod would
    // come first, as it stands at 1.
    EXPECT_EQ(third, "auction dragontreasure limittimegod redgift ");
    std::string second;
    // Here the name is the second half of the entry, where group three has it in the first.
    for (const auto& entry : data()->getGroupTwo()) second += entry.second + " ";
    EXPECT_EQ(second, "callgeneral monthcard changecoin recoveryenergy ");
}

TEST_F(ActivityDataTest, RankingsShowStrictlyBeforeTheirEnd) {
    // The end equals the clock, and an end that has been reached already hides the ranking.
    QZ_LevelMatchManager::getInstance()->setEndTime(5000);
    data()->refreshAllActivity();
    EXPECT_EQ(data()->getActivityPos("levelmatch"), -1);
    QZ_LevelMatchManager::getInstance()->setEndTime(5001);
    QZ_SevenConsumeManager::getInstance()->setIsOpen(1);
    data()->refreshAllActivity();
    EXPECT_EQ(listed(), "callgeneral:0 monthcard:1 sevenconsume:2 levelmatch:3 changecoin:4 recoveryenergy:5 ");
    EXPECT_EQ(data()->getActivityCount(), 6);
    // Again the position in the whole list: within the group levelmatch would be 1, behind
    // sevenconsume.
    EXPECT_EQ(data()->getOneActivityPos("levelmatch"), 3);
    EXPECT_EQ(data()->getActivityTypeByIndex(2), 1);
}

TEST_F(ActivityDataTest, TheEmperorNeedsTheLevelAndAnEmperor) {
    role()->setRoleEmperorLimit(30);
    role()->setLevel(30);
    data()->refreshAllActivity();
    EXPECT_EQ(data()->getActivityPos("emperor"), -1) << "no emperor yet";
    // The level alone was not enough above. With the flag set, the level 30 meets the limit of 30
    // and the entry goes in behind monthcard.
    QZ_MoneyEevntManager::getInstance()->getSignEmperor()->setIsHasEmperor(1);
    data()->refreshAllActivity();
    EXPECT_EQ(data()->getActivityPos("emperor"), 2);
    EXPECT_EQ(data()->getActivityCount(), 5) << listed();
    // The emperor is still there, so this rebuild drops the entry for the level alone, 29 against
    // 30.
    role()->setLevel(29);
    data()->refreshAllActivity();
    EXPECT_EQ(data()->getActivityPos("emperor"), -1);
    EXPECT_EQ(data()->getActivityCount(), 4);
}

TEST_F(ActivityDataTest, PagesGoToTheHubByGroupAndUnknownKeysAddNothing) {
    QZ_DragonTreasureData::getInstance()->setActivityState(1);
    openAuction();
    data()->refreshAllActivity();
    EXPECT_EQ(QZ_ActivityData::getWindowByName("nosuch"), nullptr);
    QZ_LayerAllEvent* hub = QZ_LayerAllEvent::create();
    data()->refreshLayerWindowByName("nosuch", hub);
    EXPECT_TRUE(hub->getStaticKeys().empty());
    // Asking for one page brings in its whole group: auction comes along because it is in group
    // three too, while the fixed activities of group two stay out.
    data()->refreshLayerWindowByName("dragontreasure", hub);
    // The group's shown pages in their registry order: the auction's, then the treasure page.
    ASSERT_EQ(hub->getStaticKeys().size(), 2u);
    EXPECT_EQ(hub->getStaticKeys()[0], "auction");
    EXPECT_EQ(hub->getStaticKeys()[1], "dragontreasure");
}

}  // namespace
