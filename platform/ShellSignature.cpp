/*
 * Turns signature text into one letter per parameter plus a return letter, then checks call values
 * against those letters. parse walks the text with a single position that readType advances type
 * by type; accepts and returns both rest on fits, so arguments and results follow the same
 * matching rules.
 */
#include "platform/ShellSignature.h"

namespace platform {

namespace {

// Reads one field type at text[pos]; returns its letter and moves pos past it, 0 on error.
char readType(const std::string& text, size_t& pos, std::string* className) {
    if (pos >= text.size()) return 0;
    char c = text[pos];
    switch (c) {
        case 'Z': case 'B': case 'C': case 'S': case 'I': case 'J': case 'F': case 'D':
            ++pos;
            return c;
        case 'L': {
            size_t end = text.find(';', pos);
            // Rejects a class type without its closing ';' and one with an empty name, "L;".
            if (end == std::string::npos || end == pos + 1) return 0;
            if (className) *className = text.substr(pos + 1, end - pos - 1);
            pos = end + 1;
            return 'L';
        }
        case '[': {
            ++pos;
            // The recursion consumes the element type, so "[[I" moves pos by three and comes back
            // as a single '['. No class name is passed down, which leaves the return class empty
            // for arrays.
            if (!readType(text, pos, nullptr)) return 0;
            return '[';
        }
        default:
            return 0;
    }
}

// Matches by kind only: an Int fits 'B' as well as 'J' whatever its size, and an Int does not fit
// 'F' or 'D'.
bool fits(char param, const ShellValue& v) {
    switch (param) {
        case 'Z': return v.type == ShellValue::Type::Bool;
        case 'B': case 'C': case 'S': case 'I': case 'J': return v.type == ShellValue::Type::Int;
        case 'F': case 'D': return v.type == ShellValue::Type::Float;
        case 'L': case '[': return v.type == ShellValue::Type::Object;
        default: return false;
    }
}

}  // namespace

bool ShellSignature::parse(const std::string& text, ShellSignature& out) {
    out = ShellSignature();
    // The shortest valid text has three characters, as in "()V".
    if (text.size() < 3 || text[0] != '(') return false;
    size_t pos = 1;
    while (pos < text.size() && text[pos] != ')') {
        char t = readType(text, pos, nullptr);
        if (!t) return false;
        out.m_params.push_back(t);
    }
    if (pos >= text.size()) return false;
    ++pos;  // ')'
    // 'V' is accepted only here; readType refuses it, so a void parameter such as "(V)V" fails.
    if (pos < text.size() && text[pos] == 'V') {
        out.m_return = 'V';
        ++pos;
    } else {
        char t = readType(text, pos, &out.m_returnClass);
        if (!t) return false;
        out.m_return = t;
    }
    // Text left over after the return type makes the signature malformed, as in "()VI".
    return pos == text.size();
}

bool ShellSignature::accepts(const std::vector<ShellValue>& args) const {
    if (args.size() != m_params.size()) return false;
    for (size_t i = 0; i < args.size(); ++i)
        if (!fits(m_params[i], args[i])) return false;
    return true;
}

bool ShellSignature::returns(const ShellValue& value) const {
    // Void is handled apart because fits knows no 'V' and would answer false.
    if (m_return == 'V') return value.type == ShellValue::Type::Void;
    return fits(m_return, value);
}

ShellValue ShellSignature::emptyResult() const {
    switch (m_return) {
        case 'Z': return ShellValue::boolean(false);
        case 'B': case 'C': case 'S': case 'I': case 'J': return ShellValue::integer(0);
        case 'F': case 'D': return ShellValue::number(0);
        case 'L': case '[': return ShellValue::of(std::shared_ptr<ShellObject>());
        default: return ShellValue::none();
    }
}

}  // namespace platform
