/*
 * Creates autoreleased string objects, from plain or formatted text, and reads their text as
 * numbers or a truth value.
 */
#include "engine/String.h"

#include <cstdarg>
#include <cstdlib>

#include "engine/Log.h"

namespace engine {

String* String::create(const std::string& text) {
    return autoreleased(new String(text));
}

String* String::createWithFormat(const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::string text = formatStringV(format, args);
    va_end(args);
    return create(text);
}

// Reads the leading decimal number and ignores what follows: "12px" gives 12, "010" gives 10 and
// "px" gives 0.
int String::intValue() const { return static_cast<int>(std::strtol(m_string.c_str(), nullptr, 10)); }

unsigned String::uintValue() const { return static_cast<unsigned>(std::strtoul(m_string.c_str(), nullptr, 10)); }

float String::floatValue() const { return std::strtof(m_string.c_str(), nullptr); }

double String::doubleValue() const { return std::strtod(m_string.c_str(), nullptr); }

// "0", "false" and "" are false; anything else is true.
bool String::boolValue() const { return !(m_string.empty() || m_string == "0" || m_string == "false"); }

bool String::isEqual(const Ref* other) const {
    // The cast gives null for a null pointer or an object of another type, so both compare as
    // unequal.
    const String* s = dynamic_cast<const String*>(other);
    return s && s->m_string == m_string;
}

}  // namespace engine
