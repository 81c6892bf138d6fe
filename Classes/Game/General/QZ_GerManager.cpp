#include "Game/General/QZ_GerManager.h"

#include <cstring>

#include "engine/Log.h"

QZ_GerManager* QZ_GerManager::s_instance = nullptr;

QZ_GerManager* QZ_GerManager::getInstance() {
    if (!s_instance) s_instance = new QZ_GerManager();
    return s_instance;
}

void QZ_GerManager::destroyInstance() {
    delete s_instance;
    s_instance = nullptr;
}

QZ_GerManager::~QZ_GerManager() {
    for (auto& entry : m_templetes) entry.second->release();
}

GerTemplete* QZ_GerManager::getGerTempleteByID(unsigned short id) const {
    auto it = m_templetes.find(id);
    if (it != m_templetes.end()) return it->second;
    engine::log("ID:%d ger not exist.", id);
    return nullptr;
}

char* QZ_GerManager::getGerRealName(unsigned short type, unsigned short) const {
    auto it = m_templetes.find(type);
    const std::string name = it == m_templetes.end() ? std::string(" ") : it->second->getGerName();
    char* out = new char[name.size() + 1];
    std::memcpy(out, name.c_str(), name.size() + 1);
    return out;
}

void QZ_GerManager::addGerTemplete(GerTemplete* templete) {
    if (!templete) return;
    templete->retain();
    GerTemplete*& slot = m_templetes[templete->getGerID()];
    if (slot) slot->release();
    slot = templete;
}
