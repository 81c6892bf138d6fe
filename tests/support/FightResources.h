// Writes the resources fight playback reads into a resource root: the fight layouts and effect
// layouts, the sprite sheets they name, the action and pause tables, the description tables and
// the language texts. Tests write them into a temp root; resources/ holds the same set.
#pragma once

#include <string>

namespace testsupport {

// Which parts to write (tests leave some out to see the scene cope).
struct FightResourceOptions {
    bool battleLayout = true;
    bool cardLayout = true;
    bool arenaLayouts = true;
    bool effects = true;
    bool tables = true;
    bool texts = true;
};

// Everything under root (which ends with '/'); false when a file cannot be written.
bool writeFightResources(const std::string& root, const FightResourceOptions& options = FightResourceOptions());
// The action table and the pause table alone.
std::string fightActionTable();
std::string fightPauseTable();
// The language lines (key=value) fight playback shows.
std::string fightTexts();

}  // namespace testsupport
