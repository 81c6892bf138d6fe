// The achievements' manager.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

// TODO: stand-in of the achievements' manager; the achievement list, its templates, its messages
// and the completion banner are missing. Only the finished-achievement look-up the fight scenes
// make is here: ids are set by hand and the shown ones recorded.
class QZ_AchievementManager {
public:
    static QZ_AchievementManager* getInstance() {
        return s_instance ? s_instance : (s_instance = new QZ_AchievementManager());
    }
    static void destroyInstance() {
        delete s_instance;
        s_instance = nullptr;
    }

    // The id of a just-finished achievement of that type, 0 when none.
    uint32_t getCurrentFinishedAchievementId(int type) const {
        auto it = m_finished.find(type);
        return it == m_finished.end() ? 0 : it->second;
    }
    void setFinishedAchievementId(int type, uint32_t id) { m_finished[type] = id; }
    // Clears that pending id and queues it for the toast.
    void ShowAchieveCompleteMessage(uint32_t id) {
        for (auto& f : m_finished)
            if (f.second == id) f.second = 0;
        m_shown.push_back(id);
    }
    const std::vector<uint32_t>& getShownAchievements() const { return m_shown; }

private:
    inline static QZ_AchievementManager* s_instance = nullptr;
    std::map<int, uint32_t> m_finished;
    std::vector<uint32_t> m_shown;
};
