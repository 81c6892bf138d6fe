// The arena's data.
#pragma once

#include <cstdint>
#include <map>

#include "Common/QZ_ReplyManager.h"
#include "Game/Arena/p_arena_gers_info.h"

// TODO: stand-in; its own subsystem reads the replies and adds the rest. Here: the registrations of
// its first replies and the first requests the loading sends.
class QZ_ArenaManager : public QZ_ManagerSingleton<QZ_ArenaManager> {
public:
    static QZ_ArenaManager* getInstance() { return instance(); }
    static void destroyInstance() { drop(); }

    // Request 20105, no fields (reply 20106).
    void cs_arena_info();

    // Request 20114: an arena fight's replay (reply 20115).
    void cs_arena_view_replay(uint64_t replayId);
    // That general's arena values, or none.
    const p_arena_gers_info* getArenaGerInfo(uint64_t gerID) const {
        auto it = m_gerInfo.find(gerID);
        return it == m_gerInfo.end() ? nullptr : &it->second;
    }
    // TODO: filled by 20106; until then callers set it (an id already there keeps its entry).
    void addArenaGerInfo(const p_arena_gers_info& info) { m_gerInfo.emplace(info.gerID, info); }

    // The arena score and the 64-bit value the arena result screen is given.
    uint16_t getScore() const { return m_score; }
    void setScore(uint16_t score) { m_score = score; }
    uint64_t getResultValue() const { return m_resultValue; }
    void setResultValue(uint64_t value) { m_resultValue = value; }

private:
    friend class QZ_ManagerSingleton<QZ_ArenaManager>;
    QZ_ArenaManager();
    uint16_t m_score = 0;
    uint64_t m_resultValue = 0;
    std::map<uint64_t, p_arena_gers_info> m_gerInfo;
};
