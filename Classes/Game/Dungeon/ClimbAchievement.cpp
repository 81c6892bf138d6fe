/*
 * Works on the type 107 achievement through the shared achievement manager and keeps no state of
 * its own. Both functions look up the template row to confirm the type before acting, so an entry
 * without a row is passed over.
 */
#include "Game/Dungeon/ClimbAchievement.h"

#include "Game/Activity/QZ_AchievementData.h"
#include "Game/Activity/QZ_AchievementManager.h"
#include "Game/Activity/QZ_AchievementTemplete.h"

namespace ClimbAchievement {

namespace {
// The kind whose finished id is the deferred fight achievement's.
constexpr int kFinishedKind = 104;
}  // namespace

bool raiseTo(int32_t floor, bool lastOfType) {
    QZ_AchievementManager* achievements = QZ_AchievementManager::getInstance();
    engine::Array* list = achievements->getAchievementArray();
    if (!list) return false;
    QZ_AchievementData* found = nullptr;
    for (engine::Ref* o : *list) {
        auto* data = dynamic_cast<QZ_AchievementData*>(o);
        QZ_AchievementTemplete* row = data ? achievements->getTempleteByAchievementID(data->getAchievementsId()) : nullptr;
        if (!row || row->getAchievementType() != kType) continue;
        found = data;
        if (!lastOfType) break;
    }
    if (!found) return false;
    int32_t reached = found->getAchievementCompleteTimes();
    // Only the gap is added: with 12 reached and floor 15, addTime gets 3. With floor 12 or lower
    // nothing is added, yet the function still returns true because the achievement exists.
    if (reached >= 0 && reached < floor) achievements->addTime(kType, floor - reached);
    return true;
}

bool showFinished() {
    QZ_AchievementManager* achievements = QZ_AchievementManager::getInstance();
    uint32_t id = achievements->getCurrentFinishedAchievementId(kFinishedKind);
    QZ_AchievementTemplete* row = id ? achievements->getTempleteByAchievementID(id) : nullptr;
    // Id 0 gives no row, and an id of another type is left unannounced here.
    if (!row || row->getAchievementType() != kType) return false;
    achievements->ShowAchieveCompleteMessage(id);
    return true;
}

}  // namespace ClimbAchievement
