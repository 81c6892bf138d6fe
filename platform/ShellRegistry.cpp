/*
 * Keeps classes by path and, inside each class, callable methods by kind, name and signature, and
 * hands out pointers to both. Registration ends in add, which parses the signature and stores the
 * entry; find builds the same key and, on a miss, turns the class fallback into an entry of its
 * own. The registry and each class lock their own map, so work on one class does not hold up
 * another.
 */
#include "platform/ShellRegistry.h"

#include <strings.h>

#include "platform/PlatformLog.h"

namespace platform {

namespace {

// The prefix keeps a static and an instance method of the same name and signature apart:
// "S|get()I" and "I|get()I" are two entries.
std::string methodKey(bool isStatic, const std::string& name, const std::string& signature) {
    return (isStatic ? "S|" : "I|") + name + signature;
}

}  // namespace

std::string ShellCall::describeArgs() const {
    std::string out = "(";
    for (size_t i = 0; i < args.size(); ++i) {
        if (i) out += ", ";
        out += args[i].describe();
    }
    return out + ")";
}

ShellClassDef& ShellClassDef::add(bool isStatic, const std::string& name, const std::string& signature,
                                  ShellFunction fn) {
    auto m = std::make_unique<ShellMethod>();
    m->name = name;
    m->signature = signature;
    // A malformed signature is only logged here: the entry is still stored, and parsed holds
    // whatever was read before the error.
    if (!ShellSignature::parse(signature, m->parsed))
        logPrint(engine::LOG_ERROR, "shell", "%s.%s: malformed signature %s", m_path.c_str(), name.c_str(),
                 signature.c_str());
    m->isStatic = isStatic;
    m->function = std::move(fn);
    m->owner = this;
    std::lock_guard<std::mutex> lock(m_mutex);
    // Registering the same key again destroys the earlier ShellMethod, so a pointer that find gave
    // out for it is no longer valid.
    m_methods[methodKey(isStatic, name, signature)] = std::move(m);
    return *this;
}

ShellClassDef& ShellClassDef::staticMethod(const std::string& name, const std::string& signature, ShellFunction fn) {
    return add(true, name, signature, std::move(fn));
}

ShellClassDef& ShellClassDef::method(const std::string& name, const std::string& signature, ShellFunction fn) {
    return add(false, name, signature, std::move(fn));
}

ShellClassDef& ShellClassDef::singleton(const std::string& accessor, std::shared_ptr<ShellObject> instance) {
    m_instance = instance ? std::move(instance) : std::make_shared<ShellInstance>(m_path);
    // m_instance is the owner and the accessor only watches it. A later singleton call replaces
    // m_instance, and an accessor left from before then returns a null object unless someone else
    // holds the old instance.
    std::weak_ptr<ShellObject> held = m_instance;
    return staticMethod(accessor, "()L" + m_path + ";", [held](const ShellCall&) {
        return ShellValue::of(held.lock());
    });
}

ShellClassDef& ShellClassDef::fallback(ShellFunction fn) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_fallback = std::move(fn);
    return *this;
}

const ShellMethod* ShellClassDef::find(bool isStatic, const std::string& name, const std::string& signature) {
    std::string key = methodKey(isStatic, name, signature);
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        auto it = m_methods.find(key);
        if (it != m_methods.end()) return it->second.get();
        if (!m_fallback) return nullptr;
    }
    ShellSignature parsed;
    if (!ShellSignature::parse(signature, parsed)) return nullptr;
    ShellFunction fn;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        fn = m_fallback;
    }
    // add locks m_mutex itself and std::mutex is not recursive, so the fallback is copied under a
    // short lock that is released before this call.
    add(isStatic, name, signature, std::move(fn));
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_methods[key].get();
}

ShellRegistry::ShellRegistry() {
    ShellClassDef& str = defineClass("java/lang/String");
    str.method("getBytes", "(Ljava/lang/String;)[B", [](const ShellCall& call) {
        std::string charset = call.text(0);
        if (strcasecmp(charset.c_str(), "utf-8") != 0)
            logPrint(engine::LOG_WARN, "shell", "String.getBytes: charset %s treated as utf-8", charset.c_str());
        // A null self gives an empty array rather than a null object.
        auto* self = static_cast<ShellString*>(call.self);
        return ShellValue::of(std::make_shared<ShellBytes>(self ? self->bytes() : std::string()));
    });
    str.method("<init>", "([BLjava/lang/String;)V", [](const ShellCall& call) {
        // text(0) reads the byte array's content; the charset argument is not looked at.
        return ShellValue::of(std::make_shared<ShellString>(call.text(0)));
    });
}

ShellClassDef& ShellRegistry::defineClass(const std::string& path) {
    std::lock_guard<std::mutex> lock(m_mutex);
    auto& slot = m_classes[path];
    // The map owns the class through a pointer, so the returned reference stays good while other
    // classes are added.
    if (!slot) slot = std::make_unique<ShellClassDef>(path);
    return *slot;
}

ShellClassDef* ShellRegistry::find(const std::string& path) {
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_classes.find(path);
    return it == m_classes.end() ? nullptr : it->second.get();
}

}  // namespace platform
