// Rows of the unrivaled mode and the wanted tasks (Classes/Game/Arena): the map, its markers (the
// current elite fight, a reached box, a box ahead, a passed fight), the dungeon popup on the map, the line-up,
// a guild rank row; the wanted main screen on both tabs, its two rows, the start popup, the
// general icon as placeholder and as chosen general, the chooser and the reward screen.
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "Common/SerBuffer.h"
#include "Game/Arena/QZ_LayerUnrivaledChapter.h"
#include "Game/Arena/QZ_LayerUnrivaledPrepare.h"
#include "Game/Arena/QZ_LayerWantedMain.h"
#include "Game/Arena/QZ_LayerWantedReward.h"
#include "Game/Arena/QZ_NodeChapterFight.h"
#include "Game/Arena/QZ_NodeUnrivaledChapter.h"
#include "Game/Arena/QZ_NodeUnrivaledRankUnit.h"
#include "Game/Arena/QZ_NodeWantedBeginState.h"
#include "Game/Arena/QZ_NodeWantedDoing.h"
#include "Game/Arena/QZ_NodeWantedGerIcon.h"
#include "Game/Arena/QZ_NodeWantedGerList.h"
#include "Game/Arena/QZ_NodeWantedIntro.h"
#include "Game/Arena/QZ_UnrivaledManager.h"
#include "Game/Arena/UnrivalRankDetail.h"
#include "Game/Campaign/QZ_DataWanted.h"
#include "Game/Campaign/WantedServerInfo.h"
#include "ReplyDelivery.h"
#include "ScreenTable.h"
#include "engine/Array.h"

namespace screentest {
namespace {

// The wanted tasks' start times are offsets from this value, so it has to agree with the server
// clock in use; otherwise a task meant to be running could count as finished.
constexpr uint32_t kNow = 1700000000;  // the fixture's server clock

// The shipped map at dungeon 3 (an elite fight), open today; no box drawn; general 9001 on slot 1.
QZ_UnrivaledManager* unrivaled() {
    // This member is static and keeps its value from row to row. Resetting it keeps a row's result
    // independent of the rows that ran before it.
    QZ_NodeChapterFight::m_nLayerOrder = 0;
    QZ_UnrivaledManager* m = QZ_UnrivaledManager::getInstance();
    // The schedule puts the player at dungeon 3, and the marker rows are chosen around that
    // number: 1 is passed, 2 is the box already reached, 3 is the current fight and 4 is the box
    // ahead.
    SerBuffer schedule;
    schedule.WriteUINT32(3);
    schedule.WriteUINT32(1);
    deliverReply(m, 15704, schedule);
    SerBuffer states;
    states.WriteUINT16(1);
    states.WriteUINT64(9001);
    states.WriteUINT8(1);
    states.WriteUINT64(500);
    states.WriteUINT8(0);
    states.WriteUINT16(0);
    states.WriteUINT16(0);
    states.WriteUINT64(500);
    deliverReply(m, 15706, states);
    // Each entry is a box id and a 0 for "not drawn". Boxes 2 and 4 are the ones the marker rows
    // use. Since neither is drawn, their different expectations come from lying before or after
    // dungeon 3.
    SerBuffer draws;
    draws.WriteUINT16(3);
    for (uint32_t box : {2u, 4u, 5u}) {
        draws.WriteUINT32(box);
        draws.WriteUINT8(0);
    }
    deliverReply(m, 15717, draws);
    return m;
}

// Prepares the manager first, then creates and pushes the map. The map is returned under its own
// type because dungeonPopup needs its pushLayer.
QZ_LayerUnrivaledChapter* unrivaledMap(Ctx& c) {
    unrivaled();
    QZ_LayerUnrivaledChapter* map = QZ_LayerUnrivaledChapter::create();
    c.push(map);
    return map;
}

// The id alone decides which of the four states the marker shows. For 3 a click on open sends
// 15703, for 2 a click on close sends 15718, for 4 open shows a reward popup, and for 1 close
// gives a toast.
engine::Node* marker(Ctx& c, int32_t id) {
    unrivaled();
    return c.push(QZ_NodeUnrivaledChapter::create(id));
}

// The popup of dungeon 3 on the map, as the schedule reply places it.
engine::Node* dungeonPopup(Ctx& c) {
    // The map has to be on the stage before the popup, as the popup is pushed onto the map and not
    // onto the context. The row then tests the popup while the map lies beneath it, and so
    // onFightClick is expected to remove the map.
    QZ_LayerUnrivaledChapter* map = unrivaledMap(c);
    QZ_NodeChapterFight* popup = QZ_NodeChapterFight::create(3);
    // Checked before the position is set, since create() may give null; the row then gets null as
    // well.
    if (!popup) return nullptr;
    popup->setPosition(engine::Point(160, 293));
    popup->setZOrder(128);
    map->pushLayer(popup, false);
    return popup;
}

// Holds just the values that differ between the two tasks; writeTask fills in the rest. The tasks
// are written as brace lists without field names, so the order of the members here must not
// change.
struct Task {
    uint16_t id;
    uint64_t begin;
    uint32_t finish;
    std::vector<uint16_t> needs;
    std::vector<uint64_t> working;
};

// Appends one task to the reply. The wire order is not the order of the struct: the start time
// goes before the reward block, the duration after it, and then come the required types and the
// working generals, each list with its own count.
void writeTask(SerBuffer& b, const Task& t) {
    b.WriteUINT16(t.id);
    b.WriteUINT64(t.begin);
    b.WriteUINT16(1000);
    b.WriteUINT8(0);
    b.WriteUINT32(100);  // coins
    // Four more 32-bit amounts follow the coins and stay 0. They have to be written all the same,
    // or the item count after them would be read from the wrong place.
    for (int i = 0; i < 4; ++i) b.WriteUINT32(0);
    // One item entry: the id 30001, two single bytes and the amount 2. The 0 after it is the count
    // of a second list, which is empty and so has no entries.
    b.WriteUINT16(1);
    b.WriteUINT16(30001);
    b.WriteUINT8(0);
    b.WriteUINT8(0);
    b.WriteUINT16(2);
    b.WriteUINT16(0);
    b.WriteUINT32(t.finish);
    // An empty list is written as a count of 0 with nothing after it. Task 2 ends this way, since
    // no general works on it yet.
    b.WriteUINT16(static_cast<uint16_t>(t.needs.size()));
    for (uint16_t n : t.needs) b.WriteUINT16(n);
    b.WriteUINT16(static_cast<uint16_t>(t.working.size()));
    for (uint64_t w : t.working) b.WriteUINT64(w);
}

// Score 150 at 10 % plus, double for 30 gold, two refreshes left; task 2 startable (needs type
// 1001), task 1 running for an hour from 100 s ago (or done) with general 9001.
QZ_DataWanted* wantedTasks(bool done = false) {
    // Both variants deliver the same two tasks; done only moves the start of task 1.
    SerBuffer b;
    b.WriteUINT16(150);
    b.WriteUINT16(10);
    b.WriteUINT16(30);
    b.WriteUINT16(2);
    // A start time of 0 stands for a task that has not begun. It would last 7200 seconds and needs
    // a general of type 1001.
    writeTask(b, {2, 0, 7200, {1001}, {}});
    // With done, the task began 4000 seconds ago and lasts 3600, so it ended 400 seconds ago.
    // Without it, it began 100 seconds ago and has 3500 seconds left.
    writeTask(b, {1, done ? kNow - 4000 : kNow - 100, 3600, {1001}, {9001}});
    b.WriteUINT16(1);
    QZ_DataWanted* w = QZ_DataWanted::getInstance();
    deliverReply(w, 17602, b);
    return w;
}

// Looks the task up in the list the manager built from the reply, so wantedTasks() must have run
// before. The ids are 1 and 2; any other gives null, and the callers pass the result to setInfo
// unchecked.
WantedServerInfo* task(uint16_t id) {
    for (engine::Ref* o : *QZ_DataWanted::getInstance()->getTaskList())
        if (static_cast<WantedServerInfo*>(o)->getTaskId() == id) return static_cast<WantedServerInfo*>(o);
    return nullptr;
}

QZ_LayerWantedMain* wantedMain(Ctx& c, bool running = false) {
    wantedTasks();
    QZ_LayerWantedMain* screen = QZ_LayerWantedMain::create();
    c.push(screen);
    // Changes to the tab of running tasks by calling the button's handler directly, after the
    // push. This is why the "running" row starts with QZ_NodeWantedDoing on show and the other
    // with QZ_NodeWantedBeginState.
    if (running) screen->onWantedDoingClick(nullptr);
    return screen;
}

// Puts the start popup of task 2, the startable one, on top of the main screen. The task is set
// before the popup is pushed. Three rows build on this: the popup itself, the placeholder icon and
// the chooser.
QZ_NodeWantedIntro* wantedIntro(Ctx& c) {
    QZ_LayerWantedMain* screen = wantedMain(c);
    QZ_NodeWantedIntro* popup = QZ_NodeWantedIntro::create();
    popup->setInfo(task(2));
    screen->pushLayer(popup, false);
    return popup;
}

// A doubled success: the first block gives 5 coins, a further block item 30001 x 3.
engine::Node* wantedReward(Ctx& c) {
    // The tasks go in first, with task 1 finished, so the reward reply reaches a manager that
    // already has a task to collect.
    wantedTasks(true);
    SerBuffer b;
    b.WriteUINT8(1);
    b.WriteUINT16(20);
    b.WriteUINT8(1);
    b.WriteUINT16(2);
    // Both blocks have the same shape and differ in their contents: block 0 has 5 coins and an
    // item count of 0, block 1 has no coins and one item.
    for (int block = 0; block < 2; ++block) {
        b.WriteUINT32(block == 0 ? 5 : 0);
        for (int i = 0; i < 4; ++i) b.WriteUINT32(0);
        b.WriteUINT16(block == 1 ? 1 : 0);
        // This condition must match the count written just before it. An entry without its count,
        // or a count without its entry, would misplace the rest of the reply.
        if (block == 1) {
            b.WriteUINT16(30001);
            b.WriteUINT8(0);
            b.WriteUINT8(0);
            b.WriteUINT16(3);
        }
        b.WriteUINT16(0);
    }
    deliverReply(QZ_DataWanted::getInstance(), 17604, b);
    // The screen takes no arguments, so the 17604 reply has to be delivered before it is created.
    return c.push(QZ_LayerWantedReward::create());
}

// The first general icon under the node, depth first.
QZ_NodeWantedGerIcon* firstIcon(engine::Node* node) {
    // Tests the node itself before its children, so an icon is returned ahead of anything beneath
    // it. The search stops at the first hit, and null means that the whole subtree holds no icon.
    if (!node) return nullptr;
    if (auto* icon = dynamic_cast<QZ_NodeWantedGerIcon*>(node)) return icon;
    for (engine::Ref* o : *node->getChildren())
        if (QZ_NodeWantedGerIcon* icon = firstIcon(static_cast<engine::Node*>(o))) return icon;
    return nullptr;
}

}  // namespace

QZ_SCREEN_ROWS(unrivaled) = {
    {"QZ_LayerUnrivaledChapter", "", [](Ctx& c) -> engine::Node* { return unrivaledMap(c); },
        "onDetailClick: +QZ_LayerUnrivalHelp, -QZ_LayerUnrivaledChapter\n"
        "onRankClick: send 15714, removeALLMessage, wait(30)\n"
        "onCloseClick: -QZ_LayerUnrivaledChapter\n"},
    {"QZ_NodeUnrivaledChapter", "fight", [](Ctx& c) { return marker(c, 3); },
        "onClickOpen: send 15703, removeALLMessage, wait(30)\n"
        "onClickClose: hidden\n"},
    {"QZ_NodeUnrivaledChapter", "box", [](Ctx& c) { return marker(c, 2); },
        "onClickOpen: hidden\n"
        "onClickClose: send 15718\n"},
    {"QZ_NodeUnrivaledChapter", "ahead", [](Ctx& c) { return marker(c, 4); },
        "onClickOpen: +QZ_LayerRewardOne\n"
        "onClickClose: hidden\n"},
    {"QZ_NodeUnrivaledChapter", "passed", [](Ctx& c) { return marker(c, 1); },
        "onClickOpen: hidden\n"
        "onClickClose: toast(80000130)\n"},
    {"QZ_NodeChapterFight", "", [](Ctx& c) { return dungeonPopup(c); },
        "onIconClick: disabled\n"
        "onIconClick#2: disabled\n"
        "onIconClick#3: disabled\n"
        "onFightClick: +QZ_LayerUnrivaledPrepare, -QZ_LayerUnrivaledChapter\n"
        "onCloseClick: -QZ_NodeChapterFight\n"},
    {"QZ_LayerUnrivaledPrepare", "", [](Ctx& c) {
         // The fixture puts general 9001 on slot 1. Accordingly ger1Change is expected just to
         // run, while the five other places open QZ_NodeGerList.
         unrivaled();
         return c.push(QZ_LayerUnrivaledPrepare::create(3)); },
        "ger1Change: ran\n"
        "ger2Change: +QZ_NodeGerList, -QZ_LayerUnrivaledPrepare\n"
        "ger3Change: +QZ_NodeGerList, -QZ_LayerUnrivaledPrepare\n"
        "ger4Change: +QZ_NodeGerList, -QZ_LayerUnrivaledPrepare\n"
        "ger5Change: +QZ_NodeGerList, -QZ_LayerUnrivaledPrepare\n"
        "ger6Change: +QZ_NodeGerList, -QZ_LayerUnrivaledPrepare\n"
        "onFightClicked: send 15710, removeALLMessage, wait(15)\n"
        "onDetailClicked: +QZ_LayerUnrivalHelp, -QZ_LayerUnrivaledPrepare\n"
        "onCloseClick: -QZ_LayerUnrivaledPrepare\n"},
    {"QZ_NodeUnrivaledRankUnit", "", [](Ctx& c) {
         unrivaled();
         UnrivalRankDetail d;
         d.guildName = "G";
         d.rank = 1;
         d.reachedId = 3;
         return c.add(QZ_NodeUnrivaledRankUnit::create(d)); },
        "(no selectors)\n"},
    {"QZ_LayerWantedMain", "startable", [](Ctx& c) -> engine::Node* { return wantedMain(c); },
        "onWantedListClick: ran\n"
        "onWantedDoingClick: +QZ_NodeWantedDoing, -QZ_NodeWantedBeginState\n"
        "onCloseClick: -QZ_LayerWantedMain\n"},
    {"QZ_LayerWantedMain", "running", [](Ctx& c) -> engine::Node* { return wantedMain(c, true); },
        "onWantedListClick: +QZ_NodeWantedBeginState, -QZ_NodeWantedDoing\n"
        "onWantedDoingClick: ran\n"
        "onCloseClick: -QZ_LayerWantedMain\n"},
    {"QZ_NodeWantedBeginState", "", [](Ctx& c) {
         // The tasks must be delivered before task(2) can find anything. The row is placed by hand
         // because it is shown without the main screen that would hold it.
         wantedTasks();
         QZ_NodeWantedBeginState* row = QZ_NodeWantedBeginState::create();
         row->setInfo(task(2));
         row->setPosition(engine::Point(160, 240));
         return c.push(row); },
        "onRefreshClick: send 17614, removeALLMessage, wait(5)\n"
        "onDetailClick: +QZ_NodeWantedIntro\n"},
    {"QZ_NodeWantedDoing", "running", [](Ctx& c) {
         // Task 1 is the one with a start time and a working general. While it runs, accelerating
         // is expected to send 17616 and collecting is hidden.
         wantedTasks();
         QZ_NodeWantedDoing* row = QZ_NodeWantedDoing::create();
         row->setInfo(task(1));
         row->setPosition(engine::Point(160, 240));
         return c.push(row); },
        "onBtnAccelerateClick: send 17616, removeALLMessage, wait(5)\n"
        "onGetClick: hidden\n"},
    {"QZ_NodeWantedDoing", "done", [](Ctx& c) {
         // The same task, now past its end, turns the expectation round: accelerating is hidden
         // and collecting sends 17603.
         wantedTasks(true);
         QZ_NodeWantedDoing* row = QZ_NodeWantedDoing::create();
         row->setInfo(task(1));
         row->setPosition(engine::Point(160, 240));
         return c.push(row); },
        "onBtnAccelerateClick: hidden\n"
        "onGetClick: send 17603, removeALLMessage, wait(5)\n"},
    {"QZ_NodeWantedIntro", "", [](Ctx& c) -> engine::Node* { return wantedIntro(c); },
        "onLockClick: ran\n"
        "onOneKeyClick: ran\n"
        "onBeginClick: disabled\n"
        "onCloseClick: -QZ_NodeWantedIntro\n"},
    {"QZ_NodeWantedGerIcon", "placeholder", [](Ctx& c) -> engine::Node* {
         QZ_NodeWantedIntro* popup = wantedIntro(c);  // the required kind's icon in place 1
         return firstIcon(popup); },
        "onIconClick: +QZ_NodeWantedGerList, -QZ_NodeWantedIntro\n"},
    {"QZ_NodeWantedGerIcon", "chosen", [](Ctx& c) {
         // The cast gives the id the 64-bit type that generals have in the task data; a plain 9001
         // would be an int when the overload of create() is chosen.
         QZ_NodeWantedGerIcon* icon = QZ_NodeWantedGerIcon::create(static_cast<uint64_t>(9001));
         icon->setPosition(engine::Point(140, 200));
         return c.add(icon); },
        "onIconClick: ran\n"},
    {"QZ_NodeWantedGerList", "", [](Ctx& c) -> engine::Node* {
         QZ_NodeWantedIntro* popup = wantedIntro(c);
         // 1001 is the type that task 2 requires, so the chooser asks for the same kind of general
         // as the popup beneath it.
         QZ_NodeWantedGerList* list = QZ_NodeWantedGerList::create(0, 1001);
         // The popup was pushed onto the main screen with false, the chooser is pushed with true.
         // Closing the chooser is expected to bring QZ_NodeWantedIntro back.
         popup->pushLayer(list, true);
         return list; },
        "onCloseClick: +QZ_NodeWantedIntro, -QZ_NodeWantedGerList\n"},
    {"QZ_LayerWantedReward", "", [](Ctx& c) { return wantedReward(c); },
        "onCommitClicked: -QZ_LayerWantedReward\n"},
};

// Names that have no row of their own, each with the reason why there is nothing to create or
// click.
QZ_SCREEN_OMISSIONS(unrivaled) = {
    {"UnrivaledMessages", "constants of the unrivaled mode's messages and layout names; not a class"},
    {"WantedScreenIds", "constants of the wanted screens' layout names and texts; not a class"},
};

}  // namespace screentest
