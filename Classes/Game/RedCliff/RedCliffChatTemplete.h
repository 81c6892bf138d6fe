// One red cliff chat line: a player's phrase by id.
#pragma once

#include <cstdint>

#include "Common/QZ_Property.h"
#include "engine/Ref.h"

// Made zeroed; one accessor pair per field in wire order.
class RedCliffChatTemplete : public engine::Ref {
public:
    static RedCliffChatTemplete* create() { return engine::autoreleased(new RedCliffChatTemplete()); }

    QZ_PROPERTY(uint64_t, Time)
    QZ_PROPERTY(uint32_t, RoleID)
    QZ_PROPERTY(uint32_t, ChatID)
};
