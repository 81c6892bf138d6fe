// The base layout loader: makes a node of one kind and applies a layout node's properties to it,
// one typed handler per property type.
#pragma once

#include <string>

#include "engine/LayoutValues.h"
#include "engine/Node.h"
#include "engine/Selectors.h"

namespace engine {

class Animation;
class LayoutReader;
class SpriteFrame;
class Texture2D;

// A resolved "block" property: the handler and the object it is called on.
struct BlockData {
    SEL_MenuHandler selector = nullptr;
    Ref* target = nullptr;
};

// A resolved "ccControl" property.
struct BlockControlData {
    SEL_ControlHandler selector = nullptr;
    Ref* target = nullptr;
    unsigned controlEvents = 0;
};

// Properties are applied in file order: each value is decoded by its type (LayoutValues) and given
// to the handler of that type with the property's name. A loader for a kind overrides createNode
// and the handlers of the names it knows, passing every other name to its base loader; the base
// handlers log the names nobody took. Selectors are resolved through the reader before the handler
// is called (unresolved ones never reach it), sprite frames and textures are found first (a
// missing one never reaches it), and a "CCBFile" property's layout is read with the same owner.
//
// Node properties: position (Position), contentSize (Size), anchorPoint (Point), scale
// (ScaleLock), rotation (Degrees), tag (Integer), zOrder (Integer), visible (Check),
// ignoreAnchorPointForPosition (Check), color (Color3), opacity (Byte), and blendFunc (Blendmode)
// for nodes with a blend function.
class NodeLoader : public Ref {
public:
    ENGINE_CREATE_FUNC(NodeLoader)
    virtual bool init() { return true; }

    // The node of this loader's kind (autoreleased).
    virtual Node* createNode(Node* parent, LayoutReader* reader);
    // Applies a "properties" array; parentSize resolves relative positions and sizes.
    virtual void parseProperties(Node* node, Node* parent, const Size& parentSize, const PlistValue& properties,
                                 LayoutReader* reader);

    // --- typed handlers
    virtual void onHandlePropTypePosition(Node* node, Node* parent, const std::string& name, const Point& value,
                                          LayoutReader* reader);
    virtual void onHandlePropTypeSize(Node* node, Node* parent, const std::string& name, const Size& value,
                                      LayoutReader* reader);
    virtual void onHandlePropTypePoint(Node* node, Node* parent, const std::string& name, const Point& value,
                                       LayoutReader* reader);
    virtual void onHandlePropTypePointLock(Node* node, Node* parent, const std::string& name, const Point& value,
                                           LayoutReader* reader);
    virtual void onHandlePropTypeScaleLock(Node* node, Node* parent, const std::string& name, const Point& value,
                                           LayoutReader* reader);
    virtual void onHandlePropTypeFloat(Node* node, Node* parent, const std::string& name, float value,
                                       LayoutReader* reader);
    virtual void onHandlePropTypeDegrees(Node* node, Node* parent, const std::string& name, float value,
                                         LayoutReader* reader);
    virtual void onHandlePropTypeFloatScale(Node* node, Node* parent, const std::string& name, float value,
                                            LayoutReader* reader);
    virtual void onHandlePropTypeFloatVar(Node* node, Node* parent, const std::string& name, const FloatVar& value,
                                          LayoutReader* reader);
    virtual void onHandlePropTypeInteger(Node* node, Node* parent, const std::string& name, int value,
                                         LayoutReader* reader);
    virtual void onHandlePropTypeIntegerLabeled(Node* node, Node* parent, const std::string& name, int value,
                                                LayoutReader* reader);
    virtual void onHandlePropTypeByte(Node* node, Node* parent, const std::string& name, uint8_t value,
                                      LayoutReader* reader);
    virtual void onHandlePropTypeCheck(Node* node, Node* parent, const std::string& name, bool value,
                                       LayoutReader* reader);
    virtual void onHandlePropTypeString(Node* node, Node* parent, const std::string& name, const std::string& value,
                                        LayoutReader* reader);
    virtual void onHandlePropTypeText(Node* node, Node* parent, const std::string& name, const std::string& value,
                                      LayoutReader* reader);
    virtual void onHandlePropTypeFontTTF(Node* node, Node* parent, const std::string& name, const std::string& value,
                                         LayoutReader* reader);
    virtual void onHandlePropTypeFntFile(Node* node, Node* parent, const std::string& name, const std::string& value,
                                         LayoutReader* reader);
    virtual void onHandlePropTypeColor3(Node* node, Node* parent, const std::string& name, const Color3B& value,
                                        LayoutReader* reader);
    virtual void onHandlePropTypeColor4(Node* node, Node* parent, const std::string& name, const Color4B& value,
                                        LayoutReader* reader);
    virtual void onHandlePropTypeColor4FVar(Node* node, Node* parent, const std::string& name,
                                            const Color4FVar& value, LayoutReader* reader);
    virtual void onHandlePropTypeFlip(Node* node, Node* parent, const std::string& name, const FlipXY& value,
                                      LayoutReader* reader);
    virtual void onHandlePropTypeBlendFunc(Node* node, Node* parent, const std::string& name, const BlendFunc& value,
                                           LayoutReader* reader);
    virtual void onHandlePropTypeSpriteFrame(Node* node, Node* parent, const std::string& name, SpriteFrame* value,
                                             LayoutReader* reader);
    virtual void onHandlePropTypeTexture(Node* node, Node* parent, const std::string& name, Texture2D* value,
                                         LayoutReader* reader);
    virtual void onHandlePropTypeAnimation(Node* node, Node* parent, const std::string& name, Animation* value,
                                           LayoutReader* reader);
    virtual void onHandlePropTypeBlock(Node* node, Node* parent, const std::string& name, const BlockData& value,
                                       LayoutReader* reader);
    virtual void onHandlePropTypeBlockControl(Node* node, Node* parent, const std::string& name,
                                              const BlockControlData& value, LayoutReader* reader);
    // value: the root of the sub-layout (none when it could not be read).
    virtual void onHandlePropTypeCCBFile(Node* node, Node* parent, const std::string& name, Node* value,
                                         LayoutReader* reader);

protected:
    // The base handlers end here for a name they do not know.
    void unexpectedProperty(Node* node, const std::string& name, const char* type);
};

}  // namespace engine

// For a custom loader: `ENGINE_LOADER_NODE(LabelFX)` makes createNode answer LabelFX::create().
#define ENGINE_LOADER_NODE(T)                                                        \
    ::engine::Node* createNode(::engine::Node* parent, ::engine::LayoutReader* reader) override { \
        (void)parent;                                                                \
        (void)reader;                                                                \
        return T::create();                                                          \
    }
