/*
 * Decodes the blood war's replies from a ReplyReader into records. Reads follow the wire order, so
 * moving one shifts all that come after it. The reader remembers a failure, which lets a function
 * read several fields and check once before it stores the record. List readers keep the complete
 * entries before a failure and drop the broken one; readFight and readReport return null instead.
 * Finished records pass to the list or the caller with their reference.
 */
#include "Game/BloodWar/BloodWarWire.h"

#include "Common/ReplyReader.h"
#include "Game/BloodWar/BloodWarIds.h"
#include "Game/Fight/QZ_NetStructFight.h"
#include "Game/UI/QZ_Message.h"
#include "Game/UI/QZ_RewardData.h"
#include "engine/Array.h"
#include "engine/Log.h"

namespace BloodWarWire {

void readGer(ReplyReader& r, bloodWarGerProperty& g) {
    using G = bloodWarGerProperty;
    r.readSet<uint16_t>(&g, &G::setGerTypID);
    std::string text;
    // Set only on success, so a failed read does not overwrite the name; the same buffer then
    // serves the talent.
    if (r.str(text)) g.setGerName(text);
    r.readSet<uint8_t>(&g, &G::setGerLevel);
    r.readSet<uint16_t>(&g, &G::setGerQuality);
    r.readSet<uint32_t>(&g, &G::setHP);
    r.readSet<uint32_t>(&g, &G::setAttack);
    if (r.str(text)) g.setTalent(text);
    r.readSet<uint64_t>(&g, &G::setGerUID);
    r.readSet<uint8_t>(&g, &G::setGerClass);
}

void readGerList(ReplyReader& r, BWList<bloodWarGerProperty>& list) {
    uint16_t n = 0;
    r.u16(n);
    // The list is replaced, not extended; a count of 0 or a failed count leaves it empty.
    list.clear();
    for (uint32_t i : r.entries(n, kGerBytes)) {
        (void)i;
        auto* g = new bloodWarGerProperty();
        readGer(r, *g);
        // A half-read general must not reach the list, so its sole reference is released here.
        if (r.failed()) {
            g->release();
            break;
        }
        list.adopt(g);
    }
}

// Keeps the list ascending by UID: 5 put into 3, 7 lands at index 1. An equal UID stops the search
// too, so the newcomer stands before the older entry.
void insertByUID(BWList<bloodWarGerInfo>& list, bloodWarGerInfo* entry) {
    size_t at = 0;
    while (at < list.size() && list.at(at)->getGerUID() < entry->getGerUID()) ++at;
    list.adoptAt(at, entry);
}

void readLineUp(ReplyReader& r, BWList<bloodWarGerInfo>& list) {
    using E = bloodWarGerInfo;
    uint16_t n = 0;
    r.u16(n);
    list.clear();
    for (uint32_t i : r.entries(n, kLineUpBytes)) {
        (void)i;
        auto* e = new bloodWarGerInfo();
        r.readSet<uint16_t>(e, &E::setGerTypeID);
        r.readSet<uint64_t>(e, &E::setGerUID);
        r.readSet<uint8_t>(e, &E::setGroup);
        r.readSet<uint8_t>(e, &E::setPos);
        r.readSet<uint16_t>(e, &E::setSkillID);
        // The general's own values follow the entry's fields. They include a second UID, but the
        // sorting uses the entry's.
        readGer(r, *e->getProperty());
        if (r.failed()) {
            e->release();
            break;
        }
        // Comes after the reads because the place depends on the UID.
        insertByUID(list, e);
    }
}

void readShopList(ReplyReader& r, BWList<bwShopItem>& list) {
    uint16_t n = 0;
    r.u16(n);
    list.clear();
    for (uint32_t i : r.entries(n, kShopBytes)) {
        (void)i;
        auto* item = new bwShopItem();
        r.u16(item->m_id);
        r.u16(item->m_times);
        if (r.failed()) {
            item->release();
            break;
        }
        list.adopt(item);
    }
}

void readSkillList(ReplyReader& r, std::vector<uint16_t>& list) {
    uint16_t n = 0;
    r.u16(n);
    list.clear();
    for (uint32_t i : r.entries(n, kSkillBytes)) {
        (void)i;
        uint16_t id = 0;
        // Plain numbers own nothing, so a failed read needs no release.
        if (!r.u16(id)) break;
        list.push_back(id);
    }
}

bwFightStruct* readFight(ReplyReader& r, int32_t fightType) {
    auto* f = new bwFightStruct();
    // One byte and a four-byte value come before the names; they are passed over, yet must be
    // consumed for the names to line up.
    r.skip(1 + 4);
    r.str(f->m_winnerName);
    r.str(f->m_myName);
    r.u16(f->m_myServerID);
    r.u8(f->m_myTitleID);
    r.u8(f->m_mySex);
    r.str(f->m_otherName);
    r.u16(f->m_otherServerID);
    r.u8(f->m_otherTitleID);
    r.u8(f->m_otherSex);
    readGerList(r, f->m_myGerArr);
    readGerList(r, f->m_otherGerArr);
    uint16_t records = 0;
    r.u16(records);
    QZ_NetStructFight parser;
    for (auto list = r.entries(records, kRecordBytes); list.next();) {
        sc_fight* record = parser.sc_fight_request(r);
        // Checked before the record is touched, since the parser's result is not usable after a
        // failure.
        if (r.failed()) {
            deleteFightRecord(record);
            break;
        }
        // Of several records only the last is played; the others are freed.
        deleteFightRecord(f->m_fight);
        // Stamped by the caller's choice, so one parser serves live fights and replays.
        record->fightType = fightType;
        f->m_fight = record;
    }
    // One check covers the fields, both general lists and the records. Releasing the fight also
    // frees a record it already holds. A count of 0 records is no failure: the fight is returned
    // with a null record.
    if (r.failed()) {
        engine::log("bloodwar: a fight entry could not be read");
        QZ_Message::sharedQZ_Message()->showMessage(BloodWarIds::kFightReadFailed);
        f->release();
        return nullptr;
    }
    return f;
}

// Appends without clearing, unlike the list readers above, so the caller supplies an empty list.
// On false the fights read before the failure stay in it.
bool readFights(ReplyReader& r, BWList<bwFightStruct>& list, int32_t fightType) {
    uint16_t n = 0;
    r.u16(n);
    for (auto entries = r.entries(n, kFightBytes); entries.next();) {
        bwFightStruct* f = readFight(r, fightType);
        if (!f) return false;
        list.adopt(f);
    }
    // Catches a failed count, where the loop may not have run at all.
    return !r.failed();
}

bwRePlayItem* readReport(ReplyReader& r, int32_t fightType) {
    using R = bwRePlayItem;
    auto* item = new bwRePlayItem();
    r.readSet<uint32_t>(item, &R::setReplayID);
    uint64_t time = 0;
    r.u64(time);
    // The time has 64 bits on the wire, and the record keeps the lower 32.
    item->setTime(static_cast<uint32_t>(time));
    std::string text;
    if (r.str(text)) item->setWinnerName(text);
    if (r.str(text)) item->setMyName(text);
    if (r.str(text)) item->setYouName(text);
    if (r.failed() || !readFights(r, item->m_fightArr, fightType)) {
        // Also releases the fights already adopted, since the report's list lets go of them when
        // it ends.
        item->release();
        return nullptr;
    }
    return item;
}

void readRewardBlocks(ReplyReader& r, engine::Array* values) {
    uint16_t n = 0;
    r.u16(n);
    for (auto list = r.entries(n, kBlockBytes); list.next();) {
        QZ_RewardData block;
        block.read(r);
        // A broken block is not converted, while the values of the blocks before it stay in the
        // array.
        if (r.failed()) break;
        block.convert2TemplateValueArray(values);
    }
}

}  // namespace BloodWarWire
