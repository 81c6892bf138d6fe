// Rows of the side modes (Classes/Game/Dungeon): the terrace on a locked and on an unlocked page,
// its page picture and the fight scene's peri.
#include <initializer_list>

#include "Common/SerBuffer.h"
#include "Game/Dungeon/QZ_LayerTerrace.h"
#include "Game/Dungeon/QZ_NodeBattlePeri.h"
#include "Game/Dungeon/QZ_NodePeri.h"
#include "Game/Dungeon/QZ_TerraceData.h"
#include "ReplyDelivery.h"
#include "ScreenTable.h"

namespace screentest {
namespace {

struct PeriState {
    uint32_t id, level, battle;
};

// The terrace info over the shipped peri table: the play times and the states.
void terraceInfo(uint32_t plays, std::initializer_list<PeriState> states) {
    SerBuffer b;
    b.WriteUINT8(0);
    b.WriteUINT32(plays);
    b.WriteUINT16(static_cast<uint16_t>(states.size()));
    for (const PeriState& s : states) {
        b.WriteUINT32(s.id);
        b.WriteUINT32(s.level);
        b.WriteUINT32(0);
        b.WriteUINT32(s.battle);
    }
    deliverReply(QZ_TerraceData::getInstance(), 16002, b);
}

QZ_SCREEN_ROWS(side_modes) = {
    {"QZ_LayerTerrace", "locked", [](Ctx& c) {
         terraceInfo(0, {{10001, 0, 0}, {10002, 2, 1}, {10003, 5, 0}});
         return c.push(QZ_LayerTerrace::create());
     },
     "onUpdateClick: hidden\n"
     "onPlayClick: hidden\n"
     "onBattleClick: hidden\n"
     "onBattleClick#2: hidden\n"
     "onUnlockClick: toast(60000124)\n"
     "onCloseClick: -QZ_LayerTerrace\n"
     "OnClickHelp: +QZ_LayerTerraceHelp\n"},
    {"QZ_LayerTerrace", "unlocked", [](Ctx& c) {
         terraceInfo(3, {{10001, 2, 0}, {10002, 2, 1}, {10003, 5, 0}});
         return c.push(QZ_LayerTerrace::create());
     },
     "onUpdateClick: toast(60000123)\n"
     "onPlayClick: toast(60000174)\n"
     "onBattleClick: removeALLMessage, confirm(|60000110|60000111|30000013)\n"
     "onBattleClick#2: hidden\n"
     "onUnlockClick: hidden\n"
     "onCloseClick: -QZ_LayerTerrace\n"
     "OnClickHelp: +QZ_LayerTerraceHelp\n"},
    {"QZ_NodePeri", "", [](Ctx& c) {
         QZ_NodePeri* n = QZ_NodePeri::create();
         if (n) n->showPeriPic(10002);
         return c.add(n);
     },
     "(no selectors)\n"},
    {"QZ_NodeBattlePeri", "", [](Ctx& c) {
         QZ_NodeBattlePeri* n = QZ_NodeBattlePeri::create();
         if (n) n->showPeriPic(10001);
         return c.add(n);
     },
     "(no selectors)\n"},
};

}  // namespace
}  // namespace screentest
