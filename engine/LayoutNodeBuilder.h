// Builds one node dictionary of a layout in code (for tests and tools), in the file's encoding.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/Color.h"
#include "engine/LayoutValues.h"
#include "engine/PlistValue.h"

namespace engine {

// Each call appends to the node, so properties keep the order they are given in:
//   LayoutNodeBuilder("MenuItemImage").member("m_pOk").position(100, 40)
//       .spriteFrame("normalSpriteFrame", "ui/buttons.plist", "ok.png").menuSelector("onOk")
class LayoutNodeBuilder {
public:
    explicit LayoutNodeBuilder(const std::string& baseClass);

    LayoutNodeBuilder& customClass(const std::string& name);
    LayoutNodeBuilder& member(const std::string& name, LayoutTarget target = LayoutTarget::Owner);
    // Any property, its value in the file's encoding (see LayoutValues.h).
    LayoutNodeBuilder& prop(const std::string& name, const std::string& type, PlistValue value);

    LayoutNodeBuilder& position(float x, float y, LayoutPositionKind kind = LayoutPositionKind::BottomLeft);
    LayoutNodeBuilder& contentSize(float w, float h, LayoutSizeKind kind = LayoutSizeKind::Points);
    LayoutNodeBuilder& anchorPoint(float x, float y);
    LayoutNodeBuilder& scale(float sx, float sy);
    LayoutNodeBuilder& rotation(float degrees);
    LayoutNodeBuilder& tag(int tag);
    LayoutNodeBuilder& zOrder(int z);
    LayoutNodeBuilder& visible(bool visible);
    LayoutNodeBuilder& color(const Color3B& color);
    LayoutNodeBuilder& opacity(int opacity);
    LayoutNodeBuilder& string(const std::string& text);
    LayoutNodeBuilder& fontName(const std::string& name);
    LayoutNodeBuilder& fontSize(float size);
    LayoutNodeBuilder& dimensions(float w, float h);
    // A SpriteFrame property; an empty sheet names an image file.
    LayoutNodeBuilder& spriteFrame(const std::string& name, const std::string& sheet, const std::string& frame);
    LayoutNodeBuilder& displayFrame(const std::string& sheet, const std::string& frame) {
        return spriteFrame("displayFrame", sheet, frame);
    }
    LayoutNodeBuilder& menuSelector(const std::string& selector, LayoutTarget target = LayoutTarget::Owner);
    LayoutNodeBuilder& controlSelector(const std::string& selector, unsigned controlEvents,
                                       LayoutTarget target = LayoutTarget::Owner);
    // The "ccbFile" property of a "CCBFile" node.
    LayoutNodeBuilder& subLayout(const std::string& file);

    // Keyframes (time, value in the property's encoding) of one property in one timeline.
    LayoutNodeBuilder& keyframes(int sequenceId, const std::string& property,
                                 const std::vector<std::pair<float, PlistValue>>& keys);
    LayoutNodeBuilder& child(const LayoutNodeBuilder& node);

    PlistValue build() const;

private:
    PlistValue m_node;
    PlistValue m_properties;
    PlistValue m_animated;
    PlistValue m_children;
};

}  // namespace engine
