/*
 * Builds tagged values and reads them back as bytes or as transcript text. Each factory sets the
 * type and the one member that belongs to it and leaves the others at their defaults, so readers
 * look at type first and, for objects, at kind before casting.
 */
#include "platform/ShellValue.h"

#include <cstdio>

#include "platform/ShellRegistry.h"

namespace platform {

ShellValue ShellValue::boolean(bool v) {
    ShellValue out;
    out.type = Type::Bool;
    out.b = v;
    return out;
}

ShellValue ShellValue::integer(int64_t v) {
    ShellValue out;
    out.type = Type::Int;
    out.i = v;
    return out;
}

ShellValue ShellValue::number(double v) {
    ShellValue out;
    out.type = Type::Float;
    out.f = v;
    return out;
}

ShellValue ShellValue::of(std::shared_ptr<ShellObject> obj) {
    ShellValue out;
    out.type = Type::Object;
    out.object = std::move(obj);
    return out;
}

ShellValue ShellValue::of(ShellObject* obj) {
    // shared_from_this joins the existing ownership instead of starting a second count, so the
    // object must already be held by a shared_ptr.
    return of(obj ? obj->shared_from_this() : std::shared_ptr<ShellObject>());
}

std::string ShellValue::text() const {
    if (type != Type::Object || !object) return std::string();
    if (object->kind() == ShellObject::Kind::String) return static_cast<ShellString*>(object.get())->bytes();
    if (object->kind() == ShellObject::Kind::Bytes) return static_cast<ShellBytes*>(object.get())->bytes();
    return std::string();
}

std::string ShellValue::describe() const {
    switch (type) {
        case Type::Void: return "void";
        case Type::Bool: return b ? "true" : "false";
        case Type::Int: return std::to_string(i);
        case Type::Float: {
            char buf[32];
            // %g keeps six significant digits and drops trailing zeros: 2.0 shows as 2, the same
            // as an Int, and 1234567.0 as 1.23457e+06.
            std::snprintf(buf, sizeof buf, "%g", f);
            return buf;
        }
        case Type::Object: break;
    }
    if (!object) return "null";
    switch (object->kind()) {
        case ShellObject::Kind::String: return "\"" + text() + "\"";
        // Only the length is shown, since the bytes need not be printable.
        case ShellObject::Kind::Bytes: return "bytes[" + std::to_string(text().size()) + "]";
        case ShellObject::Kind::Class: return "<class " + static_cast<ShellClass*>(object.get())->def()->path() + ">";
        case ShellObject::Kind::Instance: return "<" + static_cast<ShellInstance*>(object.get())->classPath() + ">";
    }
    return "?";
}

}  // namespace platform
