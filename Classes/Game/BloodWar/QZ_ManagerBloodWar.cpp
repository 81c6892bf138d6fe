/*
 * Keeps the feature's tables, generals, fights and replays, and offers one method per server
 * request. Tables are read once, in the constructor. Requests go through ask() and return nothing;
 * their answers come later, under the reply numbers given to the base class. Playback goes through
 * takeNextPlayable(), which takes records out of the current series or out of m_replayItem and
 * moves the matching index. The find methods return pointers to entries that the lists still hold,
 * without adding a reference, so a caller must not release them.
 */
#include "Game/BloodWar/QZ_ManagerBloodWar.h"

#include "Common/SendRequest.h"
#include "Game/BloodWar/BloodWarIds.h"
#include "Game/BloodWar/BloodWarTables.h"
#include "Game/Fight/QZ_NetStructFight.h"
#include "Game/Item/ItemManager.h"
#include "Game/UI/QZ_Message.h"
#include "engine/Array.h"
#include "engine/Log.h"

using namespace BloodWarIds;

QZ_ManagerBloodWar::QZ_ManagerBloodWar()
    : QZ_ManagerSingleton("QZ_ManagerBloodWar",
                          {kActivityStatusReply, kBaseInfoReply,     kSignReply,         kRandomGersReply,
                           kChooseGerReply,      kRandomSkillsReply, kChooseSkillReply,  kBuffListReply,
                           kBuyBuffReply,        kItemListReply,     kBuyItemReply,      kBindSkillReply,
                           kUnbindSkillReply,    kChangePositionReply, kStartMatchReply, kCancelMatchReply,
                           kFightInfoPush,       kViewBattleListReply, kViewReplayReply, kRandomRewardReply,
                           kWinRewardReply,      kEventStatusPush,   kRandomGersPush,    kChooseGersPush,
                           kRandomSkillsPush,    kChooseSkillsPush,  kLineUpPush,        kScoreCashPush,
                           kRoleStatePush},
                          false),
      m_randomRewardArr(engine::Array::create()),
      m_winRewardArr(engine::Array::create()),
      m_replayItem(new bwRePlayItem()) {
    // Array::create() returns an autoreleased object, so without these retains both arrays would
    // be gone once the pool drains. m_replayItem comes from new and already carries the reference
    // that the destructor releases.
    m_randomRewardArr->retain();
    m_winRewardArr->retain();
    loadTables();
}

QZ_ManagerBloodWar::~QZ_ManagerBloodWar() {
    engine::safeRelease(m_randomRewardArr);
    engine::safeRelease(m_winRewardArr);
    engine::safeRelease(m_replayItem);
    // The template getters return rows straight from these maps, so a row pointer must not be kept
    // beyond the manager.
    BloodWarTables::clear(m_skillTemplateMap);
    BloodWarTables::clear(m_goodsTemplateMap);
    BloodWarTables::clear(m_buffTemplateMap);
}

void QZ_ManagerBloodWar::loadTables() {
    BloodWarTables::readSkills(kSkillTable, m_skillTemplateMap);
    BloodWarTables::readGoods(kGoodsTable, m_goodsTemplateMap);
    BloodWarTables::readBuffs(kBuffTable, m_buffTemplateMap);
}

// Replaces the replay being watched. Null is turned into a fresh, empty item, so m_replayItem is
// never null; fightAt() and findGerOfType() use it without a check.
void QZ_ManagerBloodWar::setReplayItem(bwRePlayItem* item) {
    if (!item) item = new bwRePlayItem();
    else item->retain();
    engine::safeRelease(m_replayItem);
    m_replayItem = item;
}

namespace {

template <class T>
T* findRow(const std::map<int, T*>& rows, int id) {
    // Uses find() and not [], which would insert a null row for an unknown ID.
    auto at = rows.find(id);
    return at == rows.end() ? nullptr : at->second;
}

// Both forms of ask() call this before sending, so a request method need not show the wait message
// itself.
void wait() { QZ_Message::sharedQZ_Message()->showMessage("", kWaitSeconds); }

// The wait mask, then the request with the fields write() puts.
template <class Fields>
void ask(uint16_t number, Fields write) {
    wait();
    sendRequestWith(number, write);
}
void ask(uint16_t number) {
    wait();
    sendEmptyRequest(number);
}

}  // namespace

BWSkillTemplate* QZ_ManagerBloodWar::getBWSkillTemplateByID(int id) const { return findRow(m_skillTemplateMap, id); }
BWShopTemplate* QZ_ManagerBloodWar::getBWGoodsTemplateByID(int id) const { return findRow(m_goodsTemplateMap, id); }
BWShopTemplate* QZ_ManagerBloodWar::getBWBuffTemplateByID(int id) const { return findRow(m_buffTemplateMap, id); }

// Not a plain getter: it counts the ticket item again, stores the number and returns it, so the
// stored count is only as fresh as the last call.
uint32_t QZ_ManagerBloodWar::getBWTicketCount() {
    setTicketCount(ItemManager::getInstance()->getItemEntityCount(getTicketID()));
    return getTicketCount();
}

// --- the lists

bwFightStruct* QZ_ManagerBloodWar::fightAt(bool replay, int index) const {
    // A negative index has to be stopped here, since the cast below would turn -1 into a huge
    // size_t. The upper end is left to at().
    if (index < 0) return nullptr;
    return (replay ? m_replayItem->m_fightArr : m_fightArr).at(static_cast<size_t>(index));
}

// Takes the record out of the fight and hands it to the caller, who must play it or delete it. A
// bad index and a fight without a record both give null and a log line.
sc_fight* QZ_ManagerBloodWar::takeFightRecord(bool replay, int index) {
    bwFightStruct* fight = fightAt(replay, index);
    sc_fight* record = fight ? fight->takeFight() : nullptr;
    if (!record) engine::log("bloodwar: fight %d has no record to play", index);
    return record;
}

// Finds the next fight that can be played, starting at from, and gives its record to the caller.
// Say fight 0 has no record, fight 1 an unplayable one and fight 2 a good one: from 0, fight 1's
// record is deleted, the index becomes 2 and fight 2 is returned. At the end of the list both the
// return value and record are null, and the index stays as it was.
bwFightStruct* QZ_ManagerBloodWar::takeNextPlayable(bool replay, int from, sc_fight*& record) {
    record = nullptr;
    // A negative start counts as 0. The loop ends at the first null from fightAt(), which marks
    // the end of the list.
    for (int index = from < 0 ? 0 : from; bwFightStruct* fight = fightAt(replay, index); ++index) {
        record = takeFightRecord(replay, index);
        if (!record) continue;
        if (!QZ_NetStructFight::isPlayable(record, true, "bloodwar series")) {
            // The record has left its fight by now, so it must be deleted here or it would leak.
            deleteFightRecord(record);
            record = nullptr;
            continue;
        }
        // The replay and the current series keep separate indexes, so watching one does not move
        // the other.
        if (replay) setCurReplayIndex(index);
        else setCurFightIndex(index);
        return fight;
    }
    return nullptr;
}

bwRePlayItem* QZ_ManagerBloodWar::replayByID(uint32_t replayID) const {
    for (bwRePlayItem* item : m_replayArr)
        if (item->getReplayID() == replayID) return item;
    return nullptr;
}

bloodWarGerProperty* QZ_ManagerBloodWar::findSeriesGer(const BWList<bwFightStruct>& fights, bool mine, uint64_t uid,
                                                       bool groupsOnly) {
    // f also indexes kFightGroupSize, so the loop stops at kSeriesFights even if the list is
    // longer. A general found in several fights is returned from the earliest.
    for (size_t f = 0; f < static_cast<size_t>(kSeriesFights) && f < fights.size(); ++f) {
        const BWList<bloodWarGerProperty>& side = fights.at(f)->side(mine);
        // With groupsOnly just the first kFightGroupSize[f] entries count: for a group size of 3
        // and a side of 5, entries 0 to 2 are searched. The second test in the loop below covers a
        // side shorter than its group.
        size_t n = groupsOnly ? static_cast<size_t>(kFightGroupSize[f]) : side.size();
        for (size_t i = 0; i < n && i < side.size(); ++i)
            if (side.at(i)->getGerUID() == uid) return side.at(i);
    }
    return nullptr;
}

bloodWarGerProperty* QZ_ManagerBloodWar::findChosenGer(uint64_t uid) const {
    for (bloodWarGerProperty* g : m_chooseGerArr)
        if (g->getGerUID() == uid) return g;
    return nullptr;
}

bloodWarGerInfo* QZ_ManagerBloodWar::findChoice(uint64_t uid) const {
    for (bloodWarGerInfo* e : m_choiceArr)
        if (e->getGerUID() == uid) return e;
    return nullptr;
}

// The type picks the list: 0 the chosen generals, 1 the offered choices, 2 and 3 the current
// series, 4 and 5 the replay being watched, 6 and 7 a stored report. In each pair the even number
// means the side called mine. An unknown type gives null.
bloodWarGerProperty* QZ_ManagerBloodWar::findGerOfType(int type, uint64_t uid, int index) const {
    switch (type) {
        case 0: return findChosenGer(uid);
        case 1: {
            bloodWarGerInfo* e = findChoice(uid);
            return e ? e->getProperty() : nullptr;
        }
        case 2:
        case 3: return findSeriesGer(m_fightArr, type == 2, uid, true);
        case 4:
        case 5: return findSeriesGer(m_replayItem->m_fightArr, type == 4, uid, true);
        case 6:
        case 7: {
            // Here index carries a replay ID, not a position; the other types ignore it. The cast
            // restores IDs above the int range, so -1 stands for 4294967295.
            bwRePlayItem* report = replayByID(static_cast<uint32_t>(index));
            return report ? findSeriesGer(report->m_fightArr, type == 6, uid, false) : nullptr;
        }
        default: return nullptr;
    }
}

// --- requests

void QZ_ManagerBloodWar::cs_blood_activityStatus() { ask(kActivityStatus); }
void QZ_ManagerBloodWar::cs_blood_baseInfo() { ask(kBaseInfo); }
void QZ_ManagerBloodWar::cs_blood_sign() { ask(kSign); }
void QZ_ManagerBloodWar::cs_blood_randomGers() { ask(kRandomGers); }
void QZ_ManagerBloodWar::cs_blood_chooseGer(uint16_t gerTypeID) {
    ask(kChooseGer, [&](SerBuffer* b) { b->WriteUINT16(gerTypeID); });
}
void QZ_ManagerBloodWar::cs_blood_randomSkills() { ask(kRandomSkills); }
void QZ_ManagerBloodWar::cs_blood_chooseSkill(uint16_t skillID) {
    ask(kChooseSkill, [&](SerBuffer* b) { b->WriteUINT16(skillID); });
}
void QZ_ManagerBloodWar::cs_blood_getBuffList() { ask(kBuffList); }
void QZ_ManagerBloodWar::cs_blood_buyBuff(uint16_t id) {
    ask(kBuyBuff, [&](SerBuffer* b) { b->WriteUINT16(id); });
}
void QZ_ManagerBloodWar::cs_blood_getItemList() { ask(kItemList); }
void QZ_ManagerBloodWar::cs_blood_buyItem(uint16_t id) {
    ask(kBuyItem, [&](SerBuffer* b) { b->WriteUINT16(id); });
}
// The UID goes first as 64 bits, then the skill as 16; the receiver reads the fields by position,
// so order and widths must stay. Unbinding uses the same layout.
void QZ_ManagerBloodWar::cs_blood_bindGerSkill(uint64_t gerUID, uint16_t skillID) {
    ask(kBindSkill, [&](SerBuffer* b) {
        b->WriteUINT64(gerUID);
        b->WriteUINT16(skillID);
    });
}
void QZ_ManagerBloodWar::cs_blood_unbindGerSkill(uint64_t gerUID, uint16_t skillID) {
    ask(kUnbindSkill, [&](SerBuffer* b) {
        b->WriteUINT64(gerUID);
        b->WriteUINT16(skillID);
    });
}
void QZ_ManagerBloodWar::cs_blood_changePosition(uint64_t gerUID, uint8_t group, uint8_t pos) {
    ask(kChangePosition, [&](SerBuffer* b) {
        b->WriteUINT64(gerUID);
        b->WriteUINT8(group);
        b->WriteUINT8(pos);
    });
}
void QZ_ManagerBloodWar::cs_blood_startMatch() { ask(kStartMatch); }
void QZ_ManagerBloodWar::cs_blood_cancelMatch() { ask(kCancelMatch); }
void QZ_ManagerBloodWar::cs_blood_viewBattleList(uint16_t count) {
    ask(kViewBattleList, [&](SerBuffer* b) { b->WriteUINT16(count); });
}
// The ID is 32 bits wide, like the one replayByID() compares.
void QZ_ManagerBloodWar::cs_blood_viewReplay(uint32_t replayID) {
    ask(kViewReplay, [&](SerBuffer* b) { b->WriteUINT32(replayID); });
}
void QZ_ManagerBloodWar::cs_blood_randomReward() { ask(kRandomReward); }
void QZ_ManagerBloodWar::cs_blood_getWinReward() { ask(kWinReward); }
