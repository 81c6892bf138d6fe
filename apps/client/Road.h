// The runner's road: the trace of what happens on screen and on the wire, and the steps that play
// the game like a player, from a script file or typed by a person.
#pragma once

#include <string>

#include "RoadTrace.h"

namespace Road {
struct Options {
    std::string script;        // a script file to play first (none: no script)
    bool interactive = false;  // then steps from standard input, one line at a time
    bool fast = false;         // frames step a manual clock: they keep pace with the connection
    RoadTrace::Level level = RoadTrace::kNormal;
    std::string serverBase;    // the dev server's HTTP base, for "post" steps
};
// Loads the script and, from the first frame on, traces every frame and plays the steps (the
// format is in apps/client/RoadScript.h). False after a message when the script cannot be read.
// In a person's session each line typed is played as a step; after it the screen on top and the
// buttons a player could press are printed; a step that fails or does not parse only ends itself;
// the end of the input logs out (when in the game) and ends the run.
bool start(const Options& options);
// True without steps, or once they have ended, passed or failed (and, in a person's session, the
// input has ended and the logout is done).
bool finished();
bool failed();
// The trace of the run (made by start).
RoadTrace* trace();
// At the end of the run: prints the order of the screens ("road: screens A > B > C") and the
// number of the loading's managers still alive ("road: 0 loading managers alive"); 0 when the
// script passed or there was none, else 5 (a step that had not ended by then fails with the
// screen on top and the last messages).
int result();
}  // namespace Road
