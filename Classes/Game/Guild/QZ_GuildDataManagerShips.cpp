// The guild manager's shipyard replies and look-ups. Every handler removes the message boxes
// first, the push 16409 too.
#include "Common/ReplyReader.h"
#include "Game/Guild/GuildPrompts.h"
#include "Game/Guild/GuildWire.h"
#include "Game/Guild/QZ_GuildDataManager.h"
#include "engine/Log.h"

using GuildPrompts::removeAll;
using GuildPrompts::toast;

// u16 n, n log blocks into the emptied log list (once the count was read; whole entries only).
bool QZ_GuildDataManager::readShipLogs(ReplyReader& r) {
    uint16_t count = 0;
    if (!r.u16(count)) return false;
    engine::log("修建的记录条数是%d", count);
    m_shipLogs->removeAllObjects();
    uint32_t n = r.bounded(count, GuildWire::kShipLogBytes);
    for (uint32_t i = 0; i < n; ++i) {
        BuildShipLogTemplete* log = GuildWire::readShipLog(r);
        if (r.ok()) m_shipLogs->addObject(log);
        log->release();
        if (r.failed()) break;
    }
    return true;
}

// 16402: u8 can build today; u16 n, n ship blocks; u16 m, m log blocks.
void QZ_GuildDataManager::sc_familyShip_QzInfo(ReplyReader& r) {
    removeAll();
    uint8_t canBuild = 0;
    if (!r.u8(canBuild)) return;
    setToodayCanBuildShip(canBuild != 0);
    uint16_t count = 0;
    if (!r.u16(count)) return;
    m_ships->removeAllObjects();
    uint32_t n = r.bounded(count, GuildWire::kShipBytes);
    for (uint32_t i = 0; i < n; ++i) {
        ShipInfo* ship = GuildWire::readShip(r);
        if (r.ok()) m_ships->addObject(ship);
        ship->release();
        if (r.failed()) return;
    }
    readShipLogs(r);
}

// 16405: u8 result; 2 to 7 are refusals; any other result: u16 n, n ship blocks, each updating
// every field of the ship of its id (a block of an unknown id is read and skipped).
void QZ_GuildDataManager::sc_familyShip_upLevel(ReplyReader& r) {
    removeAll();
    uint8_t result = 0;
    if (!r.u8(result)) return;
    static const char* const kTexts[] = {"60000178", "60000179", "60000180", "60000181", "60000182", "60000210"};
    if (result >= 2 && result <= 7) {
        toast(kTexts[result - 2]);
        return;
    }
    uint32_t n = r.bounded(r.get<uint16_t>(), GuildWire::kShipBytes);
    for (uint32_t i = 0; i < n; ++i) {
        ShipInfo* update = GuildWire::readShip(r);
        if (r.ok()) {
            if (ShipInfo* ship = getShipCurrentInfoById(update->getShipId())) {
                ship->setShipSchedule(update->getShipSchedule());
                ship->setShipSpeed(update->getShipSpeed());
                ship->setHpAdd(update->getHpAdd());
                ship->setAtkAdd(update->getAtkAdd());
                ship->setIsLock(update->getIsLock());
                ship->setUpNeedGold(update->getUpNeedGold());
                ship->setUnLockNeed(update->getUnLockNeed());
                ship->setAddByContribute(update->getAddByContribute());
            }
        }
        update->release();
        if (r.failed()) return;
    }
}

// 16407: u8 result.
void QZ_GuildDataManager::sc_familyShip_chose(ReplyReader& r) {
    removeAll();
    switch (r.get<uint8_t>()) {
        case 1: toast("60000185"); break;
        case 2: toast("60000178"); break;
        case 3: toast("60000186"); break;
        case 4: toast("60000181"); break;
        default: break;
    }
}

// 16409 (push): u16 n, n log blocks.
void QZ_GuildDataManager::sc_familyShip_log(ReplyReader& r) {
    removeAll();
    readShipLogs(r);
}

ShipTemplete* QZ_GuildDataManager::getShipTempleteById(int id) const {
    for (engine::Ref* o : *m_shipTable) {
        auto* row = static_cast<ShipTemplete*>(o);
        if (row->getShipType() == id) return row;
    }
    engine::log("can not find this ship id");
    return nullptr;
}

ShipInfo* QZ_GuildDataManager::getShipCurrentInfoById(int id) const {
    for (engine::Ref* o : *m_ships) {
        auto* ship = static_cast<ShipInfo*>(o);
        if (ship->getShipId() == id) return ship;
    }
    engine::log("can not find this ship");
    return nullptr;
}
