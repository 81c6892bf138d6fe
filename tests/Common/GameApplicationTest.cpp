/*
 * Drives the application through the native entries that the Android shell calls: start-up, end of
 * the video, background and foreground, and the results of other apps. Most entries only queue
 * their work, and step() runs the frames in which it happens, so the tests often check the state
 * both before and after a step. Results are read from recorded transcripts of the shell, the
 * drawing state and the message object, and from the captured log. Nearly everything involved is a
 * singleton, which is why the fixture clears so much on both sides of a test.
 */
#include <gtest/gtest.h>

#include "Common/GameApplication.h"
#include "Common/QZ_Audio.h"
#include "Common/QZ_DescriptionCommonTable.h"
#include "Common/QZ_SDKFactory.h"
#include "Common/QZ_WeChatManager.h"
#include "Common/ShellCallHelper.h"
#include "Common/SocketClient.h"
#include "Game/Dungeon/QZ_EventManager.h"
#include "Game/Login/QZ_SceneLoginBackground.h"
#include "Game/Login/QZ_SceneStart.h"
#include "Game/Login/QZ_ServerList.h"
#include "Game/Activity/QZ_TutorialManager.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/UI/QZ_Message.h"
#include "engine/HttpClient.h"
#include "SinaWeibo/WeiboManager.h"
#include "engine/Array.h"
#include "engine/AudioEngine.h"
#include "engine/ClickSoundDelegate.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/NotificationCenter.h"
#include "engine/SettingsStore.h"
#include "platform/GLState.h"
#include "platform/NativeEntries.h"
#include "support/EngineFixture.h"
#include "support/LogCapture.h"
#include "support/ShellHarness.h"

using engine::Director;

namespace {

// Common ground for the tests below. It does not launch the application by itself, so a test can
// also call entries while no scene is running.
class StartupTest : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        // Singletons earlier tests left behind go first, so the leak count starts clean.
        QZ_Message::purge();
        QZ_RoleData::destroyInstance();
        QZ_TutorialManager::destroyInstance();
        QZ_ServerList::destroyInstance();
        EngineFixture::SetUp();
        m_h.shipSoundTable();
        engine::AudioEngine::getInstance()->reset();
        platform::GLState::resetCounters();
        // Removed beforehand, so the value found after a start-up was written by that start-up.
        engine::SettingsStore::getInstance()->deleteValueForKey("PACKEAGE");
    }
    void TearDown() override {
        GameApplication::purge();
        QZ_SDKFactory::destroyInstance();
        SocketClient::destroyInstance();
        QZ_EventManager::destroyInstance();
        engine::HttpClient::destroyInstance();
        QZ_Message::purge();
        QZ_RoleData::destroyInstance();
        QZ_TutorialManager::destroyInstance();
        QZ_ServerList::destroyInstance();
        WeiboManager::destroy();
        QZ_WeChatManager::destroyInstance();
        // Purged a second time, so that an instance created again during the destroy calls above
        // does not outlive the test.
        QZ_Message::purge();
        QZ_Audio::destroy();
        QZ_DescriptionCommonTable::destroyInstance();
        engine::NotificationCenter::destroyInstance();
        // Start-up installs a factory for click sounds and adds search paths. Both are global, so
        // they are put back before the engine is torn down.
        engine::ClickSoundDelegate::setFactory(nullptr);
        engine::FileUtils::getInstance()->setSearchPaths({});
        EngineFixture::TearDown();
    }
    // Starts the application the way the shell does, with the frame size in pixels. The first call
    // launches it; a later one only restores the drawing state.
    void startUp(int w, int h) { Java_engine_lib_EngineRenderer_nativeInit(m_h.shell().env(), nullptr, w, h); }
    // The frame driver's clock is the process clock here.
    void setWall(double t) { frames().clock().setWallStart(t - frames().clock().now()); }
    // The running scene is only a wrapper here; its first child tells which screen is shown. The
    // result is null before the first scene runs.
    engine::Node* firstChildOfRunningScene() {
        engine::Scene* running = Director::getInstance()->getRunningScene();
        if (!running || running->getChildrenCount() == 0) return nullptr;
        return static_cast<engine::Node*>(running->getChildren()->objectAtIndex(0));
    }

    testsupport::ShellHarness m_h;
    testsupport::LogCapture m_log;
};

struct ResolutionCase {
    int width, height;
    float designW, designH, resourceW, resourceH;
};

class ResolutionTest : public StartupTest, public ::testing::WithParamInterface<ResolutionCase> {};

TEST_P(ResolutionTest, LaunchPicksTheDesignAndResourceSizes) {
    const ResolutionCase& c = GetParam();
    // The choice is checked first as a plain function and then through a real launch with the same
    // frame, so both have to agree.
    GameApplication::Resolution r = GameApplication::chooseResolution(static_cast<float>(c.width), static_cast<float>(c.height));
    EXPECT_EQ(r.design.width, c.designW);
    EXPECT_EQ(r.design.height, c.designH);
    EXPECT_EQ(r.resource.width, c.resourceW);
    EXPECT_EQ(r.resource.height, c.resourceH);

    startUp(c.width, c.height);
    Director* d = Director::getInstance();
    EXPECT_EQ(d->getOpenGLView()->getDesignResolutionSize().height, c.designH);
    EXPECT_EQ(d->getOpenGLView()->getResolutionPolicy(), engine::ResolutionPolicy::ShowAll);
    // The scale is resource height over design height, for example 1136 / 568 = 2.
    EXPECT_FLOAT_EQ(d->getContentScaleFactor(), c.resourceH / c.designH);
}

// The ratio of width to height does not decide alone: 800x1066 and 640x853 are both about 0.75,
// yet only the larger frame gets the 384x512 design.
INSTANTIATE_TEST_SUITE_P(Frames, ResolutionTest,
                         ::testing::Values(ResolutionCase{768, 1024, 384, 512, 768, 1024},
                                           ResolutionCase{800, 1066, 384, 512, 768, 1024},
                                           ResolutionCase{720, 1280, 320, 568, 640, 1136},
                                           ResolutionCase{640, 1136, 320, 568, 640, 1136},
                                           ResolutionCase{480, 800, 320, 480, 640, 960},
                                           ResolutionCase{760, 1000, 320, 480, 640, 960},  // exactly 0.76
                                           ResolutionCase{640, 853, 320, 480, 640, 960}));

TEST_F(StartupTest, FirstStartUpLaunchesTheStartSceneWhichAsksForTheVideo) {
    // Set to true first, so that finding it false later proves start-up cleared it.
    engine::SettingsStore::getInstance()->setBoolForKey("isGameInitOver", true);
    startUp(640, 960);
    EXPECT_EQ(engine::SettingsStore::getInstance()->getStringForKey("PACKEAGE"), "com/velquor/common/");
    EXPECT_EQ(ShellCallHelper::getInstance()->getEnv(), m_h.shell().env());
    EXPECT_FALSE(engine::SettingsStore::getInstance()->getBoolForKey("isGameInitOver"));
    EXPECT_TRUE(engine::SettingsStore::getInstance()->hasKey("ischeckedupdate"));
    const auto& paths = engine::FileUtils::getInstance()->getSearchPaths();
    EXPECT_NE(std::find(paths.begin(), paths.end(), "resources-iphonehd/"), paths.end());
    EXPECT_DOUBLE_EQ(Director::getInstance()->getAnimationInterval(), 1.0 / 60.0);
    // The start scene is running only after a frame, and by then it has asked the shell for the
    // video.
    step();
    EXPECT_NE(dynamic_cast<QZ_SceneStart*>(firstChildOfRunningScene()), nullptr);
    EXPECT_EQ(m_h.shell().transcript(), "JavaToCppHelper.playVideo()\n");
    EXPECT_NE(engine::ClickSoundDelegate::create(engine::ClickSoundDelegate::Kind::MenuItem), nullptr);
}

TEST_F(StartupTest, ASecondStartUpOnlyRestoresDrawingStateAndPostsTheForeground) {
    startUp(640, 960);
    GameApplication* first = GameApplication::getInstance();
    step();
    int heard = 0;
    // Counts the foreground notices through a pointer to a local variable, so it must be taken off
    // the notification center before the test ends.
    struct Listener : engine::Ref {
        int* n;
        void on(engine::Ref*) { ++*n; }
    };
    auto* listener = new Listener();
    listener->n = &heard;
    engine::NotificationCenter::getInstance()->addObserver(listener, notification_selector(Listener::on),
                                                            "event_come_to_foreground");
    engine::Scene* scene = Director::getInstance()->getRunningScene();
    // A different size is passed on purpose: the frame width stays 640, which shows that the view
    // is not set up again.
    startUp(1024, 768);
    EXPECT_EQ(GameApplication::getInstance(), first);
    EXPECT_EQ(heard, 1);
    // Compared as one string, so the order of the five steps counts too. The first start-up must
    // have recorded nothing.
    EXPECT_EQ(platform::GLState::transcript(),
              "reinitDrawingPrimitives invalidateStateCache reloadDefaultShaders reloadAllTextures restoreDefaultSettings");
    EXPECT_EQ(Director::getInstance()->getOpenGLView()->getFrameSize().width, 640);
    step();
    EXPECT_EQ(Director::getInstance()->getRunningScene(), scene);
    // Comes before the release, so the center keeps no entry for a freed listener.
    engine::NotificationCenter::getInstance()->removeAllObservers(listener);
    listener->release();
}

TEST_F(StartupTest, TheEndOfTheVideoShowsTheLoginBackgroundWithItsMusic) {
    startUp(640, 960);
    step();
    Java_com_velquor_common_ProjectQZ_palyover(m_h.shell().env(), nullptr);
    // The entry only queues the change, so the start scene is still there right after the call.
    // The login background shows after two more frames.
    EXPECT_EQ(firstChildOfRunningScene() != nullptr && dynamic_cast<QZ_SceneStart*>(firstChildOfRunningScene()), true);
    step(2);
    EXPECT_NE(dynamic_cast<QZ_SceneLoginBackground*>(firstChildOfRunningScene()), nullptr);
    EXPECT_TRUE(m_log.contains("goGame"));
    EXPECT_EQ(engine::AudioEngine::getInstance()->currentBackgroundMusic(), "music/lobby.mp3");
    EXPECT_TRUE(engine::AudioEngine::getInstance()->isBackgroundMusicLooping());
}

TEST_F(StartupTest, BackgroundStopsTheLoopPausesSoundAndSavesTheEventsOnceLoaded) {
    startUp(640, 960);
    step();
    GameApplication* app = GameApplication::getInstance();
    QZ_Audio::getInstance()->playBackGround("music/lobby.mp3", true);
    unsigned fx = engine::AudioEngine::getInstance()->playEffect("sound/a.mp3", true);
    // Start-up clears this flag, so it has to be set after startUp for the game to count as
    // loaded.
    engine::SettingsStore::getInstance()->setBoolForKey("isGameInitOver", true);
    // The clock is set before going to the background, because that moment is what
    // getBackgroundTime returns.
    setWall(1700000100.0);
    app->enterBackground();
    EXPECT_FALSE(Director::getInstance()->isAnimating());
    EXPECT_EQ(engine::AudioEngine::getInstance()->backgroundMusicState(), engine::AudioEngine::State::Paused);
    EXPECT_EQ(engine::AudioEngine::getInstance()->effect(fx)->state, engine::AudioEngine::State::Paused);
    EXPECT_TRUE(m_log.contains("servereventrank1.xml被创建")) << "the first boss's report saved";
    EXPECT_TRUE(m_log.contains("servereventrank2.xml被创建")) << "the second boss's report saved";
    EXPECT_EQ(app->getBackgroundTime(), 1700000100u);

    // Music is switched off while the application is away. On return the frame loop and the sound
    // effect go on, but the music must stay silent.
    QZ_Audio::getInstance()->setBackGrondOpen(false);
    app->enterForeground();
    EXPECT_TRUE(Director::getInstance()->isAnimating());
    EXPECT_NE(engine::AudioEngine::getInstance()->backgroundMusicState(), engine::AudioEngine::State::Playing);
    EXPECT_EQ(engine::AudioEngine::getInstance()->effect(fx)->state, engine::AudioEngine::State::Playing);
}

// Time away in seconds, the value given to canAutoConnect, and whether a reconnect is expected.
struct AwayCase {
    uint32_t seconds;
    int autoConnect;
    bool reconnects;
};

class ForegroundTest : public StartupTest, public ::testing::WithParamInterface<AwayCase> {};

TEST_P(ForegroundTest, OnlyALongAbsenceInTheGameReconnects) {
    const AwayCase& c = GetParam();
    startUp(640, 960);
    step();
    SocketClient::getInstance()->canAutoConnect(c.autoConnect);
    GameApplication* app = GameApplication::getInstance();
    setWall(1700000000.0);
    app->enterBackground();
    // Only the difference between the two wall times matters; it is the absence written to the
    // log.
    setWall(1700000000.0 + c.seconds);
    app->enterForeground();
    EXPECT_TRUE(m_log.contains(std::to_string(c.seconds) + " s in the background"));
    // The heartbeat line serves as the sign of a reconnect, so no real connection is needed.
    EXPECT_EQ(m_log.contains("SocketHeartBit::cs_autoconnect: m_nHeartBitCount=4"), c.reconnects);
}

// The limit is strict: 300 s is still short and 301 s is long. Even then only the values 2 and 3
// reconnect, while 0 and 1 do not.
INSTANTIATE_TEST_SUITE_P(Absences, ForegroundTest,
                         ::testing::Values(AwayCase{300, 2, false}, AwayCase{301, 2, true}, AwayCase{301, 0, false},
                                           AwayCase{301, 1, false}, AwayCase{300, 0, false}, AwayCase{300, 1, false},
                                           AwayCase{4000, 3, true}));

TEST_F(StartupTest, MainThreadEntriesRunAtTheNextFrameInArrivalOrder) {
    startUp(640, 960);
    step();
    platform::ShellEnv* env = m_h.shell().env();
    QZ_Message::sharedQZ_Message()->clearCalls();
    Java_com_velquor_common_WeiboManager_shareSucess(env, nullptr);
    Java_com_velquor_common_WeiboManager_loginFail(env, nullptr);
    Java_com_velquor_common_ProjectQZ_weiXinFail(env, nullptr);
    Java_com_velquor_common_WeiboManager_shareFailRepeate(env, nullptr);
    // Nothing has been shown and no manager created yet, so the four entries have done no work on
    // the calling thread.
    EXPECT_EQ(QZ_Message::sharedQZ_Message()->transcript(), "");
    EXPECT_FALSE(QZ_WeChatManager::exists());
    step();
    // The chat app's failure outside a share popup shows nothing.
    EXPECT_EQ(QZ_Message::sharedQZ_Message()->transcript(), "toast(分享成功)\ntoast(微博登录失败)\ntoast(重复分享)");
    // The failure shows no toast, but handling it has created the manager, which proves that the
    // entry was run.
    EXPECT_TRUE(QZ_WeChatManager::exists());
}

// Nothing has been started here, so there is no scene to carry the work. The entry is logged and
// dropped, not kept for a later frame.
TEST_F(StartupTest, AnEntryWithNoRunningSceneIsDropped) {
    Java_com_velquor_common_WeiboManager_loginSucess(m_h.shell().env(), nullptr);
    step();
    EXPECT_FALSE(WeiboManager::exists());
    EXPECT_TRUE(m_log.contains("WeiboManager_loginSucess dropped: no running scene"));
}

TEST_F(StartupTest, ThePlatformLoginEntryHandsTheTextToThePlatform) {
    startUp(640, 960);
    step();
    platform::ShellEnv* env = m_h.shell().env();
    platform::ShellObject* text = ShellCallHelper::stoJstring(env, R"({"arg1":"9","arg2":"s"})");
    Java_com_velquor_common_MISDKManager_login(env, nullptr, text);
    // The reference is deleted before the frame that hands the text over, so the entry must have
    // copied the text. The count of 0 also shows that it left no reference of its own.
    env->deleteLocalRef(text);
    EXPECT_EQ(env->localRefCount(), 0u);
    step();
    EXPECT_EQ(QZ_SDKFactory::getInstance()->getSDKPlatform()->getLoginInfoText(), R"({"arg1":"9","arg2":"s"})");
}

TEST_F(StartupTest, KeyEntriesAnswerShellStringsAndTheLoadEntryItsVersion) {
    platform::ShellEnv* env = m_h.shell().env();
    EXPECT_EQ(JNI_OnLoad(m_h.shell().vm(), nullptr), 0x10004);
    EXPECT_EQ(platform::NativeCallHelper::getVM(), m_h.shell().vm());
    platform::ShellObject* key = Java_com_velquor_common_WeiboManager_tcName(env, nullptr);
    ASSERT_NE(key, nullptr);
    EXPECT_EQ(ShellCallHelper::jstringTostring(env, key), "");
    // The caller owns the returned reference and deletes it. Both have to be gone for the count to
    // be 0 at the end.
    env->deleteLocalRef(key);
    key = Java_net_velquor_wdq48_mi_wxapi_WXEntryActivity_getAppIdNative(env, nullptr);
    EXPECT_EQ(key->kind(), platform::ShellObject::Kind::String);
    env->deleteLocalRef(key);
    EXPECT_EQ(env->localRefCount(), 0u);
}

TEST_F(StartupTest, BackgroundEntriesReachThePlatformWhenASceneRuns) {
    // Called before any scene runs, it must simply do nothing. The same call is repeated below
    // with a scene.
    Java_com_velquor_common_WeiboManager_enterFront(m_h.shell().env(), nullptr);
    startUp(640, 960);
    step();
    engine::SettingsStore::getInstance()->setBoolForKey("isGameInitOver", true);
    // Drops the video request recorded during start-up, so the transcript holds only what the
    // entry below causes.
    m_h.shell().clear();
    Java_com_velquor_common_WeiboManager_enterFront(m_h.shell().env(), nullptr);
    EXPECT_EQ(m_h.shell().transcript(), "PushMessageManager.removeAllMessage()\n");
}

}  // namespace
