// The skill table that general templates point into by id.
#pragma once

#include <cstdint>
#include <map>

#include "Game/General/QZ_SkillData.h"

// Read from "xml/skill/skill.xml" on first use; never talks to the server. Main thread only.
class QZ_SkillManager {
public:
    static QZ_SkillManager* getInstance();
    // Destroys the table (every row released); the next getInstance reads it again.
    static void purgeData();

    QZ_SkillData* getSkillDataByID(int32_t id) const;
    const std::map<uint32_t, QZ_SkillData*>& getSkillMap() const { return m_skills; }

private:
    QZ_SkillManager();
    ~QZ_SkillManager();
    void initSkillData();

    std::map<uint32_t, QZ_SkillData*> m_skills;  // owned
};
