// The reply and push handlers of the generals' manager.
#include "Common/QZ_TextMgr.h"
#include "Common/ReplyReader.h"
#include "Common/SocketResponse.h"
#include "Common/Util.h"
#include "Game/Activity/QZ_AchievementManager.h"
#include "Game/Activity/QZ_TaskManager.h"
#include "Game/General/GeneralIds.h"
#include "Game/General/QZ_GerManager.h"
#include "Game/UI/QZ_Message.h"
#include "engine/Log.h"

using namespace general_ids;

namespace {

// uid 8, type 2, rank 2, level 2, attack 4, HP 8, power 8, experience 8.
constexpr uint32_t kGerRecordBytes = 42;

void addAchievement(int type, int64_t amount) {
    QZ_AchievementManager::getInstance()->addTime(static_cast<AchievementType>(type), amount);
}

void showBox(const char* titleKey, const char* bodyKey) {
    QZ_Message::sharedQZ_Message()->showMessage(QZ_TextMgr::getText(titleKey).c_str(),
                                                QZ_TextMgr::getText(bodyKey).c_str(),
                                                QZ_TextMgr::getText("10000014").c_str());
}

}  // namespace

void QZ_GerManager::onServerMsgRecv(engine::Node*, void* data) {
    uint16_t number = 0;
    SerBuffer* b = static_cast<SocketResponse*>(data)->startReading(number);
    switch (number) {
        case kGerInfoReply: sc_ger_info(b); break;
        case kGerInfoPage: sc_ger_info2(b); break;
        case kGerNew: sc_ger_new(b); break;
        case kGerUpdate: sc_ger_update(b); break;
        case kGerUpdateExp: sc_ger_update_exp(b); break;
        case kGerDel: sc_ger_del(b); break;
        case kGerSellReply: sc_ger_sell(b); break;
        case kGerEatReply: sc_ger_eat(b); break;
        case kGerUpRankReply: sc_ger_up_rank(b); break;
        case kGerOtherInfo: sc_ger_other_info(b); break;
        case kGerLetterGetInfoReply: sc_ger_letter_get_info(b); break;
        default: break;
    }
}

// A general record: u64 uid, u16 type id, u16 rank, u16 level, u32 attack, i64 HP, u64 fight
// power (through setGerFightPower), u64 experience. A record whose experience cannot be read is
// dropped (none, logged). An HP of 0 or less is derived with the attack from the template.
GerData* QZ_GerManager::readGerRecord(ReplyReader& r) const {
    uint64_t uid = 0, power = 0, exp = 0;
    uint16_t type = 0, rank = 0, level = 0;
    uint32_t attack = 0;
    int64_t hp = 0;
    r.read(uid);
    r.read(type);
    r.read(rank);
    r.read(level);
    r.read(attack);
    r.read(hp);
    r.read(power);
    if (!r.read(exp)) {
        engine::log("parse sc_ger_info error.");
        return nullptr;
    }
    GerData* ger = new GerData();
    ger->setGerID(uid);
    ger->setGerTypeID(type);
    ger->setGerQuallity(rank);
    ger->setGerLevel(level);
    ger->setGerAttack(attack);
    ger->setGerHpMax(hp);
    ger->setGerFightPower(power);
    ger->setGerExp(exp);
    if (hp <= 0) deriveAttackAndHP(ger);
    return ger;
}

void QZ_GerManager::deriveAttackAndHP(GerData* ger) const {
    auto it = m_templates.find(ger->getGerTypeID());
    if (it == m_templates.end()) return;
    GerTemplete* t = it->second;
    ger->setGerAttack(static_cast<uint32_t>(
        calGerAttack(static_cast<int32_t>(t->getGerAttack()), ger->getGerLevel(), ger->getGerQuallity())));
    ger->setGerHpMax(calGerHP(t->getGerHpMax(), ger->getGerLevel(), ger->getGerQuallity()));
}

// 10402: nothing; the list arrives as 14027 pages.
void QZ_GerManager::sc_ger_info(SerBuffer*) {}

// 14027: u8 total pages, u8 this page (from 1), u16 count, count general records. A page beyond
// the total is ignored; page 1 empties the list first; a cut record ends the page. Then sorted.
void QZ_GerManager::sc_ger_info2(SerBuffer* b) {
    ReplyReader r(b);
    uint8_t total = 0, page = 0;
    uint16_t count = 0;
    r.read(total);
    r.read(page);
    if (page > total) return;
    if (page == 1) m_gers->removeAllObjects();
    r.read(count);
    for (auto each = r.entries(count, kGerRecordBytes); each.next();) {
        GerData* ger = readGerRecord(r);
        if (!ger) break;
        m_gers->addObject(ger);
        ger->release();
    }
    if (r.failed()) engine::log("parse sc_ger_info error.");  // the page ended before its records
    sortGerDataArray();
}

// 10406: one general record, appended; a new 4-star or 5-star general counts achievement 119 or
// 120. Sorted unless a batch of new generals is expected (gerNew).
void QZ_GerManager::sc_ger_new(SerBuffer* b) {
    ReplyReader r(b);
    GerData* ger = readGerRecord(r);
    if (!ger) return;
    m_gers->addObject(ger);
    ger->release();
    auto it = m_templates.find(ger->getGerTypeID());
    uint8_t star = it == m_templates.end() ? 0 : it->second->getGerStar();
    if (star == 4) addAchievement(kAchieveNew4Star, 1);
    if (star == 5) addAchievement(kAchieveNew5Star, 1);
    if (!m_gerNew) sortGerDataArray();
}

// 10405: u64 uid, u16 rank, u16 level, u32 attack, i64 HP, u64 fight power, u64 experience, read
// into the owned general (fields whose read fails keep their values). Empties its detail cache;
// stops at a cut experience. The sort is folded into the next 0.2 s, and waits for the reply
// while a feed is pending.
void QZ_GerManager::sc_ger_update(SerBuffer* b) {
    ReplyReader r(b);
    uint64_t uid = 0;
    r.read(uid);
    GerData* ger = findGer(uid);
    if (!ger) {
        engine::log("ger not exist.gerID:%lluu", static_cast<unsigned long long>(uid));
        return;
    }
    ger->clearGerAttribute();
    uint16_t rank = 0, level = 0;
    uint32_t attack = 0;
    int64_t hp = 0;
    uint64_t power = 0, exp = 0;
    if (r.read(rank)) ger->setGerQuallity(rank);
    if (r.read(level)) ger->setGerLevel(level);
    if (r.read(attack)) ger->setGerAttack(attack);
    if (r.read(hp)) ger->setGerHpMax(hp);
    if (r.read(power)) ger->setGerFightPower(power);
    if (!r.read(exp)) {
        engine::log("sc_ger_update error.");
        return;
    }
    ger->setGerExp(exp);
    if (ger->getGerHpMax() <= 0) deriveAttackAndHP(ger);
    engine::log("sc_ger_update gerId=%llu FightPower=%llu", static_cast<unsigned long long>(uid),
                static_cast<unsigned long long>(ger->getGerFightPower()));
    if (!m_eating) willSortGerDataArray();
}

// 10421: u64 uid, u64 experience; applied only when both were read and the general is owned.
void QZ_GerManager::sc_ger_update_exp(SerBuffer* b) {
    ReplyReader r(b);
    uint64_t uid = 0, exp = 0;
    if (!r.read(uid) || !r.read(exp)) return;
    if (GerData* ger = findGer(uid)) ger->setGerExp(exp);
}

// 10430: u16 count, count u64 uids, each removed.
void QZ_GerManager::sc_ger_del(SerBuffer* b) {
    ReplyReader r(b);
    uint16_t count = 0;
    r.read(count);
    for (auto each = r.entries(count, 8); each.next();) {
        uint64_t uid = 0;
        if (!r.read(uid)) break;
        removeGerByUID(uid);
    }
}

// 10415: u8 result; 1 removes the generals marked for sale, anything else clears the marks.
void QZ_GerManager::sc_ger_sell(SerBuffer* b) {
    ReplyReader r(b);
    uint8_t result = 0;
    r.read(result);
    if (result == 1) {
        removeGerAfterSell();
    } else {
        clearGerForSell();
        engine::log("SC_GER_SELL errorcode:%d", result);
    }
}

// 10423: u8 result, u64 (not used). 1: the fed generals leave the list, task 11 and achievement
// 139 count one feed, one sort. Otherwise the boxes go and the result's box is shown. The eat
// list is emptied and eating cleared in every case.
void QZ_GerManager::sc_ger_eat(SerBuffer* b) {
    ReplyReader r(b);
    uint8_t result = 0;
    uint64_t unused = 0;
    r.read(result);
    r.read(unused);
    if (result == 1) {
        for (engine::Ref* eaten : *m_eatList) {
            for (unsigned i = 0; i < m_gers->count(); ++i) {
                if (m_gers->objectAtIndex(i) == eaten) {
                    m_gers->removeObjectAtIndex(i);
                    break;
                }
            }
        }
        QZ_TaskManager::getInstance()->addTime(static_cast<TaskType>(kTaskFeed), 1);
        m_eating = false;
        addAchievement(kAchieveFeed, 1);
        sortGerDataArray();
    } else {
        QZ_Message::sharedQZ_Message()->removeALLMessage();
        struct Failure {
            uint8_t result;
            const char* title;
            const char* body;
        };
        static const Failure kFailures[] = {{2, "10000322", "10000323"}, {3, "10000322", "10000324"},
                                            {4, "10000322", "10000325"}, {5, "10000322", "10000326"},
                                            {6, "10000322", "10000104"}, {7, "10000162", "50000103"},
                                            {8, "10000162", "50000104"}};
        const char* title = "10000162";
        const char* body = "50000103";
        for (const Failure& f : kFailures) {
            if (f.result == result) {
                title = f.title;
                body = f.body;
            }
        }
        showBox(title, body);
    }
    m_eatList->removeAllObjects();
    m_eating = false;
}

// 10425: u8 result; 1: achievement 118, then u64 target uid and u64 consumed uid: the consumed
// general goes, the target's detail cache is emptied and the boxes go. Otherwise the result's box.
void QZ_GerManager::sc_ger_up_rank(SerBuffer* b) {
    ReplyReader r(b);
    uint8_t result = 0;
    r.read(result);
    if (result != 1) {
        engine::log("升品失败,errcode:%d", result);
        struct Failure {
            uint8_t result;
            const char* body;
        };
        static const Failure kFailures[] = {{2, "10000327"}, {3, "10000328"}, {4, "10000329"},
                                            {5, "10000330"}, {6, "10000331"}, {8, "10000332"},
                                            {9, "10000333"}, {10, "50000142"}, {11, "70000009"}};
        const char* body = "10000334";
        for (const Failure& f : kFailures)
            if (f.result == result) body = f.body;
        showBox("10000162", body);
        return;
    }
    engine::log("升品成功");
    addAchievement(kAchieveRankUp, 1);
    uint64_t target = 0, consumed = 0;
    r.read(target);
    r.read(consumed);
    removeGerByUID(consumed);
    if (GerData* ger = findGer(target)) ger->clearGerAttribute();
    QZ_Message::sharedQZ_Message()->removeALLMessage();
}

// 10480: u32 role id, u16 count; per general u16 type, u16 status count, that many u16 statuses.
// Replaces what was kept for that role; a repeated type keeps its first entry.
void QZ_GerManager::sc_ger_other_info(SerBuffer* b) {
    ReplyReader r(b);
    uint32_t roleID = 0;
    r.read(roleID);
    m_otherRoles.erase(roleID);
    engine::log("-----------------sc_ger_other_info tarRoleID=%d----------------", static_cast<int>(roleID));
    std::map<uint16_t, p_ger_other_view> gers;
    uint16_t count = 0;
    r.read(count);
    for (auto each = r.entries(count, 4); each.next();) {
        p_ger_other_view view;
        uint16_t statusCount = 0;
        if (!r.read(view.gerType) || !r.read(statusCount)) break;
        ReplyReader::Entries statuses = r.entries(statusCount, 2);
        view.statuses.reserve(statuses.size());
        while (statuses.next()) {
            uint16_t status = 0;
            r.read(status);
            engine::log("add status gerType=%d, status=%d", view.gerType, status);
            view.statuses.push_back(status);
        }
        uint16_t type = view.gerType;
        gers.emplace(type, std::move(view));
    }
    m_otherRoles[roleID] = std::move(gers);
}

// 14502: u16 count; per entry u32 letter value, u64 uid, u16 pair count and that many pairs of
// u16 (not used), one attribute-bonus block (not used). Each uid gets letter value - 10000 as its
// letter level (a repeated uid keeps the first); a cut entry ends the list.
void QZ_GerManager::sc_ger_letter_get_info(SerBuffer* b) {
    ReplyReader r(b);
    uint16_t count = 0;
    r.read(count);
    uint32_t n = r.bounded(count, 4 + 8 + 2 + Util::kAddAttrBytes);
    std::map<uint64_t, uint16_t> levels;
    for (uint32_t i = 0; i < n; ++i) {
        uint32_t letter = 0;
        uint64_t uid = 0;
        uint16_t pairs = 0;
        if (!r.read(letter) || !r.read(uid) || !r.read(pairs)) break;
        uint32_t m = r.bounded(pairs, 4);
        if (!r.skip(m * 4)) break;
        uint16_t attrs[Util::kAddAttrCount] = {};
        uint32_t attack = 0, hp = 0;
        if (!Util::read_p_add_attr(r, attrs, attack, hp)) break;
        levels.emplace(uid, static_cast<uint16_t>(letter - 10000));
    }
    for (engine::Ref* each : *m_gers) {
        auto* ger = static_cast<GerData*>(each);
        auto it = levels.find(ger->getGerID());
        if (it != levels.end()) ger->setGerLetterLevel(it->second);
    }
}
