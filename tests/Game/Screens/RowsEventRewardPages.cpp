// Rows of the hub's prayer and ranking pages (Classes/Game/Activity), with the prayer's help and
// rank-reward popups and the rows of the three lists.
#include <cstdint>

#include "Common/SocketClient.h"
#include "Game/Activity/QZ_LayerLevelMatch.h"
#include "Game/Activity/QZ_LayerLimitTimeGod.h"
#include "Game/Activity/QZ_LayerLimitTimeGodHelp.h"
#include "Game/Activity/QZ_LayerLimitTimeGodReward.h"
#include "Game/Activity/QZ_LayerPowerMatch.h"
#include "Game/Activity/QZ_LayerSevenConsume.h"
#include "Game/Activity/QZ_LevelMatchManager.h"
#include "Game/Activity/QZ_LimitTimeGodData.h"
#include "Game/Activity/QZ_NodeLevelMatch.h"
#include "Game/Activity/QZ_NodeLimitTimeGodReward.h"
#include "Game/Activity/QZ_NodePowerMatch.h"
#include "Game/Activity/QZ_NodeSevenConsume.h"
#include "Game/Activity/QZ_PowerMatchManager.h"
#include "Game/Activity/QZ_SevenConsumeManager.h"
#include "ScreenTable.h"
#include "support/ActivityData.h"
#include "support/NodeLookup.h"

namespace screentest {
namespace {

using testsupport::WireFrame;

// Narrowed to 32 bits unsigned to fit the u32 fields of the frames. It reads the clock anew on
// each call, so times within one frame may differ by a moment; the distances used here are an hour
// or more, which makes that harmless.
uint32_t now() { return static_cast<uint32_t>(SocketClient::getInstance()->getServerTime()); }

// The prayer running for an hour (stopped: its stop an hour ago, its end an hour ahead), with
// the free prayers given, place 3 and two tiers; then two rank reward rows.
void prayer(bool stopped, uint16_t free) {
    QZ_LimitTimeGodData* god = QZ_LimitTimeGodData::getInstance();
    // Only the stop moves between the two states; the start and the end stay put. With now at
    // 10000 the start is 2800 and the end 13600, while the stop is 6400 when stopped and 13600
    // when running. A stopped prayer is thus past its stop but still before its end, which is the
    // stretch in which the reward button shows.
    const uint32_t stop = stopped ? now() - 3600 : now() + 3600;
    // The values have no names on the wire, so a field added or widened here shifts everything
    // after it. The free count goes in as a u16, matching the parameter's type.
    testsupport::deliver(god, WireFrame(14402).u32(now() - 7200).u32(stop).u32(now() + 3600).u32(20).u16(25)
                                  .u16(free).u32(500).u32(20).u32(3).u16(0).u8(1).u8(8).u16(0).u8(0).u8(0)
                                  .u16(2).u32(0).u8(9).u32(50).u8(8).u32(10));
    // A second frame for the same object, with its own message number. The count of 2 is written
    // before the rows and has to equal the number of ranks in the loop below; adding a rank there
    // means raising the count too.
    WireFrame list(14412);
    list.u16(2);
    // The two rows differ in their rank alone, 1 and 4, so the list has a gap and a row's rank
    // cannot be taken from its place in the list.
    for (uint32_t rank : {1u, 4u})
        list.u8(0).u32(rank).u32(100).str("p").u32(0).u32(0).u32(0).u32(50).u32(0).u16(0).u16(0);
    testsupport::deliver(god, list);
}

// Two rows in each ranking, the first of an empty name; the deadline an hour ahead.
void rankings() {
    // The level and the power ranking go to separate managers under separate message numbers, but
    // both frames have the same shape: two times, a count, then that many rows. Keep the count of
    // 2 in step with the rows that follow it. The rows run from the highest value down, 150 before
    // 90 here and 9000 before 800 in the other.
    testsupport::deliver(QZ_LevelMatchManager::getInstance(),
                         WireFrame(11960).u32(now() + 3600).u32(now() + 7200).u16(2)
                             .u64(150).u8(1).str("").u32(0).u32(0).u32(0).u32(10).u32(0).u16(0).u16(0)
                             .u64(90).u8(2).str("b").u32(5).u32(0).u32(0).u32(0).u32(0).u16(0).u16(0));
    // Filled in the same call as the level ranking, so a row for either page can use this one
    // fixture.
    testsupport::deliver(QZ_PowerMatchManager::getInstance(),
                         WireFrame(11965).u32(now() + 3600).u32(now() + 7200).u16(2)
                             .u64(9000).u8(1).str("a").u32(0).u32(0).u32(0).u32(10).u32(0).u16(0).u16(0)
                             .u64(800).u8(2).str("").u32(5).u32(0).u32(0).u32(0).u32(0).u16(0).u16(0));
}

// The seven-day event on its second day of seven, a day later to go: each day a done spending task
// and a sale of 30 gold.
void sevenDays() {
    // The header ends with the number of days, 7, which has to match the loop below. The 2 is the
    // current day and 86400 is one day in seconds.
    WireFrame f(14802);
    f.u8(0).u32(2).u32(86400).u16(7);
    // Days are numbered from 1 on the wire, though the manager's list is read from index 0 later
    // on. The ids are derived from the day to keep them distinct: day 1 gets 10 and 100, day 3
    // gets 30 and 300, day 7 gets 70 and 700. The u16(1) before each of the two entries is its
    // count, so a second entry would need a 2 there.
    for (uint32_t d = 1; d <= 7; ++d) {
        f.u32(d).u16(1).u32(d * 10).u8(1).u32(100).u32(0).u32(150).u8(0);
        f.u32(0).u32(0).u32(0).u32(30).u32(0).u16(0).u16(0);
        f.u16(1).u32(d * 100).u8(2).u32(30).u32(60).u32(0).u32(0).u32(0).u32(0).u32(0).u16(0).u16(0).u32(0);
    }
    // Delivered once, after the loop, because all seven days travel in a single frame.
    testsupport::deliver(QZ_SevenConsumeManager::getInstance(), f);
}

// Gives the seven-day page with its fourth lower tab opened. The tab is reached by a click on the
// built page, so the day data must be there before create() and the click must come after it. If
// create() fails the click is skipped and the null pointer is returned as it is.
QZ_LayerSevenConsume* salePage() {
    sevenDays();
    QZ_LayerSevenConsume* page = QZ_LayerSevenConsume::create();
    // The menu item is passed as the sender, since this one handler is called for a particular
    // item; it is looked up by its member name. The effect shows in the "sale" row, where
    // OnBuyClick sends 14806 but is hidden on the page as first opened.
    if (page) page->OnDownMenuClick(testsupport::findMember(page, "m_pDownMenuItem4"));
    return page;
}

}  // namespace

QZ_SCREEN_ROWS(eventrewardpages) = {
    {"QZ_LayerLimitTimeGod", "praying", [](Ctx& c) {
         // Not stopped and with no free prayers, so the two paid buttons show and the free one is
         // hidden.
         prayer(false, 0);
         return c.add(QZ_LayerLimitTimeGod::create()); },
        "onCardClick: +QZ_LayerItemDetail\n"
        "onPrayOneClick: send 14403, removeALLMessage, wait(10)\n"
        "onPrayTenClick: send 14405, removeALLMessage, wait(10)\n"
        "onFreePrayClick: hidden\n"
        "onRewardClick: send 14411, removeALLMessage, wait(10)\n"
        "onDetailClick: +QZ_LayerLimitTimeGodHelp\n"
        "onGetRewardClicked: hidden\n"},
    {"QZ_LayerLimitTimeGod", "free", [](Ctx& c) {
         // Two free prayers turn the buttons round: both paid ones are hidden and the free one
         // shows. It sends 14403, the same message as a single paid prayer.
         prayer(false, 2);
         return c.add(QZ_LayerLimitTimeGod::create()); },
        "onCardClick: +QZ_LayerItemDetail\n"
        "onPrayOneClick: hidden\n"
        "onPrayTenClick: hidden\n"
        "onFreePrayClick: send 14403, removeALLMessage, wait(10)\n"
        "onRewardClick: send 14411, removeALLMessage, wait(10)\n"
        "onDetailClick: +QZ_LayerLimitTimeGodHelp\n"
        "onGetRewardClicked: hidden\n"},
    {"QZ_LayerLimitTimeGod", "stopped", [](Ctx& c) {
         // Past the stop, all three prayer buttons are hidden and only now does the reward button
         // send, with 14413. The ranking, the card and the help stay usable in all three states.
         prayer(true, 0);
         return c.add(QZ_LayerLimitTimeGod::create()); },
        "onCardClick: +QZ_LayerItemDetail\n"
        "onPrayOneClick: hidden\n"
        "onPrayTenClick: hidden\n"
        "onFreePrayClick: hidden\n"
        "onRewardClick: send 14411, removeALLMessage, wait(10)\n"
        "onDetailClick: +QZ_LayerLimitTimeGodHelp\n"
        "onGetRewardClicked: send 14413, removeALLMessage, wait(10)\n"},
    {"QZ_LayerLimitTimeGodHelp", "", [](Ctx& c) { return c.add(QZ_LayerLimitTimeGodHelp::create()); },
        "onCloseClick: -QZ_LayerLimitTimeGodHelp\n"},
    {"QZ_LayerLimitTimeGodReward", "", [](Ctx& c) {
         prayer(true, 0);
         return c.add(QZ_LayerLimitTimeGodReward::create()); },
        "onCloseClick: -QZ_LayerLimitTimeGodReward\n"},
    {"QZ_NodeLimitTimeGodReward", "", [](Ctx& c) {
         prayer(true, 0);
         const auto& list = QZ_LimitTimeGodData::getInstance()->getRankList();
         // An empty list gives a default ranker, so list[0] is read only when there is an element.
         // The cell can then be built even if the fixture's ranking did not arrive.
         return c.add(QZ_NodeLimitTimeGodReward::create(list.empty() ? p_pray_ranker() : list[0])); },
        "(no selectors)\n"},
    {"QZ_LayerLevelMatch", "", [](Ctx& c) {
         // The rankings must be in their managers before the page is created, as the page takes
         // its rows from there and the test sends no frame afterwards.
         rankings();
         return c.add(QZ_LayerLevelMatch::create(0)); },
        "(no selectors)\n"},
    {"QZ_LayerPowerMatch", "", [](Ctx& c) {
         rankings();
         return c.add(QZ_LayerPowerMatch::create(0)); },
        "(no selectors)\n"},
    {"QZ_NodeLevelMatch", "", [](Ctx& c) {
         rankings();
         return c.add(QZ_NodeLevelMatch::create(1)); },
        "(no selectors)\n"},
    {"QZ_NodePowerMatch", "", [](Ctx& c) {
         rankings();
         return c.add(QZ_NodePowerMatch::create(0)); },
        "(no selectors)\n"},
    {"QZ_LayerSevenConsume", "tasks", [](Ctx& c) {
         // With day 2 as the current one, the buttons of days 1 and 2 work and those of days 3 to
         // 7 are disabled. On this tab a click on a day swaps one task cell for another; on the
         // sale tab the same click only runs, as there are no cells to swap.
         sevenDays();
         return c.add(QZ_LayerSevenConsume::create()); },
        "OnMenuDay1Click: +QZ_NodeSevenConsume, -QZ_NodeSevenConsume\n"
        "OnMenuDay2Click: +QZ_NodeSevenConsume, -QZ_NodeSevenConsume\n"
        "OnMenuDay3Click: disabled\n"
        "OnMenuDay4Click: disabled\n"
        "OnMenuDay5Click: disabled\n"
        "OnMenuDay6Click: disabled\n"
        "OnMenuDay7Click: disabled\n"
        "OnDownMenu1Click: +QZ_NodeSevenConsume, -QZ_NodeSevenConsume\n"
        "OnDownMenu2Click: -QZ_NodeSevenConsume\n"
        "OnDownMenu3Click: -QZ_NodeSevenConsume\n"
        "OnDownMenu4Click: ran\n"
        "OnBuyClick: hidden\n"},
    {"QZ_LayerSevenConsume", "sale", [](Ctx& c) { return c.add(salePage()); },
        "OnMenuDay1Click: ran\n"
        "OnMenuDay2Click: ran\n"
        "OnMenuDay3Click: disabled\n"
        "OnMenuDay4Click: disabled\n"
        "OnMenuDay5Click: disabled\n"
        "OnMenuDay6Click: disabled\n"
        "OnMenuDay7Click: disabled\n"
        "OnDownMenu1Click: +QZ_NodeSevenConsume, -QZ_NodeSevenConsume\n"
        "OnDownMenu2Click: -QZ_NodeSevenConsume\n"
        "OnDownMenu3Click: -QZ_NodeSevenConsume\n"
        "OnDownMenu4Click: ran\n"
        "OnBuyClick: send 14806, removeALLMessage, wait(15)\n"},
    {"QZ_NodeSevenConsume", "", [](Ctx& c) {
         sevenDays();
         QZ_NodeSevenConsume* cell = QZ_NodeSevenConsume::create();
         const auto& days = QZ_SevenConsumeManager::getInstance()->days();
         // The checks run from left to right, and each guards the next: the cell, then the list of
         // days, then the first day's tasks. Without that order days[0] could be read from an
         // empty list. Index 0 is the day sent as number 1, whose one task has the id 10.
         if (cell && !days.empty() && !days[0].taskList1.empty()) cell->setData(0, 0, days[0].taskList1[0]);
         return c.add(cell); },
        "OnRechargeClick: hidden\n"
        "OnGetRewardClick: send 14808\n"},
};

// Two kinds of entry stand here: headers of constants, which cannot be shown, and base classes,
// which are exercised through the level and power classes built on them. A new class derived from
// either base needs rows of its own.
QZ_SCREEN_OMISSIONS(eventrewardpages) = {
    {"LimitTimeGodIds", "constants of the prayer page's layouts, replies and texts; not a class"},
    {"SevenConsumeIds", "constants of the seven-day page's layouts, replies, tags and texts; not a class"},
    {"QZ_LayerRankMatch", "the base of the level and power pages, which have their rows"},
    {"QZ_NodeRankMatch", "the base of the level and power rows, which have their rows"},
};

}  // namespace screentest
