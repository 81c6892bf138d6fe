#include "Game/Activity/QZ_MoneyEevntManager.h"

#include "Common/SendRequest.h"

QZ_MoneyEevntManager* QZ_MoneyEevntManager::s_instance = nullptr;

QZ_MoneyEevntManager* QZ_MoneyEevntManager::getInstance() {
    if (!s_instance) s_instance = new QZ_MoneyEevntManager();
    return s_instance;
}

void QZ_MoneyEevntManager::destroyInstance() { engine::safeRelease(s_instance); }

// TODO: read 11902, 11944, 11970, 11946.
QZ_MoneyEevntManager::QZ_MoneyEevntManager()
    : QZ_ReplyManager("QZ_MoneyEevntManager", {11902, 11944, 11970, 11946}) {
    for (auto*& e : m_energy) e = new QZ_MoneyEventEnergy();
}

QZ_MoneyEevntManager::~QZ_MoneyEevntManager() {
    for (auto* e : m_energy) e->release();
}

QZ_MoneyEventEnergy* QZ_MoneyEevntManager::getEventEnergyByIndex(int index) {
    return index >= 0 && index < 3 ? m_energy[index] : nullptr;
}

void QZ_MoneyEevntManager::cs_activity_get_list() { sendEmptyRequest(11901); }
void QZ_MoneyEevntManager::cs_activity_energy() { sendEmptyRequest(11943); }
void QZ_MoneyEevntManager::cs_activity_special_activity_icon() { sendEmptyRequest(11969); }
void QZ_MoneyEevntManager::cs_activity_sign_emperor_info() { sendEmptyRequest(11945); }
