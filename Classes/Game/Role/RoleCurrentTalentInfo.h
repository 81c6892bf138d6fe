// The role's talent state: one TalentInfo for each of the five talent positions.
#pragma once

#include "Game/Role/TalentInfo.h"
#include "engine/Array.h"
#include "engine/Ref.h"

class RoleCurrentTalentInfo : public engine::Ref {
public:
    static constexpr int kPositions = 5;

    RoleCurrentTalentInfo();
    ~RoleCurrentTalentInfo() override;

    // The position 0-4, or none.
    TalentInfo* getTalentInfoByPosition(int pos) const;
    // The level of the first position holding that talent id; 0 when none does.
    int getTalentLevelById(int id) const;
    engine::Array* getTalentInfoArray() const { return m_infos; }

private:
    engine::Array* m_infos;
};
