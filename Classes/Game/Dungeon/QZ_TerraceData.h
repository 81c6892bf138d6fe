// The terrace: the player's peris and the one set for battle.
#pragma once

#include <map>

#include "Game/Dungeon/QZ_PeriTemplete.h"
#include "engine/Ref.h"

// TODO: stand-in of the terrace data; the side modes' subsystem replaces it with its tables and
// messages. Here the peri set for battle, the peris' levels and their templates, as callers set
// them.
class QZ_TerraceData : public engine::Ref {
public:
    static QZ_TerraceData* getInstance();
    static void destroyInstance();

    // The peri set for battle, 0 when none.
    int getCurrentBattlePeriId() const { return m_battlePeri; }
    int getPeriCurrentLvById(int id) const;
    // The template of that id, or none.
    QZ_PeriTemplete* getPeriTempleteById(int id) const;
    bool getIsRecvInfo() const { return m_recv; }

    // TODO: filled by the terrace's messages and table; until then callers set them.
    void setCurrentBattlePeriId(int id) { m_battlePeri = id; }
    void setPeri(int id, int level, const std::string& name);

private:
    QZ_TerraceData() = default;
    ~QZ_TerraceData() override;

    int m_battlePeri = 0;
    bool m_recv = false;
    std::map<int, int> m_levels;
    std::map<int, QZ_PeriTemplete*> m_templates;  // owned
};
