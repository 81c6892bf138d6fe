// The value tree of a property list: scalars, arrays and dictionaries that keep their key order.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <type_traits>
#include <vector>

namespace engine {

// One property-list value. Dictionaries keep keys in insertion (document) order, because layout
// files list a node's properties in the order they must be applied. Lookups by key are linear:
// the dictionaries read by key are small, and large ones (frame lists) are walked in order.
//
// Building in code reads like the file:
//   PlistValue::dict().with("name", "position").with("type", "Position")
//                     .with("value", PlistValue::arrayOf({10.0, 20.0, 0}))
class PlistValue {
public:
    enum class Type { Null, Bool, Integer, Real, String, Date, Data, Array, Dict };

    PlistValue() = default;
    PlistValue(bool v) : m_type(Type::Bool), m_int(v ? 1 : 0) {}
    template <class T, typename std::enable_if<std::is_integral<T>::value && !std::is_same<T, bool>::value, int>::type = 0>
    PlistValue(T v) : m_type(Type::Integer), m_int(static_cast<int64_t>(v)) {}
    PlistValue(double v) : m_type(Type::Real), m_real(v) {}
    PlistValue(float v) : m_type(Type::Real), m_real(v) {}
    PlistValue(const char* v) : m_type(Type::String), m_text(v ? v : "") {}
    PlistValue(std::string v) : m_type(Type::String), m_text(std::move(v)) {}

    static PlistValue array() { return PlistValue(Type::Array); }
    static PlistValue arrayOf(std::initializer_list<PlistValue> items);
    static PlistValue dict() { return PlistValue(Type::Dict); }
    static PlistValue data(std::string bytes);
    static PlistValue date(std::string isoText);

    Type type() const { return m_type; }
    bool isNull() const { return m_type == Type::Null; }
    bool isBool() const { return m_type == Type::Bool; }
    bool isInteger() const { return m_type == Type::Integer; }
    bool isReal() const { return m_type == Type::Real; }
    bool isNumber() const { return m_type == Type::Integer || m_type == Type::Real; }
    bool isString() const { return m_type == Type::String; }
    bool isArray() const { return m_type == Type::Array; }
    bool isDict() const { return m_type == Type::Dict; }
    static const char* typeName(Type type);

    // Conversions that never fail: numbers convert between each other, booleans are 0 or 1,
    // strings are parsed ("true"/"YES" for booleans); anything else gives the default.
    bool asBool(bool defaultValue = false) const;
    int64_t asInt64(int64_t defaultValue = 0) const;
    int asInt(int defaultValue = 0) const;
    double asDouble(double defaultValue = 0.0) const;
    float asFloat(float defaultValue = 0.0f) const { return static_cast<float>(asDouble(defaultValue)); }
    // The text of a string, date or data value; empty for anything else.
    const std::string& asString() const;
    // A printable form of scalars (numbers, booleans, text); empty for containers and null.
    std::string toString() const;

    // Arrays and dictionaries: the number of items (0 for scalars).
    size_t size() const { return m_items.size(); }
    bool empty() const { return m_items.empty(); }
    // The item at i, or a null value when out of range or not a container.
    const PlistValue& at(size_t i) const;
    template <class T, typename std::enable_if<std::is_integral<T>::value, int>::type = 0>
    const PlistValue& operator[](T i) const {
        return i < 0 ? at(static_cast<size_t>(-1)) : at(static_cast<size_t>(i));
    }
    const std::vector<PlistValue>& items() const { return m_items; }

    // Arrays: appends (turning a null value into an array). Returns the new item.
    PlistValue& append(PlistValue item);
    PlistValue& push(PlistValue item) & { append(std::move(item)); return *this; }
    PlistValue&& push(PlistValue item) && { append(std::move(item)); return std::move(*this); }

    // Dictionaries: the value of key, or nullptr / a null value when missing.
    const PlistValue* find(const std::string& key) const;
    PlistValue* find(const std::string& key);
    const PlistValue& get(const std::string& key) const;
    const PlistValue& operator[](const std::string& key) const { return get(key); }
    const PlistValue& operator[](const char* key) const { return get(key); }
    bool has(const std::string& key) const { return find(key) != nullptr; }
    // Sets key: a new key goes last, an existing one keeps its place. Turns null into a dict.
    PlistValue& set(const std::string& key, PlistValue value);
    PlistValue& with(const std::string& key, PlistValue value) & { set(key, std::move(value)); return *this; }
    PlistValue&& with(const std::string& key, PlistValue value) && { set(key, std::move(value)); return std::move(*this); }
    bool remove(const std::string& key);
    const std::vector<std::string>& keys() const { return m_keys; }
    const std::string& keyAt(size_t i) const;

    bool operator==(const PlistValue& other) const;
    bool operator!=(const PlistValue& other) const { return !(*this == other); }

private:
    explicit PlistValue(Type t) : m_type(t) {}

    Type m_type = Type::Null;
    int64_t m_int = 0;
    double m_real = 0.0;
    std::string m_text;
    std::vector<std::string> m_keys;   // dictionaries: m_keys[i] names m_items[i]
    std::vector<PlistValue> m_items;  // arrays and dictionaries
};

}  // namespace engine
