// Desktop runner: boots the game library through the shell's entry points and runs its main loop.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "Common/GameApplication.h"
#include "Common/QZ_SDKManager.h"
#include "Common/SettingKeys.h"
#include "FightReplay.h"
#include "Game/Login/LoginIds.h"
#include "Road.h"
#include "RoadPictures.h"
#include "engine/Clock.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/HttpClient.h"
#include "engine/HttpRequest.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Scheduler.h"
#include "engine/SettingsStore.h"
#include "platform/DesktopShell.h"

namespace {

// The dev server's salts (tools/devserver/qzdev/handlers/account.py); a deployment sets its own.
constexpr const char* kDevPasswordSalt = "qzdev-pwsalt-15";
constexpr const char* kDevLoginKeySalt = "qzdev-lksalt";

// The settings of one run: parse fills them, main reads them and Runner takes a copy. An empty
// string means the option was not given, so a stored setting or a default applies instead.
struct Options {
    int width = 640;
    int height = 960;
    long frames = 240;
    bool fast = false;
    bool quiet = false;
    bool verbose = false;
    bool interactive = false;
    std::string resources = "resources";
    std::string writable;
    std::string updateUrl;
    std::string accountServer;
    std::string script;
    std::string expectScene;
    double maxSeconds = -1;  // 30 unless a script or a person plays (then none)
};

void usage() {
    std::printf(
        "usage: qzclient [--width W] [--height H] [--frames N] [--fast] [--resources DIR] [--writable DIR]\n"
        "                [--update-url URL] [--account-server URL] [--script FILE] [--interactive]\n"
        "                [--max-seconds S] [--expect NAME] [--quiet | --verbose] [--pictures DIR]\n"
        "       qzclient --fight FILE [--fight-type N] [--arena] [--boss-mask M] [--skip-at S] [--level N] [--vip N]\n"
        "                [--speed-up] [--seed N] [--resources DIR] [--verbose]   (see apps/client/FightReplay.h)\n"
        "  --width, --height  surface size in pixels (640 x 960)\n"
        "  --frames N         frames to run at least (240); the run also waits for the update check\n"
        "  --fast             step 1/60 s per frame on a manual clock, without sleeping\n"
        "  --resources DIR    the shipped resources (./resources)\n"
        "  --writable DIR     the writable folder: settings, the local account, downloads, the log (~/.qzgame)\n"
        "  --update-url URL   the resource update server's directory (the login background's update check)\n"
        "  --account-server URL  the dev server's base: its account and update-check servers (URL/account/,\n"
        "                     URL/check/) and the control routes the \"post\" step reaches\n"
        "  --script FILE      play the steps of FILE (tools/scripts/road.script; \"help\" in a script or\n"
        "                     apps/client/RoadScript.h lists them); a step that times out fails the run (exit 5)\n"
        "  --interactive      then read steps from standard input, a line each, and print after each the screen\n"
        "                     on top and its buttons; the end of the input logs out and exits 0\n"
        "  --max-seconds S    wall-clock bound of the run (30; none with --script, whose steps bound\n"
        "                     themselves, or --interactive)\n"
        "  --expect NAME      fail (exit 4) unless the running scene holds a node of that class at the end\n"
        "  --quiet            the screens only; --verbose: also heartbeats, sizes, every step and the library's log\n"
        "  --pictures DIR     a PNG of every screen on the road once it rests (at the frame size) and\n"
        "                     DIR/index.html showing them with the output of each step\n"
        "The library's own log goes to qzclient.log in the writable folder (also to the console with --verbose).\n");
}

// Walks the arguments once, so a repeated option keeps its last value. A false return makes main
// exit with 2. The string options store their value inside the branch condition itself, which is
// why their branch has an empty body.
bool parse(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // Takes the next argument as the option's value and moves i past it, so the loop does not
        // read the value as an option. It fails when the option is the last argument.
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) return false;
            out = argv[++i];
            return true;
        };
        // Accepts a whole non-negative decimal number: "12x" stops at the x and fails, "-5" is
        // refused. A value that fails here or in the v > 0 test beside it matches no later branch
        // either, so "--width 0" ends in the bad option message.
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
        } else if (a == "--verbose") {
            o.verbose = true;
        } else if (a == "--interactive") {
            o.interactive = true;
        } else if (a == "--width" && number(v) && v > 0) {
            o.width = static_cast<int>(v);
        } else if (a == "--height" && number(v) && v > 0) {
            o.height = static_cast<int>(v);
        } else if (a == "--frames" && number(v)) {
            o.frames = v;
        } else if (a == "--max-seconds" && number(v) && v > 0) {
            o.maxSeconds = static_cast<double>(v);
        } else if ((a == "--resources" && value(o.resources)) || (a == "--writable" && value(o.writable)) ||
                   (a == "--update-url" && value(o.updateUrl)) || (a == "--expect" && value(o.expectScene)) ||
                   (a == "--account-server" && value(o.accountServer)) || (a == "--script" && value(o.script))) {
        } else if (a == "--help" || a == "-h") {
            usage();
            std::exit(0);
        } else {
            std::fprintf(stderr, "qzclient: bad option %s\n", a.c_str());
            usage();
            return false;
        }
    }
    // A script's steps bound themselves (each fails past its limit in frames and wall time), so a
    // run that plays one has no bound of its own unless asked: a loaded machine only slows it.
    if (o.maxSeconds < 0) o.maxSeconds = o.interactive || !o.script.empty() ? 0 : 30.0;
    // The paths are appended to this base without a separator, so a base ending in "host" becomes
    // "host/" and later gives "host/account/", "host/check/" and "host/dev/pay".
    if (!o.accountServer.empty() && o.accountServer.back() != '/') o.accountServer += '/';
    return true;
}

// The library's log, every line from any thread, in a file of the writable folder.
class LogFile {
public:
    // Opening with "w" drops the log of the previous run. When the file cannot be opened no
    // listener is added, m_listener stays 0 and the run goes on without a log file.
    explicit LogFile(const std::string& path) : m_file(std::fopen(path.c_str(), "w")) {
        if (!m_file) return;
        FILE* file = m_file;
        m_listener = engine::addLogListener([file](const engine::LogRecord& r) {
            std::fprintf(file, "%s%s%s\n", r.tag.c_str(), r.tag.empty() ? "" : ": ", r.text.c_str());
            // Flushing after every line keeps what was logged so far in the file even if the
            // process then dies.
            std::fflush(file);
        });
    }
    // The listener writes through the raw file pointer, so it has to be removed before the file is
    // closed. The object is a local of main declared ahead of the shell, so it also receives lines
    // logged during the teardown there.
    ~LogFile() {
        if (m_listener) engine::removeLogListener(m_listener);
        if (m_file) std::fclose(m_file);
    }
    bool open() const { return m_file != nullptr; }

private:
    FILE* m_file = nullptr;
    int m_listener = 0;
};

// Hands a payment the shell reports as succeeded to the dev server's paid route.
void postPayment(const std::string& base, const std::string& payinfo, int amount) {
    auto* request = new engine::HttpRequest();
    request->setRequestType(engine::HttpRequest::Type::Post);
    request->setUrl(base + "dev/pay");
    // payinfo is encoded because a "&" or "=" in it would otherwise split the form data; the
    // amount is plain decimal and needs no encoding.
    request->setRequestData("payinfo=" + QZ_SDKManager::UrlEncode(payinfo) + "&amount=" + std::to_string(amount));
    request->setTag("payment");
    // The amount is captured by value, so the callback does not depend on postPayment still
    // running. A null response is reported as refused with code 0.
    request->setResponseCallback([amount](engine::HttpClient*, engine::HttpResponse* response) {
        long code = response ? response->getResponseCode() : 0;
        std::printf("shell: payment of %d %s (%ld)\n", amount, response && response->isSucceed() ? "credited" : "refused",
                    code);
    });
    engine::HttpClient::getInstance()->send(request);
    // Gives up the reference that new created; the request must not be used here after this.
    request->release();
}

// Runs beside the game each frame, as the phone's own loop would: the shell's reports and the end.
class Runner : public engine::Ref {
public:
    // The options are copied but the shell is only referenced, so it must outlive the runner. The
    // wall clock starts here too, through the initialiser of m_started, and so includes the time
    // before the first frame.
    Runner(const Options& o, platform::DesktopShell& shell) : m_options(o), m_shell(shell) {}

    // The frame's time step is ignored: the limits count calls and real time, since with --fast
    // the game's clock advances 1/60 s a frame however long the frame takes.
    void frame(float) {
        ++m_frames;
        // The shell runs first, so the share list and the count of pending reports read below
        // already include its work in this frame.
        m_shell.tick();
        // What the game asked of the phone's sharing apps, as it asks.
        const std::vector<std::string>& shares = m_shell.shareCalls();
        // m_sharesShown is the index of the first share not yet handled: with 2 handled and 3 in
        // the list, just entry 2 is printed. It advances in quiet runs as well. This relies on the
        // list growing only at its end.
        for (; m_sharesShown < shares.size(); ++m_sharesShown)
            if (!m_options.quiet) std::printf("shell: %s\n", shares[m_sharesShown].c_str());
        double elapsed =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - m_started).count();
        // A bound of 0 means no limit, which parse sets for a script or an interactive run.
        bool timeUp = m_options.maxSeconds > 0 && elapsed > m_options.maxSeconds;
        // A normal end needs all three conditions, so --frames is a minimum: at frame 300 of a
        // 240-frame run the loop still goes on while a report is pending or the road is
        // unfinished. A failed road or the time limit ends it without waiting for the others.
        if ((m_frames >= m_options.frames && m_shell.pendingReports() == 0 && Road::finished()) || Road::failed() ||
            timeUp) {
            if (timeUp) std::printf("qzclient: stopped after %.0f s\n", elapsed);
            // Stopping on the time limit sets no exit code of its own; main still takes it from
            // Road::result() and the --expect test.
            GameApplication::getInstance()->quit();
        }
    }
    long frames() const { return m_frames; }

private:
    Options m_options;
    platform::DesktopShell& m_shell;
    size_t m_sharesShown = 0;
    long m_frames = 0;
    std::chrono::steady_clock::time_point m_started = std::chrono::steady_clock::now();
};

}  // namespace

int main(int argc, char** argv) {
    int fightRc = 0;
    // The fight replay sees the arguments first, as it has options that parse would refuse. When
    // it returns true, its code is the exit code and nothing below is set up.
    if (FightReplay::run(argc, argv, fightRc)) return fightRc;
    Options options;
    // RoadPictures::setUp has to come before parse, which has no branch for --pictures and would
    // report it as a bad option.
    if (!RoadPictures::setUp(argc, argv) || !parse(argc, argv, options)) return 2;
    // Line buffering makes each line appear as it is written even when the output goes to a pipe
    // or a file, which would otherwise be buffered in blocks.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    engine::setConsoleLogging(options.verbose);
    engine::FileUtils* files = engine::FileUtils::getInstance();
    files->setResourceRoot(options.resources);
    if (!options.writable.empty()) {
        // The folder is created and set before the log is opened and the settings store is
        // fetched, since both keep their files in it.
        engine::FileUtils::createDirectories(options.writable);
        files->setWritablePath(options.writable);
    }
    // The default folder is shared by every run that names none: say so, since the settings
    // written there (the last login, the servers' addresses) outlive the run.
    if (options.writable.empty())
        std::printf("qzclient: the writable folder is %s (no --writable DIR given); the settings, the local account "
                    "and the log are kept there\n",
                    files->getWritablePath().c_str());
    // The name is appended directly, so the writable path has to end with a separator.
    std::string logPath = files->getWritablePath() + "qzclient.log";
    LogFile log(logPath);
    if (!options.quiet) std::printf("qzclient: the library's log is %s\n", log.open() ? logPath.c_str() : "(not writable)");
    engine::SettingsStore* settings = engine::SettingsStore::getInstance();
    // Stored only when given, so a run without the option uses the address an earlier run left in
    // the same folder.
    if (!options.updateUrl.empty()) settings->setStringForKey(SettingKeys::kUpdateURL, options.updateUrl);
    if (!options.accountServer.empty()) {
        settings->setStringForKey(LoginIds::kAccountServerURL, options.accountServer + "account/");
        settings->setStringForKey(LoginIds::kUpdateCheckURL, options.accountServer + "check/");
        // The server addresses above are overwritten on each run that names a server, but a salt
        // is filled in only when none is stored, so one set for another deployment is kept.
        if (settings->getStringForKey(LoginIds::kPasswordSalt).empty())
            settings->setStringForKey(LoginIds::kPasswordSalt, kDevPasswordSalt);
        if (settings->getStringForKey(LoginIds::kLoginKeySalt).empty())
            settings->setStringForKey(LoginIds::kLoginKeySalt, kDevLoginKeySalt);
    }
    Road::Options road;
    road.script = options.script;
    road.interactive = options.interactive;
    road.fast = options.fast;
    // When both options are given, --verbose wins over --quiet.
    road.level = options.verbose ? RoadTrace::kVerbose : options.quiet ? RoadTrace::kQuiet : RoadTrace::kNormal;
    road.serverBase = options.accountServer;
    if (!Road::start(road)) return 2;

    platform::DesktopShellOptions shellOptions;
    if (!options.accountServer.empty()) {
        // With a dev server a payment succeeds: the server credits it and pushes the role.
        shellOptions.payOutcome = platform::DesktopPayOutcome::Succeed;
        // The callback holds its own copy of the base address, so it does not refer to options.
        std::string base = options.accountServer;
        shellOptions.paid = [base](const std::string& payinfo, int amount) { postPayment(base, payinfo, amount); };
    }
    platform::DesktopShell shell(shellOptions);
    shell.start(options.width, options.height);
    GameApplication* app = GameApplication::getInstance();
    if (!app) return 1;

    // The runner starts with one reference, owned by main and released after the loop. The
    // scheduled callback holds just a raw pointer to it.
    auto* runner = new Runner(options, shell);
    engine::Director* director = engine::Director::getInstance();
    // The runner is also passed as the target, the key by which the callback is unscheduled after
    // the loop.
    director->getScheduler()->scheduleUpdate([runner](float dt) { runner->frame(dt); }, runner, 0, false);
    if (options.fast) app->setFixedStep(1.0 / 60.0);
    app->runLoop();
    RoadPictures::finish();

    const engine::Size& design = director->getWinSize();
    std::printf("qzclient: %ld frames at %dx%d (design %.0fx%.0f)%s\n", runner->frames(), options.width,
                options.height, design.width, design.height, options.fast ? " (fast)" : "");
    std::string tree;
    // The tree is taken once, for both the verbose print and the --expect test. With no running
    // scene it stays empty, so an expected name then counts as missing.
    if (engine::Scene* running = director->getRunningScene()) tree = running->describeTree();
    if (options.verbose) std::printf("%s", tree.c_str());
    for (const auto& n : shell.notifications())
        std::printf("qzclient: notification %s in %d s\n", n.name.c_str(), n.seconds);
    // 4: the expected scene is not on screen; 5: a step of the script failed.
    int rc = Road::result();
    // The added space ends the name: expecting "LayerMain" is not met by a node listed as
    // "LayerMainTop". The test runs only while the code is 0, so a failure of the road keeps its
    // own code.
    if (rc == 0 && !options.expectScene.empty() && tree.find(options.expectScene + " ") == std::string::npos) rc = 4;
    if (rc) std::printf("qzclient: failed (%d)\n", rc);

    // The callback must be gone before the release below, because it would call frame() through a
    // dangling pointer.
    director->getScheduler()->unscheduleUpdateForTarget(runner);
    runner->release();
    engine::HttpClient::destroyInstance();
    director->reset();
    GameApplication::purge();
    engine::SettingsStore::destroyInstance(true);
    return rc;
}
