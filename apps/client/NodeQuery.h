// Finding what a player sees on the running scene: nodes by class, layout member or handler name.
#pragma once

#include <functional>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace engine {
class Node;
class Scene;
}

// Walks the running scene's tree in visit order (children in their sorted order). A node counts as shown when it and every
// ancestor are visible. Class names are demangled once per class.
class NodeQuery {
public:
    // The class of the node as describeTree prints it, cached by type.
    const std::string& classOf(const engine::Node* node);
    // The shown node for which the test is true that is drawn last (the topmost when several
    // windows hold one of that name); none without a running scene.
    engine::Node* findShown(const std::function<bool(engine::Node*)>& test);
    // Every shown node for which the test is true, in visit order.
    std::vector<engine::Node*> allShown(const std::function<bool(engine::Node*)>& test);
    engine::Node* shownOfClass(const std::string& className);
    // With a class name in within, only nodes under a node of that class count.
    engine::Node* shownWithLayoutName(const std::string& member, const std::string& within = "");
    engine::Node* shownWithSelector(const std::string& selector, const std::string& within = "");
    // True when the node and every ancestor are visible.
    static bool isShown(const engine::Node* node);
    // True when the ancestor is the node or one of its ancestors.
    static bool isAncestor(const engine::Node* ancestor, const engine::Node* node);
    // True when an ancestor of the node (or the node) is of that class.
    bool isUnder(const engine::Node* node, const std::string& className);
    // The running scene's name: its class, or for a plain scene the class of its first child.
    std::string sceneName(const engine::Scene* scene);
    // The text a node shows: a label's string, a button's title, else the first label under it.
    static std::string textOf(const engine::Node* node);
    // The shown menu items and buttons that have a handler, in visit order.
    std::vector<engine::Node*> buttons();

private:
    void walk(engine::Node* node, const std::function<bool(engine::Node*)>& test, engine::Node*& found);
    std::unordered_map<std::type_index, std::string> m_names;
};
