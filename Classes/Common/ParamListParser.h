// Server-sent parameter lists and their substitution into template texts with "@(N)@" marks.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Common/SerBuffer.h"

// One parameter: its type and its value bytes in wire order.
struct ParamValue {
    int type = 0;
    std::vector<uint8_t> bytes;
};

// Reads a parameter list from a message and fills templates with it.
class ParamListParser {
public:
    // False when the list was cut (its count or a value ran past the bytes).
    bool parseParamList(SerBuffer& buffer);
    bool parseParamList(SerBuffer* buffer) {
        if (buffer) return parseParamList(*buffer);
        removeList();
        return false;
    }
    static int getParamType(SerBuffer& buffer);
    const std::vector<ParamValue>& getParamList() const { return m_params; }
    void removeList() { m_params.clear(); }

    std::string convertParamToRbfString(int index) const;
    static int parseParamSign(const std::string& text, int start, int& index);
    // With escaped, each parameter's text is escaped for the rich-text markup (another player's
    // names and words).
    std::string calculateNewRbfStrByOldRbfStr(const std::string& text, bool escaped = false) const;

private:
    std::vector<ParamValue> m_params;
};
