#include "Game/Dungeon/QZ_EventManager.h"

#include "Common/SendRequest.h"
#include "Common/SocketClient.h"
#include "Common/SocketManager.h"
#include "engine/Log.h"

QZ_EventManager* QZ_EventManager::s_instance = nullptr;

QZ_EventManager* QZ_EventManager::getInstence() {
    if (!s_instance) s_instance = new QZ_EventManager();
    return s_instance;
}

void QZ_EventManager::destroyInstance() { engine::safeRelease(s_instance); }

QZ_EventManager::QZ_EventManager() {
    SocketManager::getInstance()->registerResponseObject(kBossStatePush,
                                                         callfuncND_selector(QZ_EventManager::onServerMsgRecv), this);
}

QZ_EventManager::~QZ_EventManager() {
    if (SocketClient::isAlive()) SocketManager::getInstance()->unregisterAllResponseObjectForTarget(this);
}

void QZ_EventManager::saveEvent() { engine::log("QZ_EventManager::saveEvent"); }

void QZ_EventManager::cs_cbpo_info() { sendEmptyRequest(13403); }

void QZ_EventManager::onServerMsgRecv(engine::Node*, void* data) {
    uint16_t number = 0;
    SerBuffer* b = static_cast<SocketResponse*>(data)->startReading(number);
    if (number != kBossStatePush) return;
    uint8_t kind = 0, state = 0;
    if (!b->ReadUINT8(kind) || !b->ReadUINT8(state)) return;
    if (kind == 1) m_hulaoOnLine = state == 1;
    else if (kind == 2) m_nanMOnLine = state == 1;
}
