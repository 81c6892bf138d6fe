#include "Game/Dungeon/QZ_EventManager.h"

#include "Common/SendRequest.h"
#include "Common/SerBuffer.h"
#include "Game/Dungeon/QZ_EventData.h"
#include "Game/Dungeon/QZ_EventData2.h"
#include "engine/Log.h"

// TODO: read 11361, 11251, 12451, 13404.
QZ_EventManager::QZ_EventManager()
    : QZ_ManagerSingleton("QZ_EventManager", {11361, 11251, 12451, 13404, kBossStatePush}),
      m_events(engine::Array::createWithObjects(QZ_EventData::create(), QZ_EventData2::create(), QZ_EventData::create())) {
    m_events->retain();
}

QZ_EventManager::~QZ_EventManager() { m_events->release(); }

void QZ_EventManager::saveEvent() { engine::log("QZ_EventManager::saveEvent"); }

void QZ_EventManager::cs_cbpo_info() { sendEmptyRequest(13403); }
void QZ_EventManager::cs_hron_open_time() { sendEmptyRequest(11360); }
void QZ_EventManager::cs_hula_open_time() { sendEmptyRequest(11250); }
void QZ_EventManager::cs_nanm_open_time() { sendEmptyRequest(12450); }

void QZ_EventManager::onReply(uint16_t number, SerBuffer* b) {
    if (number != kBossStatePush) {
        QZ_ManagerSingleton::onReply(number, b);
        return;
    }
    uint8_t kind = 0, state = 0;
    if (!b->ReadUINT8(kind) || !b->ReadUINT8(state)) return;
    if (kind == 1) m_hulaoOnLine = state == 1;
    else if (kind == 2) m_nanMOnLine = state == 1;
}
