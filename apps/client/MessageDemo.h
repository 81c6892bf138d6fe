// The runner's message demo: a confirm box and a toast shown on the running scene and printed.
#pragma once

// One call from main: takes "--demo-message" out of the arguments and, when it was given, shows on
// the first scene that runs for ten frames a two-button confirm box and a toast through the message
// service, prints them (their texts, tags and buttons), prints the toast's end, presses the box's
// first button by a touch and prints the press and the box's end, then shows an edit-box prompt
// and prints the text its button hands over. A scene change before box and toast have ended takes
// them along; the demo then starts again on the new scene.
namespace MessageDemo {
void setUp(int& argc, char** argv);
}
