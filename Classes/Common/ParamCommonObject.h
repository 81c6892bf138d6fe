// The process-wide map from parameter type to its value handler.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "Common/ParamTypeCellParser.h"

// Created on first use; unknown types have size 0 and empty text.
class ParamCommonObject {
public:
    static ParamCommonObject* getInstance();

    uint32_t getParamSize(int type, SerBuffer& buffer);
    std::string convertParamToRbfString(int type, const uint8_t* bytes, uint32_t count);

private:
    ParamCommonObject();
    ParamTypeCellParser* handler(int type) const;
    std::map<int, std::unique_ptr<ParamTypeCellParser>> m_handlers;
};
