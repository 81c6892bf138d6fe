/*
 * Brackets each test with resetEngine and compares the number of live engine objects before and
 * after it.
 */
#include "support/EngineFixture.h"
#include "engine/Director.h"

namespace testsupport {

void EngineFixture::SetUp() {
    resetEngine();
    m_frames.reset(new FrameDriver());
    engine::Director* director = engine::Director::getInstance();
    director->getOpenGLView()->setFrameSize(kFrameWidth, kFrameHeight);
    director->getOpenGLView()->setDesignResolutionSize(kFrameWidth, kFrameHeight, engine::ResolutionPolicy::ShowAll);
    // Counted last, so objects left alive by the reset and the view setup belong to the baseline.
    m_liveAtStart = engine::Ref::liveObjectCount();
}

void EngineFixture::TearDown() {
    // Before the count, so objects held by the engine's caches are not taken for leaks.
    resetEngine();
    m_frames.reset();
    if (m_checkLeaks) {
        EXPECT_EQ(engine::Ref::liveObjectCount(), m_liveAtStart) << "engine objects made by the test are still alive";
    }
}

engine::Scene* EngineFixture::runNewScene() {
    engine::Scene* scene = engine::Scene::create();
    engine::Director::getInstance()->runWithScene(scene);
    step();
    return scene;
}

}  // namespace testsupport
