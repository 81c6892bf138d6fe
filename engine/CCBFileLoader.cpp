/*
 * Makes the empty SubLayoutNode and later hands it the root node read for its ccbFile property;
 * other property names, and nodes of another type, go on to NodeLoader.
 */
#include "engine/CCBFileLoader.h"

#include "engine/SubLayoutNode.h"

namespace engine {

Node* CCBFileLoader::createNode(Node*, LayoutReader*) { return SubLayoutNode::create(); }

void CCBFileLoader::onHandlePropTypeCCBFile(Node* node, Node* parent, const std::string& name, Node* value,
                                            LayoutReader* reader) {
    SubLayoutNode* holder = dynamic_cast<SubLayoutNode*>(node);
    if (name == "ccbFile" && holder)
        holder->setLayoutRoot(value);
    else
        NodeLoader::onHandlePropTypeCCBFile(node, parent, name, value, reader);
}

}  // namespace engine
