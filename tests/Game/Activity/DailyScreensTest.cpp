// The daily reward screens: each kind's state and fallback, the login table's wrap, the rows'
// claims and the claim of all, the coming days.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "ActivityFixture.h"
#include "Common/TableView.h"
#include "Common/TableViewCell.h"
#include "Game/Activity/DailyRewardKit.h"
#include "Game/Activity/QZ_LayerDailyGuildUnit.h"
#include "Game/Activity/QZ_LayerDailyPVPUnit.h"
#include "Game/Activity/QZ_LayerDailyReward.h"
#include "Game/Activity/QZ_LayerDailyRewardUnitWill.h"
#include "Game/Activity/QZ_LayerDailyRewardWill.h"
#include "Game/Activity/QZ_LayerLevelReward.h"
#include "Game/Activity/QZ_LayerTitleReward.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/Item/ItemManager.h"
#include "Game/Item/RewardTemplete.h"
#include "Game/UI/QZ_LayerRewardMore.h"
#include "engine/MenuItem.h"
#include "support/NodeLookup.h"

namespace activitytest {
namespace {

using testsupport::WireFrame;
using testsupport::findMember;
using testsupport::findNode;
using testsupport::findSelector;

// The screens read their rows from the item store, so a test sets the tables, the list frame and
// the guild frame first and opens the screen afterwards.
class DailyScreensTest : public ActivityFixture {
protected:
    void SetUp() override {
        ActivityFixture::SetUp();
        loadTexts("10000774=Nothing\n10000776=Tomorrow\n10000777=Day %d\n10000778=Top\n");
        itemRow(30001, "Jade", 1);
        // 37 rows, as many as the shipped table holds, so the wrap is checked at its real length.
        logins(37);
        // Attribute names in XML are case-sensitive: the title and level tables use Id, the login
        // table id, and the guild table goes by level.
        writeTable("xml/item/reward_title.xml",
                   "<rewards><reward Id=\"1\"><values type=\"1\" value=\"30001\" number=\"1\"/></reward>"
                   "<reward Id=\"2\"><values type=\"1\" value=\"30001\" number=\"2\"/></reward></rewards>");
        // The guild table has a row for level 5 alone, which is why the guild frames below carry
        // that level.
        writeTable("xml/item/reward_family.xml",
                   "<rewards><family level=\"5\"><values type=\"1\" value=\"30001\" number=\"5\"/></family></rewards>");
        // The tables are loaded by these explicit calls, so they must follow the writing of the
        // files.
        ItemManager* items = ItemManager::getInstance();
        items->initTitleRewardTemplete();
        items->initGuildRewardTemplete();
        wire().clearSent();
    }
    // A login table of n rows, ids 1 to n.
    void logins(int n) {
        // Row i grants i pieces, which keeps the rows apart by content as well as by id.
        std::string rows;
        for (int i = 1; i <= n; ++i)
            rows += "<reward id=\"" + std::to_string(i) + "\"><values type=\"1\" value=\"30001\" number=\"" +
                    std::to_string(i) + "\"/></reward>";
        writeTable("xml/item/reward_daily.xml", "<rewards>" + rows + "</rewards>");
        ItemManager::getInstance()->initDailyRewardTemplete();
    }
    // Sends the daily list, with each entry as kind, value and state. An empty list is sent as a
    // count of 0 and clears what an earlier call left in the store.
    void list(std::initializer_list<std::array<uint8_t, 3>> entries) {
        WireFrame f(11002);
        f.u16(static_cast<uint16_t>(entries.size()));
        for (const auto& e : entries) f.u8(e[0]).u8(e[1]).u8(e[2]);
        push(f);
    }
    // The first byte of a claim is its kind, so "1 2 4 " means three claims in that order. A
    // request without a body shows as -1.
    static std::string kinds(const std::vector<testsupport::WireRequest>& sent) {
        std::string s;
        for (const auto& r : sent) s += std::to_string(r.body.empty() ? -1 : r.body[0]) + " ";
        return s;
    }
};

TEST_F(DailyScreensTest, TheLoginTableWrapsIntoTheCycleOfItsRowsFromThirtyOn) {
    struct Case {
        size_t position;
        int id;
    };
    // Positions count from 0. The first 37 map straight to their rows; after that the last seven
    // repeat. Position 37 is back at id 31, and for 200, (200 - 30) % 7 = 2 leads to index 32, id
    // 33.
    for (const Case& c : {Case{0, 1}, Case{29, 30}, Case{36, 37}, Case{37, 31}, Case{44, 31}, Case{200, 33}})
        EXPECT_EQ(DailyRewardKit::loginRowAt(c.position)->getID(), c.id) << c.position;
    // With 30 rows the repeating part has length 0, so there is nothing to wrap into and the
    // lookup past the end must give null.
    logins(30);
    EXPECT_EQ(DailyRewardKit::loginRowAt(29)->getID(), 30);
    EXPECT_EQ(DailyRewardKit::loginRowAt(30), nullptr) << "a table of 30 rows has no cycle";
}

TEST_F(DailyScreensTest, AMissingKindTakesItsTablesFirstRowAndNothingToClaim) {
    // Just the login kind is listed. The title therefore falls back to value 1, the first row of
    // its table, with state 2 for nothing to claim, while the login value 3 picks row 3.
    list({{2, 3, 0}});
    QZ_LayerDailyReward* screen = open(QZ_LayerDailyReward::create());
    EXPECT_EQ(screen->getPVPValue(), 1);
    EXPECT_EQ(screen->getPVPIsGet(), 2);
    EXPECT_EQ(screen->getCurrentTitle()->getID(), 1);
    EXPECT_EQ(screen->getCurrentLogin()->getID(), 3);
    EXPECT_EQ(screen->getRowCount(), 2u) << "no guild level";
    auto* title = findNode<QZ_LayerDailyPVPUnit>(screen);
    ASSERT_NE(title, nullptr);
    EXPECT_TRUE(findMember(title, "node2Get")->isVisible());
    // The button stays on view but is disabled, so the row cannot send a claim.
    EXPECT_FALSE(static_cast<engine::MenuItem*>(findMember(title, "bt2Get"))->isEnabled());
}

TEST_F(DailyScreensTest, ClaimAllSendsEveryClaimableKindThenTheListAndCloses) {
    list({{1, 1, 0}, {2, 3, 0}});
    // Guild state 1 with level 5 adds the guild row, kind 4, as a third claimable one.
    push(WireFrame(11004).u8(1).u8(5));
    QZ_LayerDailyReward* screen = open(QZ_LayerDailyReward::create());
    EXPECT_EQ(screen->getRowCount(), 3u);
    // The commit removes the screen from its parent, and the test still reads it afterwards, so it
    // holds its own reference until the release below.
    screen->retain();
    tap(findSelector(screen, "onCommitClicked"));
    // All claims go out before the list is requested once, so the list that comes back can already
    // reflect them.
    EXPECT_EQ(kinds(wire().sent(11005)), "1 2 4 ");
    EXPECT_EQ(wire().sentCount(11001), 1u);
    EXPECT_EQ(screen->getParent(), nullptr);
    // The claim of all leaves 1 here; the title screen's single claim further down leaves 0.
    EXPECT_EQ(ItemManager::getInstance()->getGetDailyType(), 1);
    screen->release();

    wire().clearSent();
    list({{1, 1, 1}, {2, 3, 1}});
    // At guild state 3 the row is left out although the level has a table row. The other two kinds
    // are claimed, so the commit sends no claim and shows the text instead.
    push(WireFrame(11004).u8(3).u8(5));
    QZ_LayerDailyReward* none = open(QZ_LayerDailyReward::create());
    EXPECT_EQ(none->getRowCount(), 2u) << "guild state 3";
    tap(findSelector(none, "onCommitClicked"));
    EXPECT_EQ(wire().sentCount(11005), 0u);
    EXPECT_TRUE(prompted("toast(Nothing)"));
}

TEST_F(DailyScreensTest, ARowsOwnClaimShowsItsRewardsAndTheRowRedrawsAsClaimed) {
    list({{1, 1, 0}, {2, 3, 0}});
    QZ_LayerDailyReward* screen = open(QZ_LayerDailyReward::create());
    auto* title = findNode<QZ_LayerDailyPVPUnit>(screen);
    // The row's button uses the same selector name as the screen's claim of all, so the search
    // starts at the row to press the right one.
    tap(findSelector(title, "onCommitClicked"));
    EXPECT_EQ(kinds(wire().sent(11005)), "1 ");
    // Sending alone changes nothing; the row stays claimable until the reply confirms it.
    EXPECT_TRUE(title->getCanGet());
    push(WireFrame(11006).u8(1).u8(1).u8(1).u8(1));
    step();
    EXPECT_FALSE(title->getCanGet());
    // The reply's state 1 shows on the screen as 2, the same value as for a missing kind: nothing
    // left to claim.
    EXPECT_EQ(screen->getPVPIsGet(), 2);
    EXPECT_NE(findNode<QZ_LayerRewardMore>(scene()), nullptr);
}

TEST_F(DailyScreensTest, TheGuildRowSendsOneClaimAtATime) {
    list({});
    push(WireFrame(11004).u8(1).u8(5));
    ItemManager* items = ItemManager::getInstance();
    // Index 0 is the level 5 row, the only one in the guild table. The row is tested on its own,
    // without a daily reward screen around it.
    QZ_LayerDailyGuildUnit* row = QZ_LayerDailyGuildUnit::create(items->getGuildRewardArray()[0], nullptr);
    scene()->addChild(row);
    row->onCommitClicked(nullptr);
    // The second click comes before any answer and must not send a second claim.
    row->onCommitClicked(nullptr);
    EXPECT_EQ(wire().sentCount(11005), 1u);
    // State 2 is the answer to the claim and leaves the button disabled.
    push(WireFrame(11004).u8(2).u8(5));
    EXPECT_FALSE(static_cast<engine::MenuItem*>(findMember(row, "bt2Get"))->isEnabled());
    // Without a table row there is nothing to show, so create() gives null and a caller has to
    // check for it.
    EXPECT_EQ(QZ_LayerDailyGuildUnit::create(nullptr, nullptr), nullptr);
}

TEST_F(DailyScreensTest, TheComingDaysStartAtTheLoginValueAndWrap) {
    // A login value of 30 makes cell 0 the next day, position 30 and id 31. Cell 6 is the last
    // row, 37, and cell 7 starts over at 31.
    list({{2, 30, 0}});
    QZ_LayerDailyRewardWill* will = open(QZ_LayerDailyRewardWill::create());
    TableView* table = will->getTable();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->getCellCount(), 29u);
    std::vector<int> ids;
    for (unsigned i = 0; i < 9; ++i) {
        // The cells are asked for directly, so all nine are checked whether or not the table has
        // them on view.
        TableViewCell* cell = will->tableCellAtIndex(table, i);
        ids.push_back(findNode<QZ_LayerDailyRewardUnitWill>(cell)->getRow()->getID());
    }
    EXPECT_EQ(ids, (std::vector<int>{31, 32, 33, 34, 35, 36, 37, 31, 32}));
}

TEST_F(DailyScreensTest, TheLevelRewardsFollowTheLevelEntryAndTheRolesLevel) {
    // Rows for levels 5, 10 and 20; the last has four rewards, one more than the three checked in
    // the current row.
    writeTable("xml/item/reward_level.xml",
               "<rewards><reward Id=\"5\"><values type=\"1\" value=\"30001\" number=\"1\"/></reward>"
               "<reward Id=\"10\"><values type=\"1\" value=\"30001\" number=\"2\"/></reward>"
               "<reward Id=\"20\"><values type=\"1\" value=\"30001\" number=\"3\"/>"
               "<values type=\"1\" value=\"30001\" number=\"4\"/><values type=\"1\" value=\"30001\" number=\"5\"/>"
               "<values type=\"1\" value=\"30001\" number=\"6\"/></reward></rewards>");
    ItemManager::getInstance()->initLevelRewardTemplete();
    // entry says whether the list holds the level kind, and claimed is the level last claimed.
    // value is the level of the row shown; isGet is 0 for claimable, 1 for claimed and 2 for not
    // yet reached.
    struct Case {
        bool entry;
        uint8_t claimed;
        uint16_t level;
        uint8_t value, isGet;
        bool button, already;
    };
    const Case cases[] = {
        {false, 0, 3, 5, 2, false, false},   // below the first row
        {false, 0, 5, 5, 0, true, false},    // the first row reached
        {true, 10, 15, 20, 2, false, false}, // claimed 10: row 20, not yet reached
        {true, 10, 20, 20, 0, true, false},
        {true, 20, 30, 20, 1, false, true},  // the last row claimed
    };
    for (const Case& c : cases) {
        // The listed value is the level already claimed, so the popup moves on to the next row: 10
        // leads to 20. After 20 there is no next row, and 20 stays on view as claimed.
        if (c.entry) list({{3, c.claimed, 1}});
        else list({});
        // The list and the level are both in place before the popup is created, since its state
        // depends on the two together.
        role()->setLevel(c.level);
        QZ_LayerLevelReward* popup = open(QZ_LayerLevelReward::create());
        EXPECT_EQ(popup->getValue(), c.value) << int(c.level);
        EXPECT_EQ(popup->getIsGet(), c.isGet) << int(c.level);
        EXPECT_EQ(static_cast<engine::MenuItem*>(findMember(popup, "btGet"))->isEnabled(), c.button) << int(c.level);
        EXPECT_EQ(findMember(popup, "nodeGetAlready")->isVisible(), c.already) << int(c.level);
        // Removed so that the popups of the cases do not pile up in the scene.
        popup->removeFromParent();
    }
    // Row 20's four rewards: three shown in the current row.
    list({{3, 10, 1}});
    QZ_LayerLevelReward* popup = open(QZ_LayerLevelReward::create());
    EXPECT_TRUE(findMember(popup, "curDesc3")->isVisible());
    tap(findSelector(popup, "onCommitClicked"));
    // No claim was sent in the loop above, so the one request of kind 3 is the whole record.
    EXPECT_EQ(kinds(wire().sent(11005)), "3 ");
}

TEST_F(DailyScreensTest, TheTitleScreenClaimsTheTitleKindAndShowsItsOwnRewards) {
    // The title kind with value 2, not yet claimed.
    list({{1, 2, 0}});
    QZ_LayerTitleReward* screen = open(QZ_LayerTitleReward::create());
    EXPECT_EQ(screen->getTable()->getCellCount(), 2u);
    tap(findSelector(screen, "onCommitClicked"));
    EXPECT_EQ(kinds(wire().sent(11005)), "1 ");
    EXPECT_EQ(ItemManager::getInstance()->getGetDailyType(), 0);
    // A successful reply for kind 3 must not bring up this screen's rewards; the reply for kind 1
    // that follows does.
    push(WireFrame(11006).u8(1).u8(3).u8(1).u8(1));
    EXPECT_EQ(findNode<QZ_LayerRewardMore>(scene()), nullptr) << "another kind's claim";
    push(WireFrame(11006).u8(1).u8(1).u8(2).u8(1));
    EXPECT_NE(findNode<QZ_LayerRewardMore>(scene()), nullptr);
}

}  // namespace
}  // namespace activitytest
