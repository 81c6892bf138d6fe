// Desktop runner: boots the game library through the shell's entry points and runs its main loop.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "Common/GameApplication.h"
#include "FightReplay.h"
#include "EnterGame.h"
#include "GameLink.h"
#include "LoginWalk.h"
#include "MainSceneWalk.h"
#include "MessageDemo.h"
#include "ShareDemo.h"
#include "Road.h"
#include "RoadPictures.h"
#include "Common/SettingKeys.h"
#include "Common/VersionManager.h"
#include "engine/Clock.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/HttpClient.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Scheduler.h"
#include "engine/SettingsStore.h"
#include "platform/DesktopShell.h"

namespace {

struct Options {
    int width = 640;
    int height = 960;
    long frames = 240;
    bool fast = false;
    bool quiet = false;
    std::string resources = "resources";
    std::string writable;
    std::string updateUrl;
    std::string expectScene;
    double maxSeconds = 30.0;
};

void usage() {
    std::printf(
        "usage: qzclient [--width W] [--height H] [--frames N] [--fast] [--resources DIR] [--writable DIR]\n"
        "                [--update-url URL] [--max-seconds S] [--expect NAME] [--quiet] [--game HOST:PORT]\n"
        "                [--demo-message] [--demo-share] [--account-server URL [--login-walk | --own-accounts]]\n"
        "                [--script FILE] [--verbose] [--pictures DIR] [--enter-game RUN [--drop-in-game]] [--main-scene]\n"
        "                [--walk SCRIPT]\n"
        "       qzclient --fight FILE [--fight-type N] [--arena] [--boss-mask M] [--skip-at S] [--level N] [--vip N]\n"
        "                [--speed-up] [--seed N] [--resources DIR] [--verbose]   (see apps/client/FightReplay.h)\n"
        "  --width, --height  surface size in pixels (640 x 960)\n"
        "  --frames N         frames to run at least (240); the run also waits for the update check\n"
        "  --fast             step 1/60 s per frame on a manual clock, without sleeping\n"
        "  --resources DIR    the shipped resources (./resources)\n"
        "  --writable DIR     the writable folder: settings and downloaded resources (~/.qzgame)\n"
        "  --update-url URL   the resource update server's directory; checked at start\n"
        "  --max-seconds S    wall-clock bound of the run (30)\n"
        "  --expect NAME      fail (exit 4) unless the running scene holds a node of that class at the end\n"
        "  --quiet            no log lines on the console; the trace shows the scenes only\n"
        "  --game HOST:PORT   connect to a game server and print the heartbeats\n"
        "  --demo-message     show a confirm box and a toast, print them and press the box\n"
        "  --demo-share       share from a level-up popup and print the shell calls and the reward\n"
        "  --account-server URL  the account and update-check servers' base (URL/account/, URL/check/)\n"
        "  --login-walk       walk the login road to the account login, platform login (type 9)\n"
        "  --own-accounts     the same with own accounts (type 1)\n"
        "  --script FILE      play the steps of FILE (tools/scripts/road.script; format in apps/client/RoadScript.h);\n"
        "                     a step that times out fails the run (exit 5)\n"
        "  --verbose          trace heartbeats, message sizes, window tags and every step; --quiet: scenes only\n"
        "  --pictures DIR     a PNG of every screen on the road once it rests (at the frame size) and\n"
        "                     DIR/index.html showing them with the output of each step\n"
        "  --enter-game RUN   from the first-login screen, log the platform account in and play on\n"
        "                     through role creation, the first general, loading and the notice\n"
        "  --drop-in-game     with --enter-game: in the main scene ask the dev server to drop the link\n"
        "  --main-scene       open the main scene (after the role record with --game)\n"
        "  --walk SCRIPT      open it and walk the router: \"1,0;2,0;press:onScrollGerClicked\" (see\n"
        "                     apps/client/MainSceneWalk.h)\n");
}

bool parse(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) return false;
            out = argv[++i];
            return true;
        };
        auto number = [&](long& out) {
            std::string text;
            if (!value(text)) return false;
            char* end = nullptr;
            out = std::strtol(text.c_str(), &end, 10);
            return end && *end == '\0' && out >= 0;
        };
        long v = 0;
        if (a == "--fast") {
            o.fast = true;
        } else if (a == "--quiet") {
            o.quiet = true;
        } else if (a == "--width" && number(v) && v > 0) {
            o.width = static_cast<int>(v);
        } else if (a == "--height" && number(v) && v > 0) {
            o.height = static_cast<int>(v);
        } else if (a == "--frames" && number(v)) {
            o.frames = v;
        } else if (a == "--max-seconds" && number(v) && v > 0) {
            o.maxSeconds = static_cast<double>(v);
        } else if ((a == "--resources" && value(o.resources)) || (a == "--writable" && value(o.writable)) ||
                   (a == "--update-url" && value(o.updateUrl)) || (a == "--expect" && value(o.expectScene))) {
        } else if (a == "--help" || a == "-h") {
            usage();
            std::exit(0);
        } else {
            std::fprintf(stderr, "qzclient: bad option %s\n", a.c_str());
            usage();
            return false;
        }
    }
    return true;
}

// Runs beside the game each frame, as the phone's own loop would: the shell's reports, the update
// check of the start (the version-check screen's work until that screen is built), and the end.
class Runner : public engine::Ref {
public:
    Runner(const Options& o, platform::DesktopShell& shell) : m_options(o), m_shell(shell) {}
    ~Runner() override { engine::safeRelease(m_updater); }

    void startUpdateCheck() {
        if (m_options.updateUrl.empty()) return;
        std::printf("qzclient: checking resources at %s\n", m_options.updateUrl.c_str());
        m_updater = new VersionManager();
        m_updater->init();
    }

    void frame(float) {
        ++m_frames;
        m_shell.tick();
        pollUpdater();
        LoginWalk::frame();
        double elapsed =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - m_started).count();
        bool updateSettled = !m_updater || m_updateResult != 0;
        bool walked = !LoginWalk::enabled() || LoginWalk::finished();
        if ((m_frames >= m_options.frames && updateSettled && walked && m_shell.pendingReports() == 0 &&
             !ShareDemo::busy() && !MainSceneWalk::busy() && Road::finished()) ||
            Road::failed() || elapsed > m_options.maxSeconds) {
            if (elapsed > m_options.maxSeconds) std::printf("qzclient: stopped after %.0f s\n", elapsed);
            GameApplication::getInstance()->quit();
        }
    }

    // 1 up to date, -1 failed, 0 still running (or not checked).
    int updateResult() const { return m_updateResult; }
    long frames() const { return m_frames; }
    VersionManager* updater() const { return m_updater; }

private:
    void pollUpdater() {
        if (!m_updater || m_updateResult != 0) return;
        if (m_updater->m_bDone) {
            m_updateResult = 1;
            std::printf("qzclient: resources up to date (%lld bytes fetched)\n", m_updater->getCompleteSize());
        } else if (m_updater->getStatus() == VersionManager::kFailed) {
            m_updateResult = -1;
            std::printf("qzclient: resource update failed\n");
        } else if (m_updater->getStatus() == VersionManager::kListReady && !m_downloading) {
            m_downloading = true;
            std::printf("qzclient: fetching %zu files (%lld bytes)\n", m_updater->getDownloadList().size(),
                        m_updater->getTotalSize());
            m_updater->download();
        }
    }

    Options m_options;
    platform::DesktopShell& m_shell;
    VersionManager* m_updater = nullptr;
    bool m_downloading = false;
    int m_updateResult = 0;
    long m_frames = 0;
    std::chrono::steady_clock::time_point m_started = std::chrono::steady_clock::now();
};

}  // namespace

int main(int argc, char** argv) {
    int fightRc = 0;
    if (FightReplay::run(argc, argv, fightRc)) return fightRc;
    Options options;
    MainSceneWalk::setUp(argc, argv);
    if (!GameLink::setUp(argc, argv) || !LoginWalk::setUp(argc, argv)) return 2;
    MessageDemo::setUp(argc, argv);
    ShareDemo::setUp(argc, argv);
    if (!Road::setUp(argc, argv) || !RoadPictures::setUp(argc, argv)) return 2;
    EnterGame::setUp(argc, argv);
    if (!parse(argc, argv, options)) return 2;
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    engine::setConsoleLogging(!options.quiet);
    engine::FileUtils* files = engine::FileUtils::getInstance();
    files->setResourceRoot(options.resources);
    if (!options.writable.empty()) {
        engine::FileUtils::createDirectories(options.writable);
        files->setWritablePath(options.writable);
    }
    if (!options.updateUrl.empty())
        engine::SettingsStore::getInstance()->setStringForKey(SettingKeys::kUpdateURL, options.updateUrl);

    platform::DesktopShell shell;
    ShareDemo::start(shell);
    shell.start(options.width, options.height);
    GameApplication* app = GameApplication::getInstance();
    if (!app) return 1;

    auto* runner = new Runner(options, shell);
    engine::Director* director = engine::Director::getInstance();
    director->getScheduler()->scheduleUpdate([runner](float dt) { runner->frame(dt); }, runner, 0, false);
    if (!LoginWalk::enabled()) runner->startUpdateCheck();  // else the update screen does it
    // The login walk waits on real servers: a racing clock would time their answers out.
    if (options.fast && LoginWalk::enabled()) std::printf("qzclient: --fast is ignored by the login walk\n");
    else if (options.fast) app->setFixedStep(1.0 / 60.0);
    app->runLoop();
    RoadPictures::finish();

    const engine::Size& design = director->getWinSize();
    std::printf("qzclient: %ld frames at %dx%d (design %.0fx%.0f)%s\n", runner->frames(), options.width,
                options.height, design.width, design.height, options.fast ? " (fast)" : "");
    std::string tree;
    if (engine::Scene* running = director->getRunningScene()) tree = running->describeTree();
    std::printf("%s", tree.c_str());
    for (const auto& n : shell.notifications())
        std::printf("qzclient: notification %s in %d s\n", n.name.c_str(), n.seconds);
    // 3: the update check failed or did not finish; 4: the expected scene is not on screen; 5: a
    // step of the script failed, or the login walk did not reach the account login.
    int rc = Road::result();
    if (rc == 0 && runner->updater() && runner->updateResult() <= 0) rc = 3;
    else if (rc == 0 && LoginWalk::enabled() && !LoginWalk::succeeded()) rc = 5;
    else if (rc == 0 && !options.expectScene.empty() && tree.find(options.expectScene + " ") == std::string::npos) rc = 4;
    if (rc) std::printf("qzclient: failed (%d)\n", rc);

    director->getScheduler()->unscheduleUpdateForTarget(runner);
    runner->release();
    engine::HttpClient::destroyInstance();
    director->reset();
    GameApplication::purge();
    engine::SettingsStore::destroyInstance(true);
    return rc;
}
