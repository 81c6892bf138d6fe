#include "Game/General/QZ_NodeGer.h"

#include "Game/General/GerData.h"
#include "Game/General/QZ_GerManager.h"

QZ_NodeGer* QZ_NodeGer::create(unsigned short type, short level, short quality) {
    if (!QZ_GerManager::getInstance()->getGerTempleteByID(type)) return nullptr;
    QZ_NodeGer* node = new QZ_NodeGer();
    node->m_type = type;
    node->m_level = level;
    node->m_quality = quality;
    return engine::autoreleased(node);
}

QZ_NodeGer* QZ_NodeGer::create(unsigned long long gerID) {
    GerData* ger = QZ_GerManager::getInstance()->getGerDataByUID(gerID);
    if (!ger) return nullptr;
    QZ_NodeGer* node = new QZ_NodeGer();
    node->m_gerID = gerID;
    node->m_type = ger->getGerTypeID();
    node->m_level = static_cast<short>(ger->getGerLevel());
    node->m_quality = static_cast<short>(ger->getGerQuallity());
    return engine::autoreleased(node);
}
