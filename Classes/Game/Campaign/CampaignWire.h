// What the campaign's screens share on the wire: registrations of single numbers and the
// requests of one u16 field.
#pragma once

#include <cstdint>

#include "engine/Selectors.h"

class SerBuffer;
namespace engine {
class Ref;
}

namespace CampaignWire {

// Registers the owner's handler for the number (the registry refuses a second registration).
void listen(engine::Ref* owner, uint16_t number, engine::SEL_CallFuncND handler);
// Drops the owner's registration for the number, while the socket client is alive.
void unlisten(engine::Ref* owner, uint16_t number);
// Drops every registration of the owner, while the socket client is alive.
void unlistenAll(engine::Ref* owner);
// Logs "Send proto:%d" and sends the request with one u16 field; the reply is number + 1 unless
// another is given.
void sendU16(uint16_t number, uint16_t value, uint16_t expected = 0);

}  // namespace CampaignWire
