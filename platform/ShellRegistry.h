// The classes of the stand-in shell: static and instance methods by (class path, name, signature).
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/ShellSignature.h"
#include "platform/ShellValue.h"

namespace platform {

class ShellEnv;

// What a shell method is handed: the call's names, the instance (for instance methods) and the
// arguments, with readers that tolerate a missing or mistyped argument.
struct ShellCall {
    ShellEnv* env = nullptr;
    ShellObject* self = nullptr;  // null for static methods and constructors
    std::string classPath;
    std::string method;
    std::string signature;
    std::vector<ShellValue> args;

    std::string text(size_t i) const { return i < args.size() ? args[i].text() : std::string(); }
    int64_t integer(size_t i) const { return i < args.size() ? args[i].i : 0; }
    bool boolean(size_t i) const { return i < args.size() && args[i].b; }
    // "(1, \"text\")": the arguments as a transcript shows them.
    std::string describeArgs() const;
};

using ShellFunction = std::function<ShellValue(const ShellCall&)>;

// One method of a class; its address is the method id the library holds.
struct ShellMethod {
    std::string name;
    std::string signature;
    ShellSignature parsed;
    bool isStatic = false;
    ShellFunction function;
    ShellClassDef* owner = nullptr;
};

// A shell class: its methods, and optionally a fallback that answers any method it lacks (the
// recording shell answers everything that way).
class ShellClassDef {
public:
    explicit ShellClassDef(std::string path) : m_path(std::move(path)) {}
    const std::string& path() const { return m_path; }

    ShellClassDef& staticMethod(const std::string& name, const std::string& signature, ShellFunction fn);
    ShellClassDef& method(const std::string& name, const std::string& signature, ShellFunction fn);
    // A singleton class: the static accessor of that name ("()L" + path + ";") returns instance
    // (a plain ShellInstance of this class when none is given).
    ShellClassDef& singleton(const std::string& accessor, std::shared_ptr<ShellObject> instance = nullptr);
    ShellClassDef& fallback(ShellFunction fn);

    // The method, or the fallback's entry for it, or nullptr. A malformed signature finds nothing.
    const ShellMethod* find(bool isStatic, const std::string& name, const std::string& signature);
    std::shared_ptr<ShellObject> instance() const { return m_instance; }

private:
    ShellClassDef& add(bool isStatic, const std::string& name, const std::string& signature, ShellFunction fn);

    std::string m_path;
    std::mutex m_mutex;  // fallback entries are added while calls are looked up
    std::map<std::string, std::unique_ptr<ShellMethod>> m_methods;  // "S|I" + name + signature
    ShellFunction m_fallback;
    std::shared_ptr<ShellObject> m_instance;
};

// All classes of one shell, by class path. "java/lang/String" is always there, with the two
// methods the library's string conversion uses: "getBytes" "(Ljava/lang/String;)[B" and the
// constructor "<init>" "([BLjava/lang/String;)V".
class ShellRegistry {
public:
    ShellRegistry();
    ShellRegistry(const ShellRegistry&) = delete;
    ShellRegistry& operator=(const ShellRegistry&) = delete;

    // The class of that path, created empty on first use. Define classes before calls start.
    ShellClassDef& defineClass(const std::string& path);
    ShellClassDef* find(const std::string& path);

private:
    std::mutex m_mutex;
    std::map<std::string, std::unique_ptr<ShellClassDef>> m_classes;
};

}  // namespace platform
