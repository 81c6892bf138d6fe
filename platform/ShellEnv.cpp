#include "platform/ShellEnv.h"

#include <algorithm>
#include <atomic>

#include "platform/PlatformLog.h"

namespace platform {

namespace {

std::atomic<ShellVM*> g_vm{nullptr};

}  // namespace

void NativeCallHelper::setVM(ShellVM* vm) { g_vm = vm; }
ShellVM* NativeCallHelper::getVM() { return g_vm; }

ShellEnv::~ShellEnv() = default;

ShellClass* ShellEnv::findClass(const std::string& path) {
    ShellClassDef* def = m_registry ? m_registry->find(path) : nullptr;
    if (!def) {
        logPrint(engine::LOG_ERROR, "shell", "no shell class %s", path.c_str());
        return nullptr;
    }
    return static_cast<ShellClass*>(newLocalRef(std::make_shared<ShellClass>(def)));
}

ShellMethodID ShellEnv::findMethod(ShellClass* cls, bool isStatic, const std::string& name,
                                 const std::string& signature) {
    if (!cls) return nullptr;
    ShellMethodID m = cls->def()->find(isStatic, name, signature);
    if (!m)
        logPrint(engine::LOG_ERROR, "shell", "no %smethod %s.%s%s", isStatic ? "static " : "",
                 cls->def()->path().c_str(), name.c_str(), signature.c_str());
    return m;
}

ShellMethodID ShellEnv::getStaticMethodID(ShellClass* cls, const std::string& name, const std::string& signature) {
    return findMethod(cls, true, name, signature);
}

ShellMethodID ShellEnv::getMethodID(ShellClass* cls, const std::string& name, const std::string& signature) {
    return findMethod(cls, false, name, signature);
}

ShellValue ShellEnv::invoke(const char* what, ShellObject* self, ShellMethodID method,
                            const std::vector<ShellValue>& args) {
    if (!method) {
        logPrint(engine::LOG_ERROR, "shell", "%s of a missing method: empty answer", what);
        return ShellValue::none();
    }
    if (!method->parsed.accepts(args)) {
        logPrint(engine::LOG_ERROR, "shell", "%s.%s%s: arguments do not fit the signature", method->owner->path().c_str(),
                 method->name.c_str(), method->signature.c_str());
        return method->parsed.emptyResult();
    }
    ShellCall call;
    call.env = this;
    call.self = self;
    call.classPath = method->owner->path();
    call.method = method->name;
    call.signature = method->signature;
    call.args = args;
    ShellValue out = method->function ? method->function(call) : method->parsed.emptyResult();
    if (method->name != "<init>" && !method->parsed.returns(out)) {
        logPrint(engine::LOG_ERROR, "shell", "%s.%s%s answered %s: empty answer", method->owner->path().c_str(),
                 method->name.c_str(), method->signature.c_str(), out.describe().c_str());
        out = method->parsed.emptyResult();
    }
    return out;
}

ShellValue ShellEnv::keepResult(ShellValue value) {
    if (value.type == ShellValue::Type::Object && value.object) m_locals.push_back(value.object);
    return value;
}

ShellValue ShellEnv::callStaticMethod(ShellClass* cls, ShellMethodID method, const std::vector<ShellValue>& args) {
    if (method && !method->isStatic) method = nullptr;
    if (cls && method && method->owner != cls->def()) method = nullptr;
    return keepResult(invoke("static call", nullptr, method, args));
}

ShellValue ShellEnv::callMethod(ShellObject* self, ShellMethodID method, const std::vector<ShellValue>& args) {
    if (!self) {
        logPrint(engine::LOG_ERROR, "shell", "call on a null object: empty answer");
        return method ? method->parsed.emptyResult() : ShellValue::none();
    }
    if (method && method->isStatic) method = nullptr;
    return keepResult(invoke("call", self, method, args));
}

ShellObject* ShellEnv::newObject(ShellClass* cls, ShellMethodID constructor, const std::vector<ShellValue>& args) {
    if (!cls || !constructor || constructor->name != "<init>") {
        logPrint(engine::LOG_ERROR, "shell", "new object without a constructor: null");
        return nullptr;
    }
    ShellValue out = invoke("constructor", nullptr, constructor, args);
    if (out.type != ShellValue::Type::Object || !out.object) return nullptr;
    return keepResult(std::move(out)).ref();
}

ShellObject* ShellEnv::newByteArray(const std::string& bytes) {
    return newLocalRef(std::make_shared<ShellBytes>(bytes));
}

std::string ShellEnv::getByteArray(ShellObject* array) {
    if (!array || array->kind() != ShellObject::Kind::Bytes) return std::string();
    return static_cast<ShellBytes*>(array)->bytes();
}

ShellObject* ShellEnv::newLocalRef(std::shared_ptr<ShellObject> object) {
    if (!object) return nullptr;
    m_locals.push_back(object);
    return m_locals.back().get();
}

void ShellEnv::deleteLocalRef(ShellObject* object) {
    if (!object) return;
    auto it = std::find_if(m_locals.begin(), m_locals.end(),
                           [object](const std::shared_ptr<ShellObject>& p) { return p.get() == object; });
    if (it != m_locals.end()) m_locals.erase(it);
}

}  // namespace platform
