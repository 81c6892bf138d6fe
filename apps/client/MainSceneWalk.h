// The runner's main-scene walk: opens the main scene and walks its router by a script.
#pragma once

// One call from main: takes "--main-scene" and "--walk SCRIPT" out of the arguments. With either,
// in the first frames it asks the game server (when "--game" gave one) for the role record, waits
// for it (at most 10 s), then replaces the running scene by the main scene (again, at most five
// times, when the login road's start scenes replace it). The script's
// steps, ';'-separated, then run one every 30 frames: "G,S" enters group G, screen S through the
// router; "press:NAME" calls the menu selector of that layout name on the current screen, or on
// the main scene when the screen has none. After each step it prints the screen now shown.
namespace MainSceneWalk {
void setUp(int& argc, char** argv);
// True while a walk was asked for and has steps left (the runner keeps running meanwhile).
bool busy();
}
