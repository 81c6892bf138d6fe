// One reward kind's daily state.
#pragma once

#include <cstdint>

#include "Common/QZ_Property.h"
#include "engine/Ref.h"

// ItemManager keeps the list (getDailyArray) from the replies 11002 (all kinds) and 11006 (a claim).
class DailyRewardValue : public engine::Ref {
    QZ_PROPERTY(uint8_t, Type)   // 1 title, 2 login, 3 level, 4 guild
    QZ_PROPERTY(uint8_t, Value)  // the kind's current key
    QZ_PROPERTY(uint8_t, IsGet)  // 0 claimable, 1 claimed, 2 nothing to claim

public:
    static DailyRewardValue* create(uint8_t type, uint8_t value, uint8_t isGet) {
        auto* v = new DailyRewardValue();
        v->m_Type = type;
        v->m_Value = value;
        v->m_IsGet = isGet;
        return engine::autoreleased(v);
    }
};
