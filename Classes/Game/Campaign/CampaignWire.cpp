/*
 * Forwards registrations for single message numbers to the socket manager and builds the requests
 * that carry one u16.
 */
#include "Game/Campaign/CampaignWire.h"

#include "Common/QZ_ReplyManager.h"
#include "Common/SocketClient.h"
#include "Common/SocketManager.h"
#include "engine/Log.h"

namespace CampaignWire {

void listen(engine::Ref* owner, uint16_t number, engine::SEL_CallFuncND handler) {
    SocketManager::getInstance()->registerResponseObject(number, handler, owner);
}

void unlisten(engine::Ref* owner, uint16_t number) {
    // Both are checked before getInstance is used, so a late call from an owner outliving the
    // socket objects does nothing.
    if (SocketClient::isAlive() && SocketManager::exists())
        SocketManager::getInstance()->unregisterResponseObject(number, owner);
}

void unlistenAll(engine::Ref* owner) { QZ_Replies::unregisterAll(owner); }

void sendU16(uint16_t number, uint16_t value, uint16_t expected) {
    engine::log("Send proto:%d", number);
    SocketClient* client = SocketClient::getInstance();
    SocketRequest* request = client->newRequest(number);
    request->getBuffer()->WriteUINT16(value);
    // 0 means that no reply was named, and the request keeps the number it was created with.
    if (expected) request->setProto(expected);
    client->sendRequest(request);
}

}  // namespace CampaignWire
