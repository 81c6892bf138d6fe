// The line-up: nine slots, six lieutenants and what the generals' screens ask of them.
#pragma once

#include <cstdint>

#include "Common/QZ_ReplyManager.h"

class GerData;

// TODO: stand-in of the line-up data; the line-up subsystem replaces it with the slot records,
// equipment, lieutenants, assistants, tables and messages. Here only the membership and power
// the generals' manager reads, over generals that callers place, and the registrations and
// requests the loading sends (their replies are not read yet).
class QZ_TeamData : public QZ_ReplyManager {
public:
    static constexpr int kSlots = 9;
    static constexpr int kLieutenants = 6;

    static QZ_TeamData* getInstance();
    static void destroyInstance();

    // True when the general's uid is that of a slot's general or of lieutenants 0 to 5.
    bool checkInTeam(GerData* ger) const;
    // The sum of the slot generals' fight power.
    uint64_t getFightPower() const;

    // TODO: filled by the line-up messages; until then callers place generals (retained).
    void setSlotGer(int pos, GerData* ger);
    void setLieutenantGer(int pos, GerData* ger);

    // Requests without fields: 10411 (reply 10412), 10450 (10451), 10459 (10460), 10469 (10470),
    // 10472 (10473), 15301 (15302).
    void cs_ger_pos_list();
    void cs_ger_lieu_pos_list();
    void cs_ger_lieu_info_list();
    void cs_ger_lieu_tie_info();
    void cs_ger_lieu_refresh_freetimes();
    void cs_reinforcements_pos_info();

private:
    QZ_TeamData();
    ~QZ_TeamData() override;

    GerData* m_slots[kSlots] = {};
    GerData* m_lieutenants[kLieutenants] = {};
};
