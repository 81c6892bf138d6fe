// Layout loader of LabelBMFont: the node properties, fntFile (FntFile) and string (Text or String).
#pragma once

#include "engine/NodeLoader.h"

namespace engine {

class LabelBMFontLoader : public NodeLoader {
public:
    ENGINE_CREATE_FUNC(LabelBMFontLoader)
    Node* createNode(Node* parent, LayoutReader* reader) override;
    void onHandlePropTypeFntFile(Node* node, Node* parent, const std::string& name, const std::string& value,
                                 LayoutReader* reader) override;
    void onHandlePropTypeText(Node* node, Node* parent, const std::string& name, const std::string& value,
                              LayoutReader* reader) override;
    void onHandlePropTypeString(Node* node, Node* parent, const std::string& name, const std::string& value,
                                LayoutReader* reader) override;
};

}  // namespace engine
