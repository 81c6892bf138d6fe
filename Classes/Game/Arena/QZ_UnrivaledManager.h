// The unrivaled mode's data.
#pragma once

#include <cstdint>
#include <vector>

#include "Common/QZ_ReplyManager.h"
#include "Game/Arena/GerState.h"

// TODO: stand-in; its own subsystem reads the other replies and adds the rest. Here: the
// registrations of its first replies, the schedule it keeps and the first requests the loading sends.
class QZ_UnrivaledManager : public QZ_ManagerSingleton<QZ_UnrivaledManager> {
public:
    static QZ_UnrivaledManager* getInstance() { return instance(); }
    static void DestoryInstance() { drop(); }

    // Request 15705, no fields (reply 15706).
    void cs_through_ger_list();

    // Request 15703, no fields (reply 15704).
    void cs_through_schedule();

    // Request 15716, no fields (reply 15717).
    void cs_through_draw_state();

    // Request 15708: u64 general uid, u8 line-up position 1 to 6 (reply 15709).
    void cs_through_ger_standup(uint64_t uid, uint8_t position);

    // The schedule (15704): the progress id and the availability value.
    uint32_t getProgressId() const { return m_progressId; }
    uint32_t getAvailability() const { return m_availability; }

    // TODO: filled by the mode's replies; until then callers set them. The blocked-kind list (these
    // generals and every general of a conflicting kind may not be chosen), the blocked-general list
    // and the line-up states.
    const std::vector<uint64_t>& getBlockedKindList() const { return m_blockedKind; }
    const std::vector<uint64_t>& getBlockedGerList() const { return m_blockedGer; }
    const std::vector<GerState>& getGerStates() const { return m_states; }
    void setBlockedKindList(std::vector<uint64_t> uids) { m_blockedKind = std::move(uids); }
    void setBlockedGerList(std::vector<uint64_t> uids) { m_blockedGer = std::move(uids); }
    void setGerStates(std::vector<GerState> states) { m_states = std::move(states); }

protected:
    void onReply(uint16_t number, SerBuffer* buffer) override;

private:
    friend class QZ_ManagerSingleton<QZ_UnrivaledManager>;
    QZ_UnrivaledManager();
    uint32_t m_progressId = 0;
    uint32_t m_availability = 0;
    std::vector<uint64_t> m_blockedKind;
    std::vector<uint64_t> m_blockedGer;
    std::vector<GerState> m_states;
};
