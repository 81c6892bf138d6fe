// The palace treasure mode's data.
#pragma once

#include "Common/QZ_ReplyManager.h"

// TODO: stand-in; its own subsystem reads the replies and adds the rest. Here: the registrations of
// its replies (none known yet) and its life, which the loading counts.
// Not one of the managers the live-manager count covers.
class QZ_ManagerPalaceTreasure : public QZ_ManagerSingleton<QZ_ManagerPalaceTreasure> {
public:
    static QZ_ManagerPalaceTreasure* getInstance() { return instance(); }
    static void destroyInstance() { drop(); }

    // Request 20301, no fields (reply 20302; the wait mask for 20 s).
    // TODO: read 20302 (entered, difficulties, generals) and open the mode from it.
    void cs_palace_treasure_baseInfo();

    // TODO: the mode's base information says whether the player is inside; until then set by callers.
    bool getEntered() const { return m_entered; }
    void setEntered(bool entered) { m_entered = entered; }

private:
    friend class QZ_ManagerSingleton<QZ_ManagerPalaceTreasure>;
    QZ_ManagerPalaceTreasure();
    bool m_entered = false;
};
