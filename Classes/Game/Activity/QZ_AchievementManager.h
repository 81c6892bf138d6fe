// The achievements: the table, the current and finished records, their messages, the progress
// counted on the client between two server refreshes and the queue of completion toasts.
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <vector>

#include "Common/QZ_ReplyManager.h"
#include "Game/Activity/AchieveAddTime.h"
#include "Game/Activity/QZ_AchievementData.h"
#include "Game/Activity/QZ_AchievementTemplete.h"
#include "engine/Array.h"

class ReplyReader;
namespace engine {
class Node;
}

// Process-wide, made by the loading (which asks for the records) and destroyed with the other
// managers. About forty places count progress with addTime; a record reaching its target shows
// the completion toast at once, or, for the fight types and the rank type, once the result screen
// asks for it (getCurrentFinishedAchievementId). Toasts are shown one after another. Main thread
// only.
class QZ_AchievementManager : public QZ_ManagerSingleton<QZ_AchievementManager> {
public:
    static QZ_AchievementManager* getInstance() { return instance(); }
    static void destroyInstance() { drop(); }

    // 14901, no fields (reply 14902).
    bool cs_achievement_info();
    // 14903: u32 achievement id (reply 14904).
    bool cs_achievement_reward(uint32_t id);

    // None is logged "ID:%d item not exist.".
    QZ_AchievementTemplete* getTempleteByAchievementID(uint32_t id) const;
    // The records of the last 14902 (one per type) and the finished ones (QZ_AchievementData).
    engine::Array* getAchievementArray() const { return m_current; }
    engine::Array* getFinishedAchievementArray() const { return m_finished; }
    // Reorders the current records for display: complete ones by target, the unreached rank
    // record, then the rest by progress ratio.
    void SortAchievementArray();

    // Counts a positive amount (its low 32 bits) on the first unclaimed record of the type (below
    // 150); a progress is held in 0 to 2^31 - 1. Logs "QZ_AchievementManager::addTime %d %lld"
    // for every non-zero amount.
    void addTime(int type, int64_t amount);
    // Counts the record 1.5 s later; each call its own, also when calls overlap.
    void addTime1(const AchieveAddTime* record);
    // Counts the oldest record addTime1 keeps now (its timer then counts the next).
    void addTime();
    unsigned getPendingAdditions() const { return static_cast<unsigned>(m_pending.size()); }
    // The deferred rank id for type 106, the deferred fight id for any other type (0: none).
    uint32_t getCurrentFinishedAchievementId(int type) const;
    // Queues the toast of an achievement and shows it when none is on screen.
    void ShowAchieveCompleteMessage(uint32_t id);
    // The toast's end: the next queued toast, if any.
    void CompleteMessageCallBack();
    const std::deque<uint32_t>& getToastQueue() const { return m_toasts; }
    bool isToastIdle() const { return m_toastIdle; }

private:
    friend class QZ_ManagerSingleton<QZ_AchievementManager>;
    QZ_AchievementManager();
    ~QZ_AchievementManager() override;

    bool initTemplete();
    bool isComplete(const QZ_AchievementData* record, const QZ_AchievementTemplete* t) const;
    float ratio(const QZ_AchievementData* record) const;
    void showFirstToast();

    void onReply(uint16_t number, SerBuffer* buffer) override;
    void sc_achievement_info(ReplyReader& r);
    void sc_achievement_reward(ReplyReader& r);

    std::map<uint32_t, QZ_AchievementTemplete*> m_templates;  // retained, ascending ids
    engine::Array* m_current;
    engine::Array* m_finished;
    std::deque<uint32_t> m_toasts;
    bool m_toastIdle = true;
    engine::WeakRef<engine::Node> m_banner;  // the toast on screen
    uint32_t m_deferredRank = 0;
    uint32_t m_deferredFight = 0;
    std::deque<AchieveAddTime> m_pending;
};
