// Small node helpers of the fight screens: layout reading, labels, spaces and missing members.
#pragma once

#include <cstddef>
#include <map>
#include <string>

#include "engine/Color.h"
#include "engine/Geometry.h"
#include "engine/MemberAssigner.h"

namespace engine {
class LayoutAnimationManager;
class Node;
class ProgressTimer;
class Ref;
}  // namespace engine

namespace fight {

// Reads a layout with the owner; hands back the root (autoreleased, or none) and its animation
// manager (retained into *manager, which must start empty; none when the read failed).
engine::Node* readLayout(const std::string& file, engine::Ref* owner, engine::LayoutAnimationManager** manager);
// The bytes of a file through a cache of files by name, read on first use; none, logged as
// "get data from (%s) failed!", when it cannot be read or is empty.
const std::string* cachedFile(std::map<std::string, std::string>& cache, const std::string& file);
// A random point of the node's area (whole points, edges included) from the fight's random
// source; (0, 0) for none.
engine::Point randomPointIn(const engine::Node* area);
// Logs that a bound member is missing from a layout, and the assertion line of that place.
void reportMissingMember(const char* layout, const char* member);
// Sets the text of a label of any kind (nothing for none or a node that is not a label).
void setLabelText(engine::Node* label, const std::string& text);
std::string labelText(const engine::Node* label);
void showNode(engine::Node* node, bool visible);
// The quality colour of a general: the "r", "g", "b" of the "quality.xml" row keyed by the star plus
// the rank's tens; false when there is no such row.
bool qualityColor(int star, int rank, engine::Color3B& out);
// A bar-type progress bar (retained) in the place of a sprite: its frame, colour, position, z-order
// and scales, filling from the left; the sprite is hidden and the old bar (when given) removed.
engine::ProgressTimer* replaceByBar(engine::Node* sprite, engine::ProgressTimer* old);
// A node's position (in its parent's space) in another node's space.
engine::Point positionIn(const engine::Node* node, const engine::Node* space);
// A point of one node's space in another's.
engine::Point convertBetween(const engine::Node* from, const engine::Point& point, const engine::Node* to);

// A layout member bound by name into a node field of its owner (retained there).
template <class Owner>
struct MemberSlot {
    const char* name;
    engine::Node* Owner::*field;
};

// Binds the node when the name is in the table; true when it was.
template <class Owner, size_t N>
bool bindMember(Owner* owner, const MemberSlot<Owner> (&table)[N], const std::string& name, engine::Node* node) {
    for (const MemberSlot<Owner>& slot : table) {
        if (name != slot.name) continue;
        engine::assignMember(owner->*slot.field, node);
        return true;
    }
    return false;
}

// Reports every member of the table the layout did not give.
template <class Owner, size_t N>
void reportMissingMembers(const Owner* owner, const MemberSlot<Owner> (&table)[N], const char* layout) {
    for (const MemberSlot<Owner>& slot : table)
        if (!(owner->*slot.field)) reportMissingMember(layout, slot.name);
}

// Releases every member of the table.
template <class Owner, size_t N>
void releaseMembers(Owner* owner, const MemberSlot<Owner> (&table)[N]) {
    for (const MemberSlot<Owner>& slot : table) engine::safeRelease(owner->*slot.field);
}

}  // namespace fight
