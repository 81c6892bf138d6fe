/*
 * Plays the phone's side of the native interface. The constructor fills m_registry with classes
 * whose methods are found by name and signature, and m_env and m_vm are built on that same
 * registry, so the library's calls land in the lambdas here. A service that takes time returns at
 * once and queues a Report; a later tick() runs it, calling a library entry or the paid callback.
 * The queue, the notifications and the share lines have no lock, so calls and ticks belong on one
 * thread. The lambdas hold this, so the shell must outlive the library's use of it.
 */
#include "platform/DesktopShell.h"

#include <cstdarg>
#include <filesystem>

#include <json/json.h>

#include "engine/Clock.h"
#include "engine/Log.h"
#include "platform/NativeEntries.h"
#include "platform/PlatformLog.h"

namespace platform {

namespace {

// Shared handler for void methods that need no answer and leave no log line.
ShellValue none(const ShellCall&) { return ShellValue::none(); }

// The platform SDK's login text: {"arg1": user id, "arg2": session id}.
std::string loginText(const std::string& uid, const std::string& session) {
    Json::Value root(Json::objectValue);
    root["arg1"] = uid;
    root["arg2"] = session;
    Json::StreamWriterBuilder writer;
    // An empty indentation makes the writer put the JSON on one line.
    writer["indentation"] = "";
    return Json::writeString(writer, root);
}

// False when the text doesn't parse; the parser's messages are dropped (nullptr), so the caller
// learns no reason.
bool parseJson(const std::string& text, Json::Value& out) {
    Json::CharReaderBuilder builder;
    std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    return reader->parse(text.data(), text.data() + text.size(), &out, nullptr);
}

}  // namespace

// The initialisers lean on the order of the members in the class: m_options comes first because
// m_secrets reads it, and m_registry precedes the env and vm that take its address. The define
// calls come last, as their lambdas use all of these.
DesktopShell::DesktopShell(Options options)
    : m_options(std::move(options)),
      m_secrets(m_options.deviceKeyFile.empty() ? DesktopSecretBox::defaultKeyFile() : m_options.deviceKeyFile),
      m_env(&m_registry),
      m_vm(&m_registry) {
    defineHelper();
    defineServices();
}

void DesktopShell::say(const char* format, ...) {
    va_list args;
    va_start(args, format);
    logPrintV(engine::LOG_INFO, "shell", format, args);
    va_end(args);
}

// Queues the work instead of doing it, so the library's call returns before its result arrives.
// With the clock at 10.0 and after at 0.2, the report is due at 10.2 and runs on the first tick at
// or past that time.
void DesktopShell::report(double after, const std::string& what, std::function<void()> deliver) {
    m_reports.push_back({engine::Clock::get()->now() + after, what, std::move(deliver)});
}

// Reports are delivered in the order they fall due; one added while delivering waits a tick.
void DesktopShell::tick() {
    double now = engine::Clock::get()->now();
    // Due reports are moved out before any of them runs, because deliver may call report(), and a
    // push_back into m_reports would invalidate the iterator of a running loop.
    std::vector<Report> due;
    for (auto it = m_reports.begin(); it != m_reports.end();) {
        if (it->due <= now) {
            due.push_back(std::move(*it));
            it = m_reports.erase(it);
        } else {
            ++it;
        }
    }
    for (Report& r : due) {
        say("%s", r.what.c_str());
        r.deliver();
    }
}

// Wraps a handler so that the call is written down before it runs. className is kept as a bare
// pointer, so it must outlive the registry's handlers; the callers pass string literals.
ShellFunction DesktopShell::logged(const char* className, ShellFunction fn) {
    return [this, className, fn](const ShellCall& c) {
        m_shareCalls.push_back(std::string(className) + "." + c.method + c.describeArgs());
        return fn(c);
    };
}

void DesktopShell::start(int width, int height) {
    say("surface ready %dx%d", width, height);
    // The library load comes first, as on a device, where JNI_OnLoad runs before any other native
    // entry and hands over the VM.
    JNI_OnLoad(&m_vm, nullptr);
    Java_engine_lib_EngineRenderer_nativeInit(&m_env, nullptr, width, height);
}

void DesktopShell::defineHelper() {
    const Options& o = m_options;
    // Fixes the answer at registration, as the lambda owns a copy of the string. The wifi, mobile
    // data and RAM answers below read m_options at each call instead.
    auto text = [](std::string value) { return [value](const ShellCall&) { return ShellValue::string(value); }; };
    ShellClassDef& helper = m_registry.defineClass(o.package + "JavaToCppHelper");
    helper.staticMethod("isconnectWIFI", "()Z", [this](const ShellCall&) { return ShellValue::boolean(m_options.wifi); })
        .staticMethod("isconnect3G", "()Z", [this](const ShellCall&) { return ShellValue::boolean(m_options.mobileData); })
        .staticMethod("getRam", "()I", [this](const ShellCall&) { return ShellValue::integer(m_options.ramMB); })
        .staticMethod("getMacAddress", "()Ljava/lang/String;", text(o.macAddress))
        .staticMethod("getVersion", "()Ljava/lang/String;", text(o.version))
        .staticMethod("getProjectID", "()Ljava/lang/String;", text(o.projectId))
        .staticMethod("getProductName", "()Ljava/lang/String;", text(o.productName))
        .staticMethod("getDevID", "()Ljava/lang/String;", text(o.deviceId))
        .staticMethod("createfile", "(Ljava/lang/String;)Z",
                      [](const ShellCall& c) {
                          std::error_code ec;
                          // The error_code form reports failure without throwing. A folder that
                          // already exists is no error, so the answer is then true.
                          std::filesystem::create_directories(c.text(0), ec);
                          return ShellValue::boolean(!ec);
                      })
        .staticMethod("update", "(Ljava/lang/String;)V",
                      [this](const ShellCall& c) {
                          say("open the update link %s", c.text(0).c_str());
                          return ShellValue::none();
                      })
        .staticMethod("goUpUrl", "(Ljava/lang/String;)V",
                      [this](const ShellCall& c) {
                          say("open the link %s", c.text(0).c_str());
                          return ShellValue::none();
                      })
        .staticMethod("protectString", "(Ljava/lang/String;)Ljava/lang/String;",
                      [this](const ShellCall& c) { return ShellValue::string(m_secrets.protect(c.text(0))); })
        .staticMethod("unprotectString", "(Ljava/lang/String;)Ljava/lang/String;",
                      [this](const ShellCall& c) {
                          std::string plain;
                          // unprotect clears plain first, so a text that cannot be opened is
                          // answered with "" and a log line, not with an error.
                          if (!m_secrets.unprotect(c.text(0), plain)) say("a protected credential cannot be opened");
                          return ShellValue::string(plain);
                      })
        .staticMethod("playVideo", "()V", [this](const ShellCall&) {
            say("intro video playing (%.1f s)", m_options.videoSeconds);
            // The end of the video is a queued report, so playVideo returns at once and the
            // library hears of the end videoSeconds later.
            report(m_options.videoSeconds, "intro video ended",
                   [this] { Java_com_velquor_common_ProjectQZ_palyover(&m_env, nullptr); });
            return ShellValue::none();
        });

    ShellClassDef& push = m_registry.defineClass(o.package + "PushMessageManager");
    push.singleton("instance")
        .method("pushMessage", "(Ljava/lang/String;ILjava/lang/String;)V",
                [this](const ShellCall& c) {
                    // The arguments come as text, seconds, name, while the struct holds name,
                    // text, seconds: pushMessage("Ready", 60, "a") is kept as {"a", "Ready", 60}.
                    Notification n{c.text(2), c.text(0), static_cast<int>(c.integer(1))};
                    // A name is held once at most: an earlier notification with it is dropped and
                    // the new one goes to the end of the list. The break is needed, as erase
                    // invalidates the iterator.
                    for (auto it = m_notifications.begin(); it != m_notifications.end(); ++it)
                        if (it->name == n.name) {
                            m_notifications.erase(it);
                            break;
                        }
                    say("notification \"%s\" in %d s: %s", n.name.c_str(), n.seconds, n.text.c_str());
                    m_notifications.push_back(n);
                    return ShellValue::none();
                })
        .method("cancelMessage", "(Ljava/lang/String;)V",
                [this](const ShellCall& c) {
                    // A name that isn't in the list changes nothing.
                    for (auto it = m_notifications.begin(); it != m_notifications.end(); ++it)
                        if (it->name == c.text(0)) {
                            m_notifications.erase(it);
                            break;
                        }
                    return ShellValue::none();
                })
        .method("removeAllMessage", "()V", [this](const ShellCall&) {
            m_notifications.clear();
            return ShellValue::none();
        });
}

// The order is the JSON text of the platform ("amount", "payinfo", ...) or the Xiaomi form
// (price, payinfo, role name, server name). An order without both is not paid.
void DesktopShell::paySucceeded(const ShellCall& c) {
    std::string payinfo;
    // -1 stands for "no amount given", so an amount of 0 still counts as given.
    int amount = -1;
    Json::Value order;
    // Looking up an absent key yields a null value, which fails the type tests and leaves the
    // defaults. A single argument that is not a JSON object matches neither branch and ends as not
    // paid.
    if (c.args.size() == 1 && parseJson(c.text(0), order) && order.isObject()) {
        if (order["payinfo"].isString()) payinfo = order["payinfo"].asString();
        if (order["amount"].isInt()) amount = order["amount"].asInt();
    } else if (c.args.size() == 4) {
        amount = static_cast<int>(c.integer(0));
        payinfo = c.text(1);
    }
    // Without a paid callback there is nobody to hand the order to, so it is refused here as well.
    if (payinfo.empty() || amount < 0 || !m_options.paid) {
        say("payment not paid: the order has no payinfo and amount");
        return;
    }
    // The callback is copied into the report, so the delivery needs nothing from m_options.
    auto paid = m_options.paid;
    report(m_options.reportSeconds, "payment succeeded", [paid, payinfo, amount] { paid(payinfo, amount); });
}

void DesktopShell::defineServices() {
    const Options& o = m_options;
    // Builds a handler that queues one fixed entry. The delay is read at each call, while what is
    // held as a pointer and so has to be a literal.
    auto later = [this](const char* what, void (*entry)(ShellEnv*, ShellObject*)) {
        return [this, what, entry](const ShellCall&) {
            report(m_options.reportSeconds, what, [this, entry] { entry(&m_env, nullptr); });
            return ShellValue::none();
        };
    };
    // One of two entries reports, by the shell's share setting.
    auto outcome = [this](const char* ok, void (*okEntry)(ShellEnv*, ShellObject*), const char* fail,
                          void (*failEntry)(ShellEnv*, ShellObject*)) {
        // The setting is read when the call is made, not when it is delivered: a share asked for
        // before setSharesSucceed(false) still reports success.
        bool success = m_options.sharesSucceed;
        auto entry = success ? okEntry : failEntry;
        report(m_options.reportSeconds, success ? ok : fail, [this, entry] { entry(&m_env, nullptr); });
    };
    auto share = [this, outcome](const ShellCall& c) {
        // The last argument is taken as the text, which for the one-argument signatures below is
        // argument 0. A call with no arguments must not reach this.
        say("share: %s", c.text(c.args.size() - 1).c_str());
        outcome("share posted", Java_com_velquor_common_WeiboManager_shareSucess, "share failed",
                Java_com_velquor_common_WeiboManager_shareFail);
        return ShellValue::none();
    };
    // The same pattern for the chat application, with its own pair of entries; argument 0 is the
    // scene number and the text isn't logged here.
    auto chat = [this, outcome](const ShellCall& c) {
        say("chat share to scene %d", static_cast<int>(c.integer(0)));
        outcome("chat share sent", Java_com_velquor_common_ProjectQZ_weiXinSuccess, "chat share failed",
                Java_com_velquor_common_ProjectQZ_weiXinFail);
        return ShellValue::none();
    };
    // The outcome is chosen at the time of the call. Cancel and Fail queue a library entry,
    // Succeed goes through paySucceeded, and None matches no branch, so the order is logged and
    // nothing follows.
    auto pay = [this](const ShellCall& c) {
        say("payment order: %s", c.describeArgs().c_str());
        if (m_options.payOutcome == PayOutcome::Cancel)
            report(m_options.reportSeconds, "payment cancelled",
                   [this] { Java_com_velquor_common_MISDKManager_payCancel(&m_env, nullptr); });
        else if (m_options.payOutcome == PayOutcome::Fail)
            report(m_options.reportSeconds, "payment failed",
                   [this] { Java_com_velquor_common_MISDKManager_payFail(&m_env, nullptr); });
        else if (m_options.payOutcome == PayOutcome::Succeed)
            paySucceeded(c);
        return ShellValue::none();
    };

    // The microblog login succeeds or fails by the shell's setting.
    auto login = [this](const ShellCall&) {
        // Captured by value so that the log line and the entry called later agree, even if the
        // setting changes in between.
        bool success = m_options.microblogLoginsSucceed;
        report(m_options.reportSeconds, success ? "microblog login succeeded" : "microblog login failed",
               [this, success] {
                   if (success)
                       Java_com_velquor_common_WeiboManager_loginSucess(&m_env, nullptr);
                   else
                       Java_com_velquor_common_WeiboManager_loginFail(&m_env, nullptr);
               });
        return ShellValue::none();
    };
    // Both expiry questions get false, so a login counts as still valid whatever happened before.
    auto notExpired = [](const ShellCall&) { return ShellValue::boolean(false); };
    const char* weibo = "WeiboManager";
    m_registry.defineClass(o.package + weibo)
        .singleton("instance")
        .method("lockSceen", "(I)V",
                [this](const ShellCall& c) {
                    // Any non-zero argument locks the screen and 0 unlocks it; the state is only
                    // kept for screenLocked().
                    m_screenLock = c.integer(0) != 0;
                    return ShellValue::none();
                })
        .method("loginSina", "()V", logged(weibo, login))
        .method("login", "()V", logged(weibo, login))
        .method("logSinaOut", "()V",
                logged(weibo, later("microblog logout succeeded", Java_com_velquor_common_WeiboManager_onLogOutSuccess)))
        .method("logout", "()V", logged(weibo, none))
        .method("isSinaAuthorExpired", "()Z", logged(weibo, notExpired))
        .method("isAuthorizeExpired", "()Z", logged(weibo, notExpired))
        .method("sendSinaMessage", "(Ljava/lang/String;)V", logged(weibo, share))
        .method("sendMessage", "(Ljava/lang/String;)V", logged(weibo, share))
        .method("postSMS", "(Ljava/lang/String;)V", logged(weibo, [this](const ShellCall& c) {
                    say("text message: %s", c.text(0).c_str());
                    return ShellValue::none();
                }));

    const char* chatApp = "WeChatSDkManager";
    // The accessor is "getInstance" here but "instance" for the other singletons. These names are
    // what the library looks up, so they cannot be unified on this side alone.
    m_registry.defineClass(o.package + chatApp)
        .singleton("getInstance")
        .method("sendText", "(ILjava/lang/String;)V", logged(chatApp, chat))
        .method("sendImage", "(ILjava/lang/String;)V", logged(chatApp, chat));

    ShellClassDef& mi = m_registry.defineClass(o.package + "MISDKManager");
    mi.singleton("instance")
        .method("gologin", "()V",
                [this](const ShellCall&) {
                    say("platform login screen");
                    // The uid in the log line is fixed now, while the login text is built from
                    // m_options on delivery.
                    report(m_options.reportSeconds, "platform login succeeded for uid " + m_options.loginUid, [this] {
                        // The string object is made only when the report is delivered, and its
                        // local reference is dropped as soon as the entry returns. No Java frame
                        // exists here to free it, so without the delete each login would leave one
                        // behind.
                        ShellObject* text = m_env.newLocalRef(
                            std::make_shared<ShellString>(loginText(m_options.loginUid, m_options.loginSession)));
                        Java_com_velquor_common_MISDKManager_login(&m_env, nullptr, text);
                        m_env.deleteLocalRef(text);
                    });
                    return ShellValue::none();
                })
        .method("logout", "()V", [this](const ShellCall&) {
            say("platform logout");
            return ShellValue::none();
        });
    // Methods that differ only in name share one body. Each lambda copies the pointer, which stays
    // valid after the loop because it points to a literal.
    for (const char* name : {"goRegest", "showFlow", "hideFlow", "openBBS", "goOpenMI", "setIsNotLogin"})
        mi.method(name, "()V", [this, name](const ShellCall&) {
            say("platform %s", name);
            return ShellValue::none();
        });
    // These setters are accepted and their values ignored, so nothing in the shell depends on them
    // having been called.
    for (const char* name : {"setRoleName", "setNotifyuri", "setTocken"}) mi.method(name, "(Ljava/lang/String;)V", none);
    // The two "pay" methods registered at the end of this chain differ by signature and share one
    // handler; paySucceeded tells the forms apart by the number of arguments, one or four.
    mi.method("isGuest", "()Z", [](const ShellCall&) { return ShellValue::boolean(false); })
        .method("getProductID", "()Ljava/lang/String;",
                [this](const ShellCall&) { return ShellValue::string(m_options.productId); })
        .method("onLoginInfoReceivd", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
                none)
        .method("pay", "(Ljava/lang/String;)V", pay)
        .method("pay", "(ILjava/lang/String;Ljava/lang/String;Ljava/lang/String;)V", pay);
}

}  // namespace platform
