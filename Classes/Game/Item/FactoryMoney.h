// The player's workshop material stocks.
#pragma once

#include <cstdint>

struct FactoryMoney {
    uint64_t m_mineral = 0;
    uint64_t m_wood = 0;
    uint64_t m_adhesive = 0;
};
