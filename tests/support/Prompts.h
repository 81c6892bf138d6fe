// What the message service showed, and pressing its confirm box, for the game's test fixtures.
#pragma once

#include <string>

class QZ_MessageBox2;
namespace engine {
class Node;
}

namespace testsupport {

// The service's calls so far, one line each, and forgetting them.
std::string promptTranscript();
void clearPromptCalls();
// True when one call is exactly that line.
bool promptedLine(const std::string& line);
// The confirm box on that scene, or none (also for no scene).
QZ_MessageBox2* confirmBoxOn(engine::Node* scene);
// Its first button (the only one of a one-button box) or its second; a test failure without a box.
void pressBoxFirst(QZ_MessageBox2* box);
void pressBoxSecond(QZ_MessageBox2* box);

}  // namespace testsupport
