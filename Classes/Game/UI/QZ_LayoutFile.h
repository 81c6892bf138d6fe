// Reading a layout file into a window or box: the one place the toolkit's classes do it.
#pragma once

#include <string>

namespace engine {
class LayoutAnimationManager;
class MemberAssigner;
class Node;
class Ref;
}

namespace QZ_LayoutFile {

// Reads the layout with the owner (whose binding and resolution hooks are called; none for a plain
// read), adds its root to the parent with z-order 0 and hands the file's animation manager to
// `manager` with one counted reference (the one held there before is released). The root, or none
// when the file cannot be read (the reader logs it; the manager is then none too).
engine::Node* readInto(engine::Node* parent, const std::string& file, engine::Ref* owner,
                       engine::LayoutAnimationManager*& manager);
// The same for a window that plays no timeline of the file (its manager is not kept).
engine::Node* readInto(engine::Node* parent, const std::string& file, engine::Ref* owner);
// Reads a layout only to bind the owner's members (a size taken from a row's layout): its root is
// dropped and its selectors, which belong to the class that shows the layout, are not asked of the
// owner (so none is reported as unresolved).
void readMembersOnly(const std::string& file, engine::MemberAssigner* owner);

}  // namespace QZ_LayoutFile
