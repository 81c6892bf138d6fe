// The reset of every engine singleton between tests, and between a fuzz target's inputs.
#pragma once

namespace testsupport {

// Resets every engine singleton this helper knows (director with its scheduler, actions and touches,
// animation cache, texture and sprite-frame caches, draw and scissor records, main-thread queue,
// text input, drawing state, autorelease pool) and the socket client, whose timers live on the
// director's scheduler. Later engine parts add theirs here.
void resetEngine();

}  // namespace testsupport
