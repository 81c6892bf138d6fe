// The achievements' manager: progress counts by achievement type.
#pragma once

// TODO: stand-in of the achievements' manager; only the progress count the role's pushes make is
// here (the achievement list, its templates, 14901 and the completion banners are missing).
class QZ_AchievementManager {
public:
    static QZ_AchievementManager* getInstance() { return s_instance ? s_instance : (s_instance = new QZ_AchievementManager()); }
    static void destroyInstance() {
        delete s_instance;
        s_instance = nullptr;
    }

    // Adds a non-zero n to the progress of the achievements of that type; nothing for n = 0.
    // TODO: no achievement records yet; logs "QZ_AchievementManager::addTime %d %lld".
    void addTime(int type, long long n);

private:
    inline static QZ_AchievementManager* s_instance = nullptr;
};
