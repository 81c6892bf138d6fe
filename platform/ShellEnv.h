// The native-call environment handle: how the library finds shell classes and calls their methods.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/ShellRegistry.h"
#include "platform/ShellValue.h"

namespace platform {

using ShellMethodID = const ShellMethod*;

// One thread's handle on a shell. Objects the shell hands out (class handles, strings, arrays,
// instances) are local references held by the handle until deleteLocalRef; tests read
// localRefCount() to see that the library releases what it made. Not thread-safe: each thread
// that calls into the shell uses its own handle.
//
// A class, method or signature the shell does not have is logged on the platform log ("shell"
// tag) and gives null; calling a null method, or with arguments that do not fit the signature,
// is logged and gives the empty answer of the return type (void, false, 0, null).
class ShellEnv {
public:
    explicit ShellEnv(ShellRegistry* registry) : m_registry(registry) {}
    ~ShellEnv();
    ShellEnv(const ShellEnv&) = delete;
    ShellEnv& operator=(const ShellEnv&) = delete;

    ShellRegistry* registry() const { return m_registry; }

    ShellClass* findClass(const std::string& path);
    ShellMethodID getStaticMethodID(ShellClass* cls, const std::string& name, const std::string& signature);
    ShellMethodID getMethodID(ShellClass* cls, const std::string& name, const std::string& signature);

    // Object results come back as new local references (value.ref()).
    ShellValue callStaticMethod(ShellClass* cls, ShellMethodID method, const std::vector<ShellValue>& args);
    ShellValue callMethod(ShellObject* self, ShellMethodID method, const std::vector<ShellValue>& args);
    // Runs a constructor ("<init>") and returns the new object as a local reference.
    ShellObject* newObject(ShellClass* cls, ShellMethodID constructor, const std::vector<ShellValue>& args);

    ShellObject* newByteArray(const std::string& bytes);
    // The bytes of a byte array; "" for anything else.
    static std::string getByteArray(ShellObject* array);

    // Takes a shell object as a new local reference (entry points get their arguments so).
    ShellObject* newLocalRef(std::shared_ptr<ShellObject> object);
    void deleteLocalRef(ShellObject* object);
    size_t localRefCount() const { return m_locals.size(); }

private:
    ShellMethodID findMethod(ShellClass* cls, bool isStatic, const std::string& name, const std::string& signature);
    ShellValue invoke(const char* what, ShellObject* self, ShellMethodID method, const std::vector<ShellValue>& args);
    ShellValue keepResult(ShellValue value);

    ShellRegistry* m_registry;
    std::vector<std::shared_ptr<ShellObject>> m_locals;
};

// The shell's runtime as the library-load entry receives it: it makes one handle per thread.
class ShellVM {
public:
    explicit ShellVM(ShellRegistry* registry) : m_registry(registry) {}
    ShellRegistry* registry() const { return m_registry; }
    std::unique_ptr<ShellEnv> newEnv() const { return std::make_unique<ShellEnv>(m_registry); }

private:
    ShellRegistry* m_registry;
};

// The engine's native-call helper: keeps the runtime handed over at library load.
class NativeCallHelper {
public:
    static void setVM(ShellVM* vm);
    static ShellVM* getVM();
};

}  // namespace platform
