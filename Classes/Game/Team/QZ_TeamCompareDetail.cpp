#include "Game/Team/QZ_TeamCompareDetail.h"

#include <utility>

#include "Common/ReplyReader.h"
#include "Game/General/GerData.h"
#include "Game/Item/ItemData.h"
#include "Game/Login/QZ_ServerList.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/Team/Lieu_ViewData.h"
#include "Game/Team/QZ_TeamData.h"
#include "engine/Log.h"

using namespace team_ids;

namespace {

constexpr uint32_t kGerEntryBytes = 42;
constexpr uint32_t kItemEntryBytes = 27;
constexpr uint32_t kPlacementBytes = 9;

// The record reference an item of this position goes to (9 shares 10); 0 for none.
int referenceOf(uint8_t itemPos) {
    if (itemPos >= 1 && itemPos <= 8) return itemPos;
    if (itemPos == 9 || itemPos == 10) return 10;
    if (itemPos == 11) return 11;
    return 0;
}

}  // namespace

QZ_TeamCompareDetail::QZ_TeamCompareDetail() : lieutenants(engine::Array::create()) {
    lieutenants->retain();
    for (TeamDataStruct*& record : records) record = new TeamDataStruct();
}

QZ_TeamCompareDetail::~QZ_TeamCompareDetail() {
    for (TeamDataStruct*& record : records) {
        delete record;
        record = nullptr;
    }
    lieutenants->release();
}

int QZ_TeamCompareDetail::recordOfGer(uint64_t gerID) const {
    for (int i = 0; i < kPositions; ++i)
        if (records[i]->getGer() && records[i]->getGer()->getGerID() == gerID) return i;
    return -1;
}

// 10443: u32 role id, string name, u16 and u64 unused; u16 n generals (u64 id, u16 type, u16
// quality, u16 level, u32 attack, u64 HP, u64 fight power, u64 experience: entry i to record i,
// the first nine only); u16 m items (u64 uid, u16 item id, u8 level, u8 rank, u64 owner, u8
// position, u32 rank-over time, u16 experience: on the owner's record); u16 k placements (u64
// general id, u8 position 1-9: the server's positions win); u16 A, u16 B; u16 l lieutenant types.
void QZ_TeamCompareDetail::read(SerBuffer* b) {
    ReplyReader r(b);
    r.read(roleID);
    r.str(name);
    uint16_t lastServer = QZ_TeamData::getInstance()->getLastServerID();
    if (lastServer != 0) {
        if (roleID == static_cast<uint32_t>(QZ_RoleData::getInstance()->getUID())) {
            QZ_ServerList* servers = QZ_ServerList::getInstance();
            const QZ_ServerEntry* server = servers->getServerListByID(servers->getNowServerID());
            name += "[" + (server ? server->name : std::string()) + "]";
        } else {
            engine::log("getLastServerID is %d", lastServer);
        }
    }
    r.skip(2);
    r.skip(8);

    uint16_t count = 0;
    r.read(count);
    for (uint32_t i : r.entries(count, kGerEntryBytes)) {
        uint64_t id = 0, hp = 0, power = 0, exp = 0;
        uint16_t type = 0, quality = 0, level = 0;
        uint32_t attack = 0;
        r.read(id);
        r.read(type);
        r.read(quality);
        r.read(level);
        r.read(attack);
        r.read(hp);
        r.read(power);
        r.read(exp);
        if (i >= static_cast<uint32_t>(kPositions)) continue;
        GerData* ger = GerData::create();
        ger->setGerID(id);
        ger->setGerTypeID(type);
        ger->setGerQuallity(quality);
        ger->setGerLevel(level);
        ger->setGerAttack(attack);
        ger->setGerHpMax(static_cast<int64_t>(hp));
        ger->setGerExp(exp);
        ger->setGerFightPower(power);
        records[i]->setGer(ger);
    }

    count = 0;
    r.read(count);
    for (auto each = r.entries(count, kItemEntryBytes); each.next();) {
        uint64_t uid = 0, owner = 0;
        uint16_t itemID = 0, exp = 0;
        uint8_t level = 0, rank = 0, pos = 0;
        uint32_t rankOver = 0;
        r.read(uid);
        r.read(itemID);
        r.read(level);
        r.read(rank);
        r.read(owner);
        r.read(pos);
        r.read(rankOver);
        r.read(exp);
        int record = recordOfGer(owner);
        int reference = referenceOf(pos);
        if (record < 0 || reference == 0) continue;
        ItemData* item = engine::autoreleased(new ItemData());
        item->setItemUID(uid);
        item->setItemID(itemID);
        item->setItemLevel(level);
        item->setItemRank(rank);
        item->setItemGerID(owner);
        item->setItemPos(pos);
        item->setItemRankOverTim(rankOver);
        item->setExp(exp);
        records[record]->setItem(reference, item);
    }

    count = 0;
    r.read(count);
    for (auto each = r.entries(count, kPlacementBytes); each.next();) {
        uint64_t gerID = 0;
        uint8_t pos = 0;
        r.read(gerID);
        if (!r.read(pos)) break;
        int at = recordOfGer(gerID);
        if (at < 0 || pos < 1 || pos > kPositions || at == pos - 1) continue;
        std::swap(records[at], records[pos - 1]);
    }

    r.read(valueA);
    r.read(valueB);
    count = 0;
    r.read(count);
    for (auto each = r.entries(count, 2); each.next();) {
        uint16_t type = 0;
        if (!r.read(type)) break;
        Lieu_ViewData* lieu = Lieu_ViewData::create();
        lieu->setGerType(type);
        lieutenants->addObject(lieu);
    }
}

int QZ_TeamCompareDetail::indexOfType(uint16_t gerType) const {
    int index = 0;
    for (int i = 0; i < kPositions; ++i) {
        GerData* ger = records[i]->getGer();
        if (!ger) continue;
        if (ger->getGerTypeID() == gerType) {
            engine::log("ger real pos is %d", i);
            return index;
        }
        engine::log("ger real pos is %d , index is %d", i, index);
        ++index;
    }
    return index;
}
