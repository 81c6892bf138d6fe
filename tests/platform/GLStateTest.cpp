#include <gtest/gtest.h>

#include "platform/GLState.h"

using platform::GLState;

TEST(GLStateTest, SurfaceRestoreCallsAreCountedInOrderAndReset) {
    GLState::resetCounters();
    GLState::reinitDrawingPrimitives();
    GLState::invalidateStateCache();
    GLState::reloadDefaultShaders();
    GLState::reloadAllTextures();
    GLState::restoreDefaultSettings();
    // The repeated call raises the texture count to 2 and adds a second entry at the end of the
    // transcript, so repeats are not merged.
    GLState::reloadAllTextures();
    GLState::Counters c = GLState::counters();
    EXPECT_EQ(c.drawingPrimitivesReinits, 1);
    EXPECT_EQ(c.stateCacheInvalidations, 1);
    EXPECT_EQ(c.shaderReloads, 1);
    EXPECT_EQ(c.textureReloads, 2);
    EXPECT_EQ(c.defaultSettingsRestores, 1);
    EXPECT_EQ(GLState::transcript(),
              "reinitDrawingPrimitives invalidateStateCache reloadDefaultShaders reloadAllTextures "
              "restoreDefaultSettings reloadAllTextures");
    GLState::resetCounters();
    EXPECT_EQ(GLState::counters().textureReloads, 0);
    EXPECT_EQ(GLState::transcript(), "");
}
