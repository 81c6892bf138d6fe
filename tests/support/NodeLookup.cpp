/*
 * Finds the first node in a tree whose layout name or selector equals a string, through one
 * depth-first template that takes the comparison as a lambda.
 */
#include "support/NodeLookup.h"

namespace testsupport {

namespace {
template <class Match>
engine::Node* findWhere(engine::Node* root, const Match& match) {
    if (!root) return nullptr;
    if (match(root)) return root;
    // The child list can be null, so it is tested before the walk.
    if (root->getChildren())
        for (engine::Ref* o : *root->getChildren())
            if (engine::Node* n = findWhere(static_cast<engine::Node*>(o), match)) return n;
    return nullptr;
}
}  // namespace

engine::Node* findMember(engine::Node* root, const std::string& name) {
    return findWhere(root, [&](engine::Node* n) { return n->getLayoutName() == name; });
}

engine::Node* findSelector(engine::Node* root, const std::string& selector) {
    return findWhere(root, [&](engine::Node* n) { return n->getLayoutSelector() == selector; });
}

}  // namespace testsupport
