// The owner hook that binds a layout's named members to fields of a screen.
#pragma once

#include <string>

#include "engine/Node.h"

namespace engine {

// Called by the layout reader for each node with a member name, on the target its assignment type
// names (the owner, or the document's root node), once the node has its properties and before it
// has children or a parent. Answer true when the name was handled (also when the field stays empty
// because the node is of another type), false when the name is not one of yours.
class MemberAssigner {
public:
    virtual ~MemberAssigner() = default;
    virtual bool onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) = 0;
};

// Sets a member field to the node when it is of the field's type (retained; the node held before
// released) and answers whether it was; a node of another type leaves the field empty:
//   if (target == this && name == "m_pTitle") { if (!assignMember(m_pTitle, node)) logMissing(); return true; }
template <class T>
bool assignMember(T*& field, Node* node) {
    T* typed = dynamic_cast<T*>(node);
    if (typed != field) {
        safeRetain(typed);
        safeRelease(field);
        field = typed;
    }
    return typed != nullptr;
}

}  // namespace engine
