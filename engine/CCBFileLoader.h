// Layout loader of a sub-layout node ("CCBFile"): the node properties and ccbFile (CCBFile: the
// layout read with the same owner). The sub-layout's root then replaces the node, taking its
// position, scale, rotation, tag and z-order; when the file cannot be read the empty node stays.
#pragma once

#include "engine/NodeLoader.h"

namespace engine {

class CCBFileLoader : public NodeLoader {
public:
    ENGINE_CREATE_FUNC(CCBFileLoader)
    Node* createNode(Node* parent, LayoutReader* reader) override;
    void onHandlePropTypeCCBFile(Node* node, Node* parent, const std::string& name, Node* value,
                                 LayoutReader* reader) override;
};

}  // namespace engine
