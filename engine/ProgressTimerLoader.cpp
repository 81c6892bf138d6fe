/*
 * Applies layout properties to a progress timer as a layout is read. Each handler casts the node
 * and compares the property name; what it takes goes to the timer's setter, and what it does not
 * recognise goes on to the NodeLoader handler of the same kind, which keeps the common node
 * properties working.
 */
#include "engine/ProgressTimerLoader.h"

#include "engine/Log.h"
#include "engine/ProgressTimer.h"
#include "engine/Sprite.h"

namespace engine {

// The timer gets a sprite from the start because ProgressTimer::create gives none without one.
// That also gives colour and opacity a sprite to be stored on until setSprite() hands them to the
// real picture.
Node* ProgressTimerLoader::createNode(Node*, LayoutReader*) { return ProgressTimer::create(Sprite::create()); }

void ProgressTimerLoader::onHandlePropTypeSpriteFrame(Node* node, Node* parent, const std::string& name,
                                                      SpriteFrame* value, LayoutReader* reader) {
    ProgressTimer* timer = dynamic_cast<ProgressTimer*>(node);
    // Stays null for a node that is not a timer, for another property name, or when no sprite
    // comes back from the frame; the base handler then gets the property.
    Sprite* sprite = timer && name == "sprite" ? Sprite::createWithSpriteFrame(value) : nullptr;
    if (sprite)
        timer->setSprite(sprite);
    else
        NodeLoader::onHandlePropTypeSpriteFrame(node, parent, name, value, reader);
}

// A type the timer does not know is logged and leaves the timer as it is.
void ProgressTimerLoader::onHandlePropTypeIntegerLabeled(Node* node, Node* parent, const std::string& name, int value,
                                                         LayoutReader* reader) {
    ProgressTimer* timer = dynamic_cast<ProgressTimer*>(node);
    if (!timer || name != "type") {
        NodeLoader::onHandlePropTypeIntegerLabeled(node, parent, name, value, reader);
        return;
    }
    // Checked before the cast, since an enum variable would accept a number that names no type and
    // draw() would treat it as radial.
    if (value == kProgressTimerTypeRadial || value == kProgressTimerTypeBar)
        timer->setType(static_cast<ProgressTimerType>(value));
    else
        log("layout: progress timer type %d is neither radial (0) nor bar (1)", value);
}

void ProgressTimerLoader::onHandlePropTypePoint(Node* node, Node* parent, const std::string& name, const Point& value,
                                                LayoutReader* reader) {
    ProgressTimer* timer = dynamic_cast<ProgressTimer*>(node);
    // The setter clamps each axis, so a layout value of (1.5, -1) is stored as (1, 0).
    if (timer && name == "midpoint")
        timer->setMidpoint(value);
    else if (timer && name == "barChangeRate")
        timer->setBarChangeRate(value);
    else
        NodeLoader::onHandlePropTypePoint(node, parent, name, value, reader);
}

void ProgressTimerLoader::onHandlePropTypeFloat(Node* node, Node* parent, const std::string& name, float value,
                                                LayoutReader* reader) {
    ProgressTimer* timer = dynamic_cast<ProgressTimer*>(node);
    // Values outside the range are clamped by the setter: 150 is stored as 100.
    if (timer && name == "percentage")
        timer->setPercentage(value);
    else
        NodeLoader::onHandlePropTypeFloat(node, parent, name, value, reader);
}

void ProgressTimerLoader::onHandlePropTypeCheck(Node* node, Node* parent, const std::string& name, bool value,
                                                LayoutReader* reader) {
    ProgressTimer* timer = dynamic_cast<ProgressTimer*>(node);
    if (timer && name == "reverseDirection")
        timer->setReverseDirection(value);
    else
        NodeLoader::onHandlePropTypeCheck(node, parent, name, value, reader);
}

}  // namespace engine
