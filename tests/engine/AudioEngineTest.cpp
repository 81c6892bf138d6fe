#include <gtest/gtest.h>

#include "engine/AudioEngine.h"

using engine::AudioEngine;
using State = engine::AudioEngine::State;

namespace {

class AudioEngineTest : public ::testing::Test {
protected:
    void SetUp() override { audio()->reset(); }
    void TearDown() override { AudioEngine::destroyInstance(); }
    static AudioEngine* audio() { return AudioEngine::getInstance(); }
};

TEST_F(AudioEngineTest, BackgroundMusicMovesThroughPlayPauseResumeRewindStop) {
    auto* a = audio();
    EXPECT_FALSE(a->willPlayBackgroundMusic());
    a->resumeBackgroundMusic();  // nothing paused: stays stopped
    EXPECT_EQ(a->backgroundMusicState(), State::Stopped);
    a->playBackgroundMusic("music/login.mp3", true);
    EXPECT_TRUE(a->isBackgroundMusicPlaying());
    EXPECT_TRUE(a->isBackgroundMusicLooping());
    EXPECT_EQ(a->currentBackgroundMusic(), "music/login.mp3");
    a->pauseBackgroundMusic();
    EXPECT_EQ(a->backgroundMusicState(), State::Paused);
    a->resumeBackgroundMusic();
    EXPECT_TRUE(a->isBackgroundMusicPlaying());
    a->rewindBackgroundMusic();
    EXPECT_EQ(a->backgroundMusicRewinds(), 1);
    a->stopBackgroundMusic();
    EXPECT_FALSE(a->isBackgroundMusicPlaying());
    EXPECT_EQ(a->currentBackgroundMusic(), "music/login.mp3");  // data kept
    a->pauseBackgroundMusic();                                  // stopped music does not pause
    EXPECT_EQ(a->backgroundMusicState(), State::Stopped);
    a->stopBackgroundMusic(true);
    EXPECT_FALSE(a->willPlayBackgroundMusic());
    a->rewindBackgroundMusic();
    EXPECT_EQ(a->backgroundMusicRewinds(), 1);
    EXPECT_EQ(a->transcript(),
              "resumeBackgroundMusic(); playBackgroundMusic(music/login.mp3, loop=1); pauseBackgroundMusic(); "
              "resumeBackgroundMusic(); rewindBackgroundMusic(); stopBackgroundMusic(release=0); "
              "pauseBackgroundMusic(); stopBackgroundMusic(release=1); rewindBackgroundMusic()");
}

TEST_F(AudioEngineTest, EmptyTrackPlaysNothingAndKeepsTheCurrentOne) {
    auto* a = audio();
    a->playBackgroundMusic("a.mp3", false);
    a->playBackgroundMusic("", true);
    EXPECT_EQ(a->currentBackgroundMusic(), "a.mp3");
    EXPECT_FALSE(a->isBackgroundMusicLooping());
}

TEST_F(AudioEngineTest, EffectsHaveFreshIdsAndPauseResumeStopOneOrAll) {
    auto* a = audio();
    unsigned click = a->playEffect("click.mp3");
    unsigned rain = a->playEffect("rain.mp3", true);
    unsigned third = a->playEffect("win.mp3");
    EXPECT_EQ(click, 1u);
    EXPECT_EQ(rain, 2u);
    EXPECT_EQ(a->playEffect(""), 0u);
    a->pauseEffect(rain);
    EXPECT_EQ(a->effect(rain)->state, State::Paused);
    a->pauseAllEffects();
    EXPECT_EQ(a->effect(click)->state, State::Paused);
    a->resumeEffect(click);
    EXPECT_EQ(a->effect(click)->state, State::Playing);
    a->resumeAllEffects();
    EXPECT_EQ(a->effect(rain)->state, State::Playing);
    a->stopEffect(third);
    EXPECT_EQ(a->effect(third), nullptr);
    a->finishEffect(click);
    a->finishEffect(rain);  // looping: never ends by itself
    EXPECT_EQ(a->effect(click), nullptr);
    ASSERT_EQ(a->activeEffects().size(), 1u);
    EXPECT_EQ(a->activeEffects()[0].path, "rain.mp3");
    a->pauseEffect(rain);
    a->stopAllEffects();
    EXPECT_TRUE(a->activeEffects().empty());
    EXPECT_EQ(a->playEffect("click.mp3"), 4u);
}

TEST_F(AudioEngineTest, UnloadStopsThatFileAndVolumesClamp) {
    auto* a = audio();
    a->preloadEffect("click.mp3");
    unsigned id = a->playEffect("click.mp3", true);
    unsigned other = a->playEffect("other.mp3");
    EXPECT_TRUE(a->isEffectPreloaded("click.mp3"));
    a->unloadEffect("click.mp3");
    EXPECT_FALSE(a->isEffectPreloaded("click.mp3"));
    EXPECT_EQ(a->effect(id), nullptr);
    EXPECT_NE(a->effect(other), nullptr);
    a->setBackgroundMusicVolume(1.5f);
    EXPECT_EQ(a->getBackgroundMusicVolume(), 1.0f);
    a->setEffectsVolume(-0.5f);
    EXPECT_EQ(a->getEffectsVolume(), 0.0f);
    a->setEffectsVolume(0.25f);
    EXPECT_EQ(a->getEffectsVolume(), 0.25f);
}

TEST_F(AudioEngineTest, CallLogKeepsTheLatestCalls) {
    auto* a = audio();
    for (size_t i = 0; i < AudioEngine::kMaxCalls + 5; ++i) a->pauseAllEffects();
    a->resumeAllEffects();
    EXPECT_EQ(a->calls().size(), AudioEngine::kMaxCalls);
    EXPECT_EQ(a->calls().back(), "resumeAllEffects()");
    a->clearCalls();
    EXPECT_TRUE(a->calls().empty());
}

}  // namespace
