/*
 * Checks music, effects, click sounds and volume fades by driving the audio classes and reading
 * the engine's state or its transcript of calls. The fixtures start each test from a reset engine
 * and remove the singletons and the click factory afterwards, so no track, switch or sound carries
 * over. Timed behaviour is reached by stepping an action directly or by running frames, and the
 * waits are chosen a little longer or shorter than the fade under test. SimpleAudioTest adds a
 * player of its own on top of the same setup.
 */
#include <gtest/gtest.h>

#include "Common/QZ_Audio.h"
#include "Common/QZ_DescriptionCommonTable.h"
#include "Common/QZ_SimpleAudioProcesser.h"
#include "Common/QZ_VolumeFadeIn.h"
#include "Common/QZ_VolumeFadeOut.h"
#include "Common/SoundDelegate.h"
#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/Scheduler.h"
#include "engine/SettingsStore.h"
#include "support/EngineFixture.h"
#include "support/ShellHarness.h"

using engine::AudioEngine;

namespace {

class AudioTest : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        AudioEngine::getInstance()->reset();
        m_h.shipSoundTable();
    }
    // Undoes what a test may have created in static state before the base fixture goes down. The
    // click factory has to be cleared because it is set on the class, not on an object of the
    // test.
    void TearDown() override {
        QZ_Audio::destroy();
        QZ_DescriptionCommonTable::destroyInstance();
        engine::ClickSoundDelegate::setFactory(nullptr);
        AudioEngine::getInstance()->reset();
        EngineFixture::TearDown();
    }
    AudioEngine* engine() { return AudioEngine::getInstance(); }
    // The flags mean "off", so setSwitches(true, false) silences music and leaves effects on. Call
    // it before the test first asks for QZ_Audio, as the music test does.
    void setSwitches(bool musicOff, bool soundOff) {
        engine::SettingsStore::getInstance()->setBoolForKey("musicOff", musicOff);
        engine::SettingsStore::getInstance()->setBoolForKey("soundOff", soundOff);
    }

    testsupport::ShellHarness m_h;
};

TEST_F(AudioTest, MusicSwitchedOffRemembersTheTrackAndPlaysItWhenSwitchedOn) {
    setSwitches(true, false);
    QZ_Audio* audio = QZ_Audio::getInstance();
    EXPECT_FALSE(audio->getBackGroundOpen());
    audio->playBackGround("music/fight.mp3", true);
    // The request was remembered, not sent: the engine has no current track until the switch goes
    // on below.
    EXPECT_EQ(engine()->currentBackgroundMusic(), "");
    audio->setBackGrondOpen(true);
    EXPECT_EQ(engine()->currentBackgroundMusic(), "music/fight.mp3");
    EXPECT_TRUE(engine()->isBackgroundMusicLooping());
    EXPECT_TRUE(engine()->isBackgroundMusicPlaying());
}

TEST_F(AudioTest, SwitchingOffReleasesTheMusicAndOnAgainRestartsTheSameTrack) {
    QZ_Audio* audio = QZ_Audio::getInstance();
    audio->setBackGrondOpen(true);  // no track remembered yet: nothing plays
    EXPECT_FALSE(engine()->willPlayBackgroundMusic());
    audio->playBackGround("music/lobby.mp3", false);
    // Drops the first play from the transcript, so that the comparison below sees just what the
    // two switches cause.
    engine()->clearCalls();
    audio->setBackGrondOpen(false);
    audio->setBackGrondOpen(true);
    // loop=0 shows that the looping choice is remembered along with the path.
    EXPECT_EQ(engine()->transcript(), "stopBackgroundMusic(release=1); playBackgroundMusic(music/lobby.mp3, loop=0)");
}

TEST_F(AudioTest, EffectsSwitchedOffPlayNothingButDoNotCutAPlayingEffect) {
    QZ_Audio* audio = QZ_Audio::getInstance();
    // A looping effect does not end by itself, so if it were gone later, the switch would have
    // stopped it.
    unsigned id = audio->playEffect("sound/long.mp3", true);
    ASSERT_NE(id, 0u);
    audio->setEffectsoundOpen(false);
    // An id of 0 means that nothing was played.
    EXPECT_EQ(audio->playEffect("sound/other.mp3", false), 0u);
    EXPECT_NE(engine()->effect(id), nullptr);
    EXPECT_EQ(engine()->activeEffects().size(), 1u);
}

TEST_F(AudioTest, ClickDelegatesPlayTheConfiguredClickOrTheirOwnSound) {
    SoundDelegate::installFactory();
    engine::ClickSoundDelegate* menu = engine::ClickSoundDelegate::create(engine::ClickSoundDelegate::Kind::MenuItem);
    engine::ClickSoundDelegate* button =
        engine::ClickSoundDelegate::create(engine::ClickSoundDelegate::Kind::ControlButton);
    engine::ClickSoundDelegate* fx = engine::ClickSoundDelegate::create(engine::ClickSoundDelegate::Kind::EffectButton);
    EXPECT_NE(dynamic_cast<MenuSd*>(menu), nullptr);
    EXPECT_NE(dynamic_cast<ButtonSd*>(button), nullptr);
    EXPECT_NE(dynamic_cast<ButtonFxSd*>(fx), nullptr);
    // Only the button gets a sound of its own; the menu delegate falls back to sound/click.mp3.
    button->setTargetSound("sound/gong.mp3");
    menu->execute(nullptr);
    button->execute(nullptr);
    // Switched off after two sounds and before the third delegate runs, so fx adds no entry to the
    // transcript.
    QZ_Audio::getInstance()->setEffectsoundOpen(false);
    fx->execute(nullptr);
    EXPECT_EQ(engine()->transcript(),
              "playEffect(sound/click.mp3, loop=0) -> 1; playEffect(sound/gong.mp3, loop=0) -> 2");
}

TEST_F(AudioTest, FadeOutGoesToSilenceAndTheFadeInRisesToItsLevel) {
    engine()->setBackgroundMusicVolume(0.8f);
    engine::Node* host = engine::Node::create();
    QZ_VolumeFadeOut* out = QZ_VolumeFadeOut::create(1.0f);
    out->startWithTarget(host);
    // A step of zero length brings the action to its start, where the volume is still the full
    // 0.8. The later steps add up over the one-second duration: 0.5 s leaves half of 0.8, which is
    // 0.4, and 1.0 s leaves 0.
    out->step(0.0f);
    EXPECT_FLOAT_EQ(engine()->getBackgroundMusicVolume(), 0.8f);
    out->step(0.5f);
    EXPECT_FLOAT_EQ(engine()->getBackgroundMusicVolume(), 0.4f);
    out->step(0.5f);
    EXPECT_FLOAT_EQ(engine()->getBackgroundMusicVolume(), 0.0f);

    QZ_VolumeFadeIn* in = QZ_VolumeFadeIn::create(1.0f, 0.8f);
    in->startWithTarget(host);
    in->step(0.0f);
    // A quarter of the duration gives a quarter of the level: 0.25 * 0.8 = 0.2. The remaining 0.75
    // s reach 0.8.
    in->step(0.25f);
    EXPECT_FLOAT_EQ(engine()->getBackgroundMusicVolume(), 0.2f);
    in->step(0.75f);
    EXPECT_FLOAT_EQ(engine()->getBackgroundMusicVolume(), 0.8f);
    // Without a level argument the fade rises to full volume.
    EXPECT_FLOAT_EQ(QZ_VolumeFadeIn::create(1.0f)->getLevel(), 1.0f);
}

TEST_F(AudioTest, APositiveFadeDipsTheNewTrackAndBringsItBack) {
    engine()->setBackgroundMusicVolume(0.6f);
    QZ_Audio::getInstance()->playBackGround("music/war.mp3", true, 1.0f);
    // The new track is current at once; the dip in volume happens while it is already playing.
    EXPECT_EQ(engine()->currentBackgroundMusic(), "music/war.mp3");
    // The limit of 70 frames ends the wait if silence never comes, and the exact comparison
    // demands a true 0, not a value close to it.
    EXPECT_TRUE(frames().runUntil([this] { return engine()->getBackgroundMusicVolume() == 0.0f; }, 70));
    frames().runFor(1.1);
    EXPECT_FLOAT_EQ(engine()->getBackgroundMusicVolume(), 0.6f);
    // Once the volume is back, the audio object must no longer be scheduled for updates.
    EXPECT_FALSE(engine::Director::getInstance()->getScheduler()->hasUpdate(QZ_Audio::getInstance()));
}

class SimpleAudioTest : public AudioTest {
protected:
    void SetUp() override {
        AudioTest::SetUp();
        m_player = new QZ_SimpleAudioProcesser();
        // Waiting it out here keeps its calls out of the transcripts, which are cleared on the
        // next line.
        frames().runFor(1.6);  // the start-up resume
        engine()->clearCalls();
    }
    void TearDown() override {
        // Gives up the reference that new created, while the engine and the base fixture are still
        // up.
        m_player->release();
        AudioTest::TearDown();
    }
    QZ_SimpleAudioProcesser* m_player = nullptr;
};

TEST_F(SimpleAudioTest, ChangingTrackFadesOutSwitchesAndFadesBackToTheVolume) {
    m_player->playBackgroundMusic("music/a.mp3", true, 0.5f);
    frames().runFor(0.6);
    EXPECT_EQ(engine()->currentBackgroundMusic(), "music/a.mp3");
    EXPECT_FLOAT_EQ(engine()->getBackgroundMusicVolume(), 1.0f);

    m_player->playBackgroundMusic("music/b.mp3", false, 0.5f);
    // 0.3 s into a 0.5 s fade-out: the old track still plays, but more quietly. After 0.6 s the
    // switch has happened, and after 1.2 s the second 0.5 s fade is over too.
    frames().runFor(0.3);
    EXPECT_EQ(engine()->currentBackgroundMusic(), "music/a.mp3");
    EXPECT_LT(engine()->getBackgroundMusicVolume(), 1.0f);
    frames().runFor(0.3);
    EXPECT_EQ(engine()->currentBackgroundMusic(), "music/b.mp3");
    frames().runFor(0.6);
    EXPECT_FLOAT_EQ(engine()->getBackgroundMusicVolume(), 1.0f);
    EXPECT_FALSE(m_player->isTransitionRunning());
}

TEST_F(SimpleAudioTest, PauseStopAndANewTransitionDropTheOldOneAtOnce) {
    m_player->playBackgroundMusic("music/a.mp3", true, 0.0f);
    // Even with a fade of 0 the test gives the player two frames before going on.
    frames().step(2);
    m_player->pauseBackgroundMusic(1.0f);
    // Half of the one-second pause fade has passed when the stop arrives and takes its place.
    frames().runFor(0.5);
    m_player->stopBackgroundMusic(true, 0.2f);  // the pause never happens
    frames().runFor(0.4);
    EXPECT_EQ(engine()->backgroundMusicState(), AudioEngine::State::Stopped);
    EXPECT_EQ(engine()->transcript().find("pauseBackgroundMusic"), std::string::npos);
    EXPECT_NE(engine()->transcript().find("stopBackgroundMusic(release=1)"), std::string::npos);
}

TEST_F(SimpleAudioTest, DisabledMusicIgnoresPlaysAndDisabledEffectsStopAll) {
    m_player->setBackgroundEnable(false);
    frames().runFor(1.6);
    m_player->playBackgroundMusic("music/a.mp3", true, 0.0f);
    frames().step(2);
    EXPECT_EQ(engine()->currentBackgroundMusic(), "");
    unsigned id = m_player->playEffect("sound/x.mp3", false);
    EXPECT_NE(id, 0u);
    m_player->setEffectSoundEnable(false);
    // Here switching effects off also ends the running one, whereas QZ_Audio lets a playing effect
    // go on.
    EXPECT_EQ(engine()->effect(id), nullptr);
    EXPECT_EQ(m_player->playEffect("sound/x.mp3", false), 0u);
}

}  // namespace
