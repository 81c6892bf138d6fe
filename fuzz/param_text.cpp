// A server parameter list, then the rest of the input as the template it fills.
#include <cstddef>
#include <cstdint>
#include <string>

#include "Common/ParamListParser.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 65535) return 0;
    SerBuffer b;
    b.Write(data, static_cast<uint32_t>(size));
    b.SetReadPos(2);
    ParamListParser p;
    p.parseParamList(b);
    size_t used = static_cast<size_t>(b.GetReadPos()) - 2;
    std::string text = used < size ? std::string(reinterpret_cast<const char*>(data) + used, size - used) : "";
    std::string out = p.calculateNewRbfStrByOldRbfStr(text);
    for (size_t i = 0; i < p.getParamList().size() + 2; ++i) out += p.convertParamToRbfString(static_cast<int>(i));
    int index = 0;
    ParamListParser::parseParamSign(text, 0, index);
    return 0;
}
