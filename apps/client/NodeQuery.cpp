/*
 * Searches the running scene's tree for nodes that are visible together with all their ancestors.
 * The searches by class, layout name and selector pass a test to findShown, which hands the tree
 * to walk; allShown uses the same path to collect matches. Class names come from a cache that
 * classOf fills, so those lookups need an instance, while the static helpers only follow parents
 * or children.
 */
#include "NodeQuery.h"

#include <typeinfo>

#include "engine/ControlButton.h"
#include "engine/Director.h"
#include "engine/LabelProtocol.h"
#include "engine/MenuItem.h"
#include "engine/Scene.h"

// The node must not be null, as typeid reads its dynamic type. The returned reference stays good
// while this object lives: entries are not erased, and an unordered_map keeps its elements in
// place when it grows.
const std::string& NodeQuery::classOf(const engine::Node* node) {
    std::type_index type(typeid(*node));
    auto it = m_names.find(type);
    if (it == m_names.end()) it = m_names.emplace(type, node->getClassName()).first;
    return it->second;
}

// The last match in visit order: what is drawn last is on top, where a touch lands first.
void NodeQuery::walk(engine::Node* node, const std::function<bool(engine::Node*)>& test, engine::Node*& found) {
    // Leaving here skips the whole subtree, so a visible child of a hidden parent is not found.
    if (!node->isVisible()) return;
    // Later matches overwrite earlier ones, so a matching child replaces its matching parent.
    if (test(node)) found = node;
    for (engine::Ref* r : *node->getChildren()) walk(static_cast<engine::Node*>(r), test, found);
}

engine::Node* NodeQuery::findShown(const std::function<bool(engine::Node*)>& test) {
    engine::Node* found = nullptr;
    if (engine::Scene* scene = engine::Director::getInstance()->getRunningScene()) walk(scene, test, found);
    return found;
}

engine::Node* NodeQuery::shownOfClass(const std::string& className) {
    return findShown([&](engine::Node* n) { return classOf(n) == className; });
}

engine::Node* NodeQuery::shownWithLayoutName(const std::string& member, const std::string& within) {
    return findShown([&](engine::Node* n) { return n->getLayoutName() == member && (within.empty() || isUnder(n, within)); });
}

engine::Node* NodeQuery::shownWithSelector(const std::string& selector, const std::string& within) {
    return findShown(
        [&](engine::Node* n) { return n->getLayoutSelector() == selector && (within.empty() || isUnder(n, within)); });
}

// Looks only at visibility flags up to the root, so a visible node outside the running scene also
// passes.
bool NodeQuery::isShown(const engine::Node* node) {
    for (; node; node = node->getParent())
        if (!node->isVisible()) return false;
    return true;
}

bool NodeQuery::isAncestor(const engine::Node* ancestor, const engine::Node* node) {
    for (; node; node = node->getParent())
        if (node == ancestor) return true;
    return false;
}

bool NodeQuery::isUnder(const engine::Node* node, const std::string& className) {
    for (; node; node = node->getParent())
        if (classOf(node) == className) return true;
    return false;
}

std::string NodeQuery::sceneName(const engine::Scene* scene) {
    if (!scene) return "none";
    const std::string& own = classOf(scene);
    if (own != "Scene" || scene->getChildrenCount() == 0) return own;
    return classOf(static_cast<const engine::Node*>(scene->getChildren()->objectAtIndex(0)));
}

std::string NodeQuery::textOf(const engine::Node* node) {
    if (!node) return "";
    // A label ends the search even when its text is empty; a button without a title goes on to its
    // children.
    if (auto* label = dynamic_cast<const engine::LabelProtocol*>(node)) return label->getString();
    if (auto* button = dynamic_cast<const engine::ControlButton*>(node)) {
        std::string title = button->getTitleForState(engine::ControlState::Normal);
        if (!title.empty()) return title;
    }
    for (engine::Ref* r : *node->getChildren()) {
        std::string text = textOf(static_cast<const engine::Node*>(r));
        if (!text.empty()) return text;
    }
    return "";
}

std::vector<engine::Node*> NodeQuery::allShown(const std::function<bool(engine::Node*)>& test) {
    std::vector<engine::Node*> out;
    // Returning false leaves findShown without a match, but the walk visits every shown node
    // regardless, so the list is complete.
    findShown([&](engine::Node* n) {
        if (test(n)) out.push_back(n);
        return false;
    });
    return out;
}

std::vector<engine::Node*> NodeQuery::buttons() {
    return allShown([](engine::Node* n) {
        return !n->getLayoutSelector().empty() &&
               (dynamic_cast<engine::MenuItem*>(n) || dynamic_cast<engine::ControlButton*>(n));
    });
}
