/*
 * Builds the event records and the Changban table once, in the constructor, then serves lookups
 * and sends the event requests. Records are found by fixed position, so the boss and climb lookups
 * test both the position and the real type before handing one out. The two bosses share one set of
 * senders: a public request picks the record index, and the wire number is that boss's block plus
 * a common offset. Sending changes no record, so a value that goes out from a record must be
 * stored there first.
 */
#include "Game/Dungeon/QZ_EventManager.h"

#include "Common/QZ_TextMgr.h"
#include "Common/QZ_XmlAttrCursor.h"
#include "Common/ReplyReader.h"
#include "Common/SendRequest.h"
#include "Common/SocketClient.h"
#include "Game/Campaign/QZ_ChapterTables.h"
#include "Game/Dungeon/EventIds.h"
#include "Game/Dungeon/QZ_CBDungeonData.h"
#include "Game/Dungeon/QZ_EventData.h"
#include "Game/Dungeon/QZ_EventData2.h"
#include "engine/Log.h"

using namespace EventIds;

namespace {

// Row factory for the table reader. Since it makes every Changban row, the downcasts in
// readChangbanTail and getCBDDungeonByID hold; another row type here would break both.
QZ_DungeonData* makeCBDungeon() { return QZ_CBDungeonData::create(); }

// The Changban table's columns from "dungeon_level" on: dungeon_level (logged as its text) and
// canupnum.
void readChangbanTail(QZ_XmlAttrCursor& c, QZ_DungeonData* row) {
    std::string level;
    // A row without this column keeps its default level, and canupnum is still tried.
    if (c.take("dungeon_level", level)) {
        engine::log("doungeonLevel %s", level.c_str());
        uint16_t value = 0;
        QZ_XmlAttrCursor::convert(level.c_str(), value);
        row->setDungeonLevel(value);
    }
    c.takeInto("canupnum", static_cast<QZ_CBDungeonData*>(row), &QZ_CBDungeonData::setCanUpNum);
}


}  // namespace

// The event list in its fixed order (each boss loads its report file), the Changban table, then
// the 48 reply numbers.
QZ_EventManager::QZ_EventManager()
    : QZ_ManagerSingleton("QZ_EventManager",
                          {17208, 17210, 11202, 11203, 11206, 11212, 11213, 11214, 11218, 11217, 11220, 11221,
                           11227, 11251, 11242, 11244, 11224, 12402, 12403, 12406, 12412, 12413, 12414, 12418,
                           12417, 12420, 12421, 12427, 12451, 12442, 12444, 12424, 11302, 11303, 11378, 11305,
                           11312, 11314, 11322, 11341, 11361, 12501, 11371, 13404, 13408, 13411, 13413, 13415}),
      m_events(engine::Array::create()), m_cbDungeons(engine::Array::create()) {
    m_events->retain();
    m_cbDungeons->retain();
    const std::pair<uint8_t, const char*> bosses[] = {{1, "10000284"}, {2, "10000286"}};
    for (int i = 0; i < kEvents; ++i) {
        if (i == kClimb) {
            QZ_EventData2* climb = QZ_EventData2::create();
            climb->setEventName(QZ_TextMgr::getText("10000285"));
            m_events->addObject(climb);
            continue;
        }
        // Position and event id differ: the first boss takes entry 0 (id 1), while the other pass
        // that is not the climb takes entry 1 (id 2).
        const auto& b = bosses[i == kFirstBoss ? 0 : 1];
        QZ_EventData* boss = QZ_EventData::create();
        // Must come before loadRank, because the report's file name contains the event id; with it
        // unset, both bosses would look for the same file.
        boss->setEventID(b.first);
        boss->setEventName(QZ_TextMgr::getText(b.second));
        boss->loadRank();
        m_events->addObject(boss);
    }
    initCBDungeon();
}

QZ_EventManager::~QZ_EventManager() {
    m_events->release();
    // Empties the table even if someone else still retains the array, so a row pointer outlives
    // the manager only when its holder retained the row.
    m_cbDungeons->removeAllObjects();
    m_cbDungeons->release();
}

void QZ_EventManager::initCBDungeon() {
    // A failed read is only logged; construction goes on, and a later lookup of a missing id
    // returns null.
    if (!QZ_ChapterTables::readDungeonTable(kChangbanDungeonTable, m_cbDungeons, makeCBDungeon, readChangbanTail))
        engine::log("init CBDungeon fail");
}

// The climb's position, or one outside the list, gives null, so a caller with a variable index
// must check the result.
QZ_EventData* QZ_EventManager::getBoss(int index) const {
    if (index != kFirstBoss && index != kSecondBoss) return nullptr;
    return index < static_cast<int>(m_events->count()) ? dynamic_cast<QZ_EventData*>(m_events->objectAtIndex(index))
                                                       : nullptr;
}

QZ_EventData2* QZ_EventManager::getClimb() const {
    return m_events->count() > kClimb ? dynamic_cast<QZ_EventData2*>(m_events->objectAtIndex(kClimb)) : nullptr;
}

// Linear search in which the first row wins if an id occurs twice. The row stays owned by the
// list.
QZ_CBDungeonData* QZ_EventManager::getCBDDungeonByID(uint16_t id) const {
    for (engine::Ref* o : *m_cbDungeons) {
        auto* d = static_cast<QZ_CBDungeonData*>(o);
        if (d->getID() == id) return d;
    }
    return nullptr;
}

// An unknown slot reads as 0, the same as a slot stored with 0. Using find keeps the lookup from
// inserting an entry.
uint8_t QZ_EventManager::getSpareIndex(uint8_t slot) const {
    auto it = m_spare.find(slot);
    return it == m_spare.end() ? 0 : it->second;
}

void QZ_EventManager::saveEvent() {
    // The cast skips the climb record, which has no report file. A failed save is not reported
    // here and does not stop the next boss from being saved.
    for (engine::Ref* o : *m_events)
        if (auto* boss = dynamic_cast<QZ_EventData*>(o)) boss->saveRank();
}

// --- requests

uint16_t QZ_EventManager::bossNumber(int recordIndex, uint16_t offset) {
    // An index other than kSecondBoss falls into the first boss's block, so both blocks must use
    // the same offsets.
    return static_cast<uint16_t>((recordIndex == kSecondBoss ? kSecondBossBlock : kFirstBossBlock) + offset);
}

void QZ_EventManager::sendBossRequest(int recordIndex, uint16_t offset, uint16_t expected) {
    sendEmptyRequest(bossNumber(recordIndex, offset), expected);
}

void QZ_EventManager::sendBossByte(int recordIndex, uint16_t offset, uint8_t value) {
    sendByteRequest(bossNumber(recordIndex, offset), value);
}

void QZ_EventManager::sendBossLastInfo(int recordIndex, int32_t savedId, uint16_t expected) {
    uint16_t number = bossNumber(recordIndex, Boss::kLastInfo);
    engine::log("Send proto:%d", number);
    SocketClient* client = SocketClient::getInstance();
    SocketRequest* request = client->newRequest(number);
    // Sent as the id's 32-bit pattern. After loadRank meets a report of another server the id is
    // 0, and that 0 is what goes out.
    request->getBuffer()->WriteUINT32(static_cast<uint32_t>(savedId));
    // With 0 the request keeps the proto that newRequest gave it.
    if (expected) request->setProto(expected);
    client->sendRequest(request);
}

void QZ_EventManager::cs_hula_open_time() { sendBossRequest(kFirstBoss, Boss::kOpenTime); }
void QZ_EventManager::cs_hula_open() { sendBossRequest(kFirstBoss, Boss::kOpen); }
void QZ_EventManager::cs_hula_close() {
    // Without a live client the close is dropped, not queued for later.
    if (SocketClient::isAlive()) sendBossRequest(kFirstBoss, Boss::kClose, kFirstBossBlock + Boss::kClose);
}
void QZ_EventManager::cs_hula_buff(uint8_t kind) { sendBossByte(kFirstBoss, Boss::kBuff, kind); }
// The number passed as expected is that of the current ranking, not of the request itself.
void QZ_EventManager::cs_hula_cur_info() { sendBossRequest(kFirstBoss, Boss::kCurInfo, kFirstBossBlock + Boss::kCurRank); }
void QZ_EventManager::cs_hula_fight() { sendBossRequest(kFirstBoss, Boss::kFight); }
void QZ_EventManager::cs_hula_reborn() { sendBossRequest(kFirstBoss, Boss::kReborn); }
void QZ_EventManager::cs_nanm_open_time() { sendBossRequest(kSecondBoss, Boss::kOpenTime); }
void QZ_EventManager::cs_nanm_open() { sendBossRequest(kSecondBoss, Boss::kOpen); }
void QZ_EventManager::cs_nanm_close() {
    if (SocketClient::isAlive()) sendBossRequest(kSecondBoss, Boss::kClose, kSecondBossBlock + Boss::kClose);
}
void QZ_EventManager::cs_nanm_buff(uint8_t kind) { sendBossByte(kSecondBoss, Boss::kBuff, kind); }
void QZ_EventManager::cs_nanm_cur_info() { sendBossRequest(kSecondBoss, Boss::kCurInfo, kSecondBossBlock + Boss::kCurRank); }
void QZ_EventManager::cs_nanm_fight() { sendBossRequest(kSecondBoss, Boss::kFight); }
void QZ_EventManager::cs_nanm_reborn() { sendBossRequest(kSecondBoss, Boss::kReborn); }

// With the record's CurSaveInfoID.
void QZ_EventManager::cs_hula_last_info() { sendBossLastInfo(kFirstBoss, getBoss(kFirstBoss)->getCurSaveInfoID()); }
void QZ_EventManager::cs_nanm_last_info() { sendBossLastInfo(kSecondBoss, getBoss(kSecondBoss)->getCurSaveInfoID()); }
// With the record's offline-play flag.
void QZ_EventManager::cs_hula_offline_play() {
    // Sends the flag as stored, so setIsOfflinePlay has to run first. The unchecked record relies
    // on the constructor having put a boss at this position.
    sendBossByte(kFirstBoss, Boss::kOffline, getBoss(kFirstBoss)->getIsOfflinePlay() ? 1 : 0);
}
void QZ_EventManager::cs_nanm_offline_play() {
    sendBossByte(kSecondBoss, Boss::kOffline, getBoss(kSecondBoss)->getIsOfflinePlay() ? 1 : 0);
}

// The climb has a single record, so its requests use their numbers directly, without a block and
// offset.
void QZ_EventManager::cs_hron_open_time() { sendEmptyRequest(kClimbOpenTime); }
void QZ_EventManager::cs_hron_info() { sendEmptyRequest(kClimbInfo); }
void QZ_EventManager::cs_hron_info_on() { sendEmptyRequest(kClimbInfoOn); }
void QZ_EventManager::cs_hron_init_on() { sendEmptyRequest(kClimbAutoPass); }
void QZ_EventManager::cs_hron_last_rank_list(uint8_t star) { sendByteRequest(kClimbLastRank, star); }
void QZ_EventManager::cs_hron_cur_rank_list(uint8_t star) { sendByteRequest(kClimbCurRank, star); }
void QZ_EventManager::cs_hron_buy(uint8_t kind) { sendByteRequest(kClimbBuy, kind); }
void QZ_EventManager::cs_hron_fight(uint8_t door) { sendByteRequest(kClimbFight, door); }
void QZ_EventManager::cs_hron_succ_reward() { sendEmptyRequest(kClimbPassReward); }
void QZ_EventManager::cs_spare_get() { sendEmptyRequest(kSpareGet); }
// Built by hand because the body has two bytes, slot first and then value. The local map is not
// touched, so getSpareIndex still gives the old value after this call.
void QZ_EventManager::cs_spare_set(uint8_t slot, uint8_t value) {
    engine::log("Send proto:%d", kSpareSet);
    SocketClient* client = SocketClient::getInstance();
    SocketRequest* request = client->newRequest(kSpareSet);
    request->getBuffer()->WriteUINT8(slot);
    request->getBuffer()->WriteUINT8(value);
    client->sendRequest(request);
}

void QZ_EventManager::cs_cbpo_info() { sendEmptyRequest(kCbInfo); }
void QZ_EventManager::cs_cbpo_buybuff() { sendEmptyRequest(kCbBuyBuff); }
void QZ_EventManager::cs_get_pass_reward() { sendEmptyRequest(kCbPassReward); }
void QZ_EventManager::cs_cbpo_reset(bool lower) { sendByteRequest(kCbReset, lower ? 1 : 0); }
void QZ_EventManager::cs_cbpo_pass() { sendEmptyRequest(kCbPass); }
