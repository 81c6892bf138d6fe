#include "Common/ParamCommonObject.h"

ParamCommonObject* ParamCommonObject::getInstance() {
    static ParamCommonObject instance;
    return &instance;
}

ParamCommonObject::ParamCommonObject() {
    m_handlers[ParamInt8].reset(new ParamIntCellParser<int8_t>());
    m_handlers[ParamInt16].reset(new ParamIntCellParser<uint16_t>());
    m_handlers[ParamInt32].reset(new ParamIntCellParser<int32_t>());
    m_handlers[ParamInt64].reset(new ParamIntCellParser<int64_t>());
    m_handlers[ParamBool].reset(new ParamBoolCellParser());
    m_handlers[ParamString].reset(new ParamStringCellParser());
}

ParamTypeCellParser* ParamCommonObject::handler(int type) const {
    auto it = m_handlers.find(type);
    return it == m_handlers.end() ? nullptr : it->second.get();
}

// The value size of the type (a string's length is read from the buffer here); 0 when unknown.
uint32_t ParamCommonObject::getParamSize(int type, SerBuffer& buffer) {
    ParamTypeCellParser* h = handler(type);
    return h ? h->getSize(buffer) : 0;
}

// The value as text; empty for an unknown type.
std::string ParamCommonObject::convertParamToRbfString(int type, const uint8_t* bytes, uint32_t count) {
    ParamTypeCellParser* h = handler(type);
    return h ? h->convertToRbfString(bytes, count) : std::string();
}
