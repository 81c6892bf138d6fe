#include "Game/Activity/QZ_MoneyEevntManager.h"

#include "Common/SendRequest.h"
#include "engine/Clock.h"

QZ_MoneyEevntManager* QZ_MoneyEevntManager::s_instance = nullptr;

QZ_MoneyEevntManager* QZ_MoneyEevntManager::getInstance() {
    if (!s_instance) s_instance = new QZ_MoneyEevntManager();
    return s_instance;
}

void QZ_MoneyEevntManager::destroyInstance() { engine::safeRelease(s_instance); }

// TODO: read 11902, 11944, 11970, 11946.
QZ_MoneyEevntManager::QZ_MoneyEevntManager()
    : QZ_ReplyManager("QZ_MoneyEevntManager", {11902, 11944, 11970, 11946}),
      m_signEmperor(new QZ_MoneySignEmperor()),
      m_activities(engine::Array::create()) {
    for (auto*& e : m_energy) e = new QZ_MoneyEventEnergy();
    m_activities->retain();
}

QZ_MoneyEevntManager::~QZ_MoneyEevntManager() {
    for (auto* e : m_energy) e->release();
    m_signEmperor->release();
    m_activities->release();
}

QZ_MoneyEventEnergy* QZ_MoneyEevntManager::getEventEnergyByIndex(int index) {
    return index >= 0 && index < 3 ? m_energy[index] : nullptr;
}

void QZ_MoneyEevntManager::cs_activity_get_list() { sendEmptyRequest(11901); }

void QZ_MoneyEevntManager::cs_activity_info(uint16_t activityID) {
    engine::log("Send proto:%d", 11910);
    SocketClient* client = SocketClient::getInstance();
    SocketRequest* r = client->newRequest(11910);
    r->getBuffer()->WriteUINT16(activityID);
    client->sendRequest(r);
}

void QZ_MoneyEevntManager::cs_activity_energy() { sendEmptyRequest(11943); }

void QZ_MoneyEevntManager::cs_activity_special_activity_icon() { sendEmptyRequest(11969); }

void QZ_MoneyEevntManager::cs_activity_sign_emperor_info() {
    m_signEmperor->setLastRequestTime(static_cast<int64_t>(engine::Clock::get()->wallTime()));
    sendEmptyRequest(11945);
}
