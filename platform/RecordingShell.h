// A shell for tests: records every call the library makes and answers as the test scripted.
#pragma once

#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "platform/ShellEnv.h"
#include "platform/ShellRegistry.h"

namespace platform {

// Holds the shell's classes under a package path ("JavaToCppHelper" with static methods;
// "PushMessageManager", "WeiboManager" and "MISDKManager" reached through "instance";
// "WeChatSDkManager" through "getInstance"). Every method of them exists: a call is recorded
// and answered with the scripted value, else the empty answer of its signature. Accessor calls
// and string conversions are not recorded.
class RecordingShell {
public:
    struct Call {
        std::string classPath;
        std::string className;  // the path without the package
        std::string method;
        std::string signature;
        std::vector<std::string> args;  // as ShellValue::describe shows them
        bool instance = false;
        // "PushMessageManager.pushMessage(\"text\", 100, \"name\")".
        std::string line() const;
    };

    explicit RecordingShell(std::string package = "com/velquor/common/");
    RecordingShell(const RecordingShell&) = delete;
    RecordingShell& operator=(const RecordingShell&) = delete;

    ShellRegistry& registry() { return m_registry; }
    ShellEnv* env() { return &m_env; }
    ShellVM* vm() { return &m_vm; }
    const std::string& package() const { return m_package; }

    // Every later call of that method of the class answers value (or what fn returns).
    void answer(const std::string& className, const std::string& method, ShellValue value);
    void answerWith(const std::string& className, const std::string& method, ShellFunction fn);

    std::vector<Call> calls() const;
    // The calls' lines, one per line.
    std::string transcript() const;
    // Calls of that method (of any class).
    size_t count(const std::string& method) const;
    void clear();

private:
    ShellValue record(const ShellCall& call);

    std::string m_package;
    ShellRegistry m_registry;
    ShellEnv m_env;
    ShellVM m_vm;
    mutable std::mutex m_mutex;
    std::vector<Call> m_calls;
    std::map<std::string, ShellFunction> m_answers;  // className + "." + method
};

}  // namespace platform
