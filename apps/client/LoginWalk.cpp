/*
 * Follows the login from scene to scene by searching the running scene's tree once per frame, and
 * presses the login button itself when the screen is ready. setUp puts the options into g; the
 * first frame call writes the server settings and adds a log listener, and later calls print each
 * step once until stop records the outcome. The log listener may run on other threads, so it
 * leaves g alone and shares just the print lock with the rest.
 */
#include "LoginWalk.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>

#include "Common/QZ_SDKFactory.h"
#include "Game/Login/LoginIds.h"
#include "Game/Login/QZ_LayerFirstLogin.h"
#include "Game/Login/QZ_LayerVersionCheck.h"
#include "Game/Login/QZ_SceneLoading.h"
#include "Game/Login/QZ_SceneLoginBackground.h"
#include "Game/Login/QZ_SceneStart.h"
#include "Game/Login/QZ_SceneStory.h"
#include "Game/Login/QZ_ServerList.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/SettingsStore.h"

namespace {

// The dev server's salts (tools/devserver/qzdev/handlers/account.py); a deployment sets its own.
constexpr const char* kDevPasswordSalt = "qzdev-pwsalt-15";
constexpr const char* kDevLoginKeySalt = "qzdev-lksalt";

// Options, progress and result of the one walk. Each flag of the saw group and pressed goes from
// false to true once and never back, so a scene that stays for hundreds of frames is reported a
// single time.
struct State {
    bool enabled = false;
    bool own = false;
    std::string server;
    int listener = 0;
    bool sawStart = false, sawBackground = false, sawUpdate = false, sawFirst = false;
    bool pressed = false, finished = false, succeeded = false;
};

State g;
std::mutex g_printLock;

// fmt may hold at most one %s, which a takes; without one, a is ignored. Foreign text belongs in
// a, where a percent sign is printed as it is.
void say(const char* fmt, const std::string& a = "") {
    // One line is built from several printf calls, and the lock keeps lines from two threads from
    // mixing.
    std::lock_guard<std::mutex> lock(g_printLock);
    std::printf("login walk: ");
    std::printf(fmt, a.c_str());
    std::printf("\n");
    std::fflush(stdout);
}

bool startsWith(const std::string& t, const char* prefix) { return t.compare(0, std::strlen(prefix), prefix) == 0; }

// The library's own lines of the road (already masked), from any thread.
void onLog(const engine::LogRecord& r) {
    const std::string& t = r.text;
    static const char* const kPrefixes[] = {"http GET", "http POST", "version check:", "server list:",
                                            "guest registration:", "account check:", "version result",
                                            "sc_account_login", "Client connect OK", "cs_version:"};
    for (const char* p : kPrefixes)
        if (startsWith(t, p)) {
            say("  %s", t);
            return;
        }
}

// Looks at the node itself and then at its children in order, and returns the first match. A null
// node gives null, so the result of getRunningScene can be passed unchecked; children that are not
// nodes are passed over.
template <class T>
T* find(engine::Node* node) {
    if (!node) return nullptr;
    if (auto* t = dynamic_cast<T*>(node)) return t;
    if (engine::Array* children = node->getChildren())
        for (engine::Ref* r : *children)
            if (T* t = find<T>(dynamic_cast<engine::Node*>(r))) return t;
    return nullptr;
}

// Runs when the walk ends and again at exit. Clearing the id makes the second call do nothing, and
// a walk that never added a listener is covered as well.
void removeListener() {
    if (g.listener) engine::removeLogListener(g.listener);
    g.listener = 0;
}

void stop(bool ok, const char* what) {
    g.finished = true;
    g.succeeded = ok;
    say("%s", what);
}

}  // namespace

bool LoginWalk::setUp(int& argc, char** argv) {
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--login-walk") == 0) {
            g.enabled = true;
        } else if (std::strcmp(argv[i], "--own-accounts") == 0) {
            // Own accounts imply the walk, so --own-accounts works without --login-walk.
            g.enabled = g.own = true;
        } else if (std::strcmp(argv[i], "--account-server") == 0 && i + 1 < argc) {
            g.server = argv[++i];
            // The paths are appended directly later, so the base must end in a slash: "base"
            // becomes "base/" and then "base/account/".
            if (!g.server.empty() && g.server.back() != '/') g.server += '/';
        } else {
            argv[kept++] = argv[i];
        }
    }
    argc = kept;
    // The server may be given alone. Nothing is walked then, and frame just writes the settings.
    if (g.enabled && g.server.empty()) {
        std::fprintf(stderr, "qzclient: --login-walk and --own-accounts want --account-server URL\n");
        return false;
    }
    if (g.enabled) std::atexit(removeListener);
    return true;
}

bool LoginWalk::enabled() { return g.enabled; }
bool LoginWalk::finished() { return g.finished; }
bool LoginWalk::succeeded() { return g.succeeded; }

// The settings are written at the first frame, once the engine is up; the platform type is set
// before the first-login screen reads it.
void LoginWalk::frame() {
    static bool prepared = false;
    // The first call does the setup and goes straight on to the first look at the scene.
    if (!prepared) {
        prepared = true;
        if (!g.server.empty()) {
            engine::SettingsStore* s = engine::SettingsStore::getInstance();
            s->setStringForKey(LoginIds::kAccountServerURL, g.server + "account/");
            s->setStringForKey(LoginIds::kUpdateCheckURL, g.server + "check/");
            // The salts are filled in only where none is stored, so a configured value survives.
            // The two addresses above are overwritten on every run.
            if (s->getStringForKey(LoginIds::kPasswordSalt).empty()) s->setStringForKey(LoginIds::kPasswordSalt, kDevPasswordSalt);
            if (s->getStringForKey(LoginIds::kLoginKeySalt).empty()) s->setStringForKey(LoginIds::kLoginKeySalt, kDevLoginKeySalt);
        }
        // Comes after the settings on purpose: a run with --account-server alone still gets its
        // addresses but no listener.
        if (!g.enabled) return;
        if (g.own) QZ_SDKFactory::getInstance()->getSDKPlatform()->setPlatformType(PLATFORM_OWN);
        g.listener = engine::addLogListener(onLog);
        say("walking the login road (%s)", g.own ? "own accounts, type 1" : "platform login, type 9");
    }
    if (!g.enabled || g.finished) return;
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (!g.sawStart && find<QZ_SceneStart>(scene)) {
        g.sawStart = true;
        say("start scene");
    }
    if (!g.sawBackground && find<QZ_SceneLoginBackground>(scene)) {
        g.sawBackground = true;
        say("login background: update check");
    }
    if (!g.sawUpdate && find<QZ_LayerVersionCheck>(scene)) {
        g.sawUpdate = true;
        say("resource update screen");
    }
    // Searched anew on every call instead of being remembered, because the screen can go away
    // between two frames.
    QZ_LayerFirstLogin* first = find<QZ_LayerFirstLogin>(scene);
    if (first && !g.sawFirst) {
        g.sawFirst = true;
        say("first-login screen (%s)", first->isOwnMode() ? "own accounts" : "platform login");
    }
    // The press waits until the server list is there and the screen is idle, and it happens once.
    // A login that fails is therefore not tried again.
    if (first && !g.pressed && first->hasServerList() && !first->isBusy()) {
        g.pressed = true;
        QZ_ServerList* list = QZ_ServerList::getInstance();
        say("servers: %s; pressing login", std::to_string(list->getServerCount()) + ", server " +
                                                std::to_string(first->getSelectedServerID()) + " chosen");
        first->onLoginClicked(nullptr, 0);
    }
    // Asked in the same call as the press, so a scene that is already there counts at once. Either
    // success is tested before the refusal and wins over it.
    if (find<QZ_SceneLoading>(scene)) {
        stop(true, "account login accepted: loading");
    } else if (find<QZ_SceneStory>(scene)) {
        stop(true, "account login accepted: a new account, the story");
    } else if (first && first->isVersionStopped()) {
        stop(false, "the game server refused the client version");
    }
    // The library's lines stop with the walk; whatever the game logs later is not part of it.
    if (g.finished) removeListener();
}
