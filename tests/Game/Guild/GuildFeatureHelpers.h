// Small look-ups the guild feature screen tests share: layout members by name below a node.
#pragma once

#include <string>

#include "engine/LabelTTF.h"
#include "engine/Node.h"

namespace guildtest {

// The node of that layout member name below root (root included), or none.
inline engine::Node* memberNamed(engine::Node* root, const std::string& name) {
    if (!root) return nullptr;
    if (root->getLayoutName() == name) return root;
    for (engine::Ref* r : *root->getChildren())
        if (engine::Node* hit = memberNamed(static_cast<engine::Node*>(r), name)) return hit;
    return nullptr;
}
// The label's text, "(none)" without such a label.
inline std::string textOf(engine::Node* root, const std::string& name) {
    auto* label = dynamic_cast<engine::LabelTTF*>(memberNamed(root, name));
    return label ? label->getString() : "(none)";
}
// The member exists and is visible.
inline bool shown(engine::Node* root, const std::string& name) {
    engine::Node* n = memberNamed(root, name);
    return n && n->isVisible();
}

}  // namespace guildtest
