// The achievements: templates, current progress records and the progress counted on the client.
#pragma once

#include <cstdint>
#include <map>

#include "Game/Activity/QZ_AchievementData.h"
#include "Game/Activity/QZ_AchievementTemplete.h"
#include "engine/Array.h"
#include "engine/Ref.h"

// TODO: stand-in of the achievements' manager; the activities subsystem replaces it with the
// table, the messages 14901-14904, the finished list and the toasts. Here: the current list and
// the templates that callers fill, and addTime on the first record of a type.
class QZ_AchievementManager : public engine::Ref {
public:
    static QZ_AchievementManager* getInstance();
    static void destroyInstance();

    engine::Array* getAchievementArray() const { return m_current; }
    QZ_AchievementTemplete* getTempleteByAchievementID(uint32_t id) const;
    // TODO: the table comes from "xml/achievement.xml"; until then callers add templates.
    void addTemplete(QZ_AchievementTemplete* templete);
    // The same, giving the row its id first.
    void addTemplete(uint32_t id, QZ_AchievementTemplete* templete) {
        if (templete) templete->setAchievementId(id);
        addTemplete(templete);
    }

    // Adds a positive amount to the first unclaimed record of that type below its target; every
    // non-zero call is logged as "QZ_AchievementManager::addTime <type> <amount>".
    // TODO: type 106 counts down, the flag rule, deferred and shown completion toasts.
    void addTime(int type, int64_t amount);
    // Request 14901, no fields (reply 14902).
    void cs_achievement_info();

private:
    QZ_AchievementManager();
    ~QZ_AchievementManager() override;

    engine::Array* m_current;
    std::map<uint32_t, QZ_AchievementTemplete*> m_templates;  // owned
};
