#include "platform/RecordingShell.h"

namespace platform {

std::string RecordingShell::Call::line() const {
    std::string out = className + "." + method + "(";
    for (size_t i = 0; i < args.size(); ++i) {
        if (i) out += ", ";
        out += args[i];
    }
    return out + ")";
}

RecordingShell::RecordingShell(std::string package)
    : m_package(std::move(package)), m_env(&m_registry), m_vm(&m_registry) {
    ShellFunction rec = [this](const ShellCall& call) { return record(call); };
    m_registry.defineClass(m_package + "JavaToCppHelper").fallback(rec);
    for (const char* name : {"PushMessageManager", "WeiboManager", "MISDKManager"})
        m_registry.defineClass(m_package + name).singleton("instance").fallback(rec);
    m_registry.defineClass(m_package + "WeChatSDkManager").singleton("getInstance").fallback(rec);
}

ShellValue RecordingShell::record(const ShellCall& call) {
    Call c;
    c.classPath = call.classPath;
    c.className = call.classPath.compare(0, m_package.size(), m_package) == 0 ? call.classPath.substr(m_package.size())
                                                                               : call.classPath;
    c.method = call.method;
    c.signature = call.signature;
    c.instance = call.self != nullptr;
    for (const ShellValue& v : call.args) c.args.push_back(v.describe());
    ShellFunction answer;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        auto it = m_answers.find(c.className + "." + c.method);
        if (it != m_answers.end()) answer = it->second;
        m_calls.push_back(std::move(c));
    }
    if (answer) return answer(call);
    ShellSignature sig;
    ShellSignature::parse(call.signature, sig);
    return sig.emptyResult();
}

void RecordingShell::answer(const std::string& className, const std::string& method, ShellValue value) {
    answerWith(className, method, [value](const ShellCall&) { return value; });
}

void RecordingShell::answerWith(const std::string& className, const std::string& method, ShellFunction fn) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_answers[className + "." + method] = std::move(fn);
}

std::vector<RecordingShell::Call> RecordingShell::calls() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_calls;
}

std::string RecordingShell::transcript() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    std::string out;
    for (const Call& c : m_calls) out += c.line() + "\n";
    return out;
}

size_t RecordingShell::count(const std::string& method) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    size_t n = 0;
    for (const Call& c : m_calls) n += c.method == method;
    return n;
}

void RecordingShell::clear() {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_calls.clear();
}

}  // namespace platform
