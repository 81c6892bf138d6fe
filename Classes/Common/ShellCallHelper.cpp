#include "Common/ShellCallHelper.h"

#include "Common/GameApplication.h"
#include "Common/SettingKeys.h"
#include "engine/Log.h"
#include "engine/SettingsStore.h"

ShellCallHelper* ShellCallHelper::m_pShareHelper = nullptr;

ShellCallHelper* ShellCallHelper::getInstance() {
    if (!m_pShareHelper) m_pShareHelper = new ShellCallHelper();
    return m_pShareHelper;
}

void ShellCallHelper::destroyInstance() {
    engine::safeRelease(m_pShareHelper);
}

void ShellCallHelper::setEnv(platform::ShellEnv* env) { m_env = env; }

bool ShellCallHelper::isconnectWIFI() { return callStatic("JavaToCppHelper", "isconnectWIFI", "()Z").b; }

bool ShellCallHelper::isconnect3G() { return callStatic("JavaToCppHelper", "isconnect3G", "()Z").b; }

int ShellCallHelper::getMem() { return static_cast<int>(callStatic("JavaToCppHelper", "getRam", "()I").i); }

std::string ShellCallHelper::getMacAddress() {
    return callStatic("JavaToCppHelper", "getMacAddress", "()Ljava/lang/String;").text;
}

// The end of the intro video, already on the main thread: the game goes on to the login.
void ShellCallHelper::palyOver() {
    if (GameApplication* app = GameApplication::getInstance()) app->goGame();
}

// Directories of downloaded files are made by the platform helper; this one is a no-op.
int ShellCallHelper::createFileWithPath(const char*) { return 0; }

// Reads a shell string's UTF-8 bytes through the string's "getBytes"; a null or empty string
// gives "". The byte array and the class handle are released before returning.
std::string ShellCallHelper::jstringTostring(platform::ShellEnv* env, platform::ShellObject* jstr) {
    if (!env || !jstr) return std::string();
    platform::ShellClass* cls = env->findClass("java/lang/String");
    platform::ShellMethodID getBytes = env->getMethodID(cls, "getBytes", "(Ljava/lang/String;)[B");
    platform::ShellObject* charset = env->newLocalRef(std::make_shared<platform::ShellString>("utf-8"));
    platform::ShellValue bytes = env->callMethod(jstr, getBytes, {platform::ShellValue::of(charset)});
    std::string out = platform::ShellEnv::getByteArray(bytes.ref());
    env->deleteLocalRef(bytes.ref());
    env->deleteLocalRef(charset);
    env->deleteLocalRef(cls);
    return out;
}

// Builds a shell string from the text's bytes with the string constructor; the caller deletes
// the returned local reference.
platform::ShellObject* ShellCallHelper::stoJstring(platform::ShellEnv* env, const std::string& text) {
    if (!env) return nullptr;
    platform::ShellClass* cls = env->findClass("java/lang/String");
    platform::ShellMethodID ctor = env->getMethodID(cls, "<init>", "([BLjava/lang/String;)V");
    platform::ShellObject* bytes = env->newByteArray(text);
    platform::ShellObject* charset = env->newLocalRef(std::make_shared<platform::ShellString>("utf-8"));
    platform::ShellObject* out =
        env->newObject(cls, ctor, {platform::ShellValue::of(bytes), platform::ShellValue::of(charset)});
    env->deleteLocalRef(charset);
    env->deleteLocalRef(bytes);
    env->deleteLocalRef(cls);
    return out;
}

std::string ShellCallHelper::classPath(const std::string& className) {
    return engine::SettingsStore::getInstance()->getStringForKey(SettingKeys::kPackage) + className;
}

ShellCallHelper::Answer ShellCallHelper::callStatic(const std::string& className, const std::string& method,
                                                    const std::string& signature, const std::vector<Arg>& args) {
    return call(className, nullptr, method, signature, args);
}

ShellCallHelper::Answer ShellCallHelper::callInstance(const std::string& className, const std::string& accessor,
                                                      const std::string& method, const std::string& signature,
                                                      const std::vector<Arg>& args) {
    return call(className, &accessor, method, signature, args);
}

// One shell call: finds the class, the instance (through the accessor, when given) and the
// method, converts the arguments, calls, converts a string answer, and releases every local
// reference it made, whatever was missing on the way.
ShellCallHelper::Answer ShellCallHelper::call(const std::string& className, const std::string* accessor,
                                              const std::string& method, const std::string& signature,
                                              const std::vector<Arg>& args) {
    Answer answer;
    platform::ShellEnv* env = m_env;
    if (!env) {
        engine::log("shell call %s.%s without an environment", className.c_str(), method.c_str());
        return answer;
    }
    std::string path = classPath(className);
    platform::ShellClass* cls = env->findClass(path);
    if (!cls) return answer;

    std::vector<platform::ShellObject*> locals;
    platform::ShellObject* instance = nullptr;
    if (accessor) {
        platform::ShellMethodID get = env->getStaticMethodID(cls, *accessor, "()L" + path + ";");
        if (get) instance = env->callStaticMethod(cls, get, {}).ref();
        if (!instance) engine::log("shell class %s gave no instance", path.c_str());
    }
    platform::ShellMethodID mid = nullptr;
    if (!accessor) mid = env->getStaticMethodID(cls, method, signature);
    else if (instance) mid = env->getMethodID(cls, method, signature);

    if (mid) {
        std::vector<platform::ShellValue> values;
        values.reserve(args.size());
        for (const Arg& a : args) {
            switch (a.type) {
                case Arg::Type::Bool: values.push_back(platform::ShellValue::boolean(a.b)); break;
                case Arg::Type::Int: values.push_back(platform::ShellValue::integer(a.i)); break;
                case Arg::Type::Float: values.push_back(platform::ShellValue::number(a.f)); break;
                case Arg::Type::Text: {
                    platform::ShellObject* s = stoJstring(env, a.text);
                    locals.push_back(s);
                    values.push_back(platform::ShellValue::of(s));
                    break;
                }
            }
        }
        platform::ShellValue out = accessor ? env->callMethod(instance, mid, values)
                                            : env->callStaticMethod(cls, mid, values);
        answer.reached = true;
        answer.b = out.b;
        answer.i = out.i;
        if (out.type == platform::ShellValue::Type::Object && out.object) {
            if (out.object->kind() == platform::ShellObject::Kind::String) answer.text = jstringTostring(env, out.ref());
            locals.push_back(out.ref());
        }
    }
    for (platform::ShellObject* o : locals) env->deleteLocalRef(o);
    env->deleteLocalRef(instance);
    env->deleteLocalRef(cls);
    return answer;
}
