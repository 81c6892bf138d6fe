// The drawing-state calls made when the shell's surface is re-created; counted no-ops here.
#pragma once

#include <string>

namespace platform {

// There is no GL context headless: each call only counts itself and joins an order transcript,
// so start-up code that restores the drawing state after a surface loss can be tested.
class GLState {
public:
    struct Counters {
        int drawingPrimitivesReinits = 0;
        int stateCacheInvalidations = 0;
        int shaderReloads = 0;
        int textureReloads = 0;
        int defaultSettingsRestores = 0;
    };

    static void reinitDrawingPrimitives();
    static void invalidateStateCache();
    static void reloadDefaultShaders();
    static void reloadAllTextures();
    static void restoreDefaultSettings();

    static Counters counters();
    // The calls since the last reset, in order, separated by spaces (the last 64 at most).
    static std::string transcript();
    static void resetCounters();
};

}  // namespace platform
