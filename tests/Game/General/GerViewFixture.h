// Shared set-up of the general views' tests: the game screens' fixture (shipped layouts, loaders,
// a running scene, the wire) with the generals', skills', destinies' and quality tables the views
// read, the frame sheet, and helpers for owned generals, the line-up and the views' members.
#pragma once

#include <cstdint>
#include <string>

#include "engine/Color.h"
#include "engine/Geometry.h"
#include "support/GameScreenFixture.h"

class GerData;
namespace engine {
class Node;
}

namespace gerview {

// The colour "quality.xml" gives unit n in these tests: (10 n, 20 n, 30 n).
engine::Color3B unitColor(int n);
// The label's text, or "<none>".
std::string textOf(engine::Node* label);
// The name of the frame a sprite shows ("" for none).
std::string frameOf(engine::Node* sprite);
bool shown(engine::Node* node);
// A "general" row of that type and star without letters, skills or evolutions (attack 100, HP 900),
// whose god breakthrough cost id is rankGod.
std::string plainGeneral(int type, int star, int rankGod = 0);

// General types of the tests (xml/general.xml): type, star, kingdom, letters.
//   1001 star 5, kingdom 2, letters; skills in slots 0, 2, 6, 9; destinies 1, 2, 77 (missing);
//        talents type 1 (120), 3 (5), 13 (300); evolves into 1101
//   1002 star 3, kingdom 3     1003 star 8     1004 star 7     1005 star 3, no letters
//   1101 star 5 (1001's evolution)                  12 star 4
// Destinies: 1 generals 1002, 1003, 9999 (no template), 1004 with attributes type 1 (15) and
// type 13 (0); 2 items 30001 and 30002 with type 9 (500).
class GerViewTest : public testsupport::GameScreenFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // An owned general added to the manager (display order: added last).
    GerData* addGer(uint64_t uid, uint16_t type, uint16_t rank = 0, uint16_t level = 1);
    // Puts the general on line-up position index (0-8) or lieutenant record index (0-5).
    void putInTeam(int index, GerData* ger);
    void putLieutenant(int index, GerData* ger);
    // A quality row per unit 1 to 8 in "quality.xml".
    void writeQualityTable();
    std::string logText() const;
    // One touch from one point to another through the touch dispatcher, a frame per phase.
    void drag(const engine::Point& from, const engine::Point& to);
};

}  // namespace gerview
