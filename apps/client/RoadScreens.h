// Screens a road script may open itself, without pressing its way to them.
#pragma once

#include <string>

// "open CLASS" makes the screen and adds it to the running scene as the game would, or asks the
// main scene's router for it. Each entry goes once the road presses the screen that opens it in
// the game.
namespace RoadScreens {
// False with the reason when the class is not in the table or the screen cannot be made.
bool open(const std::string& className, std::string& why);
// The classes it knows, for "help".
std::string names();
}  // namespace RoadScreens
