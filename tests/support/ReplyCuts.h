// Cuts one reply at every byte boundary of its fields and checks what each cut keeps.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "support/WireFrame.h"

namespace testsupport {

// One field of a reply under test: how it goes on the wire, how the target is given its old
// value, and the target's value shown as text, with what it reads before and after the reply.
struct CutField {
    std::string name;
    std::function<void(WireFrame&)> write;
    std::function<void()> setOld;
    std::function<std::string()> value;
    std::string oldValue;
    std::string newValue;
};

// The fields of one reply, in wire order, and how to send a body (the first bytes of the fields)
// so that the handler runs on it.
struct ReplyCutCase {
    std::string name;
    std::vector<CutField> fields;
    std::function<void(const std::vector<uint8_t>& body)> deliver;
};

// For every cut length from 0 to the last byte of the fields: the old values are given, the
// fields' first bytes up to the cut are delivered, and every field that ended at or before the
// cut must hold its new value, every other field (the one cut in its middle included) its old
// one. Then the whole reply must give every new value. Returns one line per mismatch ("" when
// every cut keeps what it should).
std::string checkReplyCuts(const ReplyCutCase& c);

// A value as the report shows it.
template <class T>
std::string show(T v) {
    static_assert(std::is_integral<T>::value, "integers and texts");
    if constexpr (std::is_signed<T>::value) return std::to_string(static_cast<long long>(v));
    else return std::to_string(static_cast<unsigned long long>(v));
}
inline std::string show(const std::string& v) { return "\"" + v + "\""; }
inline std::string show(const char* v) { return show(std::string(v ? v : "")); }

// Writes a value of the wire width of T.
template <class T>
void put(WireFrame& f, T v) {
    static_assert(std::is_integral<T>::value, "integers only");
    if constexpr (sizeof(T) == 1) f.u8(static_cast<uint8_t>(v));
    else if constexpr (sizeof(T) == 2) f.u16(static_cast<uint16_t>(v));
    else if constexpr (sizeof(T) == 4) f.u32(static_cast<uint32_t>(v));
    else f.u64(static_cast<uint64_t>(v));
}

// A number field of the object object() finds (looked up at each use), written and read through
// its accessors.
template <class Wire, class Object, class Value, class Arg, class Find>
CutField accessor(std::string name, Wire now, Wire old, Find object, Value (Object::*get)() const,
                  void (Object::*set)(Arg)) {
    return CutField{std::move(name),
                    [now](WireFrame& f) { put(f, now); },
                    [object, old, set] { (object()->*set)(static_cast<Arg>(old)); },
                    [object, get] { return show((object()->*get)()); },
                    show(static_cast<Value>(old)),
                    show(static_cast<Value>(now))};
}

// A field the reply carries that lands nowhere the test looks (a key, an unused value, the count
// of an empty list).
inline CutField passive(std::string name, std::function<void(WireFrame&)> write) {
    return CutField{std::move(name), std::move(write), nullptr, [] { return std::string(); }, "", ""};
}

// A buffer holding the bytes, read from the start.
SerBuffer bufferOf(const std::vector<uint8_t>& bytes);

}  // namespace testsupport
