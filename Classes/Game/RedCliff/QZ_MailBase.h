// One entry of a world war record's reward block.
#pragma once

#include <cstdint>

struct QZ_MailBase {
    uint32_t TypeID = 0;
    uint32_t Num = 0;
};
