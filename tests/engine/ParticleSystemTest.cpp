/*
 * Writes small effect files into a temporary resource folder, loads them as particle systems and
 * runs frames to see when they start, stop, empty and leave their parent. Two clocks matter
 * throughout: the duration, after which a system is no longer active, and the particle life, which
 * lets particles outlast it. A system's time passes only while it is on a running scene, so tests
 * set m_scene before they call addEffect. The short times keep the frame counts small enough to
 * work out by hand.
 */
#include <gtest/gtest.h>

#include "engine/FileUtils.h"
#include "engine/ParticleSystem.h"
#include "engine/PlistValue.h"
#include "engine/PlistWriter.h"
#include "support/EngineFixture.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

using namespace engine;

namespace {

class ParticleSystemTest : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        FileUtils::getInstance()->setResourceRoot(m_res.path());
        FileUtils::getInstance()->setWritablePath(m_res.path() + "writable/");
    }
    // Drops the shared FileUtils with its paths into this test's folder, which does not outlive
    // the fixture.
    void TearDown() override {
        FileUtils::destroyInstance();
        EngineFixture::TearDown();
    }
    // Zero variance gives the particles the same life, so a test can tell when the last one is
    // gone. A negative duration makes the effect endless.
    void writeEffect(const std::string& name, double duration, int maxParticles = 50, double life = 0.5) {
        PlistValue v = PlistValue::dict()
                           .with("duration", duration)
                           .with("maxParticles", maxParticles)
                           .with("particleLifespan", life)
                           .with("particleLifespanVariance", 0.0)
                           .with("textureFileName", "fire.png");
        ASSERT_TRUE(PlistWriter::writeFile(v, m_res.path() + name));
    }
    // Gives null when the file cannot be loaded. Otherwise m_scene must already be set, as the
    // system is added to it at once.
    ParticleSystem* addEffect(const std::string& name) {
        ParticleSystem* p = ParticleSystem::create(name);
        if (p) m_scene->addChild(p);
        return p;
    }
    testsupport::TempDir m_res;
    Scene* m_scene = nullptr;
};

TEST_F(ParticleSystemTest, ReadsItsSettingsFromTheFileAndAMissingFileGivesNone) {
    testsupport::LogCapture log;
    writeEffect("particles/fire.plist", 1.5, 80, 0.7);
    ParticleSystem* p = ParticleSystem::create("particles/fire.plist");
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->getFileName(), "particles/fire.plist");
    EXPECT_FLOAT_EQ(p->getDuration(), 1.5f);
    EXPECT_EQ(p->getTotalParticles(), 80u);
    EXPECT_FLOAT_EQ(p->getLife(), 0.7f);
    EXPECT_EQ(p->getTextureFileName(), "fire.png");
    EXPECT_TRUE(p->isActive());

    EXPECT_EQ(ParticleSystem::create("particles/none.plist"), nullptr);
    EXPECT_TRUE(log.contains("particles/none.plist"));
    // Well-formed, but its top level is a list, so it gets past the parser and is refused for its
    // shape, with a message of its own.
    m_res.write("particles/list.plist", "<plist><array/></plist>");
    EXPECT_EQ(ParticleSystem::create("particles/list.plist"), nullptr);
    EXPECT_TRUE(log.contains("not a particle dictionary"));
}

// The pattern of the enhance screens: restart the effect, then watch it every frame until it ends.
TEST_F(ParticleSystemTest, DurationEndsAWaitLoopByItself) {
    writeEffect("burst.plist", 0.5);
    m_scene = runNewScene();
    ParticleSystem* p = addEffect("burst.plist");
    ASSERT_NE(p, nullptr);
    p->resetSystem();
    long before = frames().framesRun();
    // The limit of 120 frames turns a system that does not end into a failure instead of an
    // endless loop.
    ASSERT_TRUE(frames().runUntil([p] { return !p->isActive(); }, 120));
    // Scheduled when it entered (first considered one frame later), then 30 frames of 1/60 s.
    long ran = frames().framesRun() - before;
    EXPECT_GE(ran, 30);
    EXPECT_LE(ran, 32);
    // The elapsed time is a sum of rounded frame steps and may fall slightly short of 0.5.
    EXPECT_GE(p->getElapsed(), 0.5f - 1e-4f);
    EXPECT_EQ(p->getParent(), m_scene);  // not asked to remove itself
}

TEST_F(ParticleSystemTest, EndlessSystemRunsUntilStoppedAndStopIsImmediate) {
    writeEffect("loop.plist", -1);
    m_scene = runNewScene();
    ParticleSystem* p = addEffect("loop.plist");
    frames().runFor(3.0);
    EXPECT_TRUE(p->isActive());
    EXPECT_EQ(p->getDuration(), kParticleDurationInfinity);
    // Three seconds are six lives of 0.5 s, enough to reach the full 50 particles.
    EXPECT_TRUE(p->isFull());
    p->stopSystem();
    EXPECT_FALSE(p->isActive());
    EXPECT_GT(p->getParticleCount(), 0u);  // what is out fades over its life
    // Slightly longer than the life of 0.5 s, so even a particle born just before the stop has
    // died.
    frames().runFor(0.6);
    EXPECT_EQ(p->getParticleCount(), 0u);
    // A reset makes the system active again and starts it with no particles.
    p->resetSystem();
    EXPECT_TRUE(p->isActive());
    EXPECT_EQ(p->getParticleCount(), 0u);
}

TEST_F(ParticleSystemTest, TestsMayForceTheActiveFlag) {
    writeEffect("short.plist", 0.2);
    m_scene = runNewScene();
    ParticleSystem* p = addEffect("short.plist");
    frames().runFor(0.5);
    ASSERT_FALSE(p->isActive());
    // The old run had used up its 0.2 s. If the elapsed time were kept, the next frame would end
    // the system again; starting from zero, it survives the step and ends within 0.25 s.
    p->setActive(true);  // the duration counts from now
    step();
    EXPECT_TRUE(p->isActive());
    frames().runFor(0.25);
    EXPECT_FALSE(p->isActive());
    p->setActive(true);
    p->setActive(false);
    EXPECT_FALSE(p->isActive());
}

// Emission ends at 0.2 s, but a particle born then lives until about 0.5 s. At 0.25 s the system
// is inactive and still has a parent; removal waits for the last particle.
TEST_F(ParticleSystemTest, AutoRemoveOnFinishLeavesTheParentWhenTheLastParticleDied) {
    writeEffect("once.plist", 0.2, 10, 0.3);
    m_scene = runNewScene();
    ParticleSystem* p = addEffect("once.plist");
    p->setAutoRemoveOnFinish(true);
    // Watches the system without keeping it alive, so it can tell destruction from mere removal.
    WeakRef<ParticleSystem> weak(p);
    frames().runFor(0.25);
    EXPECT_FALSE(p->isActive());
    EXPECT_EQ(p->getParent(), m_scene);  // particles still out
    ASSERT_TRUE(frames().runUntil([&] { return m_scene->getChildrenCount() == 0; }, 60));
    step();
    EXPECT_FALSE(weak.alive());
}

TEST_F(ParticleSystemTest, OffTheSceneTheClockWaits) {
    writeEffect("wait.plist", 0.2);
    m_scene = runNewScene();
    ParticleSystem* p = ParticleSystem::create("wait.plist");
    // Without a parent nothing else would hold the system through the frames below. The release
    // follows once the scene holds it.
    p->retain();
    frames().runFor(0.5);
    EXPECT_TRUE(p->isActive());
    // Half a second is more than twice the duration, yet no time has counted. It starts on joining
    // the scene, and 0.3 s are then enough to end it.
    EXPECT_EQ(p->getElapsed(), 0.0f);
    m_scene->addChild(p);
    p->release();
    frames().runFor(0.3);
    EXPECT_FALSE(p->isActive());
}

}  // namespace
