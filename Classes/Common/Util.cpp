#include "Common/Util.h"

#include "Common/SerBuffer.h"

bool Util::read_p_add_attr(SerBuffer* buffer, uint16_t attrs[kAddAttrCount], uint32_t& attack, uint32_t& hp) {
    if (!buffer) return false;
    bool ok = true;
    for (int i = 0; i < kAddAttrCount; ++i) ok = buffer->ReadUINT16(attrs[i]) && ok;
    ok = buffer->ReadUINT32(attack) && ok;
    ok = buffer->ReadUINT32(hp) && ok;
    return ok;
}

std::string Util::getShortDesc(uint64_t v) { return std::to_string(v); }
