// The terrace mode's data.
#pragma once

#include <map>
#include <string>

#include "Common/QZ_ReplyManager.h"
#include "Game/Dungeon/QZ_PeriTemplete.h"

// TODO: stand-in; its own subsystem reads the replies and adds the rest. Here: the registrations of
// its first replies and the first requests the loading sends.
class QZ_TerraceData : public QZ_ManagerSingleton<QZ_TerraceData> {
public:
    static QZ_TerraceData* getInstance() { return instance(); }
    static void destroyInstance() { drop(); }

    // Request 16001, no fields (reply 16002).
    void cs_terrace_info();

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
    friend class QZ_ManagerSingleton<QZ_TerraceData>;
    QZ_TerraceData();
    ~QZ_TerraceData() override;

    int m_battlePeri = 0;
    bool m_recv = false;
    std::map<int, int> m_levels;
    std::map<int, QZ_PeriTemplete*> m_templates;  // owned
};
