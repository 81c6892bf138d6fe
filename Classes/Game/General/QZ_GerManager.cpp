#include "Game/General/QZ_GerManager.h"

namespace {
QZ_GerManager* g_gerManager = nullptr;
}

QZ_GerManager* QZ_GerManager::getInstance() {
    if (!g_gerManager) g_gerManager = new QZ_GerManager();
    return g_gerManager;
}

void QZ_GerManager::destroyInstance() {
    delete g_gerManager;
    g_gerManager = nullptr;
}

QZ_GerManager::~QZ_GerManager() {
    for (auto& t : m_templates) t.second->release();
}

GerTemplete* QZ_GerManager::getGerTempleteByID(uint16_t id) const {
    auto it = m_templates.find(id);
    return it == m_templates.end() ? nullptr : it->second;
}

std::string* QZ_GerManager::getGerRealName(uint16_t typeID, uint16_t rank) const {
    GerTemplete* t = getGerTempleteByID(typeID);
    std::string* name = new std::string(t ? t->getGerName() : std::string());
    if (rank % 10 != 0) *name += " +" + std::to_string(rank % 10);
    return name;
}

void QZ_GerManager::addGerTemplete(GerTemplete* templete) {
    if (!templete) return;
    templete->retain();
    auto it = m_templates.find(templete->getGerTypeID());
    if (it != m_templates.end()) {
        it->second->release();
        it->second = templete;
    } else {
        m_templates.emplace(templete->getGerTypeID(), templete);
    }
}
