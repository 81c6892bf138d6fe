// One row of "xml/battleship_chat.xml": a chat phrase by id.
#pragma once

#include <cstdint>
#include <string>

#include "Common/QZ_Property.h"
#include "engine/Ref.h"

// Made zeroed; one accessor pair per field in wire order.
class ChatTemplete : public engine::Ref {
public:
    static ChatTemplete* create() { return engine::autoreleased(new ChatTemplete()); }

    QZ_PROPERTY(uint32_t, ChatId)
    QZ_PROPERTY(std::string, ChatContent)
};
