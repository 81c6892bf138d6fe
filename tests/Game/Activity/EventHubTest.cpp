// The activity screen, its group cells, the activity buttons and the all-events hub on their
// shipped layouts: which buttons a group shows, what a button opens, the pager's snapping and the
// routing of drags between the pager and a page's own list.
#include <gtest/gtest.h>

#include <string>

#include "ActivityFixture.h"
#include "Common/TableView.h"
#include "Common/TableViewCell.h"
#include "Game/Activity/QZ_ActivityData.h"
#include "Game/Activity/QZ_LayerActivityEntry.h"
#include "Game/Activity/QZ_LayerAllEvent.h"
#include "Game/Activity/QZ_LayerEventBtn.h"
#include "Game/Activity/QZ_LayerEventDetail.h"
#include "Game/Activity/QZ_MoneyEevntManager.h"
#include "Game/Activity/QZ_NodeActivityEntry.h"
#include "Game/General/QZ_CallGeneralData.h"
#include "Game/General/QZ_CallGeneralMainView.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/UI/QZ_LayerRewardOne.h"
#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "engine/ScrollView.h"
#include "engine/SettingsStore.h"
#include "engine/TouchDispatcher.h"
#include "support/NodeLookup.h"

namespace activitytest {
namespace {

using testsupport::WireFrame;

// One release of the pager: the page it started from, the container's x at release, whether the
// finger had stopped, and the number of pages. The test fixes the page width at 100, so page n
// rests at x = -100n.
struct SnapCase {
    int index;
    float x;
    bool atRest;
    int count;
    int expected;
};

class SnapTest : public ::testing::TestWithParam<SnapCase> {};

TEST_P(SnapTest, AReleaseTurnsThePageByItsShareAndSpeed) {
    const SnapCase& c = GetParam();
    EXPECT_EQ(QZ_LayerAllEvent::snapTarget(c.x, 100, c.index, c.atRest, c.count), c.expected)
        << "index " << c.index << " x " << c.x;
}

// At rest, 30 of 100 stays and 60 turns: from page 1, -70 is 30 back and stays, while -40 is 60
// back and goes to 0. While moving, 25 is enough, and from page 1 -130 goes on to 2. Pulls beyond
// either end, such as -260 on the last of three pages, stay on the end page.
INSTANTIATE_TEST_SUITE_P(Pages, SnapTest,
                         ::testing::Values(SnapCase{0, -30, true, 3, 0}, SnapCase{0, -60, true, 3, 1},
                                           SnapCase{0, -25, false, 3, 1}, SnapCase{1, -70, true, 3, 1},
                                           SnapCase{1, -40, true, 3, 0}, SnapCase{2, -260, true, 3, 2},
                                           SnapCase{0, 40, false, 3, 0}, SnapCase{1, -130, false, 3, 2}));

// Arguments are view width, cell width, button count and selected index. The first visible button
// is index - 1, but no later than count less the whole cells in view. For index 8 of 10 with four
// in view, 7 is cut to 6, which gives -600.
TEST(NavigationOffsetTest, TheSelectedButtonStaysSecondAndTheLastOnesInView) {
    // Only two whole cells fit into 250, so button 1 comes first and button 2 second, at -100.
    EXPECT_EQ(QZ_LayerAllEvent::navigationOffset(250, 100, 3, 2), -100);
    EXPECT_EQ(QZ_LayerAllEvent::navigationOffset(400, 100, 10, 5), -400);
    EXPECT_EQ(QZ_LayerAllEvent::navigationOffset(400, 100, 10, 8), -600);
    EXPECT_EQ(QZ_LayerAllEvent::navigationOffset(400, 100, 10, 0), 0);
    EXPECT_EQ(QZ_LayerAllEvent::navigationOffset(400, 100, 2, 1), 0) << "all in view";
    EXPECT_EQ(QZ_LayerAllEvent::navigationOffset(400, 0, 2, 1), 0) << "no cell width";
}

TEST(ButtonFileTest, OnlySafeRelativeLayoutNamesAreLoaded) {
    EXPECT_EQ(QZ_LayerEventBtn::layoutOfFile("ccbfiles/obj_event_btn_5.ccbi"), "ccbfiles/obj_event_btn_5.ccbi");
    // A parent step, a leading slash and a backslash all fall back to the default button. The last
    // name begins in the layout folder but climbs out of it, so checking the prefix alone would
    // let it through.
    for (const char* bad : {"../x.ccbi", "/abs/x.ccbi", "ccbfiles\\x.ccbi", "ccbfiles/../../x.ccbi"})
        EXPECT_EQ(QZ_LayerEventBtn::layoutOfFile(bad), "ccbfiles/obj_event_btn.ccbi") << bad;
    EXPECT_EQ(QZ_LayerEventBtn::layoutOfFile("btn_event_1.png"), "") << "a frame name";
}

// Gives the hub tests named activities, a fixed clock and a VIP table, with helpers that bring in
// money events and the emperor only where a test needs them.
class EventHubTest : public ActivityFixture {
protected:
    void SetUp() override {
        ActivityFixture::SetUp();
        loadTexts("10000404=General\n10000405=Card\n10000410=Coin\n10000409=Energy\n10000408=Emperor\n");
        // The energy windows and the event times are compared with this clock, so tests that
        // depend on it set their own.
        serverTime(5000);
        std::string vip = "<root coinrecovery=\"8\">";
        // Eight VIP levels, 0 to 7, with equal purchase limits and a price of 100 times the level.
        // The coin limit of 10 is what the coin badge counts down from.
        for (int k = 0; k < 8; ++k)
            vip += "<vip level=\"" + std::to_string(k) + "\" coinbuymax=\"10\" energybuymax=\"1\" dicoverybuymax=\"1\" "
                   "pvpbuymax=\"1\" plunderbuymax=\"1\" lvuppay=\"" + std::to_string(k * 100) + "\"/>";
        writeTable("xml/role_vip_config.xml", vip + "</root>");
        // Reads the table just written, so it has to come after writeTable.
        role()->initVipConfig();
    }
    // The role reaches the level limit exactly, 30 of 30, before the reply arrives. The manager is
    // fetched first so that it exists to hear it.
    void openEmperor() {
        role()->setRoleEmperorLimit(30);
        role()->setLevel(30);
        QZ_MoneyEevntManager::getInstance();
        push(WireFrame(11946).u8(0).u8(3).u8(0).u8(0).str("Cao"));
    }
    // 11902 with n events 501.. (icon, name "E<i>"); 11911 gives one a unit.
    void listEvents(int n) {
        // The manager must exist before the reply is pushed, or nothing would store the events.
        QZ_MoneyEevntManager::getInstance();
        WireFrame f(11902);
        f.u16(static_cast<uint16_t>(n));
        // Event index i has id 501 + i and name "E" + i, so index 1 is id 502. The other tests
        // rely on this pairing.
        for (int i = 0; i < n; ++i) f.u16(static_cast<uint16_t>(501 + i)).str("").str("E" + std::to_string(i));
        push(f);
    }
    void giveUnits(uint16_t id) {
        push(WireFrame(11911).u16(id).u8(2).str("d").u16(1)
                 .u16(1).str("u").u16(1).u16(0).u16(1).u32(0).u32(0).u32(0).u32(50).u32(0).u16(0).u16(0).u16(0)
                 .u32(0).u32(100000).u32(0).u8(0).u8(0));
    }
    // The activity keys of a group cell's buttons, slot by slot.
    static std::string keysOf(QZ_NodeActivityEntry* cell) {
        std::string out;
        for (int i = 0; i < QZ_NodeActivityEntry::kSlots; ++i) {
            // A cell holds only the slots of its own group, so a missing or childless slot is
            // passed over and not taken as the end.
            engine::Node* slot = cell->getSlot(i);
            if (!slot || !slot->getChildren()) continue;
            for (unsigned k = 0; k < slot->getChildren()->count(); ++k)
                if (auto* b = dynamic_cast<QZ_LayerEventBtn*>(slot->getChildren()->objectAtIndex(k))) {
                    // A money button has no activity key, so it is written as "event" and its
                    // index; the slot number in front shows where each button was placed.
                    const char* key = b->isStatic() ? QZ_ActivityData::getInstance()->getActivityNameByIndex(b->getIndex())
                                                    : nullptr;
                    out += std::to_string(i) + ":" + (key ? key : "event" + std::to_string(b->getIndex())) + " ";
                }
        }
        return out;
    }
    // Searches the scene afresh on each call, so it gives null until a hub is opened and again
    // once it is removed.
    QZ_LayerAllEvent* hub() const { return testsupport::findNode<QZ_LayerAllEvent>(scene()); }
    // The hub of group 2 (the recruitment first), opened from the activity screen.
    QZ_LayerAllEvent* openGroupTwo() {
        auto* entry = QZ_LayerActivityEntry::create(0);
        scene()->addChild(entry);
        step(2);
        // Asks for position 0 of group 2. The steps after it let the hub open and build its page
        // before it is returned.
        entry->changeSubLayer(0, 2);
        step(30);
        return hub();
    }
    engine::TouchDispatcher* touches() { return engine::Director::getInstance()->getTouchDispatcher(); }
    // A drag through the dispatcher from the centre of the page area: the moves in steps of (dx, dy).
    void drag(QZ_LayerAllEvent* h, float dx, float dy, int steps, bool settle = true) {
        engine::Node* show = testsupport::findMember(h, "m_pNodeShow");
        // This assertion returns from drag only. The calling test goes on, so its own checks must
        // still catch a drag that never took place.
        ASSERT_NE(show, nullptr);
        // Low on the page, clear of the pages' buttons (a menu keeps the touches it claims).
        engine::Point at = show->convertToWorldSpace(engine::Point(show->getContentSize().width / 2, 20));
        // One touch id, 7, is used from start to end, so the dispatcher sees a single finger.
        touches()->injectTouchBegan(7, at);
        for (int i = 0; i < steps; ++i) {
            at = at + engine::Point(dx, dy);
            touches()->injectTouchMoved(7, at);
            // A frame passes after each move, so the drag has a speed at release and is not one
            // jump.
            step();
        }
        touches()->injectTouchEnded(7, at);
        // Gives the pager time to finish sliding to its page before the test reads the index or
        // position.
        if (settle) step(120);
    }
};

TEST_F(EventHubTest, TheGroupCellsPlaceTheirButtonsInOrderAndAtMostFour) {
    openEmperor();
    // The list of activities is rebuilt after the emperor opens; otherwise the cell would be made
    // from the earlier state.
    QZ_ActivityData::getInstance()->refreshAllActivity();
    QZ_NodeActivityEntry* two = QZ_NodeActivityEntry::create(2);
    ASSERT_NE(two, nullptr);
    // Group 2 has the four slots 5 to 8, filled from the left. A fifth activity finds no place.
    EXPECT_EQ(keysOf(two), "5:callgeneral 6:monthcard 7:emperor 8:changecoin ") << "recoveryenergy left out";
    EXPECT_EQ(two->getLevel(), 2u);
    listEvents(6);
    QZ_NodeActivityEntry* four = QZ_NodeActivityEntry::create(4);
    // Slots 13 to 16 take events 0 to 3 of the six, and the rest are dropped without an error.
    EXPECT_EQ(keysOf(four), "13:event0 14:event1 15:event2 16:event3 ") << "the first four events";
    QZ_NodeActivityEntry* other = QZ_NodeActivityEntry::create(-1);
    EXPECT_GT(other->getCellSize().width, 0) << "the first group's layout";
    // A group outside the known ones gets a size, so a list can still lay it out, but no buttons.
    EXPECT_EQ(other->getPlacedCount(), 0);
}

TEST_F(EventHubTest, TheListHasAMoneyCellOnlyWithEvents) {
    auto* entry = QZ_LayerActivityEntry::create(0);
    scene()->addChild(entry);
    step(2);
    EXPECT_EQ(entry->getGroups(), (std::vector<int>{2}));
    EXPECT_EQ(sentGameRequests(wire()).find("13301") != std::string::npos, true) << sentGameRequests(wire());
    listEvents(2);
    // The new events show only after the list is marked dirty and stepped; it then gains group 4.
    entry->dirty();
    step(2);
    EXPECT_EQ(entry->getGroups(), (std::vector<int>{2, 4}));
}

TEST_F(EventHubTest, PressingACellsButtonOpensTheHubOnThatActivity) {
    auto* entry = QZ_LayerActivityEntry::create(0);
    scene()->addChild(entry);
    step(2);
    auto* cell = testsupport::findNode<QZ_NodeActivityEntry>(entry);
    ASSERT_NE(cell, nullptr);
    QZ_LayerEventBtn* coin = nullptr;
    // The coin button is found by its layout file over the group's slots 5 to 8, because its slot
    // depends on which activities are open.
    for (int i = 5; i < 9 && !coin; ++i)
        if (engine::Node* slot = cell->getSlot(i))
            if (auto* b = testsupport::findNode<QZ_LayerEventBtn>(slot))
                if (b->getButtonFile() == "ccbfiles/obj_event_btn_4.ccbi") coin = b;
    ASSERT_NE(coin, nullptr);
    // Presses through the button's own selector, so the path from the cell to the hub is the one a
    // player's tap takes.
    tap(testsupport::findSelector(coin, "onEventClick"));
    step(30);
    QZ_LayerAllEvent* h = hub();
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(entry->getParent(), nullptr) << "the hub takes the entry's place";
    // The group's pages that exist, in position order: the coin page after the recruitment's.
    const std::vector<std::string> keys = h->getStaticKeys();
    // The position is looked up by key and must be at least 1, so that the move checked below
    // really leaves the first page.
    const int coinPage = h->getActivityPosByName("changecoin");
    ASSERT_GE(coinPage, 1);
    EXPECT_EQ(keys.front(), "callgeneral");
    EXPECT_EQ(keys[coinPage], "changecoin");
    EXPECT_EQ(keys.back(), "recoveryenergy");
    EXPECT_EQ(h->getIndex(), coinPage);
    // Pages are 320 wide, and the container moves left by one width for each page.
    EXPECT_FLOAT_EQ(h->getContainer()->getPosition().x, -coinPage * 320.0f);
    // Tag 106 finds the button inside a navigation cell. Pages in the container are tagged with
    // their own position instead.
    auto* selected = dynamic_cast<QZ_LayerEventBtn*>(h->getNavigation()->cellAtIndex(coinPage)->getChildByTag(106));
    ASSERT_NE(selected, nullptr);
    EXPECT_TRUE(selected->isSelect());
    EXPECT_EQ(dynamic_cast<engine::LabelTTF*>(testsupport::findMember(selected, "m_pName"))->getString(), "Coin");
    EXPECT_TRUE(h->getContainer()->getChildByTag(coinPage)->isVisible());
    EXPECT_FALSE(h->getContainer()->getChildByTag(0)->isVisible()) << "only the current page after the move";

    // A navigation button of the hub turns the page.
    tap(testsupport::findSelector(h->getNavigation()->cellAtIndex(0)->getChildByTag(106), "onEventClick"));
    step(30);
    EXPECT_EQ(h->getIndex(), 0);
}

// The hub's recruitment page is the recruitment screen; a single draw there shows its reward popup
// on that hub.
TEST_F(EventHubTest, TheRecruitmentPageIsTheScreenAndItsRewardGoesOnTheHub) {
    QZ_CallGeneralData::getInstance();  // hears the deal
    // Six cards are dealt, and the data instance fetched above must already exist to hear them.
    push(WireFrame(11102).u16(0).u16(6).u8(2).u32(30011).u8(2).u32(30011).u8(2).u32(30011).u8(2).u32(30011)
             .u8(2).u32(30011).u8(2).u32(30011));
    // Allows the draw before the hub is built, so the page starts in a state where cards can be
    // drawn.
    QZ_CallGeneralData::getInstance()->setcanCallGeneral(true);
    QZ_LayerAllEvent* h = openGroupTwo();
    ASSERT_NE(h, nullptr);
    ASSERT_EQ(h->getStaticKeys().front(), "callgeneral");
    ASSERT_NE(testsupport::findNode<QZ_CallGeneralMainView>(h->getContainer()->getChildByTag(0)), nullptr);
    QZ_CallGeneralData::getInstance()->cs_card_draw(4);
    push(WireFrame(11106).u8(1).u8(4).u16(1).u8(2).u32(30011));
    // The popup comes some time after the reply, so frames are run for 0.7 seconds before looking
    // for it.
    frames().runFor(0.7f);
    EXPECT_NE(testsupport::findNode<QZ_LayerRewardOne>(h), nullptr);
    // Ended by the test itself, so the dealt cards and the draw permission don't carry over to
    // another test.
    QZ_CallGeneralData::destroyInstance();
}

TEST_F(EventHubTest, DragsTurnPagesWithinTheBounds) {
    QZ_LayerAllEvent* h = openGroupTwo();
    ASSERT_NE(h, nullptr);
    // The finger covers at most a quarter of the page, too little to turn it at rest. The page
    // turns because the finger is still moving at release.
    drag(h, -20, 0, 4);
    EXPECT_EQ(h->getIndex(), 1) << "60 points of a 320 page, still moving";
    // Six points in all, which doesn't count as a drag, so the pager stays exactly at -320 with no
    // small shift left over.
    drag(h, -3, 0, 2);
    EXPECT_EQ(h->getIndex(), 1) << "a drag within the move threshold stays";
    EXPECT_FLOAT_EQ(h->getContainer()->getPosition().x, -320.0f);
    drag(h, 20, 0, 4);
    EXPECT_EQ(h->getIndex(), 0);
    drag(h, 20, 0, 4);
    EXPECT_EQ(h->getIndex(), 0) << "clamped at the first page";
    EXPECT_FLOAT_EQ(h->getContainer()->getPosition().x, 0.0f);
}

TEST_F(EventHubTest, TypesOpenTheirActivityOrOnlyTheList) {
    // Type 65 asks for the emperor, which is not open yet. The screen must still build its list
    // and not stop there.
    auto* entry = QZ_LayerActivityEntry::create(65);
    scene()->addChild(entry);
    step(3);
    EXPECT_EQ(hub(), nullptr) << "no emperor: nothing opens";
    EXPECT_EQ(entry->getGroups(), (std::vector<int>{2})) << "but the list is built";
    // Removed so that the next entry is the only one in the scene.
    entry->removeFromParent();

    auto* other = QZ_LayerActivityEntry::create(6);
    scene()->addChild(other);
    step(30);
    ASSERT_NE(hub(), nullptr) << "a type without a key opens the first position";
    EXPECT_EQ(hub()->getStaticKeys()[hub()->getIndex()], "callgeneral");
    // hub() searches the scene, so an old hub left there could be taken for the one that the next
    // entry opens.
    hub()->removeFromParent();
    step();

    // With the emperor open, the type that opened nothing above leads straight to its page.
    openEmperor();
    auto* emperor = QZ_LayerActivityEntry::create(65);
    scene()->addChild(emperor);
    step(30);
    ASSERT_NE(hub(), nullptr);
    EXPECT_EQ(hub()->getStaticKeys()[hub()->getIndex()], "emperor");
}

TEST_F(EventHubTest, AMoneyEventOpensBehindTheWaitMaskAndItsUnitsBuildThePage) {
    listEvents(3);
    auto* entry = QZ_LayerActivityEntry::create(0);
    scene()->addChild(entry);
    step(2);
    // Drops the requests made while the list was built, so the count below belongs to the press
    // alone.
    wire().clearSent();
    // Index 1 is the event with id 502, and the -1 takes the place of a group number.
    entry->changeSubLayer(1, -1);
    step();
    EXPECT_EQ(wire().sentCount(11910), 1u) << "asked once";
    QZ_LayerAllEvent* h = hub();
    ASSERT_NE(h, nullptr);
    EXPECT_TRUE(h->isMoneyMode());
    EXPECT_EQ(h->getIndex(), 1);
    // The hub is already at page 1, but there is nothing to draw until the event's units arrive.
    EXPECT_EQ(h->getContainer()->getChildByTag(1), nullptr);
    // Units for id 502, the event at index 1; those of another event would not fill this page.
    giveUnits(502);
    step(30);
    ASSERT_NE(h->getContainer()->getChildByTag(1), nullptr);
    EXPECT_NE(testsupport::findNode<QZ_LayerEventDetail>(h->getContainer()), nullptr);
    EXPECT_NE(h->getInnerScroll(), nullptr) << "the page's list takes the vertical drags";
}

TEST_F(EventHubTest, TheFirstMoveDecidesWhoseDragItIs) {
    listEvents(2);
    // The units are there before the hub opens, so event 0's page is built at once and its list
    // can be dragged.
    giveUnits(501);
    QZ_LayerAllEvent* h = QZ_LayerAllEvent::create(0, true);
    scene()->addChild(h);
    step(30);
    ASSERT_NE(h->getInnerScroll(), nullptr);
    engine::Node* show = testsupport::findMember(h, "m_pNodeShow");
    engine::Point at = show->convertToWorldSpace(engine::Point(160, 150));
    touches()->injectTouchBegan(7, at);
    // 10 across against 3 up: the pager keeps the touch, and the list's own touch is ended so that
    // the two don't scroll together.
    touches()->injectTouchMoved(7, at + engine::Point(10, 3));
    EXPECT_TRUE(h->isHorizontalDrag());
    EXPECT_TRUE(h->getPager()->isDragging());
    EXPECT_FALSE(h->getInnerScroll()->isDragging()) << "the list's touch ended";
    touches()->injectTouchEnded(7, at + engine::Point(10, 3));
    // Lets the pager come to rest, so the second drag doesn't start on a moving page.
    step(60);

    touches()->injectTouchBegan(7, at);
    // The same distances the other way round: now the list keeps the touch and the pager lets go.
    touches()->injectTouchMoved(7, at + engine::Point(3, 10));
    EXPECT_FALSE(h->isHorizontalDrag());
    EXPECT_FALSE(h->getPager()->isDragging()) << "the pager's touch ended";
    EXPECT_TRUE(h->getInnerScroll()->isDragging());
    touches()->injectTouchEnded(7, at + engine::Point(3, 10));
    step(60);
    EXPECT_EQ(h->getIndex(), 0);

    // Height 470 is above the page area, so the pager must not start a drag from there.
    touches()->injectTouchBegan(7, engine::Point(160, 470));
    EXPECT_FALSE(h->getPager()->isDragging()) << "outside the page area";
    touches()->injectTouchEnded(7, engine::Point(160, 470));
}

TEST_F(EventHubTest, AMoneyResetRemovesEveryPageEvenPastTheNewCount) {
    listEvents(5);
    // All five events get their units, so no page has to wait for a reply when it is turned to.
    for (uint16_t id = 501; id <= 505; ++id) giveUnits(id);
    QZ_LayerAllEvent* h = QZ_LayerAllEvent::create(0, true);
    scene()->addChild(h);
    step(30);
    // Turning to each page builds it. Page 0 was built on opening, which makes five.
    for (int i = 1; i < 5; ++i) {
        h->changeSubLayer(i);
        step(30);
    }
    EXPECT_EQ(h->getContainer()->getChildrenCount(), 5u);
    // One event fewer, so page tag 4 lies past the new count. A reset that ran only up to the new
    // count would leave that page behind.
    listEvents(4);
    h->onResetWnd();
    EXPECT_EQ(h->getPageCount(), 4);
    EXPECT_EQ(h->getContainer()->getChildByTag(4), nullptr) << "the fifth page went too";
    EXPECT_EQ(h->getContainer()->getChildrenCount(), 1u) << "only the first page, built again";
    // Position 7 is past the four events, so the hub marks itself for a refresh and turns to no
    // page.
    h->changeSubLayer(7);
    EXPECT_TRUE(h->isDirty()) << "past the events";
}

TEST_F(EventHubTest, AStaticHubBuildsNoMoneyPageUnderItsOwnPages) {
    listEvents(1);
    giveUnits(501);
    // A static hub, although a money event with its units is at hand. Both kinds of page are
    // tagged by position, so a money page built here would sit where a static page belongs.
    QZ_LayerAllEvent* h = QZ_LayerAllEvent::create(0, false);
    scene()->addChild(h);
    step(30);
    EXPECT_EQ(h->getContainer()->getChildrenCount(), 0u) << "event 0's page would take page tag 0";
}

TEST_F(EventHubTest, TheCoinButtonsBadgeCountsThePurchasesLeft) {
    // The position is looked up by key below, so the list of activities has to be built first.
    QZ_ActivityData::getInstance()->refreshAllActivity();
    // All 10 purchases are used, so the badge starts hidden.
    role()->setCoinBuyTimes(10);
    QZ_LayerEventBtn* b = QZ_LayerEventBtn::create(QZ_ActivityData::getInstance()->getActivityPos("changecoin"), 4, 1);
    scene()->addChild(b);
    engine::Node* badge = testsupport::findMember(b, "m_pNodeTre");
    ASSERT_NE(badge, nullptr);
    EXPECT_FALSE(badge->isVisible());
    role()->setCoinBuyTimes(7);
    // The badge is read after this reply, which the button takes as the sign to count again: 10
    // allowed less 7 bought leaves 3.
    push(WireFrame(10132).u8(5).u16(7));
    EXPECT_TRUE(badge->isVisible());
    EXPECT_EQ(dynamic_cast<engine::LabelTTF*>(testsupport::findMember(b, "m_pTreNumber"))->getString(), "3");
}

TEST_F(EventHubTest, TheEnergyHintShowsInAWindowUntilPressed) {
    // The mark is kept in the settings store and could be left from an earlier press, which would
    // hide the hint from the start.
    engine::SettingsStore::getInstance()->setBoolForKey("isClickEnergy1_2", false);
    QZ_MoneyEevntManager::getInstance();
    // Three windows: 1000 to 2000, 3000 to 4000 and 6000 to 7000. The clock is moved into each of
    // them in turn below.
    push(WireFrame(11944).u16(3).u8(1).u32(1000).u32(2000).u8(30).u8(0).u8(1)
             .u8(2).u32(3000).u32(4000).u8(30).u8(0).u8(1).u8(3).u32(6000).u32(7000).u8(30).u8(0).u8(1));
    serverTime(1500);
    QZ_ActivityData::getInstance()->refreshAllActivity();
    QZ_LayerEventBtn* b = QZ_LayerEventBtn::create(QZ_ActivityData::getInstance()->getActivityPos("recoveryenergy"), 4, 1);
    scene()->addChild(b);
    step(2);
    engine::Node* hint = testsupport::findMember(b, "m_pNodeEffect");
    ASSERT_NE(hint, nullptr);
    EXPECT_TRUE(hint->isVisible());
    tap(testsupport::findSelector(b, "onEventClick"));
    step(2);
    EXPECT_FALSE(hint->isVisible());
    EXPECT_TRUE(engine::SettingsStore::getInstance()->getBoolForKey("isClickEnergy1_2"));
    // Inside the second window. The press during the first one must not silence it.
    serverTime(3500);
    step(2);
    EXPECT_TRUE(hint->isVisible()) << "window 1 has its own mark";
    // Inside the third window, which has no hint even though nothing was pressed in it.
    serverTime(6500);
    step(2);
    EXPECT_FALSE(hint->isVisible()) << "none in window 2";
}

TEST_F(EventHubTest, AMoneyButtonShowsItsEvent) {
    listEvents(3);
    // Index 2 is the third event, "E2". Having no activity key, the button uses the shared default
    // layout.
    QZ_LayerEventBtn* b = QZ_LayerEventBtn::create(2, 0, 1);
    ASSERT_NE(b, nullptr);
    EXPECT_FALSE(b->isStatic());
    EXPECT_EQ(b->getButtonFile(), "ccbfiles/obj_event_btn.ccbi");
    EXPECT_EQ(dynamic_cast<engine::LabelTTF*>(testsupport::findMember(b, "m_pName"))->getString(), "E2");
    // Only three events are held, so index 9 has no data to show; create must still return a
    // button and not null.
    QZ_LayerEventBtn* past = QZ_LayerEventBtn::create(9, 0, 1);
    ASSERT_NE(past, nullptr) << "an index past the events draws an empty button";
}

}  // namespace
}  // namespace activitytest
