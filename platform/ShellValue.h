// Values and objects that cross between the library and the stand-in phone shell.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace platform {

// An object living on the shell's side: a string, a byte array, a class handle or an instance of
// a shell class. The library only ever holds local references to them (see ShellEnv).
class ShellObject : public std::enable_shared_from_this<ShellObject> {
public:
    enum class Kind { String, Bytes, Class, Instance };
    explicit ShellObject(Kind kind) : m_kind(kind) {}
    virtual ~ShellObject() = default;
    ShellObject(const ShellObject&) = delete;
    ShellObject& operator=(const ShellObject&) = delete;
    Kind kind() const { return m_kind; }

private:
    Kind m_kind;
};

// A shell string; its content is kept as the UTF-8 bytes the library sees after conversion.
class ShellString : public ShellObject {
public:
    explicit ShellString(std::string bytes) : ShellObject(Kind::String), m_bytes(std::move(bytes)) {}
    const std::string& bytes() const { return m_bytes; }

private:
    std::string m_bytes;
};

// A shell byte array.
class ShellBytes : public ShellObject {
public:
    explicit ShellBytes(std::string bytes) : ShellObject(Kind::Bytes), m_bytes(std::move(bytes)) {}
    const std::string& bytes() const { return m_bytes; }

private:
    std::string m_bytes;
};

class ShellClassDef;

// A class handle, as handed out by ShellEnv::findClass.
class ShellClass : public ShellObject {
public:
    explicit ShellClass(ShellClassDef* def) : ShellObject(Kind::Class), m_def(def) {}
    ShellClassDef* def() const { return m_def; }

private:
    ShellClassDef* m_def;
};

// An instance of a shell class (the singletons reached through a static accessor).
class ShellInstance : public ShellObject {
public:
    explicit ShellInstance(std::string classPath) : ShellObject(Kind::Instance), m_classPath(std::move(classPath)) {}
    const std::string& classPath() const { return m_classPath; }

private:
    std::string m_classPath;
};

// One argument or result of a shell call. Integers of every width travel as Int, floats and
// doubles as Float; strings, arrays and instances as Object (possibly null).
struct ShellValue {
    enum class Type { Void, Bool, Int, Float, Object };
    Type type = Type::Void;
    bool b = false;
    int64_t i = 0;
    double f = 0;
    std::shared_ptr<ShellObject> object;

    static ShellValue none() { return ShellValue(); }
    static ShellValue boolean(bool v);
    static ShellValue integer(int64_t v);
    static ShellValue number(double v);
    static ShellValue of(std::shared_ptr<ShellObject> obj);
    // A local reference the library holds (nullptr passes a null object).
    static ShellValue of(ShellObject* obj);
    static ShellValue string(std::string bytes) { return of(std::make_shared<ShellString>(std::move(bytes))); }

    // The raw pointer of an object result, as the library holds it.
    ShellObject* ref() const { return object.get(); }
    // The bytes of a string or byte-array object; "" for anything else.
    std::string text() const;
    // For transcripts: true, 5, 1.5, "text", null, bytes[3], <class path>.
    std::string describe() const;
};

}  // namespace platform
