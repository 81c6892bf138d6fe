// The main team's messages (stand-up, move, position list, power push, spare teams) and the
// equipment rules of a position.
#include <utility>

#include "Common/SendRequest.h"
#include "Common/ReplyReader.h"
#include "Game/General/GerData.h"
#include "Game/General/GerTemplete.h"
#include "Game/General/QZ_GerManager.h"
#include "Game/Item/ItemManager.h"
#include "Game/Team/QZ_TeamData.h"
#include "Game/Team/TeamWire.h"

using namespace team_ids;

// ---------------------------------------------------------------- requests

// 10407: u8 position 1-9, u64 general id.
void QZ_TeamData::cs_ger_standup(unsigned char pos, unsigned long long gerID) {
    SocketRequest* r = teamwire::begin(kGerStandup);
    r->getBuffer()->WriteUINT8(pos);
    r->getBuffer()->WriteUINT64(gerID);
    teamwire::send(r);
}

// 10409: u8 from, u8 to (positions 1-9).
void QZ_TeamData::cs_ger_move_pos(unsigned char from, unsigned char to) {
    SocketRequest* r = teamwire::begin(kGerMovePos);
    r->getBuffer()->WriteUINT8(from);
    r->getBuffer()->WriteUINT8(to);
    teamwire::send(r);
}

void QZ_TeamData::cs_ger_pos_list() { sendEmptyRequest(kGerPosList); }

// The spare teams are saved and shown by the server alone: nothing is sent.
bool QZ_TeamData::cs_spare_save(unsigned char) { return true; }
bool QZ_TeamData::cs_spare_view(unsigned char) { return true; }

// ---------------------------------------------------------------- replies

// 10408, reply to 10407: u8 result (1 ok; 2, 3, 4 have texts); on success u8 position 1-9 and
// u64 general id. A pending power push for that position is applied to the new general.
void QZ_TeamData::sc_ger_standup(SerBuffer* b) {
    ReplyReader r(b);
    teamwire::removeMasks();
    uint8_t result = 0;
    if (!r.read(result)) return;
    engine::log("[QZ_TeamData::sc_ger_standup] m_bIsRefresh=%d", m_bIsRefresh ? 1 : 0);
    if (result != 1) {
        engine::log("SC_GER_STANDUP errorcode:%d", result);
        static const teamwire::CodeText kTexts[] = {{2, "30000376"}, {3, "30000377"}, {4, "30000378"}};
        teamwire::toastFor(result, kTexts);
        return;
    }
    uint8_t pos = 0;
    uint64_t gerID = 0;
    if (r.read(pos) && r.read(gerID)) gerUpByGerID(pos, gerID);
    if (pos >= 1 && pos <= kPositions && m_nRefreshPower[pos - 1] != 0 && m_bIsRefresh) {
        if (GerData* ger = m_pTeamPos[pos - 1].getGer()) {
            ger->setGerFightPower(m_nRefreshPower[pos - 1]);
            m_bIsRefresh = false;
        }
    }
    teamwire::sortGers();
    countDestinyAchievement();
}

// 10410, reply to 10409: u8 result (1 ok), u8 from, u8 to (positions 1-9).
void QZ_TeamData::sc_ger_move_pos(SerBuffer* b) {
    ReplyReader r(b);
    uint8_t from = 0, to = 0;
    if (!teamwire::readMove(r, from, to)) return;
    exchangeGerPos(from, to);
    teamwire::sortGers();
}

// 10412, reply to 10411: u16 n; n entries of u64 general id, u8 position 1-9, u16 item count m,
// m u64 item uids. The whole main team is replaced; an entry of another position is read and
// skipped; a missing item count ends the handler without sorting.
void QZ_TeamData::sc_ger_pos_list(SerBuffer* b) {
    ReplyReader r(b);
    for (TeamDataStruct& record : m_pTeamPos) record.clear();
    auto onTeam = [](uint8_t pos) { return pos >= 1 && pos <= kPositions; };
    bool whole = teamwire::readPlacementList(
        r,
        [&](uint8_t pos, uint64_t gerID) {
            if (onTeam(pos)) m_pTeamPos[pos - 1].setGer(QZ_GerManager::getInstance()->getGerDataByUID(gerID));
        },
        [&](uint8_t pos, uint64_t uid) {
            if (onTeam(pos)) equipUpByItemUID(static_cast<unsigned char>(pos - 1), uid);
        });
    if (whole) teamwire::sortGers();
}

// 10440, a push: u16 n; n entries of u8 position 1-9, u64 fight power. Each filled position's
// general takes its power, which is also kept for the next stand-up.
void QZ_TeamData::sc_ger_refresh_power(SerBuffer* b) {
    ReplyReader r(b);
    uint16_t count = 0;
    r.read(count);
    engine::log("------------sc_ger_refresh_power len=%d----------", count);
    for (auto each = r.entries(count, 9); each.next();) {
        uint8_t pos = 0;
        uint64_t power = 0;
        r.read(pos);
        if (!r.read(power)) break;
        if (pos < 1 || pos > kPositions) continue;
        GerData* ger = m_pTeamPos[pos - 1].getGer();
        if (!ger) continue;
        engine::log("refresh_power index=%d, power=%llu, gerId=%llu", pos, static_cast<unsigned long long>(power),
                    static_cast<unsigned long long>(ger->getGerID()));
        ger->setGerFightPower(power);
        m_nRefreshPower[pos - 1] = power;
    }
    m_bIsRefresh = true;
}

// 17204: u8 result (0 ok), u8 spare team 1 or 2; u16 n entries of u64 general id and u8 position
// 1-9; u16 m entries of u64 general id and u8 lieutenant slot 1-6; u64 the team's fight power.
void QZ_TeamData::sc_spare_view(SerBuffer* b) {
    ReplyReader r(b);
    teamwire::removeMasks();
    uint8_t result = 0;
    if (!r.read(result)) return;
    if (result != 0) {
        QZ_Message::sharedQZ_Message()->showMessage("查看阵容失败");
        return;
    }
    uint8_t team = 0;
    r.read(team);
    if (team != 1 && team != 2) return;
    for (SpareTeamStruct& each : m_pSpareTeam) each.clear();
    SpareTeamStruct* spare = &m_pSpareTeam[team - 1];
    QZ_GerManager* gers = QZ_GerManager::getInstance();
    for (bool lieutenants : {false, true}) {
        uint16_t count = 0;
        r.read(count);
        for (auto each = r.entries(count, 9); each.next();) {
            uint64_t gerID = 0;
            uint8_t pos = 0;
            r.read(gerID);
            if (!r.read(pos) || pos < 1) continue;
            if (lieutenants)
                spare->setLieutenant(pos - 1, gers->getGerDataByUID(gerID));
            else
                spare->setGer(pos - 1, gers->getGerDataByUID(gerID));
        }
    }
    r.read(spare->fightPower);
    teamwire::sortGers();
}

// 17211: carries nothing the client uses.
void QZ_TeamData::sc_spare_itemSpareEquip(SerBuffer*) {}

// ---------------------------------------------------------------- positions and equipment

// Swaps the whole records (general and items) of positions a and b (1-9).
void QZ_TeamData::exchangeGerPos(unsigned char a, unsigned char b) {
    if (a < 1 || a > kPositions || b < 1 || b > kPositions) return;
    m_pTeamPos[a - 1].swap(m_pTeamPos[b - 1]);
}

// Puts an owned item on position index gerPos (0-8) in the slot its item position names:
// equipment 1-3 at once, treasures 4-6 when no other treasure slot wears one of its type;
// positions 7-11 pass the same check and change nothing.
bool QZ_TeamData::equipUpByItemUID(unsigned char gerPos, unsigned long long itemUID) {
    ItemData* item = teamwire::itemFor(gerPos, itemUID);
    if (!item) return false;
    uint8_t itemPos = item->getItemPos();
    if (itemPos >= 1 && itemPos <= 3) return m_pTeamPos[gerPos].setItem(itemPos, item);
    if (itemPos >= kFirstTreasurePos && itemPos <= kItemSlots) {
        if (!canEquipTreasure(gerPos, itemPos, itemUID)) return false;
        if (itemPos <= kLastTreasurePos) m_pTeamPos[gerPos].setItem(itemPos, item);
        return true;
    }
    engine::log("item equip position unkown, itemPos:%d gerPos:%d", itemPos, gerPos);
    return false;
}

// One general never wears two treasures of one type: the other treasure slots' types are
// compared with the new one's. A treasure whose template is unknown cannot be judged and is
// refused.
bool QZ_TeamData::canEquipTreasure(unsigned char gerPos, unsigned char itemPos, unsigned long long itemUID) const {
    ItemManager* items = ItemManager::getInstance();
    ItemData* treasure = items->getTreasureByUID(itemUID);
    if (!treasure) {
        engine::log("no exist treasure. itemUID:%llu", itemUID);
        return false;
    }
    ItemTemplete* t = items->getItemTempleteByID(treasure->getItemID());
    if (!t || gerPos > 8) return false;
    for (int slot = kFirstTreasurePos; slot <= kLastTreasurePos; ++slot) {
        if (slot == itemPos) continue;
        ItemData* worn = m_pTeamPos[gerPos].getItem(slot);
        ItemTemplete* wornT = worn ? items->getItemTempleteByID(worn->getItemID()) : nullptr;
        if (wornT && wornT->getItemType() == t->getItemType()) {
            engine::log("same treasure type equiped, itemType:%d, itemPos:%d", t->getItemType(), slot);
            return false;
        }
    }
    return true;
}

// Empties the slot (1-6) the item's position names on position index gerPos.
bool QZ_TeamData::equipDownByItemUID(unsigned char gerPos, unsigned long long itemUID) {
    ItemData* item = teamwire::itemFor(gerPos, itemUID);
    if (!item) return false;
    uint8_t itemPos = item->getItemPos();
    if (itemPos >= 1 && itemPos <= kLastTreasurePos) return m_pTeamPos[gerPos].setItem(itemPos, nullptr);
    engine::log("item equip position unkown, itemPos:%d gerPos:%d", itemPos, gerPos);
    return false;
}

// A general leaving a slot gets back the attack and HP his template, level and rank give.
void QZ_TeamData::restoreBareValues(GerData* ger) const {
    if (!ger) return;
    QZ_GerManager* gers = QZ_GerManager::getInstance();
    GerTemplete* t = gers->getGerTempleteByID(ger->getGerTypeID());
    if (!t) return;
    ger->setGerAttack(static_cast<uint32_t>(QZ_GerManager::calGerAttack(static_cast<int32_t>(t->getGerAttack()),
                                                                        ger->getGerLevel(), ger->getGerQuallity())));
    ger->setGerHpMax(QZ_GerManager::calGerHP(t->getGerHpMax(), ger->getGerLevel(), ger->getGerQuallity()));
}

// Puts a general on position 1-9: the one standing there gets his bare values back, the items
// of slots 1-6 are marked as the new general's, and the move request of the position onto
// itself follows (the message carries positions 1-9).
bool QZ_TeamData::gerUpByGerID(unsigned char pos, unsigned long long gerID) {
    if (pos < 1 || pos > kPositions) return false;
    TeamDataStruct* record = &m_pTeamPos[pos - 1];
    restoreBareValues(record->getGer());
    GerData* ger = QZ_GerManager::getInstance()->getGerDataByUID(gerID);
    record->setGer(ger);
    if (ger)
        for (int slot = 1; slot <= kLastTreasurePos; ++slot)
            if (ItemData* item = record->getItem(slot)) item->setItemGerID(ger->getGerID());
    cs_ger_move_pos(pos, pos);
    return true;
}

bool QZ_TeamData::equipSpareTeamUpByItemUID(unsigned char, unsigned long long) { return true; }
bool QZ_TeamData::equipSpareUpByItemUID(unsigned char, unsigned long long) { return true; }
bool QZ_TeamData::canSpareTeamEquipTreasure(unsigned char, unsigned char, unsigned long long) const { return true; }
