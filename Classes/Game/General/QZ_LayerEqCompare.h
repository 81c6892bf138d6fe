// The equipment comparison view of another player's team: one page per general of the team.
#pragma once

#include <string>

#include "Game/Team/TeamDataStruct.h"
#include "Game/UI/QZ_LayerWindow.h"
#include "engine/Array.h"

// TODO: stand-in of the generals' comparison view; the generals' screens replace it with its
// layout, the strip of heads and the read-only equipment pages. Here it keeps what it is given:
// copies of positions 0-5 (holding their own references on the generals and items), the
// lieutenant list (retained), the start index (taken as 5 above 5), the title and the bonuses.
class QZ_LayerEqCompare : public QZ_LayerWindow {
public:
    static constexpr int kPages = 6;

    static QZ_LayerEqCompare* create(TeamDataStruct** records, engine::Array* lieutenants, int index,
                                     const char* name, unsigned short attackBonus, unsigned short hpBonus);
    ~QZ_LayerEqCompare() override;

    const TeamDataStruct& getRecord(int i) const { return m_records[i]; }
    engine::Array* getLieutenants() const { return m_lieutenants; }
    int getIndex() const { return m_index; }
    const std::string& getTitle() const { return m_title; }
    unsigned short getAttackBonus() const { return m_attackBonus; }
    unsigned short getHpBonus() const { return m_hpBonus; }
    // TODO: the heads' strip moves the view to a general; the stand-in keeps the index.
    void moveToIndex(int index) { m_index = index; }

private:
    bool initWith(TeamDataStruct** records, engine::Array* lieutenants, int index, const char* name,
              unsigned short attackBonus, unsigned short hpBonus);

    TeamDataStruct m_records[kPages];
    engine::Array* m_lieutenants = nullptr;  // retained
    int m_index = 0;
    std::string m_title;
    unsigned short m_attackBonus = 0;
    unsigned short m_hpBonus = 0;
};
