// Rows of the three-versus-three event (Classes/Game/Arena): the main screen open and closed, its
// squad units, the first-three heads, both report rows, the rules popup and both result screens.
#include "Common/SerBuffer.h"
#include "Game/Arena/QZ_LayerReplayResultTVT.h"
#include "Game/Arena/QZ_LayerResultTVT.h"
#include "Game/Arena/QZ_LayerTVTInstruction.h"
#include "Game/Arena/QZ_LayerThreeVsThree.h"
#include "Game/Arena/QZ_MyReportTVTNodeItem.h"
#include "Game/Arena/QZ_NBReportTVTNodeItem.h"
#include "Game/Arena/QZ_NodeTVTRankHead.h"
#include "Game/Arena/QZ_TVTManager.h"
#include "Game/Arena/QZ_TVTNodeItem.h"
#include "Game/Arena/TVTRecords.h"
#include "Game/Fight/FightRecord.h"
#include "Game/Role/QZ_RoleData.h"
#include "ReplyDelivery.h"
#include "ScreenTable.h"

namespace screentest {
namespace {

// The UID is narrowed to 32 bits, the width used for role ids in the replies and records below.
// Rows build on it in pairs: ownID() is the player and ownID() + 1 is somebody else. In the
// QZ_TVTNodeItem and QZ_NodeTVTRankHead rows the first expects onCompareClick to just run, the
// second expects it to send 10419.
uint32_t ownID() { return static_cast<uint32_t>(QZ_RoleData::getInstance()->getUID()); }

// Appends one side of the 15802 reply to the caller's buffer: a 16-bit count, then the members.
// The ids start one above firstID, so squad(b, 800) writes 801 and 802, and squad(b, ownID())
// writes two ids that both differ from the player's own.
void squad(SerBuffer& b, uint32_t firstID) {
    // The count has to equal the number of passes of the loop below. The buffer carries no field
    // names, so one member too many or too few would shift every value written after it.
    b.WriteUINT16(2);
    for (uint8_t pos = 1; pos <= 2; ++pos) {
        b.WriteUINT32(firstID + pos);
        b.Write(std::string("M") + std::to_string(pos));
        b.WriteUINT16(30);
        b.WriteUINT64(5000);
        b.WriteUINT8(1);
        b.WriteUINT8(pos);
        b.WriteUINT8(1);
    }
}

// The event open (15820, then 15802: two members a side, ends in an hour, refreshes paid).
void openEvent() {
    QZ_TVTManager* m = QZ_TVTManager::getInstance();
    SerBuffer open;
    open.WriteUINT8(1);
    deliverReply(m, 15820, open);
    SerBuffer b;
    // The fields go out by position and width alone. Changing a WriteUINT8 to a WriteUINT16, or
    // swapping two lines, changes what is read from there on. The 3600 is the hour until the event
    // ends, in seconds.
    b.WriteUINT8(1);
    b.WriteUINT32(3600);
    b.WriteUINT8(0);
    b.WriteUINT8(0);
    b.WriteUINT16(20);
    b.WriteUINT32(3);
    b.WriteUINT32(90);
    // The own side goes first and the opposing side second; the two blocks have the same layout,
    // so only the order tells them apart.
    squad(b, ownID());
    squad(b, 800);
    b.WriteUINT16(0);
    deliverReply(m, 15802, b);
}

// The event closed (15822: the first three, opens in an hour).
void closedEvent() {
    SerBuffer b;
    b.WriteUINT8(1);
    b.WriteUINT16(3);
    for (uint32_t rank = 1; rank <= 3; ++rank) {
        // The first rank is the player, the other two are 902 and 903. This gives the closed
        // screen one own head and two foreign ones, matching its three onCompareClick lines: the
        // first just runs, the second and third send 10419.
        b.WriteUINT32(rank == 1 ? ownID() : 900 + rank);
        b.Write(std::string("T") + std::to_string(rank));
        b.WriteUINT64(7000);
        // Falls as the rank number grows: 99, 98 and 97 for ranks 1, 2 and 3.
        b.WriteUINT32(100 - rank);
        b.WriteUINT8(1);
        b.WriteUINT32(rank);
        b.WriteUINT8(1);
        b.WriteUINT16(40);
    }
    // These three values follow the list once, outside the loop. The last of them is the hour
    // until the event opens.
    b.WriteUINT32(50);
    b.WriteUINT32(8);
    b.WriteUINT32(3600);
    deliverReply(QZ_TVTManager::getInstance(), 15822, b);
}

// A replay of two fights, the own side winning the first, with sides of three.
void replayed() {
    QZ_TVTManager* tvt = QZ_TVTManager::getInstance();
    // The manager is a singleton, so fights left by an earlier row would still be in its list.
    // Clearing first makes the replay exactly two fights long.
    tvt->clearFights();
    for (int8_t flag : {1, 0}) {
        // The list holds pointers, so each fight needs an object of its own that outlives this
        // function; the address of a local would dangle.
        auto* fight = new sc_fight();
        fight->fightResult = flag;
        tvt->getFightList().push_back(fight);
    }
    for (uint8_t side : {1, 2}) {
        // assign replaces the old contents, so running this again still leaves three members a
        // side and not six.
        tvt->getReplaySide(side).assign(3, p_team_member());
        // The loop variable is a reference because the names must be changed in the manager's own
        // list. Side 1 gets "O" and side 2 gets "T".
        for (p_team_member& m : tvt->getReplaySide(side)) m.name = side == 1 ? "O" : "T";
    }
}

// Builds a member in which only the role id varies, so the "own" and "other" rows differ by the id
// and the arguments passed beside it.
p_team_member member(uint32_t roleID) {
    p_team_member m;
    m.roleID = roleID;
    m.name = "U";
    m.position = 1;
    return m;
}

// The same idea for a head of the first three: the rank stays 1, and the role id alone decides
// between the "own" and "other" expectation.
p_teampvp_rank rankEntry(uint32_t roleID) {
    p_teampvp_rank e;
    e.roleID = roleID;
    e.name = "H";
    e.rank = 1;
    return e;
}

}  // namespace

// Each row gives the class, a variant name that keeps several rows of one class apart, a lambda
// that prepares the data and returns the node, and the expected text with one line per selector. A
// repeated selector is numbered from its second occurrence, as in onCompareClick#2.
QZ_SCREEN_ROWS(tvt) = {
    {"QZ_LayerThreeVsThree", "open", [](Ctx& c) {
         // The replies are delivered before the screen is created, so it starts out on an open
         // event. Here the refresh and fight selectors are expected to send.
         openEvent();
         return c.push(QZ_LayerThreeVsThree::create()); },
        "OnArenaClick: ran\n"
        "OnRankClick: send 15803, removeALLMessage, wait(20)\n"
        "OnMyReportClick: send 15805, removeALLMessage, wait(20)\n"
        "OnNBReportClick: send 15805, removeALLMessage, wait(20)\n"
        "OnInstructionClick: +QZ_LayerTVTInstruction, -QZ_LayerThreeVsThree\n"
        "OnRefreshOurClick: send 15809, removeALLMessage, wait(20)\n"
        "OnFightClick: send 15807, removeALLMessage, wait(20)\n"
        "OnRefreshEnemyClick: send 15809, removeALLMessage, wait(20)\n"},
    {"QZ_LayerThreeVsThree", "closed", [](Ctx& c) {
         // With the event closed the same refresh and fight selectors are expected to be hidden,
         // and the heads add their onCompareClick lines.
         closedEvent();
         return c.push(QZ_LayerThreeVsThree::create()); },
        "OnArenaClick: ran\n"
        "OnRankClick: send 15803, removeALLMessage, wait(20)\n"
        "OnMyReportClick: send 15805, removeALLMessage, wait(20)\n"
        "OnNBReportClick: send 15805, removeALLMessage, wait(20)\n"
        "OnInstructionClick: +QZ_LayerTVTInstruction, -QZ_LayerThreeVsThree\n"
        "OnRefreshOurClick: hidden\n"
        "OnFightClick: hidden\n"
        "OnRefreshEnemyClick: hidden\n"
        "onCompareClick: ran\n"
        "onCompareClick#2: send 10419, removeALLMessage, wait(10)\n"
        "onCompareClick#3: send 10419, removeALLMessage, wait(10)\n"},
    {"QZ_TVTNodeItem", "other", [](Ctx& c) { return c.add(QZ_TVTNodeItem::create(member(ownID() + 1), 1, false)); },
        "onCompareClick: send 10419, removeALLMessage, wait(10)\n"},
    {"QZ_TVTNodeItem", "own", [](Ctx& c) { return c.add(QZ_TVTNodeItem::create(member(ownID()), 0, true)); },
        "onCompareClick: ran\n"},
    {"QZ_NodeTVTRankHead", "other", [](Ctx& c) { return c.add(QZ_NodeTVTRankHead::create(rankEntry(ownID() + 1))); },
        "onCompareClick: send 10419, removeALLMessage, wait(10)\n"},
    {"QZ_NodeTVTRankHead", "own", [](Ctx& c) { return c.add(QZ_NodeTVTRankHead::create(rankEntry(ownID()))); },
        "onCompareClick: ran\n"},
    {"QZ_MyReportTVTNodeItem", "", [](Ctx& c) {
         // Static because the item is given the record's address and is clicked after this lambda
         // has returned. The assignments overwrite the old values, so a second run does not
         // lengthen the name lists.
         static p_personal_replay r;
         r.replayID = 41;
         r.ownNames = {"A", "B", "C"};
         r.enemyNames = {"X"};
         return c.add(QZ_MyReportTVTNodeItem::create(&r)); },
        "onWatchReplay: send 15817, removeALLMessage, wait(20)\n"},
    {"QZ_NBReportTVTNodeItem", "", [](Ctx& c) {
         static p_gold_replay r;
         r.replayID = 42;
         r.ownerName = "O";
         r.starName = "S";
         r.kind = 2;
         return c.add(QZ_NBReportTVTNodeItem::create(&r)); },
        "onWatchReplay: send 15817, removeALLMessage, wait(20)\n"},
    {"QZ_LayerTVTInstruction", "", [](Ctx& c) { return c.push(QZ_LayerTVTInstruction::create()); }, "onBackClick: -QZ_LayerTVTInstruction\n"},
    {"QZ_LayerResultTVT", "", [](Ctx& c) {
         // Static for the same reason as the replay records above: the screen is created from a
         // pointer and outlives the lambda.
         static sc_fight fight;
         fight.fightResult = 1;
         return c.add(QZ_LayerResultTVT::create(&fight, 10, 20, 30, nullptr)); },
        "onBackClick: -QZ_LayerResultTVT, scene none\n"},
    {"QZ_LayerReplayResultTVT", "", [](Ctx& c) {
         // create() takes no arguments, so the fights and sides have to be in the manager
         // beforehand.
         replayed();
         return c.add(QZ_LayerReplayResultTVT::create()); },
        "onReplayClicked: -QZ_LayerReplayResultTVT\n"
        "onBackClicked: -QZ_LayerReplayResultTVT, scene none\n"},
};

}  // namespace screentest
