// The runner's road: the trace of what happens on screen and on the wire, and the script that
// plays the game like a player.
#pragma once

class RoadTrace;

// One call from main: takes "--script FILE" and "--verbose" out of the arguments (and reads
// "--quiet"), loads the script, and from the first frame on traces every frame and plays the
// script's steps (see apps/client/RoadScript.h for the format). False after a message when the
// script cannot be read.
namespace Road {
bool setUp(int& argc, char** argv);
// True without a script, or once it has ended, passed or failed.
bool finished();
bool failed();
// The trace of the run (made by setUp).
RoadTrace* trace();
// At the end of the run: prints the order of the screens ("road: screens A > B > C") and the
// number of the loading's managers still alive ("road: 0 loading managers alive"); 0 when the
// script passed or there was none, else 5 (a step that had not ended by then fails with the
// screen on top and the last messages).
int result();
}
