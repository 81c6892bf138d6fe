#include "Common/ParamTypeCellParser.h"

#include <cstring>

std::string ParamBoolCellParser::convertToRbfString(const uint8_t* bytes, uint32_t count) {
    if (!bytes || count < 1) return std::string();
    return bytes[0] ? "true" : "false";
}

// Reads the length field; 0 when it is cut off.
uint32_t ParamStringCellParser::getSize(SerBuffer& buffer) {
    uint16_t n = 0;
    buffer.ReadUINT16(n);
    return n;
}

// The bytes as text, ending at the first zero byte as every wire string does.
std::string ParamStringCellParser::convertToRbfString(const uint8_t* bytes, uint32_t count) {
    if (!bytes) return std::string();
    const char* p = reinterpret_cast<const char*>(bytes);
    return std::string(p, strnlen(p, count));
}
