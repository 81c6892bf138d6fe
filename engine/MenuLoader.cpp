/*
 * Creates menus for a layout and applies their enabled property; other names, and nodes that
 * aren't menus, go on to LayerLoader.
 */
#include "engine/MenuLoader.h"

#include "engine/Menu.h"

namespace engine {

Node* MenuLoader::createNode(Node*, LayoutReader*) { return Menu::create(); }

void MenuLoader::onHandlePropTypeCheck(Node* node, Node* parent, const std::string& name, bool value,
                                       LayoutReader* reader) {
    Menu* menu = dynamic_cast<Menu*>(node);
    if (name == "enabled" && menu)
        menu->setEnabled(value);
    else
        LayerLoader::onHandlePropTypeCheck(node, parent, name, value, reader);
}

}  // namespace engine
