// Base layout loader of controls: the layer's properties, enabled and selected (Check) and
// ccControl (BlockCCControl: a handler for the given control events).
#pragma once

#include "engine/LayerLoader.h"

namespace engine {

class ControlLoader : public LayerLoader {
public:
    ENGINE_CREATE_FUNC(ControlLoader)
    Node* createNode(Node* parent, LayoutReader* reader) override;
    void onHandlePropTypeCheck(Node* node, Node* parent, const std::string& name, bool value,
                               LayoutReader* reader) override;
    void onHandlePropTypeBlockControl(Node* node, Node* parent, const std::string& name,
                                      const BlockControlData& value, LayoutReader* reader) override;

    // Per-state property names: "<prefix>|1" normal, "|2" highlighted, "|3" disabled, "|4" selected.
    // True with the state bit when name is one of them.
    static bool stateProperty(const std::string& name, const char* prefix, unsigned& state);
};

}  // namespace engine
