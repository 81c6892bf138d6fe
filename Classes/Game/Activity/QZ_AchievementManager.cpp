/*
 * Loads the achievement table, counts progress on the client and shows completion toasts one at a
 * time. A count goes through addTime, at once or by way of the pending queue, and changes a
 * matching current record; when that reaches its target, its id goes to the toast queue or into
 * one of two deferred slots. The front of the toast queue is the toast on screen and stays there
 * until its callback, or the discovery that its banner is gone, removes it. Counting has no effect
 * until the info reply has filled the current records.
 */
#include "Game/Activity/QZ_AchievementManager.h"

#include "Common/QZ_XmlAttrCursor.h"
#include "Common/QZ_XmlElements.h"
#include "Common/QZ_XmlReader.h"
#include "Common/ReplyReader.h"
#include "Common/SendRequest.h"
#include "Common/SocketClient.h"
#include "Common/SocketRequest.h"
#include "Game/Activity/AchievementIds.h"
#include "Game/Activity/ActivityTables.h"
#include "Game/Activity/QZ_TaskManager.h"
#include "Game/UI/QZ_Message.h"
#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Scene.h"

using namespace AchievementMsg;

QZ_AchievementManager::QZ_AchievementManager()
    : QZ_ManagerSingleton("QZ_AchievementManager", {kInfoReply, kRewardReply}),
      m_current(engine::Array::create()),
      m_finished(engine::Array::create()) {
    // The arrays come from create() and are kept in plain pointers, so the manager needs its own
    // reference; the destructor gives it back.
    m_current->retain();
    m_finished->retain();
    initTemplete();
}

QZ_AchievementManager::~QZ_AchievementManager() {
    m_current->release();
    m_finished->release();
    for (auto& t : m_templates) t.second->release();
}

// "achievement" rows: achievementsid, achievementstype, achievementstimes, achievementsname,
// achievementsicon, achievementsdec, taken in that order; rewards under "achievementsrewards".
// The first row of an id wins.
bool QZ_AchievementManager::initTemplete() {
    // If the table can't be loaded the map stays empty: the info reply then drops its records and
    // addTime finds nothing to count.
    QZ_XmlDoc doc = QZ_XmlReader::load(AchievementIds::kTable);
    if (!doc) return false;
    for (xmlNode* row : QZ_XmlElements(QZ_XmlReader::root(doc), "achievement")) {
        if (!QZ_XmlAttrCursor::hasAttributes(row)) {
            engine::log("Error: Achievement empty item in templete.");
            continue;
        }
        QZ_XmlAttrCursor c(row);
        uint32_t id = 0;
        int32_t type = 0, times = 0;
        std::string name, icon, des;
        c.take("achievementsid", id);
        c.take("achievementstype", type);
        c.take("achievementstimes", times);
        c.take("achievementsname", name);
        c.take("achievementsicon", icon);
        c.take("achievementsdec", des);
        if (m_templates.count(id)) continue;
        QZ_AchievementTemplete* t = QZ_AchievementTemplete::create();
        t->setAchievementId(id);
        t->setAchievementType(static_cast<AchievementType>(type));
        t->setAchievementTimes(times);
        t->setAchievementName(name);
        t->setAchievementIcon(icon);
        t->setAchievementDes(des);
        ActivityTables::readRewards(row, "achievementsrewards", t->getRewardArray());
        // The map holds plain pointers and create() returns an autoreleased object, so without
        // this reference the row would be gone after the current frame. The destructor releases
        // each row once.
        t->retain();
        m_templates[id] = t;
    }
    return true;
}

QZ_AchievementTemplete* QZ_AchievementManager::getTempleteByAchievementID(uint32_t id) const {
    auto it = m_templates.find(id);
    if (it != m_templates.end()) return it->second;
    engine::log("ID:%d item not exist.", static_cast<int>(id));
    return nullptr;
}

bool QZ_AchievementManager::cs_achievement_info() {
    sendEmptyRequest(kInfo);
    return true;
}

// True says that the request was handed to the client, not that the reward was granted; the
// outcome arrives as reply 14904.
bool QZ_AchievementManager::cs_achievement_reward(uint32_t id) {
    engine::log("Send proto:%d", kReward);
    SocketClient* client = SocketClient::getInstance();
    SocketRequest* request = client->newRequest(kReward);
    request->getBuffer()->WriteUINT32(id);
    client->sendRequest(request);
    return true;
}

// Ranks improve downwards: with a target of 100, rank 80 is complete and rank 120 is not. For the
// other types 100 or more is complete. Equality counts in both cases.
bool QZ_AchievementManager::isComplete(const QZ_AchievementData* record, const QZ_AchievementTemplete* t) const {
    int32_t progress = record->getAchievementCompleteTimes();
    if (t->getAchievementType() == AchievementIds::kTypeRank) return progress <= t->getAchievementTimes();
    return progress >= t->getAchievementTimes();
}

// ---------------------------------------------------------------- counting

namespace {
// Completions of these types are not toasted by addTime; their id waits in m_deferredFight until
// it is asked for.
bool isFightType(int type) {
    switch (type) {
        case 101: case 105: case 107: case 109: case 110: case 134: case 135: case 137: return true;
        default: return false;
    }
}

// The types a record's server flag 1 stops.
bool isFlagStopped(int type) { return type == 112 || (type >= 133 && type <= 136); }
}  // namespace

void QZ_AchievementManager::addTime(int type, int64_t amount) {
    if (amount == 0) return;
    engine::log("QZ_AchievementManager::addTime %d %lld", type, static_cast<long long>(amount));
    if (type >= AchievementIds::kTypeEnd || amount < 0) return;
    // Only the low 32 bits count, as an unsigned amount summed in 64 bits: a sum never wraps into
    // the negative mark of a taken reward.
    int64_t add = static_cast<uint32_t>(amount);
    for (engine::Ref* r : *m_current) {
        auto* record = static_cast<QZ_AchievementData*>(r);
        int64_t progress = record->getAchievementCompleteTimes();
        // A negative progress marks a taken reward; counting on it could lift it back to zero or
        // above and make the reward look unclaimed.
        if (progress < 0) continue;
        if (isFlagStopped(type) && record->getAchievementFlag() == 1) return;
        auto it = m_templates.find(record->getAchievementsId());
        if (it == m_templates.end() || it->second->getAchievementType() != type) continue;
        QZ_AchievementTemplete* t = it->second;
        int64_t target = t->getAchievementTimes();
        bool rank = type == AchievementIds::kTypeRank;
        // A record already at its target takes no further counts, so its completion is announced a
        // single time.
        if (rank ? progress <= target : progress >= target) return;
        // With target 10, progress 8 and amount 5 the record becomes 13: the surplus is kept, not
        // cut to the target. For ranks the amount is subtracted, so rank 150 with amount 60
        // becomes 90 and meets a target of 100.
        int64_t next = rank ? progress - add : progress + add;
        if (next < 0) next = 0;
        if (next > AchievementIds::kMaxProgress) next = AchievementIds::kMaxProgress;
        record->setAchievementCompleteTimes(static_cast<int32_t>(next));
        bool reached = isComplete(record, t);
        uint32_t id = record->getAchievementsId();
        // The slot describes the latest count of its kind: a count that falls short writes 0 over
        // an id left by an earlier one.
        if (isFightType(type))
            m_deferredFight = reached ? id : 0;
        else if (rank)
            m_deferredRank = reached ? id : 0;
        else if (reached)
            ShowAchieveCompleteMessage(id);
        return;
    }
}

// Each record is kept in arrival order and counted by its own timer on the running scene, which
// holds the manager weakly: a manager gone by then (the player left the game) counts nothing.
void QZ_AchievementManager::addTime1(const AchieveAddTime* record) {
    if (!record) return;
    // The record is copied, so the caller's object may go away before the timer fires. The delays
    // are equal, which is why taking the oldest entry at each firing keeps the order of the calls.
    m_pending.push_back(*record);
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (!scene) return;
    engine::WeakRef<QZ_AchievementManager> self(this);
    scene->runAction(engine::Sequence::create(engine::DelayTime::create(AchievementIds::kDelayedAddSeconds),
                                              engine::CallFunc::create([self] {
                                                  if (QZ_AchievementManager* m = self.get()) m->addTime();
                                              }),
                                              nullptr));
}

void QZ_AchievementManager::addTime() {
    // The queue can be empty when a timer fires, because a direct call may have counted its record
    // already.
    if (m_pending.empty()) return;
    AchieveAddTime record = m_pending.front();
    m_pending.pop_front();
    addTime(record.type, record.amount);
}

uint32_t QZ_AchievementManager::getCurrentFinishedAchievementId(int type) const {
    return type == AchievementIds::kTypeRank ? m_deferredRank : m_deferredFight;
}

// ---------------------------------------------------------------- toasts

void QZ_AchievementManager::ShowAchieveCompleteMessage(uint32_t id) {
    // Asking for the toast of a deferred id uses the slot up, so the same completion isn't offered
    // again. An id of 0 queues nothing but still lets a waiting toast start.
    if (id == m_deferredFight)
        m_deferredFight = 0;
    else if (id == m_deferredRank)
        m_deferredRank = 0;
    if (id != 0) m_toasts.push_back(id);
    // A toast that went without calling back (its scene was replaced) no longer blocks the queue.
    if (!m_toastIdle && !m_banner) {
        // The front entry belongs to the lost toast; left in place it would be shown again.
        if (!m_toasts.empty()) m_toasts.pop_front();
        m_toastIdle = true;
    }
    if (!m_toasts.empty() && m_toastIdle) showFirstToast();
}

void QZ_AchievementManager::CompleteMessageCallBack() {
    // The front is the toast that just ended. With 7 and 8 queued, this removes 7 and shows 8; the
    // next call removes 8 and sets the queue idle.
    if (!m_toasts.empty()) m_toasts.pop_front();
    if (m_toasts.empty()) {
        m_toastIdle = true;
        m_banner.reset();
        return;
    }
    showFirstToast();
}

void QZ_AchievementManager::showFirstToast() {
    // Cleared before showing, so that an id queued meanwhile waits for the callback instead of
    // covering this toast.
    m_toastIdle = false;
    QZ_Message::sharedQZ_Message()->showAcvDone(m_toasts.front(), this,
                                                 callfunc_selector(QZ_AchievementManager::CompleteMessageCallBack),
                                                 nullptr, AchievementIds::kToastSeconds);
    // The newest banner: the one whose toast ended may still be on the scene.
    m_banner.reset();
    if (engine::Scene* scene = engine::Director::getInstance()->getRunningScene())
        for (engine::Ref* r : *scene->getChildren()) {
            auto* child = static_cast<engine::Node*>(r);
            if (child->getTag() == QZ_Message::kTagAchievement) m_banner = child;
        }
}
