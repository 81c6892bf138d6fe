// The one-shot answers a new-feature tip's go waits for, handled after the tip has closed.
#pragma once

#include <cstdint>

#include "engine/Ref.h"

class SerBuffer;
namespace engine {
class Node;
}

// One process-wide object holds the awaited numbers; a reply unregisters its number, removes the
// wait mask and routes through the running main scene. A reply nobody awaits reaches nothing.
class QZ_NewFuncTipRoute : public engine::Ref {
public:
    // Registers the handler for number before the caller sends its request.
    static void await(uint16_t number);
    // Drops the object and its registrations (the session's end).
    static void destroyInstance();
    static bool isAwaiting(uint16_t number);

    void onServerMsgRecv(engine::Node* node, void* data);

private:
    static QZ_NewFuncTipRoute* get(bool make);
    void route(uint16_t number, SerBuffer* buffer);
    uint32_t m_awaited = 0;  // bit per awaited reply
};
