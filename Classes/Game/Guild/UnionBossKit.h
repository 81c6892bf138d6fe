// What the guild boss screens share: the boss's name and the kill notice.
#pragma once

#include <cstdint>
#include <string>

namespace UnionBossKit {

// The name of the general template of the boss at that position, or the fallback when the boss or
// its template is missing.
std::string bossName(int pos, const char* fallback);
// The one-button box of a killed boss: "80000062" (kind 1) or "80000063" (kind 2) filled with the
// name of the boss at that position (empty when unknown), button "10000014"; other kinds nothing.
// It replaces the box shown before (the message service's one box).
void showKillBox(int pos, uint8_t kind);

}  // namespace UnionBossKit
