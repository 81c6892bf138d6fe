/*
 * Drives the application through launch, background, foreground and the switch to the login scene,
 * using one process-wide delegate. Launch picks a design size from the frame's aspect ratio,
 * prepares texts, sound and loaders, then runs the start scene. Going to the background stores the
 * wall-clock second in m_backgroundTime, and the return subtracts it to decide whether to
 * reconnect. Whether events are saved on the way out depends on the kGameInitOver setting, which
 * launch clears.
 */
#include "Common/GameApplication.h"

#include <cstdlib>
#include <ctime>

#include "Common/QZ_Audio.h"
#include "Common/QZ_GameInfo.h"
#include "Common/QZ_TextMgr.h"
#include "Common/SettingKeys.h"
#include "Common/SocketClient.h"
#include "Common/SoundDelegate.h"
#include "Game/Dungeon/QZ_EventManager.h"
#include "Game/Login/QZ_SceneLoginBackground.h"
#include "Game/Login/QZ_SceneStart.h"
#include "Game/UI/QZ_GameLoaders.h"
#include "engine/AudioEngine.h"
#include "engine/Clock.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/SettingsStore.h"

namespace {

GameApplication* g_delegate = nullptr;

uint32_t nowSeconds() { return static_cast<uint32_t>(engine::Clock::get()->wallTime()); }

}  // namespace

GameApplication* GameApplication::getInstance() { return g_delegate; }

GameApplication* GameApplication::start() {
    if (!g_delegate) g_delegate = new GameApplication();
    return g_delegate;
}

void GameApplication::purge() {
    // Resetting the pointer afterwards makes getInstance return nullptr again and lets a later
    // start make a new delegate; pointers handed out before no longer point to an object.
    delete g_delegate;
    g_delegate = nullptr;
}

// Design 384 x 512 on wide tablets (width over 640, ratio from 0.75 to below 0.76, both in single
// precision so that exactly 0.76 falls to the next rule); 320 x 568 when the ratio is at most that
// of 640 x 1136, so 720 x 1280 (0.5625) and 640 x 1136 (0.5634) both take it; else 320 x 480.
GameApplication::Resolution GameApplication::chooseResolution(float width, float height) {
    // A height of 0 gives ratio 0 and so the 320 x 568 design. 768 x 1024 gives 0.75 and takes 384
    // x 512; 480 x 640 has the same ratio but is too narrow and ends at 320 x 480.
    float ratio = height > 0.0f ? width / height : 0.0f;
    if (width > 640.0f && ratio >= 0.75f && ratio < 0.76f) return {engine::Size(384, 512), engine::Size(768, 1024)};
    if (ratio <= 640.0f / 1136.0f) return {engine::Size(320, 568), engine::Size(640, 1136)};
    return {engine::Size(320, 480), engine::Size(640, 960)};
}

bool GameApplication::applicationDidFinishLaunching() {
    engine::Director* director = engine::Director::getInstance();
    director->setDisplayStats(false);
    director->setAnimationInterval(1.0 / 60.0);
    srand48(static_cast<long>(time(nullptr)));

    engine::GLView* view = director->getOpenGLView();
    const engine::Size& frame = view->getFrameSize();
    Resolution r = chooseResolution(frame.width, frame.height);
    engine::FileUtils::getInstance()->addSearchPath("resources-iphonehd");
    // In all three resolutions the resource height is twice the design height, as in 1136 / 568,
    // so the factor is 2.
    director->setContentScaleFactor(r.resource.height / r.design.height);
    view->setDesignResolutionSize(r.design.width, r.design.height, engine::ResolutionPolicy::ShowAll);

    engine::SettingsStore* settings = engine::SettingsStore::getInstance();
    // Cleared before the first scene runs, so going to the background during start-up skips
    // saveEvent until other code sets the flag.
    settings->setBoolForKey(SettingKeys::kGameInitOver, false);
    settings->setBoolForKey(SettingKeys::kCheckedUpdate, false);
    srand48(static_cast<long>(time(nullptr)));

    QZ_TextMgr::sharedQZ_TextMgr()->loadText("zh");
    SoundDelegate::installFactory();
    QZ_GameLoaders::registerAll();

    engine::Scene* scene = engine::Scene::create();
    if (QZ_SceneStart* start = QZ_SceneStart::create()) scene->addChild(start);
    director->runWithScene(scene);
    return true;
}

void GameApplication::applicationDidEnterBackground() {
    engine::log("GameApplication::applicationDidEnterBackground");
    engine::Director::getInstance()->stopAnimation();
    engine::AudioEngine::getInstance()->pauseBackgroundMusic();
    engine::AudioEngine::getInstance()->pauseAllEffects();
    if (engine::SettingsStore::getInstance()->getBoolForKey(SettingKeys::kGameInitOver))
        QZ_EventManager::getInstence()->saveEvent();
    m_backgroundTime = nowSeconds();
}

// A foreground without an earlier background counts as no time away.
void GameApplication::applicationWillEnterForeground() {
    engine::Director::getInstance()->startAnimation();
    // The background handler paused music unconditionally; it resumes only if the background music
    // setting is on, while effects resume regardless.
    if (QZ_Audio::getInstance()->getBackGroundOpen()) engine::AudioEngine::getInstance()->resumeBackgroundMusic();
    engine::AudioEngine::getInstance()->resumeAllEffects();
    uint32_t now = nowSeconds();
    // The comparison keeps the unsigned subtraction from wrapping when the wall clock was set
    // back; such a return counts as 0 seconds.
    uint32_t away = m_backgroundTime && now > m_backgroundTime ? now - m_backgroundTime : 0;
    engine::log("GameApplication::applicationWillEnterForeground: %u s in the background", away);
    // With a background time of 1000, a return at 1300 gives 300 and stays below the limit, while
    // 1301 gives 301 and reaches it. isAlive is tested first, so getInstance is not called when it
    // reports false.
    if (away >= kReconnectAfter && SocketClient::isAlive() && SocketClient::getInstance()->getCanAutoConnect() >= 2) {
        SocketHeartBit* heart = SocketClient::getInstance()->getHeartBit();
        heart->setHeartBitCount(4);
        heart->cs_autoconnect();
    }
}

void GameApplication::goGame() {
    engine::log("goGame");
    engine::Director::getInstance()->replaceScene(QZ_SceneLoginBackground::scene());
    std::string music = QZ_GameInfo::GetConfigValue("background_music.xml", 0, "filepath");
    QZ_Audio::getInstance()->playBackGround(music.c_str(), true, 0.0f);
}
