// The guild manager's requests. A request with a wait shows the wait mask (an empty text) for
// that many seconds first; a text too long for one frame is not sent at all (logged), so no mask
// waits for an answer that cannot come.
#include "Common/SendRequest.h"
#include "Common/SocketClient.h"
#include "Common/SocketRequest.h"
#include "Game/Guild/GuildMessages.h"
#include "Game/Guild/GuildPrompts.h"
#include "Game/Guild/QZ_GuildDataManager.h"
#include "engine/Log.h"

using namespace GuildMsg;
using GuildPrompts::wait;

namespace {
// A request of one string field and, when extra is given, one u8 after it.
void sendText(uint16_t number, const std::string& text, float waitSeconds, const uint8_t* extra = nullptr) {
    // The body is counted as the text's bytes plus 2, plus 1 more when extra is given: a 10-byte
    // name with a kind gives 2 + 10 + 1 = 13. size() counts bytes, so a multi-byte character
    // weighs more than one.
    if (!GuildPrompts::fitsOneFrame(number, 2 + text.size() + (extra ? 1 : 0))) return;
    if (waitSeconds > 0) wait(waitSeconds);
    engine::log("Send proto:%d", number);
    SocketClient* client = SocketClient::getInstance();
    SocketRequest* r = client->newRequest(number);
    r->getBuffer()->Write(text);
    // The pointer is tested, not the value behind it, so an extra byte of 0 is still written.
    if (extra) r->getBuffer()->WriteUINT8(*extra);
    client->sendRequest(r);
}
}  // namespace

// Stores the start position before sending, so the manager already holds it when the answer comes.
// No wait mask is shown.
void QZ_GuildDataManager::cs_family_get_list(uint16_t start, uint16_t count) {
    setGuildListStartPos(start);
    engine::log("Send proto:%d", kGetList);
    SocketClient* client = SocketClient::getInstance();
    SocketRequest* r = client->newRequest(kGetList);
    r->getBuffer()->WriteUINT16(start);
    r->getBuffer()->WriteUINT16(count);
    client->sendRequest(r);
}

void QZ_GuildDataManager::cs_family_create(const std::string& name, uint8_t kind) {
    // The address of the by-value parameter is enough here, because sendText reads the byte before
    // it returns and keeps no pointer.
    sendText(kCreate, name, 60, &kind);
}

void QZ_GuildDataManager::cs_family_request_join(uint32_t guildId) { GuildPrompts::sendU32(kRequestJoin, guildId); }

void QZ_GuildDataManager::cs_family_cancel_join(uint32_t guildId) { GuildPrompts::sendU32(kCancelJoin, guildId); }

void QZ_GuildDataManager::cs_family_agree_join(uint32_t roleId) {
    wait(35);
    GuildPrompts::sendU32(kAgreeJoin, roleId);
}

void QZ_GuildDataManager::cs_family_refuse_join(uint32_t roleId) {
    wait(15);
    GuildPrompts::sendU32(kRefuseJoin, roleId);
}

void QZ_GuildDataManager::cs_family_get_info() { sendEmptyRequest(kGetInfo); }

void QZ_GuildDataManager::cs_family_kick(uint32_t roleId) {
    // One slot holds the role being kicked, so it names the latest kick asked for. It is set
    // before the send so that it is in place for the reply.
    setBeKickMember(roleId);
    wait(5);
    GuildPrompts::sendU32(kKick, roleId);
}

void QZ_GuildDataManager::cs_family_create_consume() {
    wait(5);
    sendEmptyRequest(kCreateConsume);
}

void QZ_GuildDataManager::cs_family_leave() {
    wait(35);
    sendEmptyRequest(kLeave);
}

void QZ_GuildDataManager::cs_family_change_notice(const std::string& notice) { sendText(kChangeNotice, notice, 15); }

void QZ_GuildDataManager::cs_family_request_list() { sendEmptyRequest(kRequestList); }

void QZ_GuildDataManager::cs_family_search_by_family_name(const std::string& name) {
    sendText(kSearchByName, name, 45);
}

// The body is the u32 role followed by the u16 office, 6 bytes in all. The order of the two writes
// is the wire layout and must not change.
void QZ_GuildDataManager::cs_family_change_member_power(uint32_t roleId, uint16_t office) {
    wait(45);
    engine::log("Send proto:%d", kChangeMemberPower);
    SocketClient* client = SocketClient::getInstance();
    SocketRequest* r = client->newRequest(kChangeMemberPower);
    r->getBuffer()->WriteUINT32(roleId);
    r->getBuffer()->WriteUINT16(office);
    client->sendRequest(r);
}

void QZ_GuildDataManager::cs_family_get_member_power() { sendEmptyRequest(kGetMemberPower); }

void QZ_GuildDataManager::cs_family_owner_impeach() { sendEmptyRequest(kOwnerImpeach); }

void QZ_GuildDataManager::cs_family_wallet() { sendEmptyRequest(kWallet); }

void QZ_GuildDataManager::cs_family_get_log_list() { sendEmptyRequest(kGetLogList); }

void QZ_GuildDataManager::cs_family_get_contribute_info() { sendEmptyRequest(kGetContributeInfo); }

void QZ_GuildDataManager::cs_family_do_contribute(uint16_t type) {
    wait(45);
    GuildPrompts::sendU16(kDoContribute, type);
}

void QZ_GuildDataManager::cs_family_send_role_energy(uint32_t roleId) {
    setSendRoleID(roleId);
    wait(15);
    GuildPrompts::sendU32(kSendRoleEnergy, roleId);
}

void QZ_GuildDataManager::cs_family_get_role_energy(const std::string& name) {
    // Kept before sendText checks the length, so the stored name changes even when the text is too
    // long and nothing goes out.
    m_energyGiverName = name;
    sendText(kGetRoleEnergy, name, 15);
}

void QZ_GuildDataManager::cs_family_get_role_send_energy_list() { sendEmptyRequest(kRoleSendEnergyList); }

// Differs from the request above only in word order, but has its own message number; the two
// constants are easy to swap.
void QZ_GuildDataManager::cs_family_get_send_role_energy_list() { sendEmptyRequest(kSendRoleEnergyList); }

void QZ_GuildDataManager::cs_familyfight_rankerlist() { sendEmptyRequest(kFightRankerList); }

// The reply handler sc_familyShip_QzInfo calls removeAll before it reads anything, so the message
// boxes go even when the reply is cut short.
void QZ_GuildDataManager::cs_familyShip_QzInfo() {
    wait(5);
    sendEmptyRequest(kShipInfo);
}

// The reply updates ships already in m_ships by id and adds none, so the ship list has to be
// loaded through cs_familyShip_QzInfo first for an upgrade to show.
void QZ_GuildDataManager::cs_familyShip_upLevel(uint16_t shipId) {
    wait(5);
    GuildPrompts::sendU16(kShipUpLevel, shipId);
}

// The reply to this only shows a toast for results 1 to 4. No stored ship changes, so a new state
// has to come from another reply.
void QZ_GuildDataManager::cs_familyShip_chose(uint16_t shipId) {
    wait(5);
    GuildPrompts::sendU16(kShipChose, shipId);
}
