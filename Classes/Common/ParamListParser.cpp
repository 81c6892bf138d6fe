#include "Common/ParamListParser.h"

#include <climits>
#include <cstdlib>

#include "Common/ParamCommonObject.h"
#include "Common/Util.h"

// Empties the list, then reads the 16-bit count and each parameter: its type, the size its
// handler gives, and that many value bytes. A cut list keeps what was read; a value whose bytes
// are missing is kept as zeros and ends the list (what follows in the buffer is not a parameter).
bool ParamListParser::parseParamList(SerBuffer& buffer) {
    removeList();
    uint16_t count = 0;
    if (!buffer.ReadUINT16(count)) return false;
    ParamCommonObject* types = ParamCommonObject::getInstance();
    for (uint16_t i = 0; i < count && buffer.Remaining() > 0; ++i) {
        ParamValue p;
        p.type = getParamType(buffer);
        uint32_t size = types->getParamSize(p.type, buffer);  // at most 65535
        p.bytes.assign(size, 0);
        bool whole = buffer.Read(p.bytes.data(), size);
        m_params.push_back(std::move(p));
        if (!whole) return false;
    }
    return m_params.size() == count;
}

// One type: a first byte above 240 is the type; else the type is first * 256 + second (a missing
// second byte counts as 0, a missing first gives 0).
int ParamListParser::getParamType(SerBuffer& buffer) {
    uint8_t first = 0, second = 0;
    if (!buffer.ReadUINT8(first)) return 0;
    if (first > 240) return first;
    buffer.ReadUINT8(second);
    return first * 256 + second;
}

// The parameter's text; empty for an index out of range.
std::string ParamListParser::convertParamToRbfString(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= m_params.size()) return std::string();
    const ParamValue& p = m_params[static_cast<size_t>(index)];
    return ParamCommonObject::getInstance()->convertParamToRbfString(p.type, p.bytes.data(),
                                                                     static_cast<uint32_t>(p.bytes.size()));
}

// A mark "@(" N ")@" at start: index becomes N (its leading decimal digits as atoi reads them, 0
// without any) and the result is the position of the closing "@". -1 when start holds no "@(" or
// no ")@" follows; index is 0 then.
int ParamListParser::parseParamSign(const std::string& text, int start, int& index) {
    index = 0;
    if (start < 0 || text.compare(static_cast<size_t>(start), 2, "@(") != 0) return -1;
    size_t from = static_cast<size_t>(start) + 2;
    size_t close = text.find(")@", from);
    if (close == std::string::npos || close + 1 > static_cast<size_t>(INT_MAX)) return -1;
    std::string digits = text.substr(from, close - from);
    long long v = std::strtoll(digits.c_str(), nullptr, 10);
    index = (v < INT_MIN || v > INT_MAX) ? -1 : static_cast<int>(v);
    return static_cast<int>(close + 1);
}

// The template with each mark replaced by its parameter's text (empty when N is out of range);
// with an empty list, the template unchanged. Once a mark has no closing ")@", no later one can
// have one, so the rest is copied as it stands: the walk stays linear on any text.
std::string ParamListParser::calculateNewRbfStrByOldRbfStr(const std::string& text, bool escaped) const {
    if (m_params.empty()) return text;
    std::string out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        size_t mark = text.find("@(", i);
        if (mark == std::string::npos || mark > static_cast<size_t>(INT_MAX)) break;
        out.append(text, i, mark - i);
        int index = 0;
        int end = parseParamSign(text, static_cast<int>(mark), index);
        if (end < 0) {
            i = mark;
            break;
        }
        out += escaped ? Util::escapeRbfText(convertParamToRbfString(index)) : convertParamToRbfString(index);
        i = static_cast<size_t>(end) + 1;
    }
    if (i < text.size()) out.append(text, i, std::string::npos);
    return out;
}
