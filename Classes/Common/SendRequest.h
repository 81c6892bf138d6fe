// Sends a request that has no fields: the common form of the data managers' first-data asks.
#pragma once

#include <cstdint>
#include <string>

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

// The same with one u8 field.
inline void sendByteRequest(uint16_t number, uint8_t value, uint16_t expected = 0) {
    engine::log("Send proto:%d", number);
    SocketClient* client = SocketClient::getInstance();
    SocketRequest* request = client->newRequest(number);
    request->getBuffer()->WriteUINT8(value);
    if (expected) request->setProto(expected);
    client->sendRequest(request);
}

// The same with the fields that write(SerBuffer*) puts after the head.
template <class Fields>
void sendRequestWith(uint16_t number, Fields write, uint16_t expected = 0) {
    engine::log("Send proto:%d", number);
    SocketClient* client = SocketClient::getInstance();
    SocketRequest* request = client->newRequest(number);
    write(request->getBuffer());
    if (expected) request->setProto(expected);
    client->sendRequest(request);
}

// The same with one string field.
inline void sendStringRequest(uint16_t number, const std::string& text, uint16_t expected = 0) {
    engine::log("Send proto:%d", number);
    SocketClient* client = SocketClient::getInstance();
    SocketRequest* request = client->newRequest(number);
    request->getBuffer()->Write(text);
    if (expected) request->setProto(expected);
    client->sendRequest(request);
}
