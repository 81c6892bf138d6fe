// Layout loader of ScrollView: the layer's properties with contentSize (Size) as the view size,
// container (CCBFile: a sub-layout becomes the container), direction (IntegerLabeled: 0
// horizontal, 1 vertical, 2 both), clipsToBounds and bounces (Check), scale (FloatScale: zoom).
#pragma once

#include "engine/LayerLoader.h"

namespace engine {

class ScrollViewLoader : public LayerLoader {
public:
    ENGINE_CREATE_FUNC(ScrollViewLoader)
    Node* createNode(Node* parent, LayoutReader* reader) override;
    void onHandlePropTypeSize(Node* node, Node* parent, const std::string& name, const Size& value,
                              LayoutReader* reader) override;
    void onHandlePropTypeCCBFile(Node* node, Node* parent, const std::string& name, Node* value,
                                 LayoutReader* reader) override;
    void onHandlePropTypeIntegerLabeled(Node* node, Node* parent, const std::string& name, int value,
                                        LayoutReader* reader) override;
    void onHandlePropTypeCheck(Node* node, Node* parent, const std::string& name, bool value,
                               LayoutReader* reader) override;
    void onHandlePropTypeFloatScale(Node* node, Node* parent, const std::string& name, float value,
                                    LayoutReader* reader) override;
};

}  // namespace engine
