// Test fixture for engine work: a fresh director on a manual clock, and a leak count at the end.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "engine/Scene.h"
#include "support/EngineReset.h"
#include "support/FrameDriver.h"

namespace testsupport {

// SetUp: engine reset, a manual clock, a frame of kFrameWidth x kFrameHeight with that design size.
// TearDown: engine reset, then every engine object made during the test must be gone (unless
// m_checkLeaks was turned off), counted with Ref::liveObjectCount().
class EngineFixture : public ::testing::Test {
public:
    static constexpr float kFrameWidth = 960.0f;
    static constexpr float kFrameHeight = 640.0f;

protected:
    void SetUp() override;
    void TearDown() override;

    FrameDriver& frames() { return *m_frames; }
    void step(int n = 1) { m_frames->step(n); }
    // A new scene run and entered (one frame stepped), for tests that need a running tree.
    engine::Scene* runNewScene();

    bool m_checkLeaks = true;

private:
    std::unique_ptr<FrameDriver> m_frames;
    long m_liveAtStart = 0;
};

}  // namespace testsupport
