// The unrivaled mode's data: its dungeon table, the server's state and the "through" messages.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Common/QZ_ReplyManager.h"
#include "Game/Arena/GerState.h"
#include "Game/Arena/UnrivalRankDetail.h"
#include "Game/Arena/UnrivalTemplate.h"

class ReplyReader;
namespace engine {
class Array;
}

// Made on first use (reading its table), dropped by DestoryInstance. The screens read its records
// and call its requests; several also register for its replies and act after it has stored them.
// The requests only send: the callers show the wait mask.
class QZ_UnrivaledManager : public QZ_ManagerSingleton<QZ_UnrivaledManager> {
public:
    static QZ_UnrivaledManager* getInstance() { return instance(); }
    static void DestoryInstance() { drop(); }

    // Requests (reply = number + 1).
    void cs_through_unlock();                                        // 15701, no fields
    void cs_through_schedule();                                      // 15703, no fields
    void cs_through_ger_list();                                      // 15705, no fields
    void cs_through_ger_standup(uint64_t uid, uint8_t position);     // 15708: u64 uid, u8 slot 1-6
    void cs_through_dungeon_challenge(uint32_t dungeonId);           // 15710: u32 dungeon id
    void cs_through_rank_info();                                     // 15714, no fields
    void cs_through_draw_state();                                    // 15716, no fields
    void cs_through_draw_reward(uint32_t dungeonId);                 // 15718: u32 dungeon id

    // Table lookups. With a repeated id the kind comes from its first row, the rest from its last.
    int32_t getChapterTypeById(uint32_t id) const;  // 1 without a row
    std::string getChapterNameById(uint32_t id) const;
    engine::Array* getChapterRewardById(uint32_t id) const;  // RewardTempleteValue, or null
    UnrivalTemplate* getChapterByChapterId(uint32_t id) const;
    std::vector<uint16_t> getChapterMonbsById(uint32_t id) const;
    UnrivalTemplate* getChapterByIndex(int index) const;
    int getChapterLength() const { return static_cast<int>(m_chapters.size()); }
    const UnrivalRankDetail* getRankDetailByIndex(int index) const;
    int getRankLength() const { return static_cast<int>(m_ranks.size()); }

    // A box's drawn flag; false (and a log line) for an id the draw states do not list.
    bool isChapterRewarded(uint32_t id) const;
    // Marks a listed box drawn; an id that is not listed is logged and changes nothing.
    void setChapterRewarded(uint32_t id);

    uint32_t getProgressId() const { return m_progressId; }
    uint32_t getAvailability() const { return m_availability; }  // 0: no dungeon may start now
    uint64_t getPower() const { return m_power; }

    // These generals and every general of a conflicting kind may not be chosen.
    const std::vector<uint64_t>& getBlockedKindList() const { return m_blockedKind; }
    const std::vector<uint64_t>& getBlockedGerList() const { return m_blockedGer; }
    const std::vector<GerState>& getGerStates() const { return m_states; }
    // For callers that prepare a state without the server.
    void setBlockedKindList(std::vector<uint64_t> uids) { m_blockedKind = std::move(uids); }
    void setBlockedGerList(std::vector<uint64_t> uids) { m_blockedGer = std::move(uids); }
    void setGerStates(std::vector<GerState> states) { m_states = std::move(states); }

protected:
    void onReply(uint16_t number, SerBuffer* buffer) override;

private:
    friend class QZ_ManagerSingleton<QZ_UnrivaledManager>;
    QZ_UnrivaledManager();
    void loadTable();
    const UnrivalTemplate* lastRow(uint32_t id) const;
    void sc_through_ger_list(ReplyReader& r);
    void sc_through_ger_standup(ReplyReader& r);
    void sc_through_dungeon_challenge(ReplyReader& r);
    void sc_through_rank_info(ReplyReader& r);
    void sc_through_draw_state(ReplyReader& r);
    bool readStates(ReplyReader& r, uint16_t count, std::vector<uint64_t>* blocked);

    std::vector<std::unique_ptr<UnrivalTemplate>> m_chapters;
    std::vector<GerState> m_states;
    std::vector<uint64_t> m_blockedKind;
    std::vector<uint64_t> m_blockedGer;
    std::map<uint32_t, bool> m_drawn;
    std::vector<UnrivalRankDetail> m_ranks;
    uint32_t m_progressId = 0;
    uint64_t m_power = 0;
    uint32_t m_availability = 0;
};
