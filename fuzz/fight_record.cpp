// Every parse operation of the fight-record parser on random bytes: the normal and arena bodies,
// the reward block and star score, the dungeon and encounter replies (which push a fight scene),
// and the action and pause tables. The first byte picks the operation.
#include <cstddef>
#include <cstdint>
#include <string>

#include "Common/SerBuffer.h"
#include "Game/Fight/FightRecord.h"
#include "Game/Fight/QZ_ActionData.h"
#include "Game/Fight/QZ_ActionTimeTable.h"
#include "Game/Fight/QZ_NetStructFight.h"
#include "engine/AutoreleasePool.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Scene.h"

namespace {
const char* const kActions = R"(<actions>
<action actionName="a" actionFlipName="" actionTime="0.1" actionType="1" actionID="2" moveTime="0.2"/>
<action actionName="h" actionFlipName="" actionTime="0" actionType="3" actionID="20" moveTime="0"/>
<action actionName="x" actionFlipName="" actionTime="0.5" actionType="2" actionID="220" moveTime="0"/>
</actions>)";

void setUp() {
    static bool done = false;
    if (done) return;
    done = true;
    engine::setConsoleLogging(false);
    QZ_ActionData::getInstance()->initActionsFromMemory(kActions);
}

// A running scene for the replies to push onto; everything they made goes with the reset.
void withScene(void (*run)(SerBuffer*), SerBuffer* b) {
    engine::Director* director = engine::Director::getInstance();
    director->runWithScene(engine::Scene::create());
    run(b);
    director->reset();
    engine::AutoreleasePool::getInstance()->clear();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    setUp();
    if (size == 0) return 0;
    uint8_t op = data[0] % 8;
    SerBuffer b;
    for (size_t i = 1; i < size; ++i) b.WriteUINT8(data[i]);
    b.SetReadPos(0);
    const char* mask = (data[0] & 0x80) ? "0101" : nullptr;
    QZ_NetStructFight parser(5, 50, mask, 1, 1, 1, 1);
    switch (op) {
        case 0:
            deleteFightRecord(parser.sc_fight_request(&b));
            break;
        case 1:
            deleteFightRecord(parser.sc_arena_fight(&b));
            break;
        case 2:
            deleteFightReward(parser.sc_fight_sore(&b, parser.sc_fight_reward(&b)));
            break;
        case 3:
            withScene([](SerBuffer* buffer) { QZ_NetStructFight(1, 1, "1", 0, 0, 0, 3).sc_battle_challenge(buffer); }, &b);
            break;
        case 4:
            withScene(
                [](SerBuffer* buffer) {
                    QZ_NetStructFight p;
                    p.sc_explore_challenge_encounter(buffer);
                    p.sc_explore_challenge_state(buffer);
                },
                &b);
            break;
        case 5: {
            QZ_ActionData::getInstance()->initActionsFromMemory(std::string(reinterpret_cast<const char*>(data + 1), size - 1));
            QZ_ActionData::getInstance()->initActionsFromMemory(kActions);
            break;
        }
        case 6: {
            QZ_ActionTimeTable table;
            table.loadFromMemory(std::string(reinterpret_cast<const char*>(data + 1), size - 1));
            for (int t = -1; t <= 40; ++t) (void)table.pause(t, 40 - t);
            break;
        }
        default:
            deleteFightRecord(parser.sc_fight_request(&b));
            deleteFightReward(parser.sc_fight_reward(&b));
            break;
    }
    return 0;
}
