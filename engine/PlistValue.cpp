/*
 * Implements a value whose type tag decides which field counts: booleans and integers share one
 * number field, strings, dates and data share the text. Dictionaries are two parallel vectors, so
 * whatever changes one must change the other at the same index. Reads don't fail: they fall back
 * to a default, or to a shared null value or empty string. append and set turn a null value into
 * the container they need, and on other wrong types they log and hand back a throwaway item.
 */
#include "engine/PlistValue.h"

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>

#include "engine/Log.h"

namespace engine {

namespace {
// Built on first use and shared by all failed lookups, so callers can hold the reference without
// owning anything.
const PlistValue& nullValue() {
    static const PlistValue v;
    return v;
}
const std::string& emptyString() {
    static const std::string s;
    return s;
}
}  // namespace

PlistValue PlistValue::arrayOf(std::initializer_list<PlistValue> items) {
    PlistValue v(Type::Array);
    // Copies the items, since the elements of an initializer list are const and cannot be moved
    // from.
    v.m_items.assign(items.begin(), items.end());
    return v;
}

PlistValue PlistValue::data(std::string bytes) {
    PlistValue v(Type::Data);
    v.m_text = std::move(bytes);
    return v;
}

PlistValue PlistValue::date(std::string isoText) {
    PlistValue v(Type::Date);
    v.m_text = std::move(isoText);
    return v;
}

const char* PlistValue::typeName(Type type) {
    switch (type) {
        case Type::Null: return "null";
        case Type::Bool: return "bool";
        case Type::Integer: return "integer";
        case Type::Real: return "real";
        case Type::String: return "string";
        case Type::Date: return "date";
        case Type::Data: return "data";
        case Type::Array: return "array";
        case Type::Dict: return "dict";
    }
    return "?";
}

// Text outside the two lists gives the default, so the string "2" does, although the integer 2 is
// true.
bool PlistValue::asBool(bool defaultValue) const {
    switch (m_type) {
        case Type::Bool:
        case Type::Integer: return m_int != 0;
        case Type::Real: return m_real != 0.0;
        case Type::String:
            if (m_text == "true" || m_text == "YES" || m_text == "yes" || m_text == "1") return true;
            if (m_text == "false" || m_text == "NO" || m_text == "no" || m_text == "0") return false;
            return defaultValue;
        default: return defaultValue;
    }
}

int64_t PlistValue::asInt64(int64_t defaultValue) const {
    switch (m_type) {
        case Type::Bool:
        case Type::Integer: return m_int;
        case Type::Real:
            // Out-of-range reals would be undefined as a cast; they clamp.
            if (std::isnan(m_real)) return defaultValue;
            // The limit lies just below 2^63 (about 9.223e18), so the cast below stays in range.
            // It drops the fraction: -2.7 becomes -2.
            if (m_real >= 9.2e18) return INT64_MAX;
            if (m_real <= -9.2e18) return INT64_MIN;
            return static_cast<int64_t>(m_real);
        case Type::String: {
            if (m_text.empty()) return defaultValue;
            errno = 0;
            char* end = nullptr;
            long long v = std::strtoll(m_text.c_str(), &end, 10);
            if (errno == 0 && *end == '\0') return v;
            // Text that is no plain 64-bit integer gets a second try as a real: "12.7" gives 12,
            // and "99999999999999999999" clamps to INT64_MAX.
            return PlistValue(asDouble(static_cast<double>(defaultValue))).asInt64(defaultValue);
        }
        default: return defaultValue;
    }
}

// Compares in 64 bits before narrowing, so 5000000000 gives INT_MAX instead of a wrapped number.
int PlistValue::asInt(int defaultValue) const {
    int64_t v = asInt64(defaultValue);
    if (v > INT_MAX) return INT_MAX;
    if (v < INT_MIN) return INT_MIN;
    return static_cast<int>(v);
}

double PlistValue::asDouble(double defaultValue) const {
    switch (m_type) {
        case Type::Bool:
        case Type::Integer: return static_cast<double>(m_int);
        case Type::Real: return m_real;
        case Type::String: {
            if (m_text.empty()) return defaultValue;
            char* end = nullptr;
            double v = std::strtod(m_text.c_str(), &end);
            // The whole text must be a number: "1.5x" gives the default, not 1.5.
            return *end == '\0' ? v : defaultValue;
        }
        default: return defaultValue;
    }
}

const std::string& PlistValue::asString() const {
    return (m_type == Type::String || m_type == Type::Date || m_type == Type::Data) ? m_text : emptyString();
}

std::string PlistValue::toString() const {
    switch (m_type) {
        case Type::Bool: return m_int ? "true" : "false";
        case Type::Integer: return std::to_string(m_int);
        // Seventeen significant digits are enough to read the same double back, at the price of
        // 0.1 printing as 0.10000000000000001.
        case Type::Real: return formatString("%.17g", m_real);
        case Type::String:
        case Type::Date:
        case Type::Data: return m_text;
        default: return std::string();
    }
}

const PlistValue& PlistValue::at(size_t i) const { return i < m_items.size() ? m_items[i] : nullValue(); }

// The returned reference lasts until the vector next grows or is otherwise changed.
PlistValue& PlistValue::append(PlistValue item) {
    if (m_type == Type::Null) m_type = Type::Array;
    if (m_type != Type::Array) {
        log("PlistValue: append on a %s refused", typeName(m_type));
        static PlistValue sink;
        // Reset on each refusal, so what a caller wrote into an earlier throwaway item does not
        // show up again.
        sink = PlistValue();
        return sink;
    }
    m_items.push_back(std::move(item));
    return m_items.back();
}

// The pointer goes stale when items are added or removed.
const PlistValue* PlistValue::find(const std::string& key) const {
    if (m_type != Type::Dict) return nullptr;
    for (size_t i = 0; i < m_keys.size(); ++i)
        if (m_keys[i] == key) return &m_items[i];
    return nullptr;
}

PlistValue* PlistValue::find(const std::string& key) {
    // Casting const away is sound here because this overload runs on a non-const object.
    return const_cast<PlistValue*>(static_cast<const PlistValue*>(this)->find(key));
}

// A missing key and a stored null look alike here; find tells them apart.
const PlistValue& PlistValue::get(const std::string& key) const {
    const PlistValue* v = find(key);
    return v ? *v : nullValue();
}

PlistValue& PlistValue::set(const std::string& key, PlistValue value) {
    if (m_type == Type::Null) m_type = Type::Dict;
    if (m_type != Type::Dict) {
        log("PlistValue: set(\"%s\") on a %s refused", key.c_str(), typeName(m_type));
        static PlistValue sink;
        sink = PlistValue();
        return sink;
    }
    // Replacing in place keeps keys unique: setting a to 1, b to 2, then a to 3 leaves a = 3
    // before b = 2.
    if (PlistValue* existing = find(key)) {
        *existing = std::move(value);
        return *existing;
    }
    m_keys.push_back(key);
    m_items.push_back(std::move(value));
    return m_items.back();
}

bool PlistValue::remove(const std::string& key) {
    if (m_type != Type::Dict) return false;
    for (size_t i = 0; i < m_keys.size(); ++i) {
        if (m_keys[i] != key) continue;
        // Both vectors lose the same index, so later keys still match their items and keep their
        // order. Keys are unique, so the first match is enough.
        m_keys.erase(m_keys.begin() + static_cast<std::ptrdiff_t>(i));
        m_items.erase(m_items.begin() + static_cast<std::ptrdiff_t>(i));
        return true;
    }
    return false;
}

const std::string& PlistValue::keyAt(size_t i) const { return i < m_keys.size() ? m_keys[i] : emptyString(); }

// Deep equality; dictionaries compare in order (the order is part of a layout's meaning), and
// two NaN reals are equal so that a read-write-read round trip compares equal.
bool PlistValue::operator==(const PlistValue& other) const {
    // Types must match exactly: integer 1 and real 1.0 are unequal.
    if (m_type != other.m_type) return false;
    switch (m_type) {
        case Type::Null: return true;
        case Type::Bool:
        case Type::Integer: return m_int == other.m_int;
        case Type::Real: return m_real == other.m_real || (std::isnan(m_real) && std::isnan(other.m_real));
        case Type::String:
        case Type::Date:
        case Type::Data: return m_text == other.m_text;
        case Type::Array:
        // Arrays have no keys, so the key comparison passes trivially and the items decide, each
        // compared by this same operator.
        case Type::Dict: return m_keys == other.m_keys && m_items == other.m_items;
    }
    return false;
}

}  // namespace engine
