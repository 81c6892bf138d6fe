// Value handlers of the server's parameter lists: the size of a value on the wire and its text.
#pragma once

#include <cstdint>
#include <string>

#include "Common/SerBuffer.h"

// Parameter types; a first byte above 240 is the type itself, else two bytes make it.
enum kmParamType {
    ParamInt8 = 241,
    ParamInt16 = 242,
    ParamInt32 = 243,
    ParamInt64 = 244,
    ParamBool = 245,
    ParamString = 246,
};

// One type's handler: how many value bytes follow on the wire, and how they read as text.
class ParamTypeCellParser {
public:
    virtual ~ParamTypeCellParser() = default;
    // The value's byte count; a handler of a variable-length type reads its length field here.
    virtual uint32_t getSize(SerBuffer& buffer) = 0;
    // The value bytes (wire order) as text; empty when too few bytes are given.
    virtual std::string convertToRbfString(const uint8_t* bytes, uint32_t count) = 0;
};

// Fixed-width integers: 8-bit signed, 16-bit unsigned, 32- and 64-bit signed.
template <class T>
class ParamIntCellParser : public ParamTypeCellParser {
public:
    uint32_t getSize(SerBuffer&) override { return sizeof(T); }
    std::string convertToRbfString(const uint8_t* bytes, uint32_t count) override {
        if (!bytes || count < sizeof(T)) return std::string();
        typename std::make_unsigned<T>::type v = 0;
        for (size_t i = 0; i < sizeof(T); ++i) v = static_cast<decltype(v)>((v << 8) | bytes[i]);
        return std::to_string(static_cast<T>(v));
    }
};

// One byte: "true" when not zero.
class ParamBoolCellParser : public ParamTypeCellParser {
public:
    uint32_t getSize(SerBuffer&) override { return 1; }
    std::string convertToRbfString(const uint8_t* bytes, uint32_t count) override;
};

// A 16-bit length, then that many bytes of text.
class ParamStringCellParser : public ParamTypeCellParser {
public:
    uint32_t getSize(SerBuffer& buffer) override;
    std::string convertToRbfString(const uint8_t* bytes, uint32_t count) override;
};
