// Pictures of the road: one PNG per screen the trace names, taken once the screen has rested, and a
// page that shows them in order with the trace lines that led to each.
#pragma once

#include <string>

// setUp takes "--pictures DIR" out of the arguments. With it, from the first frame on, each screen
// the trace adds to its order (the scene entered, each window opened) is pictured once the running
// scene has rested: no shown layout window still plays a timeline that ends (its entry animation),
// and a few frames passed without a new screen; after 4 s it is pictured as it is. Pictures are at
// the frame size of the run, named by order and class ("012-QZ_SceneMain.png"); DIR/index.html
// shows them in order, each with the runner's output lines since the picture before. Earlier
// pictures of that form in DIR are removed first. False after a message when DIR cannot be made.
namespace RoadPictures {
bool setUp(int& argc, char** argv);
bool enabled();
// True while a screen the trace named waits for its picture: the script's acting steps wait too,
// so each picture shows its screen before the next touch changes it.
bool holdsTheRoad();
// The script's "picture" step: the screen as this frame draws it, under the name (the class on top
// when empty), into the pictures folder (DIR, else "pictures/" under the writable folder).
void saveCurrent(const std::string& name);
// At the end of the run: screens still waiting are pictured as they are, the page is written and
// "road: N pictures in DIR (DIR/index.html)" printed.
void finish();
}  // namespace RoadPictures
