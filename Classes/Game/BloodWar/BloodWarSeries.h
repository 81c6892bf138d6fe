// The walk through a blood-war series (live or replayed): which fight plays next, and what opens
// when none is left.
#pragma once

namespace engine {
class Scene;
}

namespace BloodWarSeries {
// The fight scene of the first fight from index on that has a record to play (the opponent's
// name first, then the player's), the current index moved to it; null when none is left.
engine::Scene* nextFightScene(bool replay, int from);
// Starts the series at its current fight: the scene of the first fight with a record is pushed,
// or, with none left, the series result on a scene of its own. A series already started (its
// current fight's record handed over) or without fights starts nothing; false then.
bool start(bool replay);
}  // namespace BloodWarSeries
