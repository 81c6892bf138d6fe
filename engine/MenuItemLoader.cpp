/*
 * Creates plain menu items for a layout and sets their handler and enabled state from named
 * properties; other names, and nodes that aren't menu items, go on to NodeLoader.
 */
#include "engine/MenuItemLoader.h"

#include "engine/MenuItem.h"

namespace engine {

Node* MenuItemLoader::createNode(Node*, LayoutReader*) { return MenuItem::create(); }

void MenuItemLoader::onHandlePropTypeBlock(Node* node, Node* parent, const std::string& name, const BlockData& value,
                                           LayoutReader* reader) {
    MenuItem* item = dynamic_cast<MenuItem*>(node);
    if (name == "block" && item)
        item->setTarget(value.target, value.selector);
    else
        NodeLoader::onHandlePropTypeBlock(node, parent, name, value, reader);
}

void MenuItemLoader::onHandlePropTypeCheck(Node* node, Node* parent, const std::string& name, bool value,
                                           LayoutReader* reader) {
    MenuItem* item = dynamic_cast<MenuItem*>(node);
    // Both spellings reach the virtual setEnabled, so a sprite item also updates its visible
    // picture here.
    if ((name == "isEnabled" || name == "enabled") && item)
        item->setEnabled(value);
    else
        NodeLoader::onHandlePropTypeCheck(node, parent, name, value, reader);
}

}  // namespace engine
