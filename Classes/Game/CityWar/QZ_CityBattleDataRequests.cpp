// The city battle manager's requests (module 152).
#include "Common/SendRequest.h"
#include "Common/SocketRequest.h"
#include "Game/CityWar/CB_Replay.h"
#include "Game/CityWar/CityBattleMessages.h"
#include "Game/CityWar/QZ_CityBattleData.h"
#include "Game/Role/QZ_RoleData.h"
#include "engine/Log.h"

using namespace CityBattleMsg;

// Serves the requests whose body is just a u32 city id, so that layout is kept in one place. The
// lambda holds its own copy of the id.
void QZ_CityBattleData::sendCity(uint16_t number, uint32_t cityID) {
    sendRequestWith(number, [cityID](SerBuffer* b) { b->WriteUINT32(cityID); });
}

void QZ_CityBattleData::cs_family_city_info() { sendEmptyRequest(kCityInfo); }

void QZ_CityBattleData::cs_family_city_auction(uint8_t tier, uint32_t cityID) {
    // The write order is the message layout. Here the tier byte comes before the city id, while
    // the other bodies with several fields start with the city.
    sendRequestWith(kAuction, [tier, cityID](SerBuffer* b) {
        b->WriteUINT8(tier);
        b->WriteUINT32(cityID);
    });
}

void QZ_CityBattleData::cs_family_city_guard(uint32_t cityID) { sendCity(kGuard, cityID); }
void QZ_CityBattleData::cs_family_city_detail(uint32_t cityID) { sendCity(kDetail, cityID); }
void QZ_CityBattleData::cs_family_city_replay(uint32_t cityID) { sendCity(kReplay, cityID); }
void QZ_CityBattleData::cs_family_city_fighters(uint32_t cityID) { sendCity(kFighters, cityID); }

void QZ_CityBattleData::cs_family_city_add_guard(uint32_t cityID, uint32_t type, uint32_t destID) {
    // The casts match the signed %d, so an id above 2147483647 is logged as a negative number
    // while the request still carries it unsigned.
    engine::log("cs_family_city_add_guard cityID=%d, type=%d, destID=%d", static_cast<int>(cityID),
                static_cast<int>(type), static_cast<int>(destID));
    sendRequestWith(kAddGuard, [=](SerBuffer* b) {
        b->WriteUINT32(cityID);
        // The type takes a u32 in this message but a single byte in cs_family_city_change_fighter;
        // the two bodies are not interchangeable.
        b->WriteUINT32(type);
        b->WriteUINT32(destID);
    });
}

void QZ_CityBattleData::cs_family_city_donate(uint32_t cityID, uint32_t kind) {
    sendRequestWith(kDonate, [=](SerBuffer* b) {
        b->WriteUINT32(cityID);
        b->WriteUINT32(kind);
    });
}

void QZ_CityBattleData::cs_family_city_worship(uint32_t cityID) { sendCity(kWorship, cityID); }

void QZ_CityBattleData::cs_family_city_change_fighter(uint32_t cityID, uint8_t type, uint32_t destID) {
    // A destID of 0 stands for the player himself. It is replaced before the log and the write, so
    // both show the role id really sent.
    if (destID == 0) destID = static_cast<uint32_t>(QZ_RoleData::getInstance()->getUID());
    engine::log("cs_family_city_change_fighter cityID=%d, type=%d, destID=%d", static_cast<int>(cityID),
                static_cast<int>(type), static_cast<int>(destID));
    sendRequestWith(kChangeFighter, [=](SerBuffer* b) {
        b->WriteUINT32(cityID);
        b->WriteUINT8(type);
        b->WriteUINT32(destID);
    });
}

void QZ_CityBattleData::cs_family_city_npc_consume(uint32_t cityID) { sendCity(kNpcConsume, cityID); }

void QZ_CityBattleData::cs_family_city_fight_replay(CB_Replay* replay) {
    if (!replay) {
        engine::log("cs_family_city_fight_replay err replay NULL");
        return;
    }
    // The replay is kept before its request goes out, in place of the one kept earlier. A null
    // replay has already returned and leaves m_replay as it was.
    engine::assignRetained(m_replay, replay);
    uint64_t id = replay->getRecordUID();
    sendRequestWith(kFightReplay, [id](SerBuffer* b) { b->WriteUINT64(id); });
}

void QZ_CityBattleData::cs_familycity_active_buff(uint32_t cityID) { sendCity(kActiveBuff, cityID); }
// Names its reply number too, unlike the other empty requests here.
void QZ_CityBattleData::cs_familycity_ranking() { sendEmptyRequest(kRanking, kRankingReply); }
void QZ_CityBattleData::cs_familyCity_fight_process(uint32_t cityID) { sendCity(kFightProcess, cityID); }
void QZ_CityBattleData::cs_familycity_family_member() { sendEmptyRequest(kFamilyMember); }
void QZ_CityBattleData::cs_family_city_worship_all() { sendEmptyRequest(kWorshipAll); }
