// The guild data.
#pragma once

#include <cstdint>

#include "Common/SendRequest.h"
#include "engine/Array.h"
#include "engine/Ref.h"

// TODO: stand-in of the guild data; the guild subsystem fills it from its replies. Here the values
// the main layer's guild dot reads (set by callers; the lists hold any objects) and the list request.
class QZ_GuildDataManager : public engine::Ref {
public:
    static QZ_GuildDataManager* getInstance() {
        return s_instance ? s_instance : (s_instance = new QZ_GuildDataManager());
    }
    static void destroyInstance() { engine::safeRelease(s_instance); }

    bool getGuildCanContribution() const { return m_canContribute; }
    void setGuildCanContribution(bool v) { m_canContribute = v; }
    // 0 for a member without office.
    int getGuildOfficalPosition() const { return m_office; }
    void setGuildOfficalPosition(int v) { m_office = v; }
    engine::Array* getJoinRequestArray() const { return m_joinRequests; }
    engine::Array* getEnergyArray() const { return m_energy; }

    // Request 13205: u16 start, u16 count (reply 13206).
    void cs_family_get_list(uint16_t start, uint16_t count) {
        engine::log("Send proto:%d", 13205);
        SocketClient* client = SocketClient::getInstance();
        SocketRequest* r = client->newRequest(13205);
        r->getBuffer()->WriteUINT16(start);
        r->getBuffer()->WriteUINT16(count);
        client->sendRequest(r);
    }

private:
    QZ_GuildDataManager() : m_joinRequests(engine::Array::create()), m_energy(engine::Array::create()) {
        m_joinRequests->retain();
        m_energy->retain();
    }
    ~QZ_GuildDataManager() override {
        m_joinRequests->release();
        m_energy->release();
    }
    inline static QZ_GuildDataManager* s_instance = nullptr;
    bool m_canContribute = false;
    int m_office = 0;
    engine::Array* m_joinRequests;
    engine::Array* m_energy;
};
