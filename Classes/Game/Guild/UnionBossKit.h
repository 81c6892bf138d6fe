// What the guild boss screens share: the boss's name and the kill notice.
#pragma once

#include <cstdint>
#include <string>

namespace UnionBossKit {

// The name of the general template of the boss at that position, or the fallback when the boss or
// its template is missing.
std::string bossName(int pos, const char* fallback);
// The notice of a killed boss: "80000062" (kind 1) or "80000063" (kind 2) filled with the name of
// the boss at that position (empty when unknown); empty for other kinds.
std::string killText(int pos, uint8_t kind);
// The message service's one-button box with that notice and button "10000014" (it replaces the
// box shown before); other kinds nothing.
void showKillBox(int pos, uint8_t kind);

}  // namespace UnionBossKit
