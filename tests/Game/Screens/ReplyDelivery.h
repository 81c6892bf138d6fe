// A reply handed to a manager's handler as the registry hands it over, for rows that need a
// manager's state as its replies leave it.
#pragma once

#include <cstdint>

#include "Common/SerBuffer.h"
#include "Common/SocketResponse.h"
#include "engine/Node.h"
#include "support/WireFrame.h"

namespace screentest {

template <class Manager>
void deliverReply(Manager* manager, uint16_t number, const SerBuffer& body) {
    testsupport::noteBuiltReply(number, body.Bytes());
    SocketResponse* r = new SocketResponse(nullptr);
    SerBuffer* b = r->getBuffer();
    b->WriteUINT16(static_cast<uint16_t>(5 + body.Size()));
    b->WriteUINT8(0);
    b->WriteUINT16(number);
    for (uint32_t i = 0; i < body.Size(); ++i) b->WriteUINT8(body.Data()[i]);
    manager->onServerMsgRecv(nullptr, r);
    r->release();
}

}  // namespace screentest
