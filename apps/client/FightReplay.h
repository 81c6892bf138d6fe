// The runner's fight replay: plays a fight file headless and prints its action log.
#pragma once

// One call from main, before anything else: when the arguments hold "--fight FILE", plays that
// fight (one body as the wire carries it) to its end on a manual clock and returns true with the
// exit code in rc (0 played to the end, 2 bad options or file, 3 the fight did not end). Without
// "--fight" it returns false and leaves the arguments alone.
//   --fight FILE        the fight body (an arena body with --arena); a reward block may follow it
//   --fight-type N      the record's fight type (1)
//   --arena             the arena body and scene
//   --boss-mask TEXT    the boss positions of the second side ("000000")
//   --skip-at SECONDS   presses the skip button when the clock reaches that time
//   --level N, --vip N  the role (20, 0); --speed-up switches the fight speed-up on
//   --seed N            the fight's random seed
//   --resources DIR     the resource root (./resources); --verbose shows the log lines
namespace FightReplay {
bool run(int argc, char** argv, int& rc);
}
