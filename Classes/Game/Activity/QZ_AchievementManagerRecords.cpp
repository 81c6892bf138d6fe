// The achievement manager's replies and the display order of its records.
#include <vector>

#include "Common/ReplyReader.h"
#include "Game/Activity/AchievementIds.h"
#include "Game/Activity/QZ_AchievementManager.h"
#include "Game/Activity/QZ_TaskManager.h"
#include "Game/UI/QZ_Message.h"

using namespace AchievementMsg;

void QZ_AchievementManager::onReply(uint16_t number, SerBuffer* buffer) {
    ReplyReader r(buffer);
    switch (number) {
        case kInfoReply: sc_achievement_info(r); break;
        case kRewardReply: sc_achievement_reward(r); break;
        default: break;
    }
}

// 14902: u16 n, n x (u32 achievement id, i32 progress, u8 flag). Records without a template are
// dropped. Then, per template T in ascending id order and per record R of its type beyond it, the
// finished list gets T (its target as progress), and a taken R right after T moves there too;
// the walk goes over the records as they were, so each is looked at once.
void QZ_AchievementManager::sc_achievement_info(ReplyReader& r) {
    m_current->removeAllObjects();
    m_finished->removeAllObjects();
    uint32_t n = r.bounded(r.get<uint16_t>(), 9);
    for (uint32_t i = 0; i < n; ++i) {
        uint32_t id = 0;
        int32_t progress = 0;
        uint8_t flag = 0;
        if (!r.u32(id) || !r.i32(progress) || !r.u8(flag)) break;
        if (!m_templates.count(id)) continue;
        QZ_AchievementData* record = QZ_AchievementData::create();
        record->setAchievementsId(id);
        record->setAchievementCompleteTimes(progress);
        record->setAchievementFlag(flag);
        m_current->addObject(record);
    }
    std::vector<QZ_AchievementData*> snapshot;
    for (engine::Ref* ref : *m_current) snapshot.push_back(static_cast<QZ_AchievementData*>(ref));
    for (auto& entry : m_templates) {
        QZ_AchievementTemplete* t = entry.second;
        for (QZ_AchievementData* record : snapshot) {
            auto own = m_templates.find(record->getAchievementsId());
            if (own->second->getAchievementType() != t->getAchievementType() ||
                record->getAchievementsId() <= t->getAchievementId())
                continue;
            QZ_AchievementData* done = QZ_AchievementData::create();
            done->setAchievementsId(t->getAchievementId());
            done->setAchievementCompleteTimes(t->getAchievementTimes());
            m_finished->addObject(done);
            if (record->getAchievementsId() == t->getAchievementId() + 1 && record->getAchievementCompleteTimes() < 0 &&
                m_current->containsObject(record)) {
                engine::RetainScope hold(record);
                m_current->removeObject(record);
                m_finished->addObject(record);
            }
        }
    }
    QZ_Message::sharedQZ_Message()->removeALLMessage();
}

// 14904: u32 achievement id (one without a template: the claim was refused). The current record
// of that id moves to the finished list at its target, and counts one task of kind 26.
void QZ_AchievementManager::sc_achievement_reward(ReplyReader& r) {
    uint32_t id = 0;
    if (!r.u32(id)) return;
    for (engine::Ref* ref : *m_current) {
        auto* record = static_cast<QZ_AchievementData*>(ref);
        if (record->getAchievementsId() != id) continue;
        auto it = m_templates.find(id);
        if (it == m_templates.end()) return;
        engine::RetainScope hold(record);
        m_current->removeObject(record);
        record->setAchievementCompleteTimes(it->second->getAchievementTimes());
        m_finished->addObject(record);
        QZ_TaskManager::getInstance()->addTime(AchievementIds::kTaskAchievementReward, 1);
        return;
    }
}

// ---------------------------------------------------------------- display order

float QZ_AchievementManager::ratio(const QZ_AchievementData* record) const {
    auto it = m_templates.find(record->getAchievementsId());
    int32_t target = it == m_templates.end() ? 0 : it->second->getAchievementTimes();
    if (target == 0) return 0.0f;
    return static_cast<float>(record->getAchievementCompleteTimes()) / static_cast<float>(target);
}

namespace {
// The selection pass: for each place, every later entry that `before` puts ahead of the one at
// that place is swapped in, one after another.
template <class Before>
void exchangePasses(std::vector<QZ_AchievementData*>& list, const std::vector<size_t>& places, Before before) {
    for (size_t a = 0; a < places.size(); ++a)
        for (size_t b = a + 1; b < places.size(); ++b)
            if (before(list[places[b]], list[places[a]])) std::swap(list[places[a]], list[places[b]]);
}
}  // namespace

void QZ_AchievementManager::SortAchievementArray() {
    if (m_current->empty()) return;
    std::vector<QZ_AchievementData*> rest, complete, rank;
    std::vector<size_t> ordered;  // places in rest of the records with a template
    for (engine::Ref* ref : *m_current) {
        auto* record = static_cast<QZ_AchievementData*>(ref);
        auto it = m_templates.find(record->getAchievementsId());
        if (it == m_templates.end()) {
            rest.push_back(record);  // stays where it is
            continue;
        }
        if (it->second->getAchievementType() == AchievementIds::kTypeRank &&
            record->getAchievementCompleteTimes() > it->second->getAchievementTimes()) {
            rank.push_back(record);
        } else if (isComplete(record, it->second)) {
            complete.push_back(record);
        } else {
            ordered.push_back(rest.size());
            rest.push_back(record);
        }
    }
    exchangePasses(rest, ordered, [this](QZ_AchievementData* x, QZ_AchievementData* y) { return ratio(x) > ratio(y); });
    std::vector<size_t> all(complete.size());
    for (size_t i = 0; i < all.size(); ++i) all[i] = i;
    auto target = [this](QZ_AchievementData* x) { return m_templates.at(x->getAchievementsId())->getAchievementTimes(); };
    exchangePasses(complete, all, [&](QZ_AchievementData* x, QZ_AchievementData* y) { return target(x) < target(y); });
    engine::Array* sorted = engine::Array::create();
    for (QZ_AchievementData* record : complete) sorted->addObject(record);
    for (QZ_AchievementData* record : rank) sorted->addObject(record);
    for (QZ_AchievementData* record : rest) sorted->addObject(record);
    m_current->removeAllObjects();
    m_current->addObjectsFromArray(sorted);
}
