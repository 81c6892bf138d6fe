/*
 * Decides, from the achievement and bounty data and the server clock, whether something waits to
 * be claimed. Both checks stop at the first match.
 */
#include "Game/Main/MainRules.h"

#include "Common/SocketClient.h"
#include "Game/Activity/QZ_AchievementManager.h"
#include "Game/Campaign/QZ_DataWanted.h"

namespace MainRules {

namespace {
constexpr int kCountDownType = 106;
}

bool achievementClaimable() {
    QZ_AchievementManager* achievements = QZ_AchievementManager::getInstance();
    for (engine::Ref* r : *achievements->getAchievementArray()) {
        auto* a = static_cast<QZ_AchievementData*>(r);
        QZ_AchievementTemplete* t = achievements->getTempleteByAchievementID(a->getAchievementsId());
        // A target of 0 would count as reached from the start, so it is skipped.
        if (!t || t->getAchievementTimes() == 0) continue;
        int64_t progress = a->getAchievementCompleteTimes();
        int64_t target = t->getAchievementTimes();
        // With a target of 10, type 106 is reached at progress 8 but not at 12; other types need
        // 10 or more.
        bool reached = static_cast<int>(t->getAchievementType()) != kCountDownType ? progress >= target : target >= progress;
        if (reached) return true;
    }
    return false;
}

int64_t timeLeft(uint64_t start, uint64_t duration) {
    // Signed before subtracting: start 100, duration 50 and clock 160 give -10, not a huge
    // unsigned number.
    return static_cast<int64_t>(start) + static_cast<int64_t>(duration) -
           static_cast<int64_t>(SocketClient::getInstance()->getServerTime());
}

bool bountyDone() {
    for (engine::Ref* r : *QZ_DataWanted::getInstance()->getTaskList()) {
        auto* task = static_cast<WantedServerInfo*>(r);
        if (task->getBeginTime() != 0 && timeLeft(task->getBeginTime(), task->getFinishTime()) < 1) return true;
    }
    return false;
}

}  // namespace MainRules
