// A city battle replay record: what the city battle needs to ask for a replay again.
#pragma once

#include <cstdint>

#include "engine/Ref.h"

// TODO: stand-in of the city battle's replay record; only its id is here.
class CB_Replay : public engine::Ref {
public:
    static CB_Replay* create(uint64_t replayID) {
        CB_Replay* r = new CB_Replay();
        r->m_replayID = replayID;
        return engine::autoreleased(r);
    }
    uint64_t getReplayID() const { return m_replayID; }

private:
    CB_Replay() = default;
    uint64_t m_replayID = 0;
};
