/*
 * Builds a scroll view from a layout and routes the layout's properties to it. Each property
 * handler pairs a property name with a cast of the node: when both match, the value goes to a
 * ScrollView setter, otherwise the call passes unchanged to LayerLoader. The loader keeps no state
 * of its own, so what a layout sets lives in the view.
 */
#include "engine/ScrollViewLoader.h"

#include "engine/ScrollView.h"

namespace engine {

Node* ScrollViewLoader::createNode(Node*, LayoutReader*) { return ScrollView::create(); }

void ScrollViewLoader::onHandlePropTypeSize(Node* node, Node* parent, const std::string& name, const Size& value,
                                            LayoutReader* reader) {
    ScrollView* view = dynamic_cast<ScrollView*>(node);
    // Setting contentSize through the view would resize its container, so the layout's size goes
    // to setViewSize instead.
    if (name == "contentSize" && view)
        view->setViewSize(value);
    else
        LayerLoader::onHandlePropTypeSize(node, parent, name, value, reader);
}

void ScrollViewLoader::onHandlePropTypeCCBFile(Node* node, Node* parent, const std::string& name, Node* value,
                                               LayoutReader* reader) {
    ScrollView* view = dynamic_cast<ScrollView*>(node);
    if (name == "container" && view) {
        // A null sub-layout is still consumed here: the view keeps the container it has.
        if (value) view->setContainer(value);
    } else {
        LayerLoader::onHandlePropTypeCCBFile(node, parent, name, value, reader);
    }
}

void ScrollViewLoader::onHandlePropTypeIntegerLabeled(Node* node, Node* parent, const std::string& name, int value,
                                                      LayoutReader* reader) {
    ScrollView* view = dynamic_cast<ScrollView*>(node);
    // The range check comes before the cast, so 1 becomes Vertical while 7 or -1 becomes Both;
    // None cannot come from a layout.
    if (name == "direction" && view)
        view->setDirection(value >= 0 && value <= 2 ? static_cast<ScrollViewDirection>(value)
                                                    : ScrollViewDirection::Both);
    else
        LayerLoader::onHandlePropTypeIntegerLabeled(node, parent, name, value, reader);
}

void ScrollViewLoader::onHandlePropTypeCheck(Node* node, Node* parent, const std::string& name, bool value,
                                             LayoutReader* reader) {
    ScrollView* view = dynamic_cast<ScrollView*>(node);
    if (name == "clipsToBounds" && view)
        view->setClippingToBounds(value);
    else if (name == "bounces" && view)
        view->setBounceable(value);
    else
        LayerLoader::onHandlePropTypeCheck(node, parent, name, value, reader);
}

void ScrollViewLoader::onHandlePropTypeFloatScale(Node* node, Node* parent, const std::string& name, float value,
                                                  LayoutReader* reader) {
    ScrollView* view = dynamic_cast<ScrollView*>(node);
    if (name == "scale" && view)
        view->setZoomScale(value);
    else
        LayerLoader::onHandlePropTypeFloatScale(node, parent, name, value, reader);
}

}  // namespace engine
