// The player's achievements and the achievement table.
#pragma once

#include <cstdint>

#include "Common/QZ_RefMap.h"
#include "Game/Activity/QZ_AchievementTemplete.h"
#include "engine/Ref.h"

// TODO: stand-in of the achievements' manager; the achievements subsystem replaces it with the
// table reader, the records and messages 14901/14902. Only the template lookup is here.
class QZ_AchievementManager : public engine::Ref {
public:
    static QZ_AchievementManager* getInstance();
    static void destroyInstance();

    // The template of an achievement, or null after the line "ID:%d item not exist.".
    QZ_AchievementTemplete* getTempleteByAchievementID(uint32_t id);
    // TODO: stand-in for the table reader: stores a row under an id (retained).
    void addTemplete(uint32_t id, QZ_AchievementTemplete* row) { m_templetes.set(id, row); }

private:
    QZ_AchievementManager() = default;
    static QZ_AchievementManager* s_instance;
    QZ_RefMap<uint32_t, QZ_AchievementTemplete> m_templetes;
};
