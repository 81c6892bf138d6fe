// Rows of the cross-server contest (Classes/Game/Arena): the sign-up screen while sign-up is open
// and while the preliminaries are over, its match rows, the player list with its rows and the
// rule screen.
#include <string>
#include <vector>

#include "Common/SerBuffer.h"
#include "Game/Arena/QZ_KingFightUnitDescrible.h"
#include "Game/Arena/QZ_LayerOnesHelp.h"
#include "Game/Arena/QZ_LayerOnesJonin.h"
#include "Game/Arena/QZ_LayerOnesRankList.h"
#include "Game/Arena/QZ_NodeOnesRpUnit.h"
#include "Game/Arena/QZ_NodeUnitOnesShow.h"
#include "Game/Arena/QZ_OnesData.h"
#include "Game/Arena/QZ_OnesRec.h"
#include "Game/Arena/QZ_OnesReplayUint.h"
#include "Game/Arena/QZ_OnesRole.h"
#include "ReplyDelivery.h"
#include "ScreenTable.h"
#include "engine/Array.h"
#include "engine/String.h"

namespace screentest {
namespace {

// The contest as a state reply leaves it: that status, signed up or not, the stage ending far
// ahead, the preliminaries over or not, with two qualified names per group.
QZ_OnesData* ones(uint8_t status, bool signedUp, bool preOver) {
    SerBuffer b;
    b.WriteUINT8(status);
    b.WriteUINT32(2000000000);
    b.WriteUINT16(3);
    b.WriteUINT8(signedUp ? 1 : 0);
    b.WriteUINT16(0);
    b.Write(std::string());
    b.WriteUINT32(0);
    b.WriteUINT32(0);
    b.WriteUINT8(0);
    b.WriteUINT8(preOver ? 1 : 0);
    b.WriteUINT8(1);
    for (int group = 0; group < 2; ++group) {
        b.WriteUINT16(2);
        b.Write(std::string(group ? "E1" : "S1"));
        b.Write(std::string(group ? "E2" : "S2"));
    }
    QZ_OnesData* o = QZ_OnesData::getInstance();
    deliverReply(o, 12921, b);
    return o;
}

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
    rec->setResults(&won, 1);
    rec->setRound(4);
    return rec;
}

QZ_KingFightUnitDescrible* header() {
    QZ_KingFightUnitDescrible* d = QZ_KingFightUnitDescrible::create();
    d->setType(2);
    d->setDescrible("H");
    return d;
}

engine::Array* names(std::vector<std::string> list) {
    engine::Array* a = engine::Array::create();
    for (const std::string& n : list) a->addObject(engine::String::create(n));
    return a;
}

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
};

QZ_SCREEN_OMISSIONS(ones) = {
    {"OnesIds", "constants of the cross-server contest's message numbers and layout names; not a class"},
};

}  // namespace
}  // namespace screentest
