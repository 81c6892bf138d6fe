#include "Game/Guild/PlayableFight.h"

#include "Common/ReplyReader.h"
#include "Game/Fight/FightRecord.h"
#include "Game/Fight/QZ_NetStructFight.h"
#include "engine/Log.h"

namespace PlayableFight {

// A cut record's zeros would play as an empty fight on a scene with nothing to show; the reply's
// screen stays as it was instead.
bool check(const sc_fight* fight, bool whole, const char* reply) {
    const char* fault = nullptr;
    if (!fight) fault = "no fight record";
    else if (!whole) fault = "the fight record is cut";
    else if (!fight->fighterList) fault = "the fight record has no fighters";
    if (!fault) return true;
    engine::log("%s: %s, nothing is played", reply ? reply : "fight", fault);
    return false;
}

sc_fight* read(QZ_NetStructFight& parser, ReplyReader& r, const char* reply) {
    bool whole = r.ok();
    sc_fight* fight = parser.sc_fight_request(r);
    if (check(fight, whole && r.ok(), reply)) return fight;
    deleteFightRecord(fight);
    return nullptr;
}

}  // namespace PlayableFight
