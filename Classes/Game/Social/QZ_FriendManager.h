// The friends' data.
#pragma once

#include <cstdint>

#include "Common/SendRequest.h"

// TODO: stand-in of the friends' manager; only the list request is here.
class QZ_FriendManager {
public:
    static QZ_FriendManager* getInstance() { return s_instance ? s_instance : (s_instance = new QZ_FriendManager()); }
    static void destroyInstance() {
        delete s_instance;
        s_instance = nullptr;
    }

    // Request 11701: u8 list kind (1 friends, 2 enemies); reply 11702.
    void cs_friend_get_list(uint8_t kind) {
        engine::log("Send proto:%d", 11701);
        SocketClient* client = SocketClient::getInstance();
        SocketRequest* r = client->newRequest(11701);
        r->getBuffer()->WriteUINT8(kind);
        client->sendRequest(r);
    }

private:
    inline static QZ_FriendManager* s_instance = nullptr;
};
