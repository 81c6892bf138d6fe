// The achievements: templates, current progress records and the progress counted on the client.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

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

    // The id of a just-finished achievement of that type, 0 when none. TODO: the finished list is
    // kept by the achievement messages; until then ids are set by hand.
    uint32_t getCurrentFinishedAchievementId(int type) const {
        auto it = m_finished.find(type);
        return it == m_finished.end() ? 0 : it->second;
    }
    void setFinishedAchievementId(int type, uint32_t id) { m_finished[type] = id; }
    // Clears that pending id and queues it for the toast. TODO: the completion toast; the queued
    // ids are only recorded.
    void ShowAchieveCompleteMessage(uint32_t id) {
        for (auto& f : m_finished)
            if (f.second == id) f.second = 0;
        m_shown.push_back(id);
    }
    const std::vector<uint32_t>& getShownAchievements() const { return m_shown; }

private:
    QZ_AchievementManager();
    ~QZ_AchievementManager() override;

    engine::Array* m_current;
    std::map<uint32_t, QZ_AchievementTemplete*> m_templates;  // owned
    std::map<int, uint32_t> m_finished;
    std::vector<uint32_t> m_shown;
};
