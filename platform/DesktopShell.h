// The stand-in phone shell for the desktop runner: device answers and services that report back.
#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/DesktopSecretBox.h"
#include "platform/ShellEnv.h"
#include "platform/ShellRegistry.h"

namespace platform {

// What the desktop shell answers and how its services report.
// Succeed hands the order's payinfo and amount to the paid callback (the runner posts them to the
// dev server, which credits the product and pushes the role's new state); the shell itself reports
// nothing, as a real payment's success comes from the game server.
enum class DesktopPayOutcome { Cancel, Fail, None, Succeed };

struct DesktopShellOptions {
    std::string package = "com/velquor/common/";
    bool wifi = true;
    bool mobileData = false;
    int ramMB = 2048;
    std::string macAddress = "02:00:00:00:00:01";
    std::string version = "1.0.0";
    std::string projectId = "qzdesktop";
    std::string productName = "qz-desktop";
    std::string deviceId = "desktop-0001";
    std::string productId = "2882303761517";
    double videoSeconds = 1.0;  // how long the intro video plays
    double reportSeconds = 0.2; // how long the login, payments and shares take
    std::string loginUid = "10001";
    std::string loginSession = "desktop-session";
    DesktopPayOutcome payOutcome = DesktopPayOutcome::Cancel;
    std::function<void(const std::string& payinfo, int amount)> paid;
    bool sharesSucceed = true;
    bool microblogLoginsSucceed = true;
    // The credential store's key file (DesktopSecretBox); "" takes its default, made on the
    // first credential protected.
    std::string deviceKeyFile;
};

// Answers the shell classes the library calls (under the package path) as a device would, and
// reports the results of its services through the library's exported entry points: the intro
// video ends after a moment, the platform login succeeds with a login text, payments report
// their outcome, shares and microblog logins succeed (or fail when told), local notifications
// are kept in a list, credentials are protected with a key bound to the machine
// (DesktopSecretBox). The calls of the sharing classes ("WeiboManager", "WeChatSDkManager") are
// kept as lines for the runner to print. Reports are due by the engine clock and delivered by
// tick(), which the runner calls once a frame, as the phone's UI loop would; the entries they
// call hop to the main-thread queue. Main thread only.
class DesktopShell {
public:
    using PayOutcome = DesktopPayOutcome;
    using Options = DesktopShellOptions;
    struct Notification {
        std::string name;
        std::string text;
        int seconds = 0;
    };

    explicit DesktopShell(Options options = Options());
    DesktopShell(const DesktopShell&) = delete;
    DesktopShell& operator=(const DesktopShell&) = delete;

    // What the phone does when the surface is ready: the library load, then the renderer's
    // start-up with the surface size in pixels.
    void start(int width, int height);
    // Delivers the reports that are due.
    void tick();
    size_t pendingReports() const { return m_reports.size(); }

    const std::vector<Notification>& notifications() const { return m_notifications; }
    // "WeChatSDkManager.sendText(1, \"text\")": every call of the sharing classes, in order.
    const std::vector<std::string>& shareCalls() const { return m_shareCalls; }
    // Scripts the outcome of the shares and microblog logins asked for from now on.
    void setSharesSucceed(bool succeed) { m_options.sharesSucceed = succeed; }
    void setMicroblogLoginsSucceed(bool succeed) { m_options.microblogLoginsSucceed = succeed; }
    bool screenLocked() const { return m_screenLock; }
    ShellRegistry& registry() { return m_registry; }
    ShellEnv* env() { return &m_env; }
    ShellVM* vm() { return &m_vm; }

private:
    struct Report {
        double due;
        std::string what;
        std::function<void()> deliver;
    };
    void defineHelper();
    void defineServices();
    void report(double after, const std::string& what, std::function<void()> deliver);
    void paySucceeded(const ShellCall& c);
    void say(const char* format, ...) __attribute__((format(printf, 2, 3)));
    // The function, with the call kept as a line of shareCalls first.
    ShellFunction logged(const char* className, ShellFunction fn);

    Options m_options;
    DesktopSecretBox m_secrets;
    ShellRegistry m_registry;
    ShellEnv m_env;
    ShellVM m_vm;
    std::vector<Report> m_reports;
    std::vector<Notification> m_notifications;
    std::vector<std::string> m_shareCalls;
    bool m_screenLock = false;
};

}  // namespace platform
