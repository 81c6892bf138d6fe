// The value encodings of layout properties and keyframes: how each property type is written in a
// layout file and read back (one place for the loaders, the timeline reader and the builder).
//
// A property is {"name", "type", "value"}. Values by type:
//   Position        [x, y] or [x, y, kind]: kind 0 points from the parent's lower left (default),
//                   1 from its upper left, 2 upper right, 3 lower right, 4 percent of its size
//   Size            [w, h] or [w, h, kind]: 0 points, 1 percent of the parent, 2 the parent's size
//                   less the value
//   Point, PointLock [x, y]
//   ScaleLock       [sx, sy] or [sx, sy, kind]: 1 multiplies by the reader's resolution scale
//   Float, Degrees  real;  FloatScale real or [value, kind];  FloatVar [value, variance]
//   Integer, IntegerLabeled, Byte   integer;  Check  true or false
//   String, Text, FontTTF, FntFile, Texture, CCBFile   string (CCBFile: a layout name)
//   Color3 [r, g, b];  Color4 [r, g, b, a];  Color4FVar [[r, g, b, a], [r, g, b, a]] (reals 0..1)
//   Flip [flipX, flipY];  Blendmode [source, destination] (GL factor values)
//   SpriteFrame     [sheet, frame]: a frame of the sprite sheet (a property list); an empty sheet
//                   names an image file shown whole; a plain string is a frame already in the
//                   sprite-frame cache, else an image file
//   Animation       [animations file, animation name]
//   Block           [selector, target]: target 1 the document root, 2 the owner
//   BlockCCControl  [selector, target, control events]
// Keyframes use the same value encoding as the property they animate.
#pragma once

#include <string>

#include "engine/BlendFunc.h"
#include "engine/Color.h"
#include "engine/Geometry.h"
#include "engine/PlistValue.h"

namespace engine {

class Animation;
class SpriteFrame;
class Texture2D;

// Who a member or a selector binds to.
enum class LayoutTarget { None = 0, DocumentRoot = 1, Owner = 2 };

enum class LayoutPositionKind { BottomLeft = 0, TopLeft = 1, TopRight = 2, BottomRight = 3, Percent = 4 };
enum class LayoutSizeKind { Points = 0, Percent = 1, ParentLess = 2 };

struct FloatVar {
    float value = 0.0f;
    float variance = 0.0f;
};

struct Color4FVar {
    Color4F value;
    Color4F variance;
};

struct FlipXY {
    bool x = false;
    bool y = false;
};

class LayoutValues {
public:
    // Reading. Missing parts read as 0.
    static Point position(const PlistValue& v, const Size& parentSize);
    static Size size(const PlistValue& v, const Size& parentSize);
    static Point point(const PlistValue& v);
    static Point scale(const PlistValue& v, float resolutionScale);
    static float floatScale(const PlistValue& v, float resolutionScale);
    static FloatVar floatVar(const PlistValue& v);
    static Color3B color3(const PlistValue& v);
    static Color4B color4(const PlistValue& v);
    static Color4FVar color4FVar(const PlistValue& v);
    static FlipXY flip(const PlistValue& v);
    static BlendFunc blendFunc(const PlistValue& v);
    static uint8_t byte(const PlistValue& v);
    // None (with the caches' log line) when the sheet, frame or file cannot be found.
    static SpriteFrame* spriteFrame(const PlistValue& v);
    static Texture2D* texture(const PlistValue& v);
    static Animation* animation(const PlistValue& v);
    // The first non-empty string of an array (the selector of a Block value), or the string itself.
    static std::string selectorName(const PlistValue& v);
    static LayoutTarget target(const PlistValue& v);
    static unsigned controlEvents(const PlistValue& v);

    // Writing.
    static PlistValue ofPosition(float x, float y, LayoutPositionKind kind = LayoutPositionKind::BottomLeft);
    static PlistValue ofSize(float w, float h, LayoutSizeKind kind = LayoutSizeKind::Points);
    static PlistValue ofPoint(float x, float y);
    static PlistValue ofScale(float sx, float sy);
    static PlistValue ofColor(const Color3B& c);
    static PlistValue ofSpriteFrame(const std::string& sheet, const std::string& frame);
    static PlistValue ofBlock(const std::string& selector, LayoutTarget target);
    static PlistValue ofControl(const std::string& selector, LayoutTarget target, unsigned events);
};

}  // namespace engine
