// Rows of the cross-server contest (Classes/Game/Arena): the sign-up screen while sign-up is open
// and while the preliminaries are over, its match rows, the player list with its rows and the
// rule screen.
#include <string>
#include <utility>
#include <vector>

#include "Common/SerBuffer.h"
#include "Game/Arena/QZ_KingFightUnitDescrible.h"
#include "Game/Arena/QZ_EmperorDataManager.h"
#include "Game/Arena/QZ_LayerOnesFight.h"
#include "Game/Arena/QZ_LayerOnesHelp.h"
#include "Game/Arena/QZ_LayerOnesJonin.h"
#include "Game/Arena/QZ_LayerOnesRankList.h"
#include "Game/Arena/QZ_LayerOnesReplay.h"
#include "Game/Arena/QZ_LayerOnesReport.h"
#include "Game/Arena/QZ_LayerOnesSupport.h"
#include "Game/Arena/QZ_NodeOnesBet.h"
#include "Game/Arena/QZ_NodeOnesEight.h"
#include "Game/Arena/QZ_NodeOnesRplayUnit.h"
#include "Game/Arena/QZ_NodeOnesSupport.h"
#include "Game/Arena/QZ_NodeOnesRpUnit.h"
#include "Game/Arena/QZ_NodeUnitOnesShow.h"
#include "Game/Arena/QZ_OnesData.h"
#include "Game/Arena/QZ_OnesRec.h"
#include "Game/Arena/QZ_OnesReplayUint.h"
#include "Game/Arena/QZ_OnesRole.h"
#include "Game/Arena/QZ_OnesSupport.h"
#include "ReplyDelivery.h"
#include "ScreenTable.h"
#include "engine/Array.h"
#include "engine/String.h"

namespace screentest {
namespace {

// The contest as a state reply leaves it: that status, signed up or not, the stage ending far
// ahead, the preliminaries over or not, with two qualified names per group.
QZ_OnesData* ones(uint8_t status, bool signedUp, bool preOver, bool bracket = false) {
    // The handler reads the fields back in the order they were written, with no names or tags
    // between them. The order and width of each write are therefore the message format: adding,
    // dropping or resizing one shifts everything after it.
    SerBuffer b;
    b.WriteUINT8(status);
    // The value fits in a signed 32-bit integer too (the limit is 2147483647), so it stays
    // positive whichever way it is read.
    b.WriteUINT32(2000000000);
    b.WriteUINT16(3);
    b.WriteUINT8(signedUp ? 1 : 0);
    // The bracket: the last sixteen, quarter-finals, semi-finals and the final, each won by role one.
    std::vector<std::pair<int, int>> rounds = {{4, 8}, {3, 4}, {2, 2}, {1, 1}};
    // The count must equal the number of records the loop below writes: 8 + 4 + 2 + 1 = 15.
    // Without a bracket it is 0, and the loop leaves on its first pass, so no record follows.
    b.WriteUINT16(bracket ? 15 : 0);
    // Each pair is the round number and how many matches it has. Rounds count down to the final,
    // so round 4 has eight matches and round 1 has one.
    for (auto [round, count] : rounds) {
        if (!bracket) break;
        for (int i = 0; i < count; ++i) {
            // The sixteen players are the letters A to P, and step is how many of them one match
            // covers: 2, 4, 8, then 16. The first name is the start of that span and the second
            // its middle, which keeps the rounds consistent when role one wins each match. In
            // round 4, match 2 is E against F and match 3 is G against H; in round 3, match 1 has
            // step 4 and is E against G, the two winners.
            int step = 16 / count;
            b.Write(std::string(1, static_cast<char>('A' + i * step)));
            b.Write(std::string(1, static_cast<char>('A' + i * step + step / 2)));
            b.WriteUINT16(1);
            // The match id stays unique across rounds because no round has 100 matches: 400 to
            // 407, 300 to 303, 200 and 201, then 100.
            b.WriteUINT64(static_cast<uint64_t>(round * 100 + i));
            // Role ids follow the same offsets as the letters, so A is 101 and P is 116. A player
            // who advances keeps one id through all the rounds.
            b.WriteUINT32(static_cast<uint32_t>(101 + i * step));
            b.WriteUINT32(static_cast<uint32_t>(101 + i * step + step / 2));
            b.WriteUINT64(1);
            b.WriteUINT64(2);
            b.WriteUINT8(static_cast<uint8_t>(round));
            for (int k = 0; k < 4; ++k) b.WriteUINT8(1);
            b.WriteUINT16(0);
            b.WriteUINT16(0);
            // A list of one entry: its length, then a single byte 1, the same value that match()
            // passes to setResults().
            b.WriteUINT16(1);
            b.WriteUINT8(1);
        }
    }
    b.Write(std::string());
    b.WriteUINT32(0);
    b.WriteUINT32(0);
    b.WriteUINT8(0);
    b.WriteUINT8(preOver ? 1 : 0);
    b.WriteUINT8(1);
    // Each group is a length of 2 followed by that many names: S1 and S2 for group 0, then E1 and
    // E2 for group 1.
    for (int group = 0; group < 2; ++group) {
        b.WriteUINT16(2);
        b.Write(std::string(group ? "E1" : "S1"));
        b.Write(std::string(group ? "E2" : "S2"));
    }
    QZ_OnesData* o = QZ_OnesData::getInstance();
    // The state goes in through the reply path, not through setters, so the data object's own
    // handling of 12921 fills it. That object is a shared instance, which is why the rows below
    // can ignore the returned pointer and why they call this before they create a screen.
    deliverReply(o, 12921, b);
    return o;
}

// Builds a match record directly, without a reply, for the rows that take one as an argument. It
// is separate from the bracket in ones(): its roles have ids 1 and 2, not 101 and up. It has one
// fight and one result, and role one is the "A" that the QZ_NodeOnesBet row shows.
QZ_OnesRec* match() {
    QZ_OnesRec* rec = QZ_OnesRec::create();
    rec->getRoleOne()->setName("A");
    rec->getRoleOne()->setRoleID(1);
    rec->getRoleTwo()->setName("B");
    rec->getRoleTwo()->setRoleID(2);
    QZ_OnesReplayUint* fight = QZ_OnesReplayUint::create();
    fight->setRelayID(55);
    rec->getFights()->addObject(fight);
    uint8_t won = 1;
    // The results are passed as a pointer and a length, so a single byte serves as an array of
    // one.
    rec->setResults(&won, 1);
    rec->setRound(4);
    return rec;
}

// A title entry that can stand in a list among match records. QZ_NodeOnesRpUnit::create() accepts
// either kind, and the row built from this one is expected to have no selectors, where the one
// built from match() has onClickReport.
QZ_KingFightUnitDescrible* header() {
    QZ_KingFightUnitDescrible* d = QZ_KingFightUnitDescrible::create();
    d->setType(2);
    d->setDescrible("H");
    return d;
}

// An engine array holds engine objects, so each standard string is wrapped in an engine::String.
// Order and duplicates are kept, and an empty list gives an empty array, not null.
engine::Array* names(std::vector<std::string> list) {
    engine::Array* a = engine::Array::create();
    for (const std::string& n : list) a->addObject(engine::String::create(n));
    return a;
}

// Name and id agree with the bracket that ones() builds, where player A has role id 101, so the
// support rows refer to someone who is in the contest.
QZ_OnesSupport* supportRecord() {
    QZ_OnesSupport* s = QZ_OnesSupport::create();
    s->setRoleID(101);
    s->setName("A");
    s->setPrice(500);
    return s;
}

// Many screens here read the shared contest data, so their factories first call ones() with the
// state they need and only then create the screen. The state outlives the row, so a row that
// depends on it must set it again and not rely on the row before.
QZ_SCREEN_ROWS(ones) = {
    {"QZ_LayerOnesJonin", "sign-up", [](Ctx& c) {
         ones(2, false, false);
         return c.push(QZ_LayerOnesJonin::create()); },
        "onJoinClick: send 12910, removeALLMessage, wait(15)\n"
        "onSkyClick: send 12924, removeALLMessage, wait(15)\n"
        "onEarthClick: send 12924, removeALLMessage, wait(15)\n"
        "onLastSkyClick: send 12924, removeALLMessage, wait(15)\n"
        "onLastEarthClick: send 12924, removeALLMessage, wait(15)\n"
        "onDetailClick: +QZ_LayerOnesHelp, -QZ_LayerOnesJonin\n"},
    {"QZ_LayerOnesJonin", "qualified", [](Ctx& c) {
         // Differs from the "sign-up" row in the status (4 against 2), in being signed up and in
         // the preliminaries being over. The visible result is that onJoinClick goes from sending
         // 12910 to being hidden.
         ones(4, true, true);
         return c.push(QZ_LayerOnesJonin::create()); },
        "onJoinClick: hidden\n"
        "onSkyClick: send 12924, removeALLMessage, wait(15)\n"
        "onEarthClick: send 12924, removeALLMessage, wait(15)\n"
        "onLastSkyClick: send 12924, removeALLMessage, wait(15)\n"
        "onLastEarthClick: send 12924, removeALLMessage, wait(15)\n"
        "onDetailClick: +QZ_LayerOnesHelp, -QZ_LayerOnesJonin\n"},
    {"QZ_NodeOnesRpUnit", "match", [](Ctx& c) { return c.push(QZ_NodeOnesRpUnit::create(match())); },
        "onClickReport: send 12905, removeALLMessage\n"},
    {"QZ_NodeOnesRpUnit", "header", [](Ctx& c) { return c.push(QZ_NodeOnesRpUnit::create(header())); },
        "(no selectors)\n"},
    {"QZ_LayerOnesRankList", "", [](Ctx& c) { return c.push(QZ_LayerOnesRankList::create(names({"A", "B", "C"}), 3)); },
        "onCloseClick: -QZ_LayerOnesRankList\n"},
    {"QZ_NodeUnitOnesShow", "names", [](Ctx& c) { return c.push(QZ_NodeUnitOnesShow::create(0, "A", "B")); },
        "(no selectors)\n"},
    {"QZ_NodeUnitOnesShow", "header", [](Ctx& c) { return c.push(QZ_NodeUnitOnesShow::create(1, "H")); },
        "(no selectors)\n"},
    {"QZ_LayerOnesHelp", "", [](Ctx& c) { return c.push(QZ_LayerOnesHelp::create()); },
        "onCloseClick: -QZ_LayerOnesHelp\n"},
    {"QZ_LayerOnesFight", "support", [](Ctx& c) {
         // The bracket is delivered in full here as well, yet the replay buttons are expected to
         // be hidden. Compared with the "final" row, this shows that their visibility does not
         // follow from the match records alone.
         ones(5, true, true, true);
         return c.push(QZ_LayerOnesFight::create()); },
        "onSkyClick: ran\n"
        "onEarthClick: send 12920, removeALLMessage, wait(15)\n"
        "onPreClick: send 12903, removeALLMessage, wait(15)\n"
        "onEightClick: toast(10000235)\n"
        "onPriceClick: send 12932, removeALLMessage, wait(15)\n"
        "onBetResultClick: toast(10000232)\n"
        "onDetailClick: +QZ_LayerOnesHelp, -QZ_LayerOnesFight\n"
        "onReplay1_1Click: hidden\n"
        "onReplay1_2Click: hidden\n"
        "onReplay1_3Click: hidden\n"
        "onReplay1_4Click: hidden\n"
        "onReplay2_1Click: hidden\n"
        "onReplay2_2Click: hidden\n"
        "onReplay3_1Click: hidden\n"},
    {"QZ_LayerOnesFight", "final", [](Ctx& c) {
         // The same bracket as in the "support" row with status 12 in place of 5: all seven replay
         // buttons now open QZ_LayerOnesReplay, and onEightClick sends a request where it showed a
         // toast.
         ones(12, true, true, true);
         // The bet flag lives in another shared object, which ones() does not touch, so it is set
         // separately, before the screen is created. Nothing in this row clears it afterwards.
         QZ_EmperorDataManager::getInstance()->setIsBet(1);
         return c.push(QZ_LayerOnesFight::create()); },
        "onSkyClick: ran\n"
        "onEarthClick: send 12920, removeALLMessage, wait(15)\n"
        "onPreClick: send 12903, removeALLMessage, wait(15)\n"
        "onEightClick: send 12903, removeALLMessage, wait(15)\n"
        "onPriceClick: send 12932, removeALLMessage, wait(15)\n"
        "onBetResultClick: send 12810, removeALLMessage, wait(15)\n"
        "onDetailClick: +QZ_LayerOnesHelp, -QZ_LayerOnesFight\n"
        "onReplay1_1Click: +QZ_LayerOnesReplay, -QZ_LayerOnesFight\n"
        "onReplay1_2Click: +QZ_LayerOnesReplay, -QZ_LayerOnesFight\n"
        "onReplay1_3Click: +QZ_LayerOnesReplay, -QZ_LayerOnesFight\n"
        "onReplay1_4Click: +QZ_LayerOnesReplay, -QZ_LayerOnesFight\n"
        "onReplay2_1Click: +QZ_LayerOnesReplay, -QZ_LayerOnesFight\n"
        "onReplay2_2Click: +QZ_LayerOnesReplay, -QZ_LayerOnesFight\n"
        "onReplay3_1Click: +QZ_LayerOnesReplay, -QZ_LayerOnesFight\n"},
    {"QZ_NodeOnesBet", "", [](Ctx& c) { return c.push(QZ_NodeOnesBet::create(match()->getRoleOne())); },
        "onCompareClick: send 10419, removeALLMessage, wait(15), removeALLMessage, wait(10)\n"},
    {"QZ_LayerOnesSupport", "", [](Ctx& c) -> engine::Node* {
         ones(5, true, true, true);
         QZ_LayerOnesSupport* s = QZ_LayerOnesSupport::create();
         // Returns of nullptr and of a typed pointer in one lambda would deduce different types,
         // so these factories spell out engine::Node* as the return type.
         if (!s) return nullptr;
         c.push(s);
         // The screen is pushed first and then given its list of one record, as if the data had
         // arrived while it was open. The QZ_LayerOnesReport rows do it the other way round and
         // fill the screen before pushing it.
         s->onResetData(0, engine::Array::createWithObjects(supportRecord()));
         return s; },
        "onCloseClick: -QZ_LayerOnesSupport\n"},
    {"QZ_NodeOnesSupport", "", [](Ctx& c) -> engine::Node* {
         ones(5, true, true, true);
         QZ_NodeOnesSupport* row = QZ_NodeOnesSupport::create();
         // A failed create() skips only the filling; the push below still receives the null row.
         if (row) row->setData(supportRecord(), false);
         return c.push(row); },
        "onBetClicked: send 12930, removeALLMessage, wait(16)\n"},
    {"QZ_LayerOnesReport", "preliminaries", [](Ctx& c) -> engine::Node* {
         QZ_LayerOnesReport* r = QZ_LayerOnesReport::create(0);
         if (!r) return nullptr;
         engine::Array* list = engine::Array::create();
         // The preliminaries' list is built through addDescribe(), while the "last eight" row
         // hands over an array holding just the match. The two rows cover both shapes of list that
         // onResetData() is given.
         QZ_OnesRec::addDescribe(list, match());
         r->onResetData(list);
         return c.push(r); },
        "onCloseClick: -QZ_LayerOnesReport\n"},
    {"QZ_LayerOnesReport", "last eight", [](Ctx& c) -> engine::Node* {
         QZ_LayerOnesReport* r = QZ_LayerOnesReport::create(1);
         if (!r) return nullptr;
         r->onResetData(engine::Array::createWithObjects(match()));
         return c.push(r); },
        "onCloseClick: -QZ_LayerOnesReport\n"},
    {"QZ_NodeOnesEight", "", [](Ctx& c) { return c.push(QZ_NodeOnesEight::create(match())); },
        "(no selectors)\n"},
    {"QZ_LayerOnesReplay", "", [](Ctx& c) { return c.push(QZ_LayerOnesReplay::create(0, match())); },
        "onCloseClick: -QZ_LayerOnesReplay\n"},
    {"QZ_NodeOnesRplayUnit", "", [](Ctx& c) -> engine::Node* {
         QZ_NodeOnesRplayUnit* row = QZ_NodeOnesRplayUnit::create();
         // The same id as the fight in match(), set straight on the row because no match record is
         // involved here.
         if (row) row->setRplayID(55);
         return c.push(row); },
        "onRelayClick: send 12905, removeALLMessage\n"},
};

// An entry pairs a name that has no row with the reason for it; OnesIds holds constants, so there
// is no screen to create.
QZ_SCREEN_OMISSIONS(ones) = {
    {"OnesIds", "constants of the cross-server contest's message numbers and layout names; not a class"},
};

}  // namespace
}  // namespace screentest
