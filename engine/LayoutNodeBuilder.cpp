/*
 * Collects one node in four parts, its own keys, its properties, its animated channels and its
 * children, which build() joins into one dictionary. The typed setters encode their arguments and
 * hand them to prop(), which appends an entry of name, type and value. Calls return the builder
 * itself, so they chain. build() is const and works on a copy of the node's keys.
 */
#include "engine/LayoutNodeBuilder.h"

namespace engine {

LayoutNodeBuilder::LayoutNodeBuilder(const std::string& baseClass)
    : m_node(PlistValue::dict().with("baseClass", baseClass)),
      m_properties(PlistValue::array()),
      m_animated(PlistValue::array()),
      m_children(PlistValue::array()) {}

LayoutNodeBuilder& LayoutNodeBuilder::customClass(const std::string& name) {
    m_node.set("customClass", name);
    return *this;
}

LayoutNodeBuilder& LayoutNodeBuilder::member(const std::string& name, LayoutTarget target) {
    m_node.set("memberVarAssignmentName", name);
    // The target is stored as its enum number, which LayoutReader::bindMember() compares with the
    // LayoutTarget values.
    m_node.set("memberVarAssignmentType", static_cast<int>(target));
    return *this;
}

LayoutNodeBuilder& LayoutNodeBuilder::prop(const std::string& name, const std::string& type, PlistValue value) {
    // Repeated names are not merged: tag(1).tag(2) leaves two "tag" entries, in that order.
    m_properties.append(PlistValue::dict().with("name", name).with("type", type).with("value", std::move(value)));
    return *this;
}

LayoutNodeBuilder& LayoutNodeBuilder::position(float x, float y, LayoutPositionKind kind) {
    return prop("position", "Position", LayoutValues::ofPosition(x, y, kind));
}

LayoutNodeBuilder& LayoutNodeBuilder::contentSize(float w, float h, LayoutSizeKind kind) {
    return prop("contentSize", "Size", LayoutValues::ofSize(w, h, kind));
}

LayoutNodeBuilder& LayoutNodeBuilder::anchorPoint(float x, float y) {
    return prop("anchorPoint", "Point", LayoutValues::ofPoint(x, y));
}

LayoutNodeBuilder& LayoutNodeBuilder::scale(float sx, float sy) {
    return prop("scale", "ScaleLock", LayoutValues::ofScale(sx, sy));
}

LayoutNodeBuilder& LayoutNodeBuilder::rotation(float degrees) { return prop("rotation", "Degrees", degrees); }

LayoutNodeBuilder& LayoutNodeBuilder::tag(int tag) { return prop("tag", "Integer", tag); }

LayoutNodeBuilder& LayoutNodeBuilder::zOrder(int z) { return prop("zOrder", "Integer", z); }

LayoutNodeBuilder& LayoutNodeBuilder::visible(bool visible) { return prop("visible", "Check", visible); }

LayoutNodeBuilder& LayoutNodeBuilder::color(const Color3B& color) {
    return prop("color", "Color3", LayoutValues::ofColor(color));
}

LayoutNodeBuilder& LayoutNodeBuilder::opacity(int opacity) { return prop("opacity", "Byte", opacity); }

LayoutNodeBuilder& LayoutNodeBuilder::string(const std::string& text) { return prop("string", "Text", text); }

LayoutNodeBuilder& LayoutNodeBuilder::fontName(const std::string& name) { return prop("fontName", "FontTTF", name); }

LayoutNodeBuilder& LayoutNodeBuilder::fontSize(float size) { return prop("fontSize", "FloatScale", size); }

LayoutNodeBuilder& LayoutNodeBuilder::dimensions(float w, float h) {
    return prop("dimensions", "Size", LayoutValues::ofSize(w, h));
}

LayoutNodeBuilder& LayoutNodeBuilder::spriteFrame(const std::string& name, const std::string& sheet,
                                                  const std::string& frame) {
    // The property name is the caller's while the type stays the same, so one node can carry
    // several frames; displayFrame() is the case with a fixed name.
    return prop(name, "SpriteFrame", LayoutValues::ofSpriteFrame(sheet, frame));
}

LayoutNodeBuilder& LayoutNodeBuilder::menuSelector(const std::string& selector, LayoutTarget target) {
    return prop("block", "Block", LayoutValues::ofBlock(selector, target));
}

LayoutNodeBuilder& LayoutNodeBuilder::controlSelector(const std::string& selector, unsigned controlEvents,
                                                      LayoutTarget target) {
    return prop("ccControl", "BlockCCControl", LayoutValues::ofControl(selector, target, controlEvents));
}

// The reader's node count finds sub-layouts by this type string, not by the property name.
LayoutNodeBuilder& LayoutNodeBuilder::subLayout(const std::string& file) { return prop("ccbFile", "CCBFile", file); }

LayoutNodeBuilder& LayoutNodeBuilder::keyframes(int sequenceId, const std::string& property,
                                                const std::vector<std::pair<float, PlistValue>>& keys) {
    PlistValue frames = PlistValue::array();
    // Keys are stored in the order given, without sorting; an empty list still adds a channel,
    // with no keyframes.
    for (const auto& k : keys) frames.append(PlistValue::dict().with("time", k.first).with("value", k.second));
    m_animated.append(
        PlistValue::dict().with("sequenceId", sequenceId).with("name", property).with("keyframes", std::move(frames)));
    return *this;
}

LayoutNodeBuilder& LayoutNodeBuilder::child(const LayoutNodeBuilder& node) {
    // The child's dictionary is taken at this moment, so finish the child's builder before passing
    // it in.
    m_children.append(node.build());
    return *this;
}

PlistValue LayoutNodeBuilder::build() const {
    PlistValue node = m_node;
    // The empty defaults give the node these keys even when nothing was set. The reader takes an
    // empty customClass as "use baseClass" and an empty member name as "bind nothing".
    if (!node.has("customClass")) node.set("customClass", "");
    // Testing the name alone is enough, because member() sets the name and the type together.
    if (!node.has("memberVarAssignmentName")) {
        node.set("memberVarAssignmentName", "");
        node.set("memberVarAssignmentType", 0);
    }
    node.set("properties", m_properties);
    node.set("animatedProperties", m_animated);
    node.set("children", m_children);
    return node;
}

}  // namespace engine
