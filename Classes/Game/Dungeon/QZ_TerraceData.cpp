#include "Game/Dungeon/QZ_TerraceData.h"

namespace {
QZ_TerraceData* g_terrace = nullptr;
}

QZ_TerraceData* QZ_TerraceData::getInstance() {
    if (!g_terrace) g_terrace = new QZ_TerraceData();
    return g_terrace;
}

void QZ_TerraceData::destroyInstance() { engine::safeRelease(g_terrace); }

QZ_TerraceData::~QZ_TerraceData() {
    for (auto& t : m_templates) t.second->release();
}

int QZ_TerraceData::getPeriCurrentLvById(int id) const {
    auto it = m_levels.find(id);
    return it == m_levels.end() ? 0 : it->second;
}

QZ_PeriTemplete* QZ_TerraceData::getPeriTempleteById(int id) const {
    auto it = m_templates.find(id);
    return it == m_templates.end() ? nullptr : it->second;
}

void QZ_TerraceData::setPeri(int id, int level, const std::string& name) {
    m_levels[id] = level;
    QZ_PeriTemplete*& t = m_templates[id];
    if (!t) t = new QZ_PeriTemplete();
    t->id = id;
    t->name = name;
}
