#include "NodeQuery.h"

#include <typeinfo>

#include "engine/Director.h"
#include "engine/Scene.h"

const std::string& NodeQuery::classOf(const engine::Node* node) {
    std::type_index type(typeid(*node));
    auto it = m_names.find(type);
    if (it == m_names.end()) it = m_names.emplace(type, node->getClassName()).first;
    return it->second;
}

engine::Node* NodeQuery::walk(engine::Node* node, const std::function<bool(engine::Node*)>& test) {
    if (!node->isVisible()) return nullptr;
    if (test(node)) return node;
    for (engine::Ref* r : *node->getChildren())
        if (engine::Node* found = walk(static_cast<engine::Node*>(r), test)) return found;
    return nullptr;
}

engine::Node* NodeQuery::findShown(const std::function<bool(engine::Node*)>& test) {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    return scene ? walk(scene, test) : nullptr;
}

engine::Node* NodeQuery::shownOfClass(const std::string& className) {
    return findShown([&](engine::Node* n) { return classOf(n) == className; });
}

engine::Node* NodeQuery::shownWithLayoutName(const std::string& member) {
    return findShown([&](engine::Node* n) { return n->getLayoutName() == member; });
}

engine::Node* NodeQuery::shownWithSelector(const std::string& selector) {
    return findShown([&](engine::Node* n) { return n->getLayoutSelector() == selector; });
}

std::string NodeQuery::sceneName(const engine::Scene* scene) {
    if (!scene) return "none";
    const std::string& own = classOf(scene);
    if (own != "Scene" || scene->getChildrenCount() == 0) return own;
    return classOf(static_cast<const engine::Node*>(scene->getChildren()->objectAtIndex(0)));
}
