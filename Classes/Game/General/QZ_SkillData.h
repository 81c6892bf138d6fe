// One row of the skill table.
#pragma once

#include <cstdint>
#include <string>

#include "Common/QZ_Property.h"
#include "engine/Ref.h"

// A skill by id with its name, icon and description texts.
class QZ_SkillData : public engine::Ref {
    QZ_PROPERTY(int32_t, SkillID)

public:
    const char* getSkillName() const { return m_skillName.c_str(); }
    const char* getSkillIcon() const { return m_skillIcon.c_str(); }
    const char* getSkillDescription() const { return m_skillDescription.c_str(); }
    void setSkillName(const std::string& v) { m_skillName = v; }
    void setSkillIcon(const std::string& v) { m_skillIcon = v; }
    void setSkillDescription(const std::string& v) { m_skillDescription = v; }

private:
    std::string m_skillName, m_skillIcon, m_skillDescription;
};
