/*
 * Turns a list of name, type and value entries into setter calls on a node. The type string
 * selects a decoder and a virtual handler, and the handler then compares the name and either calls
 * the matching setter or reports the name to the log. Subclasses change the outcome by overriding
 * handlers, while the dispatch loop stays the same for them. The class declares no fields of its
 * own, so node, parent and reader travel through the calls as arguments. Setters run in list
 * order, so when two entries carry the same name and type, the later one is applied last.
 */
#include "engine/NodeLoader.h"

#include <cstring>

#include "engine/BlendProtocol.h"
#include "engine/LayoutReader.h"
#include "engine/Log.h"

namespace engine {

// The node comes back without a parent: the parent argument is ignored here, so attaching the
// result is up to the caller.
Node* NodeLoader::createNode(Node* parent, LayoutReader* reader) {
    (void)parent;
    (void)reader;
    return Node::create();
}

// Reporting is all that happens: the node is left as it was and parsing goes on with the next
// entry. The type argument is a literal spelled as in the layout data, so the blend handler passes
// "Blendmode" rather than its own method name.
void NodeLoader::unexpectedProperty(Node* node, const std::string& name, const char* type) {
    (void)node;
    log("layout: property \"%s\" (%s) is not read by this loader", name.c_str(), type);
}

// One decode per type, then the typed handler.
void NodeLoader::parseProperties(Node* node, Node* parent, const Size& parentSize, const PlistValue& properties,
                                 LayoutReader* reader) {
    // A null reader is accepted. The scale factor is then 1, block entries stop after their name
    // is stored, and a sub-layout entry yields a null root.
    float resolution = reader ? reader->getResolutionScale() : 1.0f;
    for (const PlistValue& p : properties.items()) {
        const std::string& name = p["name"].asString();
        const std::string& type = p["type"].asString();
        const PlistValue& v = p["value"];
        // An entry without a name is dropped silently, before its type is looked at, so not even
        // an unknown type is logged for it.
        if (name.empty()) continue;
        // Type strings are matched exactly, including case: "position" as a type would fall
        // through to the unknown-type message. Relative values are resolved against parentSize
        // now, and the node receives plain numbers, so a later change of the parent's size does
        // not recompute them.
        if (type == "Position") {
            onHandlePropTypePosition(node, parent, name, LayoutValues::position(v, parentSize), reader);
        } else if (type == "Size") {
            onHandlePropTypeSize(node, parent, name, LayoutValues::size(v, parentSize), reader);
        } else if (type == "Point") {
            onHandlePropTypePoint(node, parent, name, LayoutValues::point(v), reader);
        } else if (type == "PointLock") {
            onHandlePropTypePointLock(node, parent, name, LayoutValues::point(v), reader);
        } else if (type == "ScaleLock") {
            onHandlePropTypeScaleLock(node, parent, name, LayoutValues::scale(v, resolution), reader);
        } else if (type == "Float") {
            onHandlePropTypeFloat(node, parent, name, v.asFloat(), reader);
        } else if (type == "Degrees") {
            onHandlePropTypeDegrees(node, parent, name, v.asFloat(), reader);
        } else if (type == "FloatScale") {
            onHandlePropTypeFloatScale(node, parent, name, LayoutValues::floatScale(v, resolution), reader);
        } else if (type == "FloatVar") {
            onHandlePropTypeFloatVar(node, parent, name, LayoutValues::floatVar(v), reader);
        } else if (type == "Integer") {
            // Integer and IntegerLabeled decode alike but keep separate handlers, so a loader can
            // accept a name under one type and not under the other.
            onHandlePropTypeInteger(node, parent, name, v.asInt(), reader);
        } else if (type == "IntegerLabeled") {
            onHandlePropTypeIntegerLabeled(node, parent, name, v.asInt(), reader);
        } else if (type == "Byte") {
            onHandlePropTypeByte(node, parent, name, LayoutValues::byte(v), reader);
        } else if (type == "Check") {
            onHandlePropTypeCheck(node, parent, name, v.asBool(), reader);
        } else if (type == "String") {
            // The four string types from here to FntFile are passed on as plain text. No font or
            // file is looked up at this point; that is left to the handler that takes the name.
            onHandlePropTypeString(node, parent, name, v.asString(), reader);
        } else if (type == "Text") {
            onHandlePropTypeText(node, parent, name, v.asString(), reader);
        } else if (type == "FontTTF") {
            onHandlePropTypeFontTTF(node, parent, name, v.asString(), reader);
        } else if (type == "FntFile") {
            onHandlePropTypeFntFile(node, parent, name, v.asString(), reader);
        } else if (type == "Color3") {
            onHandlePropTypeColor3(node, parent, name, LayoutValues::color3(v), reader);
        } else if (type == "Color4") {
            onHandlePropTypeColor4(node, parent, name, LayoutValues::color4(v), reader);
        } else if (type == "Color4FVar") {
            onHandlePropTypeColor4FVar(node, parent, name, LayoutValues::color4FVar(v), reader);
        } else if (type == "Flip") {
            onHandlePropTypeFlip(node, parent, name, LayoutValues::flip(v), reader);
        } else if (type == "Blendmode") {
            onHandlePropTypeBlendFunc(node, parent, name, LayoutValues::blendFunc(v), reader);
        } else if (type == "SpriteFrame") {
            if (SpriteFrame* f = LayoutValues::spriteFrame(v)) onHandlePropTypeSpriteFrame(node, parent, name, f, reader);
        } else if (type == "Texture") {
            if (Texture2D* t = LayoutValues::texture(v)) onHandlePropTypeTexture(node, parent, name, t, reader);
        } else if (type == "Animation") {
            // Like frames and textures, an animation that is not found skips the handler, and
            // nothing is logged here.
            if (Animation* a = LayoutValues::animation(v)) onHandlePropTypeAnimation(node, parent, name, a, reader);
        } else if (type == "Block") {
            // The name is stored before resolving, so it stays on the node even when the reader is
            // null or finds no handler. Both block types write this same field, so a node with one
            // of each keeps the name that comes last.
            node->setLayoutSelector(LayoutValues::selectorName(v));
            BlockData block;
            if (reader && reader->resolveMenuSelector(v, block))
                onHandlePropTypeBlock(node, parent, name, block, reader);
        } else if (type == "BlockCCControl") {
            node->setLayoutSelector(LayoutValues::selectorName(v));
            BlockControlData block;
            if (reader && reader->resolveControlSelector(v, block))
                onHandlePropTypeBlockControl(node, parent, name, block, reader);
        } else if (type == "CCBFile") {
            // Unlike the frame and texture cases, the handler is called even when sub is null, so
            // overrides must check it. The sub-layout is given the same parentSize as this node,
            // not the node's own content size.
            Node* sub = reader ? reader->readSubLayout(v.asString(), parentSize) : nullptr;
            onHandlePropTypeCCBFile(node, parent, name, sub, reader);
        } else {
            // The value is not decoded, and the loop continues with the remaining entries.
            log("layout: property \"%s\" has an unknown type \"%s\"", name.c_str(), type.c_str());
        }
    }
}

void NodeLoader::onHandlePropTypePosition(Node* node, Node*, const std::string& name, const Point& value,
                                          LayoutReader*) {
    // Name and type must both fit. "position" with type "Position" moves the node, but "position"
    // with type "Point" goes to the point handler and ends up in the log.
    if (name == "position")
        node->setPosition(value);
    else
        unexpectedProperty(node, name, "Position");
}

void NodeLoader::onHandlePropTypeSize(Node* node, Node*, const std::string& name, const Size& value, LayoutReader*) {
    if (name == "contentSize")
        node->setContentSize(value);
    else
        unexpectedProperty(node, name, "Size");
}

void NodeLoader::onHandlePropTypePoint(Node* node, Node*, const std::string& name, const Point& value,
                                       LayoutReader*) {
    if (name == "anchorPoint")
        node->setAnchorPoint(value);
    else
        unexpectedProperty(node, name, "Point");
}

void NodeLoader::onHandlePropTypePointLock(Node* node, Node*, const std::string& name, const Point&, LayoutReader*) {
    // The base takes no name of this type, so whatever arrives is logged. The same goes for the
    // other handlers whose whole body is this one call; they exist to be overridden.
    unexpectedProperty(node, name, "PointLock");
}

void NodeLoader::onHandlePropTypeScaleLock(Node* node, Node*, const std::string& name, const Point& value,
                                           LayoutReader*) {
    if (name == "scale") {
        // The point carries two independent factors, so the single-value setScale would not do:
        // (2, 0.5) calls setScaleX(2) and then setScaleY(0.5).
        node->setScaleX(value.x);
        node->setScaleY(value.y);
    } else {
        unexpectedProperty(node, name, "ScaleLock");
    }
}

void NodeLoader::onHandlePropTypeFloat(Node* node, Node*, const std::string& name, float, LayoutReader*) {
    unexpectedProperty(node, name, "Float");
}

void NodeLoader::onHandlePropTypeDegrees(Node* node, Node*, const std::string& name, float value, LayoutReader*) {
    // The value stays in degrees, the unit setRotation expects, so no conversion is needed.
    if (name == "rotation")
        node->setRotation(value);
    else
        unexpectedProperty(node, name, "Degrees");
}

void NodeLoader::onHandlePropTypeFloatScale(Node* node, Node*, const std::string& name, float, LayoutReader*) {
    unexpectedProperty(node, name, "FloatScale");
}

void NodeLoader::onHandlePropTypeFloatVar(Node* node, Node*, const std::string& name, const FloatVar&, LayoutReader*) {
    unexpectedProperty(node, name, "FloatVar");
}

void NodeLoader::onHandlePropTypeInteger(Node* node, Node*, const std::string& name, int value, LayoutReader*) {
    // Neither number is range-checked. A tag of -1 equals kNodeTagInvalid and so reads as
    // untagged, and a negative z-order makes the parent visit this node before drawing itself. If
    // the node is added later through the one-argument addChild, the z-order and tag set here are
    // the ones used.
    if (name == "tag")
        node->setTag(value);
    else if (name == "zOrder")
        node->setZOrder(value);
    else
        unexpectedProperty(node, name, "Integer");
}

void NodeLoader::onHandlePropTypeIntegerLabeled(Node* node, Node*, const std::string& name, int, LayoutReader*) {
    unexpectedProperty(node, name, "IntegerLabeled");
}

void NodeLoader::onHandlePropTypeByte(Node* node, Node*, const std::string& name, uint8_t value, LayoutReader*) {
    if (name == "opacity")
        node->setOpacity(value);
    else
        unexpectedProperty(node, name, "Byte");
}

void NodeLoader::onHandlePropTypeCheck(Node* node, Node*, const std::string& name, bool value, LayoutReader*) {
    // Hiding a node hides its whole subtree, because visit() returns before it reaches the
    // children.
    if (name == "visible")
        node->setVisible(value);
    else if (name == "ignoreAnchorPointForPosition")
        node->ignoreAnchorPointForPosition(value);
    else
        unexpectedProperty(node, name, "Check");
}

void NodeLoader::onHandlePropTypeString(Node* node, Node*, const std::string& name, const std::string&,
                                        LayoutReader*) {
    unexpectedProperty(node, name, "String");
}

void NodeLoader::onHandlePropTypeText(Node* node, Node*, const std::string& name, const std::string&, LayoutReader*) {
    unexpectedProperty(node, name, "Text");
}

void NodeLoader::onHandlePropTypeFontTTF(Node* node, Node*, const std::string& name, const std::string&,
                                         LayoutReader*) {
    unexpectedProperty(node, name, "FontTTF");
}

void NodeLoader::onHandlePropTypeFntFile(Node* node, Node*, const std::string& name, const std::string&,
                                         LayoutReader*) {
    unexpectedProperty(node, name, "FntFile");
}

void NodeLoader::onHandlePropTypeColor3(Node* node, Node*, const std::string& name, const Color3B& value,
                                        LayoutReader*) {
    // Color3B has no alpha part; transparency comes from a separate "opacity" entry of type Byte.
    if (name == "color")
        node->setColor(value);
    else
        unexpectedProperty(node, name, "Color3");
}

void NodeLoader::onHandlePropTypeColor4(Node* node, Node*, const std::string& name, const Color4B&, LayoutReader*) {
    unexpectedProperty(node, name, "Color4");
}

void NodeLoader::onHandlePropTypeColor4FVar(Node* node, Node*, const std::string& name, const Color4FVar&,
                                            LayoutReader*) {
    unexpectedProperty(node, name, "Color4FVar");
}

void NodeLoader::onHandlePropTypeFlip(Node* node, Node*, const std::string& name, const FlipXY&, LayoutReader*) {
    unexpectedProperty(node, name, "Flip");
}

void NodeLoader::onHandlePropTypeBlendFunc(Node* node, Node*, const std::string& name, const BlendFunc& value,
                                           LayoutReader*) {
    // Node itself has no blend setter, so the interface is looked for at run time. Any node class
    // that implements BlendProtocol is served without an override, and for the others the cast
    // gives null and even "blendFunc" is reported as unexpected.
    BlendProtocol* blended = dynamic_cast<BlendProtocol*>(node);
    if (name == "blendFunc" && blended)
        blended->setBlendFunc(value);
    else
        unexpectedProperty(node, name, "Blendmode");
}

void NodeLoader::onHandlePropTypeSpriteFrame(Node* node, Node*, const std::string& name, SpriteFrame*,
                                             LayoutReader*) {
    // The base does not call setDisplayFrame, so a loader for a kind that shows frames has to
    // override this handler.
    unexpectedProperty(node, name, "SpriteFrame");
}

void NodeLoader::onHandlePropTypeTexture(Node* node, Node*, const std::string& name, Texture2D*, LayoutReader*) {
    unexpectedProperty(node, name, "Texture");
}

void NodeLoader::onHandlePropTypeAnimation(Node* node, Node*, const std::string& name, Animation*, LayoutReader*) {
    unexpectedProperty(node, name, "Animation");
}

void NodeLoader::onHandlePropTypeBlock(Node* node, Node*, const std::string& name, const BlockData&, LayoutReader*) {
    // The resolved selector and target are dropped here, but the handler's name is already stored
    // on the node by parseProperties.
    unexpectedProperty(node, name, "Block");
}

void NodeLoader::onHandlePropTypeBlockControl(Node* node, Node*, const std::string& name, const BlockControlData&,
                                              LayoutReader*) {
    unexpectedProperty(node, name, "BlockCCControl");
}

void NodeLoader::onHandlePropTypeCCBFile(Node* node, Node*, const std::string& name, Node*, LayoutReader*) {
    // The sub-layout's root is neither attached nor kept here. A loader that wants it on screen
    // must override this and add it to a node, after checking it for null.
    unexpectedProperty(node, name, "CCBFile");
}

}  // namespace engine
