// The lieutenant messages (10450-10477), the assistant messages (15301-15307) and the operations
// on lieutenant slots.
#include <utility>

#include "Common/SendRequest.h"
#include "Common/ReplyReader.h"
#include "Game/Activity/QZ_AchievementManager.h"
#include "Game/Activity/QZ_TaskManager.h"
#include "Game/General/GerData.h"
#include "Game/General/QZ_GerManager.h"
#include "Game/Item/ItemManager.h"
#include "Game/Team/LiBoxTemlete.h"
#include "Game/Team/LieutenantData.h"
#include "Game/Team/QZ_TeamData.h"
#include "Game/Team/TeamWire.h"
#include "Game/Team/p_ger_lieu_info.h"

using namespace team_ids;

namespace {

// The 10-byte attribute entry.
constexpr uint32_t kAttributeEntryBytes = 10;

SocketRequest* withBytes(uint16_t number, std::initializer_list<uint8_t> bytes) {
    SocketRequest* r = teamwire::begin(number);
    for (uint8_t v : bytes) r->getBuffer()->WriteUINT8(v);
    return r;
}

}  // namespace

// ---------------------------------------------------------------- requests

void QZ_TeamData::cs_ger_lieu_pos_list() { sendEmptyRequest(kLieuPosList); }
void QZ_TeamData::cs_ger_lieu_info_list() { sendEmptyRequest(kLieuInfoList); }
void QZ_TeamData::cs_ger_lieu_tie_info() { sendEmptyRequest(kLieuTieInfo); }
void QZ_TeamData::cs_ger_lieu_refresh_freetimes() { sendEmptyRequest(kLieuRefreshFreetimes); }
void QZ_TeamData::cs_reinforcements_pos_info() { sendEmptyRequest(kReinPosInfo); }
// 10476 carries nothing: the server knows the pending results.
void QZ_TeamData::cs_ger_giveup_refresh_info(unsigned long long) { sendEmptyRequest(kGiveupRefreshInfo); }

// 10452: u8 slot 1-6, u64 general id.
void QZ_TeamData::cs_ger_lieu_standup(unsigned char slot, unsigned long long gerID) {
    SocketRequest* r = withBytes(kLieuStandup, {slot});
    r->getBuffer()->WriteUINT64(gerID);
    teamwire::send(r);
}

// 10456: u8 slot.
void QZ_TeamData::cs_ger_lieu_untie(unsigned char slot) { teamwire::send(withBytes(kLieuUntie, {slot})); }

// 10461: u8 a, u8 b (slots 1-6). A slot 0 sends nothing, closes the prompts and answers false.
bool QZ_TeamData::cs_ger_lieu_move_pos(unsigned char a, unsigned char b) {
    if (a == 0 || b == 0) {
        teamwire::removeMasks();
        return false;
    }
    teamwire::send(withBytes(kLieuMovePos, {a, b}));
    return true;
}

// 10463: u8 slot, u8 box (1 special, 2 attack, 3 HP); both are remembered for the reply.
void QZ_TeamData::cs_ger_lieu_lock_clo(unsigned char slot, unsigned char index) {
    m_nLockPos = slot;
    m_nLockIndex = index;
    teamwire::send(withBytes(kLieuLockClo, {slot, index}));
}

// 10465: as 10463.
void QZ_TeamData::cs_ger_lieu_unlock_clo(unsigned char slot, unsigned char index) {
    m_nLockPos = slot;
    m_nLockIndex = index;
    teamwire::send(withBytes(kLieuUnlockClo, {slot, index}));
}

// 10467: u8 kind (1 re-roll at once, 2 ask for candidates), then u8 slot.
void QZ_TeamData::cs_ger_lieu_refresh_clo(unsigned char slot, unsigned char kind) {
    teamwire::send(withBytes(kLieuRefreshClo, {kind, slot}));
}

// 10474: u8 choice, as the caller gives it.
void QZ_TeamData::cs_ger_select_refresh_info(unsigned char choice) {
    teamwire::send(withBytes(kSelectRefreshInfo, {choice}));
}

// 15304: u8 position 7-9.
void QZ_TeamData::cs_reinforcements_active_pos(unsigned char gerPos) {
    engine::log("QZ_TeamData::cs_reinforcements_active_pos gerPos=%d", gerPos);
    teamwire::send(withBytes(kReinActivePos, {gerPos}));
}

// 15306: u16 count, then each position as u8.
void QZ_TeamData::cs_reinforcements_refresh_skill(const std::vector<uint8_t>& positions) {
    SocketRequest* r = teamwire::begin(kReinRefreshSkill);
    uint16_t n = positions.size() > UINT16_MAX ? UINT16_MAX : static_cast<uint16_t>(positions.size());
    r->getBuffer()->WriteUINT16(n);
    {
        SerBuffer::Writer w(*r->getBuffer());  // the list through one cursor
        for (uint16_t i = 0; i < n; ++i) w.WriteUINT8(positions[i]);
    }
    teamwire::send(r);
}

// ---------------------------------------------------------------- shared pieces

// The attribute entry: u8 slot 1-6, u16 special box, u8 lock 1, u16 attack box, u8 lock 2,
// u16 HP box, u8 lock 3. Applied to the slot's record, or (asPending) appended as a pending
// result for slot - 1. Nothing is stored from a cut entry.
bool QZ_TeamData::readAttributeEntry(ReplyReader& r, bool asPending, uint8_t* slotOut) {
    uint8_t slot = 0, lock1 = 0, lock2 = 0, lock3 = 0;
    uint16_t special = 0, atk = 0, hp = 0;
    if (!(r.read(slot) && r.read(special) && r.read(lock1) && r.read(atk) &&
          r.read(lock2) && r.read(hp) && r.read(lock3)))
        return false;
    if (slotOut) *slotOut = slot;
    if (asPending) {
        p_ger_lieu_info* info = p_ger_lieu_info::create();
        info->setSpecialID(special);
        info->setAtkID(atk);
        info->setHP(hp);
        info->setLock1(lock1);
        info->setLock2(lock2);
        info->setLock3(lock3);
        info->setPos(static_cast<uint8_t>(slot - 1));
        m_pBatRefreshArray->addObject(info);
        return true;
    }
    if (slot < 1 || slot > kLieutenantSlots) return true;
    LieutenantData* li = getLieutenantData(slot - 1);
    li->setSpecialID(special);
    li->setHP(hp);
    li->setAtkID(atk);
    li->setLock1(lock1);
    li->setLock2(lock2);
    li->setLock3(lock3);
    return true;
}

void QZ_TeamData::useFreeRefresh() {
    if (m_FreeTimes > 0) --m_FreeTimes;
}

// The remembered box of the remembered slot (1-6) takes the lock value; other boxes change nothing.
void QZ_TeamData::setLockOfRemembered(uint8_t value) {
    if (m_nLockPos < 1 || m_nLockPos > kLieutenantSlots) return;
    LieutenantData* li = getLieutenantData(m_nLockPos - 1);
    switch (m_nLockIndex) {
    case 1: li->setLock1(value); break;
    case 2: li->setLock2(value); break;
    case 3: li->setLock3(value); break;
    default: break;
    }
}

// ---------------------------------------------------------------- lieutenant replies

// 10451: u16 n; n entries of u64 general id, u8 slot 1-6, u16 item count m, m u64 item uids.
// Slots 1-6 lose their generals, equipment and boxes first (locks and open state stay); a
// missing item count ends the handler without sorting.
void QZ_TeamData::sc_ger_lieu_pos_list(SerBuffer* b) {
    ReplyReader r(b);
    for (int i = 0; i < kLieutenantSlots; ++i) {
        LieutenantData* li = getLieutenantData(i);
        li->setGer(nullptr);
        for (int e = 1; e <= 3; ++e) li->setEquip(e, nullptr);
        li->setSpecialID(0);
        li->setAtkID(0);
        li->setHP(0);
    }
    auto known = [](uint8_t slot) { return slot >= 1 && slot <= kLieutenantSlots; };
    bool whole = teamwire::readPlacementList(
        r,
        [&](uint8_t slot, uint64_t gerID) {
            if (known(slot)) getLieutenantData(slot - 1)->setGer(QZ_GerManager::getInstance()->getGerDataByUID(gerID));
        },
        [&](uint8_t slot, uint64_t uid) {
            if (known(slot)) equipUpLiByItemUID(static_cast<unsigned char>(slot - 1), uid);
        });
    if (whole) teamwire::sortGers();
}

// 10453, reply to 10452: u8 result (1 ok, 2-5 have texts); on success u8 slot, u64 general id.
void QZ_TeamData::sc_ger_lieu_standup(SerBuffer* b) {
    ReplyReader r(b);
    teamwire::removeMasks();
    uint8_t result = 0;
    if (!r.read(result)) return;
    if (result == 1) {
        uint8_t slot = 0;
        uint64_t gerID = 0;
        if (r.read(slot) && r.read(gerID)) gerUpLiByGerID(slot, gerID);
        teamwire::sortGers();
        return;
    }
    engine::log("SC_GER_STANDUP errorcode:%d", result);
    static const teamwire::CodeText kTexts[] = {{2, "30000382"}, {3, "30000383"}, {4, "30000384"}, {5, "30000385"}};
    teamwire::toastFor(result, kTexts);
}

// 10457, reply to 10456: u8 result (1 ok, 2-4 have texts); on success u16 n attribute entries,
// each slot also opened and emptied of its general.
void QZ_TeamData::sc_ger_lieu_untie(SerBuffer* b) {
    ReplyReader r(b);
    teamwire::removeMasks();
    uint8_t result = 0;
    r.read(result);
    if (result == 1) {
        uint16_t count = 0;
        r.read(count);
        for (auto each = r.entries(count, kAttributeEntryBytes); each.next();) {
            uint8_t slot = 0;
            if (!readAttributeEntry(r, false, &slot)) break;
            if (slot < 1 || slot > kLieutenantSlots) continue;
            LieutenantData* li = getLieutenantData(slot - 1);
            li->setIsUlock(1);
            li->setGer(nullptr);
        }
        return;
    }
    static const teamwire::CodeText kTexts[] = {{2, "30000386"}, {3, "30000387"}, {4, "30000388"}};
    if (!teamwire::toastFor(result, kTexts)) engine::log("untie error %d", result);
}

// 10460, reply to 10459: u16 n attribute entries applied to their slots; u16 m attribute
// entries that replace the pending refresh results.
void QZ_TeamData::sc_ger_lieu_info_list(SerBuffer* b) {
    ReplyReader r(b);
    uint16_t count = 0;
    r.read(count);
    for (auto each = r.entries(count, kAttributeEntryBytes); each.next();)
        if (!readAttributeEntry(r, false)) return;
    uint16_t pending = 0;
    if (!r.read(pending)) return;
    clearBatRefresh();
    for (auto each = r.entries(pending, kAttributeEntryBytes); each.next();)
        if (!readAttributeEntry(r, true)) return;
}

// 10462, reply to 10461: u8 result (1 ok), u8 a, u8 b (slots 1-6).
void QZ_TeamData::sc_ger_lieu_move_pos(SerBuffer* b) {
    ReplyReader r(b);
    teamwire::removeMasks();
    uint8_t from = 0, to = 0;
    if (!teamwire::readMove(r, from, to)) return;
    exchangeLiGerPos(from, to);
    teamwire::sortGers();
}

// 10464, reply to 10463: u8 result (1 ok: the remembered box is locked; 2-5 have texts).
void QZ_TeamData::sc_ger_lieu_lock_clo(SerBuffer* b) {
    ReplyReader r(b);
    teamwire::removeMasks();
    uint8_t result = 0;
    r.read(result);
    if (result == 1) {
        setLockOfRemembered(1);
        return;
    }
    static const teamwire::CodeText kTexts[] = {{2, "30000389"}, {3, "30000390"}, {4, "30000391"}, {5, "30000392"}};
    if (!teamwire::toastFor(result, kTexts)) engine::log("sc_ger_lieu_lock_clo errorcode %d", result);
}

// 10466, reply to 10465: u8 result (1 ok: the remembered box is unlocked; 2-4 have texts).
void QZ_TeamData::sc_ger_lieu_unlock_clo(SerBuffer* b) {
    ReplyReader r(b);
    teamwire::removeMasks();
    uint8_t result = 0;
    r.read(result);
    if (result == 1) {
        setLockOfRemembered(0);
        return;
    }
    static const teamwire::CodeText kTexts[] = {{2, "30000393"}, {3, "30000394"}, {4, "30000395"}};
    if (!teamwire::toastFor(result, kTexts)) engine::log("sc_ger_lieu_unlock_clo errorcode %d", result);
}

// 10468, reply to 10467: u8 kind, u8 result (1 ok, 2-4 have texts); on success u16 n attribute
// entries: kind 1 applies them, kind 2 replaces the pending results with them. Every entry
// counts one lieutenant refresh for the daily tasks; a success uses one free refresh.
void QZ_TeamData::sc_ger_lieu_refresh_clo(SerBuffer* b) {
    ReplyReader r(b);
    teamwire::removeMasks();
    uint8_t kind = 0, result = 0;
    r.read(kind);
    r.read(result);
    if (result == 1) {
        uint16_t count = 0;
        r.read(count);
        if (kind == 2) clearBatRefresh();
        for (auto each = r.entries(count, kAttributeEntryBytes); each.next();) {
            QZ_TaskManager::getInstance()->addTime(kTaskLieuRefresh, 1);
            if (kind == 1 || kind == 2) {
                if (!readAttributeEntry(r, kind == 2)) break;
            } else {
                r.skip(kAttributeEntryBytes);
            }
        }
        useFreeRefresh();
        return;
    }
    static const teamwire::CodeText kTexts[] = {{2, "30000396"}, {3, "30000397"}, {4, "30000398"}};
    if (!teamwire::toastFor(result, kTexts)) engine::log("SC_GER_LIEU_REFRESH_CLO erroe code unknow %d", result);
}

// 10470, reply to 10469: u16 n, n u8 slots 1-6 that are open.
void QZ_TeamData::sc_ger_lieu_tie_info(SerBuffer* b) {
    ReplyReader r(b);
    uint16_t count = 0;
    r.read(count);
    for (auto each = r.entries(count, 1); each.next();) {
        uint8_t slot = 0;
        if (r.read(slot) && slot >= 1 && slot <= kLieutenantSlots) getLieutenantData(slot - 1)->setIsUlock(1);
    }
}

// 10473, reply to 10472: u16 free refreshes left.
void QZ_TeamData::sc_ger_lieu_refresh_freetimes(SerBuffer* b) { ReplyReader r(b); r.read(m_FreeTimes); }

// 10475, reply to 10474: u8 result (0 ok, 1-3 have texts); on success one attribute entry
// applied; the pending results go and one free refresh is used.
void QZ_TeamData::sc_ger_select_refresh_info(SerBuffer* b) {
    ReplyReader r(b);
    teamwire::removeMasks();
    uint8_t result = 0;
    if (!r.read(result)) return;
    if (result == 0) {
        readAttributeEntry(r, false);
        clearBatRefresh();
        useFreeRefresh();
        return;
    }
    static const teamwire::CodeText kTexts[] = {{1, "30000379"}, {2, "30000380"}, {3, "30000381"}};
    if (!teamwire::toastFor(result, kTexts)) engine::log("SC_GER_LIEU_REFRESH_CLO erroe code unknow %d", result);
}

// 10477, reply to 10476: u8 result (0: the pending results are dropped).
void QZ_TeamData::sc_ger_giveup_refresh_info(SerBuffer* b) {
    ReplyReader r(b);
    uint8_t result = 0;
    if (r.read(result) && result == 0) clearBatRefresh();
}

// ---------------------------------------------------------------- assistant replies

// 15302, reply to 15301: u8 result (0 ok), then the assistant list.
void QZ_TeamData::sc_reinforcements_pos_info(SerBuffer* b) {
    ReplyReader r(b);
    uint8_t result = 0;
    if (!r.read(result)) return;
    engine::log("QZ_TeamData::sc_reinforcements_pos_info, result=%d", result);
    if (result == 0) parse_p_rein_pos_info(r);
}

// 15305, reply to 15304: u8 position, u8 error code (0 ok, 1-3 have texts), then the list.
void QZ_TeamData::sc_reinforcements_active_pos(SerBuffer* b) {
    ReplyReader r(b);
    uint8_t pos = 0, code = 0;
    r.read(pos);
    engine::log("sc_reinforcements_active_pos pos=%d", pos);
    if (!r.read(code)) return;
    if (code == 0) {
        parse_p_rein_pos_info(r);
        return;
    }
    static const teamwire::CodeText kTexts[] = {{1, "70000115"}, {2, "70000116"}, {3, "70000117"}};
    if (!teamwire::toastFor(code, kTexts)) engine::log("sc_reinforcements_active_pos errorcode:%d", code);
}

// 15307, reply to 15306: u8 error code (0 ok: one assistant skill refresh counted, then the
// list; 1, 2 have texts).
void QZ_TeamData::sc_reinforcements_refresh_skill(SerBuffer* b) {
    ReplyReader r(b);
    uint8_t code = 0;
    if (!r.read(code)) return;
    if (code == 0) {
        QZ_AchievementManager::getInstance()->addTime(kAchieveAssisSkillRefresh, 1);
        parse_p_rein_pos_info(r);
        return;
    }
    static const teamwire::CodeText kTexts[] = {{1, "70000118"}, {2, "70000119"}};
    if (!teamwire::toastFor(code, kTexts)) engine::log("sc_reinforcements_refresh_skill errorcode:%d", code);
}

// The assistant list: u16 n; entries of u8 position (not used), u8 lock, u32 skill id (kept as
// 16 bits), u8 skill lock, u64 general id, u64 item uid. Entry i fills assistant record i
// (positions 7, 8, 9 in order); entries past the third are left unread. Each field is stored
// only when it was read.
void QZ_TeamData::parse_p_rein_pos_info(SerBuffer* b) {
    ReplyReader r(b);
    parse_p_rein_pos_info(r);
}

void QZ_TeamData::parse_p_rein_pos_info(ReplyReader& r) {
    uint16_t count = 0;
    r.read(count);
    engine::log("parse_p_rein_pos_info len=%d", count);
    uint32_t n = count < kAssisPositions ? count : kAssisPositions;
    for (uint32_t i = 0; i < n; ++i) {
        GerAssisPosData* assis = &m_pAssisPos[i];
        uint8_t pos = 0, lock = 0, skillLock = 0;
        uint32_t skillID = 0;
        uint64_t gerID = 0, itemUID = 0;
        if (!r.read(pos)) return;
        engine::log("pos %d", pos);
        if (!r.read(lock)) return;
        engine::log("lock %d", lock);
        assis->setLock(lock);
        if (!r.read(skillID)) return;
        engine::log("skillID %d", skillID);
        assis->setSkillID(static_cast<uint16_t>(skillID));
        if (!r.read(skillLock)) return;
        engine::log("skillLock %d", skillLock);
        assis->setSkillLock(skillLock);
        if (!r.read(gerID)) return;
        engine::log("ger %llu", static_cast<unsigned long long>(gerID));
        assis->setGerID(gerID);
        if (!r.read(itemUID)) return;
        engine::log("item %llu", static_cast<unsigned long long>(itemUID));
        assis->setItemUID(itemUID);
    }
}

// ---------------------------------------------------------------- lieutenant slots

// Puts a general on lieutenant slot 1-6: the one there gets his bare values back and the slot's
// equipment is marked as the new general's. No move request follows.
bool QZ_TeamData::gerUpLiByGerID(unsigned char slot, unsigned long long gerID) {
    if (slot < 1 || slot > kLieutenantSlots) return false;
    LieutenantData* li = getLieutenantData(slot - 1);
    restoreBareValues(li->getGer());
    GerData* ger = QZ_GerManager::getInstance()->getGerDataByUID(gerID);
    li->setGer(ger);
    if (ger)
        for (int e = 1; e <= 3; ++e)
            if (ItemData* item = li->getEquip(e)) item->setItemGerID(ger->getGerID());
    return true;
}

// Puts an owned item of position 1-3 on lieutenant record `slot` (0-based).
bool QZ_TeamData::equipUpLiByItemUID(unsigned char slot, unsigned long long itemUID) {
    ItemData* item = teamwire::itemFor(slot, itemUID);
    if (!item) return false;
    uint8_t itemPos = item->getItemPos();
    if (itemPos >= 1 && itemPos <= 3) {
        getLieutenantData(slot)->setEquip(itemPos, item);
        return true;
    }
    engine::log("item equip position unkown, itemPos:%d gerPos:%d", itemPos, slot);
    return false;
}

// Empties the equipment slot (1-3) the item's position names on lieutenant record `slot`.
bool QZ_TeamData::equipDownLiByItemUID(unsigned char slot, ItemData* item) {
    if (!item || slot > 8) {
        engine::log("equipLiUpByItemUID failed. gerPos:%d itemUID:%llu", slot,
                    static_cast<unsigned long long>(item ? item->getItemUID() : 0));
        return false;
    }
    uint8_t itemPos = item->getItemPos();
    if (itemPos >= 1 && itemPos <= 3) {
        getLieutenantData(slot)->setEquip(itemPos, nullptr);
        return true;
    }
    engine::log("item equip position unkown, itemPos:%d gerPos:%d", itemPos, slot);
    return false;
}

// Swaps the generals and equipment of slots a and b (1-6); boxes, locks and state stay put.
void QZ_TeamData::exchangeLiGerPos(unsigned char a, unsigned char b) {
    if (a < 1 || a > kLieutenantSlots || b < 1 || b > kLieutenantSlots || a == b) return;
    LieutenantData* la = getLieutenantData(a - 1);
    LieutenantData* lb = getLieutenantData(b - 1);
    engine::RetainScope keepA(la->getGer()), keepB(lb->getGer());
    GerData* ga = la->getGer();
    la->setGer(lb->getGer());
    lb->setGer(ga);
    for (int e = 1; e <= 3; ++e) {
        ItemData* ia = la->getEquip(e);
        engine::RetainScope keep(ia);
        la->setEquip(e, lb->getEquip(e));
        lb->setEquip(e, ia);
    }
}

// Whether the slot (0-based) has an unlocked attack box, or else an unlocked HP box, of at
// least that value. A box without a row counts as below it.
bool QZ_TeamData::getIsLockedByValue(unsigned char slot, unsigned short value) const {
    LieutenantData* li = getLieutenantData(slot);
    if (!li) return false;
    if (li->getLock2() != 1) {
        LiBoxTemlete* atk = getLiBoxTemleteByID(li->getAtkID());
        if (atk && atk->getValue() >= value) return true;
    }
    if (li->getLock3() == 1) return false;
    LiBoxTemlete* hp = getLiBoxTemleteByID(li->getHP());
    return hp && hp->getValue() >= value;
}

bool QZ_TeamData::getUp4StarIsLocked(unsigned char slot) const { return getIsLockedByValue(slot, 1800); }

bool QZ_TeamData::checkBatDataRefresh() const { return m_pBatRefreshArray->count() > 0; }

bool QZ_TeamData::checkBatDataRefresh(unsigned char slot) const {
    auto* first = dynamic_cast<p_ger_lieu_info*>(m_pBatRefreshArray->count() ? m_pBatRefreshArray->objectAtIndex(0) : nullptr);
    return first && first->getPos() == slot;
}

uint8_t QZ_TeamData::getRefreshGerIndex() const {
    auto* first = dynamic_cast<p_ger_lieu_info*>(m_pBatRefreshArray->count() ? m_pBatRefreshArray->objectAtIndex(0) : nullptr);
    return first ? first->getPos() : 0;
}
