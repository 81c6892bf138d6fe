// Shared set-up of the item view tests: a running scene over the shipped layouts, a small item
// table, quality, attribute and type descriptions, texts, the wire, and helpers that put items
// into the bag.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "Game/Item/ItemManager.h"
#include "support/GameDataFixture.h"
#include "support/WireHarness.h"

class GerData;
namespace engine {
class Node;
}

namespace itemtest {

// Templates: 1001..1003 equipment (stars 4, 5, 3; 1001 forges into 1011, 4 holes); 2001 a
// treasure without ranks, 2002 / 2003 treasures with ranks (stars 5, 4; 2003 has attribute 13);
// 2401 a stackable box; 25070 a stackable pill; 2501 a box that does not stack; 21141..21146 the
// universal fragments; 4001 a general fragment (-> general 5001, star 4), 4101 an equipment
// fragment (-> 1001), 4102 a star-1 one; 3401..3403 gems of types 2, 0 and 7; 3801 a rune;
// 3301 a type-33 material; 1801 / 26001 reinforcement gear; 3402 gem of type 0.
extern const char* const kViewItemTable;

class ItemViewFixture : public testsupport::GameDataFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    ItemManager* items() { return ItemManager::getInstance(); }
    testsupport::WireHarness& wire() { return *m_wire; }
    // An item put straight into the bag (the lists split again); none when the uid is known.
    ItemData* give(uint64_t uid, uint16_t id, uint16_t number = 1, uint8_t level = 1, uint8_t rank = 0,
                   uint64_t holder = 0);
    // Open holes 1..open of hole type, the maximum, and the gem uids of positions (0: none).
    void holes(ItemData* equip, int open, uint16_t holeType, int maxHoles, std::initializer_list<uint64_t> gems = {});
    // A general on a line-up position (0 to 8), known to the generals' manager.
    GerData* standUp(uint8_t pos, uint64_t gerUID, uint16_t typeID = 5001);
    // Steps until every injected message has been handled.
    void deliver();
    // The message service's calls, one per line.
    std::string messages() const;
    void clearMessages();
    // The node's visible state, for short checks.
    static bool shown(const engine::Node* node);

    std::unique_ptr<testsupport::WireHarness> m_wire;
};

}  // namespace itemtest
