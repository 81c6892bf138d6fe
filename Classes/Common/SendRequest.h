// Sends a request that has no fields: the common form of the data managers' first-data asks.
#pragma once

#include <cstdint>

#include "Common/SocketClient.h"
#include "engine/Log.h"

// Logs "Send proto:%d", writes the head and hands the request to the socket client. The expected
// reply is number + 1 unless another is given.
inline void sendEmptyRequest(uint16_t number, uint16_t expected = 0) {
    engine::log("Send proto:%d", number);
    SocketClient* client = SocketClient::getInstance();
    SocketRequest* request = client->newRequest(number);
    if (expected) request->setProto(expected);
    client->sendRequest(request);
}
