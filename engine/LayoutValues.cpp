/*
 * Converts between property list values and the engine's types, for layout properties and
 * keyframes. The readers pick elements by index and take a kind number, where there is one, to
 * choose the units; unknown kinds fall back to plain points or unscaled numbers. Frames, textures
 * and animations are looked up through the shared caches, which may load files, and come back null
 * when not found. The writers build arrays in the element order the readers expect, so a change to
 * one side needs the same change on the other.
 */
#include "engine/LayoutValues.h"

#include <algorithm>

#include "engine/Animation.h"
#include "engine/AnimationCache.h"
#include "engine/Log.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Texture2D.h"
#include "engine/TextureCache.h"

namespace engine {

namespace {
float num(const PlistValue& v, size_t i) { return v.at(i).asFloat(); }

Color4F color4f(const PlistValue& v) { return Color4F(num(v, 0), num(v, 1), num(v, 2), num(v, 3)); }
}  // namespace

// The result is always measured from the parent's lower left. In a parent of 200 by 100, [10, 20,
// 2] gives (190, 80) and [50, 25, 4] gives (100, 25).
Point LayoutValues::position(const PlistValue& v, const Size& parent) {
    float x = num(v, 0), y = num(v, 1);
    switch (static_cast<LayoutPositionKind>(v.at(2).asInt())) {
        case LayoutPositionKind::TopLeft: return Point(x, parent.height - y);
        case LayoutPositionKind::TopRight: return Point(parent.width - x, parent.height - y);
        case LayoutPositionKind::BottomRight: return Point(parent.width - x, y);
        case LayoutPositionKind::Percent: return Point(parent.width * x / 100.0f, parent.height * y / 100.0f);
        default: return Point(x, y);
    }
}

// In a parent of 200 by 100, [20, 10, 2] gives 180 by 90, and [50, 50, 1] gives 100 by 50.
Size LayoutValues::size(const PlistValue& v, const Size& parent) {
    float w = num(v, 0), h = num(v, 1);
    switch (static_cast<LayoutSizeKind>(v.at(2).asInt())) {
        case LayoutSizeKind::Percent: return Size(parent.width * w / 100.0f, parent.height * h / 100.0f);
        case LayoutSizeKind::ParentLess: return Size(parent.width - w, parent.height - h);
        default: return Size(w, h);
    }
}

Point LayoutValues::point(const PlistValue& v) { return Point(num(v, 0), num(v, 1)); }

Point LayoutValues::scale(const PlistValue& v, float resolutionScale) {
    Point s(num(v, 0), num(v, 1));
    return v.at(2).asInt() == 1 ? s * resolutionScale : s;
}

// A bare number is never scaled. In the array form the kind sits at index 1, not 2 as in scale,
// because there is a single number before it.
float LayoutValues::floatScale(const PlistValue& v, float resolutionScale) {
    if (!v.isArray()) return v.asFloat();
    return v.at(1).asInt() == 1 ? num(v, 0) * resolutionScale : num(v, 0);
}

FloatVar LayoutValues::floatVar(const PlistValue& v) {
    FloatVar f;
    f.value = num(v, 0);
    f.variance = num(v, 1);
    return f;
}

// Each part is clamped before the cast, since narrowing alone would wrap 256 to 0.
Color3B LayoutValues::color3(const PlistValue& v) {
    return Color3B(static_cast<uint8_t>(std::clamp(v.at(0).asInt(), 0, 255)),
                   static_cast<uint8_t>(std::clamp(v.at(1).asInt(), 0, 255)),
                   static_cast<uint8_t>(std::clamp(v.at(2).asInt(), 0, 255)));
}

// Alpha is read with 255 as its fallback, so a colour written with three parts comes out opaque.
Color4B LayoutValues::color4(const PlistValue& v) {
    return Color4B(color3(v), static_cast<uint8_t>(std::clamp(v.at(3).asInt(255), 0, 255)));
}

Color4FVar LayoutValues::color4FVar(const PlistValue& v) {
    Color4FVar c;
    c.value = color4f(v.at(0));
    c.variance = color4f(v.at(1));
    return c;
}

FlipXY LayoutValues::flip(const PlistValue& v) {
    FlipXY f;
    f.x = v.at(0).asBool();
    f.y = v.at(1).asBool();
    return f;
}

BlendFunc LayoutValues::blendFunc(const PlistValue& v) {
    return BlendFunc(static_cast<unsigned>(v.at(0).asInt64()), static_cast<unsigned>(v.at(1).asInt64()));
}

uint8_t LayoutValues::byte(const PlistValue& v) { return static_cast<uint8_t>(std::clamp(v.asInt(), 0, 255)); }

// With a sheet, the sheet is loaded first and the frame is then looked up by name; there is no
// fall back to an image file. Without one, the name ends up as an image file shown whole.
SpriteFrame* LayoutValues::spriteFrame(const PlistValue& v) {
    std::string sheet = v.isArray() ? v.at(0).asString() : std::string();
    std::string frame = v.isArray() ? v.at(1).asString() : v.asString();
    if (frame.empty()) return nullptr;
    SpriteFrameCache* frames = SpriteFrameCache::getInstance();
    if (!sheet.empty()) {
        frames->addSpriteFramesWithFile(sheet);
        return frames->spriteFrameByName(frame);
    }
    // Just the plain string form consults the frame cache. An array with an empty sheet names a
    // file, so it goes straight to the texture.
    if (!v.isArray())
        if (SpriteFrame* cached = frames->findSpriteFrame(frame)) return cached;
    Texture2D* t = TextureCache::getInstance()->addImage(frame);
    if (!t) return nullptr;
    // The new frame is named after its file but is not added to the frame cache here.
    SpriteFrame* f = SpriteFrame::createWithTexture(t);
    f->setName(frame);
    return f;
}

Texture2D* LayoutValues::texture(const PlistValue& v) {
    const std::string& file = v.asString();
    return file.empty() ? nullptr : TextureCache::getInstance()->addImage(file);
}

Animation* LayoutValues::animation(const PlistValue& v) {
    const std::string& file = v.at(0).asString();
    const std::string& name = v.at(1).asString();
    if (name.empty()) return nullptr;
    AnimationCache* cache = AnimationCache::getInstance();
    // The file is read only while the name is unknown, so an animation already cached under that
    // name wins over the one in the file. The second lookup decides the result.
    if (!cache->animationByName(name) && !file.empty()) cache->addAnimationsWithFile(file);
    Animation* a = cache->animationByName(name);
    if (!a) log("layout: no animation \"%s\"", name.c_str());
    return a;
}

std::string LayoutValues::selectorName(const PlistValue& v) {
    if (v.isString()) return v.asString();
    for (const PlistValue& item : v.items())
        if (item.isString() && !item.asString().empty()) return item.asString();
    return std::string();
}

LayoutTarget LayoutValues::target(const PlistValue& v) {
    // Checked before the cast, so a number outside the enum, such as 7, reads as None.
    int t = v.at(1).asInt();
    return (t == 1 || t == 2) ? static_cast<LayoutTarget>(t) : LayoutTarget::None;
}

unsigned LayoutValues::controlEvents(const PlistValue& v) { return static_cast<unsigned>(v.at(2).asInt64()); }

PlistValue LayoutValues::ofPosition(float x, float y, LayoutPositionKind kind) {
    return PlistValue::arrayOf({x, y, static_cast<int>(kind)});
}

PlistValue LayoutValues::ofSize(float w, float h, LayoutSizeKind kind) {
    return PlistValue::arrayOf({w, h, static_cast<int>(kind)});
}

PlistValue LayoutValues::ofPoint(float x, float y) { return PlistValue::arrayOf({x, y}); }

// Writes kind 0, so scale returns these numbers without the resolution factor.
PlistValue LayoutValues::ofScale(float sx, float sy) { return PlistValue::arrayOf({sx, sy, 0}); }

PlistValue LayoutValues::ofColor(const Color3B& c) {
    return PlistValue::arrayOf({static_cast<int>(c.r), static_cast<int>(c.g), static_cast<int>(c.b)});
}

PlistValue LayoutValues::ofSpriteFrame(const std::string& sheet, const std::string& frame) {
    return PlistValue::arrayOf({sheet, frame});
}

PlistValue LayoutValues::ofBlock(const std::string& selector, LayoutTarget target) {
    return PlistValue::arrayOf({selector, static_cast<int>(target)});
}

// The mask is widened to 64 bits so that its top bit does not turn the number negative;
// controlEvents narrows it back.
PlistValue LayoutValues::ofControl(const std::string& selector, LayoutTarget target, unsigned events) {
    return PlistValue::arrayOf({selector, static_cast<int>(target), static_cast<int64_t>(events)});
}

}  // namespace engine
