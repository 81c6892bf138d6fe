#include "Game/General/QZ_GerManager.h"

namespace {
QZ_GerManager* g_instance = nullptr;
}

QZ_GerManager* QZ_GerManager::getInstance() {
    if (!g_instance) g_instance = new QZ_GerManager();
    return g_instance;
}

void QZ_GerManager::destroyInstance() { engine::safeRelease(g_instance); }

QZ_GerManager::~QZ_GerManager() {
    for (auto& t : m_templetes) t.second->release();
    for (auto& g : m_gers) g.second->release();
}

GerTemplete* QZ_GerManager::getGerTempleteByID(uint16_t id) const {
    auto it = m_templetes.find(id);
    return it == m_templetes.end() ? nullptr : it->second;
}

GerData* QZ_GerManager::getGerDataByUID(uint64_t uid) const {
    auto it = m_gers.find(uid);
    return it == m_gers.end() ? nullptr : it->second;
}

void QZ_GerManager::addGerTemplete(GerTemplete* templete) {
    if (!templete || m_templetes.count(templete->getGerID())) return;
    templete->retain();
    m_templetes[templete->getGerID()] = templete;
}

void QZ_GerManager::addGerData(GerData* ger) {
    if (!ger || m_gers.count(ger->getGerID())) return;
    ger->retain();
    m_gers[ger->getGerID()] = ger;
}
