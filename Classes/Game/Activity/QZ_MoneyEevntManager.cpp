#include "Game/Activity/QZ_MoneyEevntManager.h"

QZ_MoneyEevntManager* QZ_MoneyEevntManager::s_instance = nullptr;

QZ_MoneyEevntManager* QZ_MoneyEevntManager::getInstance() {
    if (!s_instance) s_instance = new QZ_MoneyEevntManager();
    return s_instance;
}

void QZ_MoneyEevntManager::destroyInstance() { engine::safeRelease(s_instance); }

QZ_MoneyEevntManager::QZ_MoneyEevntManager() {
    for (auto*& e : m_energy) e = new QZ_MoneyEventEnergy();
}

QZ_MoneyEevntManager::~QZ_MoneyEevntManager() {
    for (auto* e : m_energy) e->release();
}

QZ_MoneyEventEnergy* QZ_MoneyEevntManager::getEventEnergyByIndex(int index) {
    return index >= 0 && index < 3 ? m_energy[index] : nullptr;
}
