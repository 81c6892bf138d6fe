// The achievements' store.
#pragma once

#include <cstdint>

#include "Game/Activity/QZ_AchievementData.h"
#include "Game/Activity/QZ_AchievementTemplete.h"
#include "engine/Array.h"
#include "engine/Ref.h"

// TODO: stand-in of the achievements' manager: no table, no messages, no client-side counting.
class QZ_AchievementManager : public engine::Ref {
public:
    static QZ_AchievementManager* getInstance();
    static void destroyInstance();

    // Adds a non-zero amount to the progress of the achievements of that type.
    // TODO: the counting; the stand-in only logs "achievement addTime type:%d amount:%lld".
    void addTime(AchievementType type, int64_t amount);
    // The player's current achievement records (QZ_AchievementData). TODO: always empty.
    engine::Array* getAchievementArray() const { return m_current; }
    // The template, or null. TODO: always null (no table).
    QZ_AchievementTemplete* getTempleteByAchievementID(uint32_t id) const;

private:
    QZ_AchievementManager();
    ~QZ_AchievementManager() override;

    engine::Array* m_current;
};
