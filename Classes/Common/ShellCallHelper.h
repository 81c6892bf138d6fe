// The low-level bridge to the phone shell: calls of shell class methods and string conversion.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "platform/ShellEnv.h"

// Process-wide caller of the shell's classes. A shell class is the settings value "PACKEAGE"
// followed by its name, read at every call. Main thread only: every call goes through the
// environment handle of the thread that started the renderer.
class ShellCallHelper : public engine::Ref {
public:
    // One argument of a shell call; texts become shell strings for the call's duration.
    struct Arg {
        enum class Type { Bool, Int, Float, Text };
        Type type;
        bool b = false;
        int64_t i = 0;
        double f = 0;
        std::string text;
        Arg(bool v) : type(Type::Bool), b(v) {}
        Arg(int v) : type(Type::Int), i(v) {}
        Arg(long long v) : type(Type::Int), i(v) {}
        Arg(double v) : type(Type::Float), f(v) {}
        Arg(const char* v) : type(Type::Text), text(v ? v : "") {}
        Arg(std::string v) : type(Type::Text), text(std::move(v)) {}
    };

    // The shell's answer with every local reference already released; reached is false when
    // the class, the instance or the method was missing (the answer is then empty).
    struct Answer {
        bool reached = false;
        bool b = false;
        int64_t i = 0;
        std::string text;
    };

    static ShellCallHelper* getInstance();
    static void destroyInstance();

    void setEnv(platform::ShellEnv* env);
    platform::ShellEnv* getEnv() const { return m_env; }

    bool isconnectWIFI();
    bool isconnect3G();
    int getMem();
    std::string getMacAddress();
    int createFileWithPath(const char* path);
    void palyOver();

    static std::string jstringTostring(platform::ShellEnv* env, platform::ShellObject* jstr);
    static platform::ShellObject* stoJstring(platform::ShellEnv* env, const std::string& text);

    // "PACKEAGE" + name.
    static std::string classPath(const std::string& className);
    // A static method of the class.
    Answer callStatic(const std::string& className, const std::string& method, const std::string& signature,
                      const std::vector<Arg>& args = {});
    // An instance method on the object the class's static accessor returns.
    Answer callInstance(const std::string& className, const std::string& accessor, const std::string& method,
                        const std::string& signature, const std::vector<Arg>& args = {});

private:
    ShellCallHelper() = default;
    Answer call(const std::string& className, const std::string* accessor, const std::string& method,
                const std::string& signature, const std::vector<Arg>& args);

    static ShellCallHelper* m_pShareHelper;
    platform::ShellEnv* m_env = nullptr;
};
