// The event dungeons' state.
#pragma once

#include <cstdint>

#include "Common/QZ_ReplyManager.h"
#include "engine/Array.h"

// TODO: stand-in of the event dungeons' manager; its own subsystem reads the replies. Here: the
// save on entering the background, the Changban dungeon's info request, the registrations and
// open-time requests the loading sends, and the on-line flags of the two time-limited boss modes
// (push 12501). Creating it registers 12501, so it hears the push before the main scene does.
class QZ_EventManager : public QZ_ManagerSingleton<QZ_EventManager> {
public:
    static constexpr uint16_t kBossStatePush = 12501;

    static QZ_EventManager* getInstence() { return instance(); }
    static void destroyInstance() { drop(); }

    // Saves the event dungeons' state (logs "QZ_EventManager::saveEvent" here).
    void saveEvent();
    // Request 13403, no fields (reply 13404).
    void cs_cbpo_info();
    // Request 11360, no fields (reply 11361).
    void cs_hron_open_time();
    // Request 11250, no fields (reply 11251).
    void cs_hula_open_time();
    // Request 12450, no fields (reply 12451).
    void cs_nanm_open_time();

    // The three event records: 0 the first world boss (QZ_EventData), 1 the floor-climbing
    // dungeon (QZ_EventData2), 2 the second world boss (QZ_EventData). TODO: filled by the events'
    // messages; until then their fields are set by callers.
    engine::Array* getEvenlist() const { return m_events; }

    bool getIsHulaoOnLine() const { return m_hulaoOnLine; }
    void setIsHulaoOnLine(bool on) { m_hulaoOnLine = on; }
    bool getIsNanMOnLine() const { return m_nanMOnLine; }
    void setIsNanMOnLine(bool on) { m_nanMOnLine = on; }

protected:
    // 12501: u8 kind (1 HuLao, 2 NanMan), u8 state (1 on line, otherwise off line); a cut push
    // changes nothing.
    void onReply(uint16_t number, SerBuffer* buffer) override;

private:
    friend class QZ_ManagerSingleton<QZ_EventManager>;
    QZ_EventManager();
    ~QZ_EventManager() override;
    engine::Array* m_events;  // retained
    bool m_hulaoOnLine = false;
    bool m_nanMOnLine = false;
};
