/*
 * Keeps the red cliff battle's client-side state: ships, islands, ranks, replays, chat and two
 * tables read from XML. The constructor makes the lists and fills the tables, so look-ups of
 * island names and chat phrases work before any server message. Each request method goes through
 * one send helper, which pairs the outgoing number with the number of the reply it expects.
 * Look-ups scan the lists from the front and give a fixed fallback on a miss. The camp lists and
 * the copied own-ship fields are derived from the main ship list, so they must be refreshed after
 * it changes.
 */
#include "Game/RedCliff/QZ_DataRedCliff.h"

#include "Common/QZ_XmlAttrCursor.h"
#include "Common/QZ_XmlElements.h"
#include "Common/QZ_XmlReader.h"
#include "Common/SocketClient.h"
#include "Common/SocketRequest.h"
#include "Game/RedCliff/ChatTemplete.h"
#include "Game/RedCliff/IslandDetailInfo.h"
#include "Game/RedCliff/IslandTemplete.h"
#include "Game/RedCliff/MemberTemplete.h"
#include "Game/RedCliff/ServerIslandInfo.h"
#include "Game/RedCliff/ServerShipInfo.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/UI/QZ_Message.h"
#include "engine/Log.h"

namespace {
constexpr float kWait = 5.0f;
constexpr const char* kIslandTable = "xml/battleship_island.xml";
constexpr const char* kChatTable = "xml/battleship_chat.xml";

// Shows the wait, logs and sends number with the fields write puts after the head.
template <class Fields>
void send(uint16_t number, uint16_t expected, Fields write) {
    // The wait is shown before the request is built, so it is raised for each request sent through
    // here, including those without fields.
    QZ_Message::sharedQZ_Message()->showMessage("", kWait);
    engine::log("Send proto:%d", number);
    SocketClient* client = SocketClient::getInstance();
    SocketRequest* r = client->newRequest(number);
    // The callback runs here, before send returns, which is why callers may capture their
    // arguments by reference. It fixes the body's layout: fields lie in the order and width they
    // are written.
    write(r->getBuffer());
    r->setProto(expected);
    client->sendRequest(r);
}
void sendEmpty(uint16_t number, uint16_t expected) {
    send(number, expected, [](SerBuffer*) {});
}
// Example: changing to ship type 2 calls this with 16422, 16423 and 2, so the body is the single
// u16 value 2 and 16423 is set as the expected number.
void sendU16(uint16_t number, uint16_t expected, uint16_t value) {
    send(number, expected, [value](SerBuffer* b) { b->WriteUINT16(value); });
}
void sendU32(uint16_t number, uint16_t expected, uint32_t value) {
    send(number, expected, [value](SerBuffer* b) { b->WriteUINT32(value); });
}
}  // namespace

// The number list contains each reply number that the requests below expect, plus numbers no
// request here waits for, such as 16416 and 16427. A new request needs its reply number added here
// too.
QZ_DataRedCliff::QZ_DataRedCliff()
    : QZ_ManagerSingleton("QZ_DataRedCliff",
                          {16411, 16413, 16415, 16416, 16418, 16423, 16427, 16428, 16432, 16434, 16437,
                           16440, 16441, 16442, 16445, 16447, 16448, 16449, 16450, 16454, 16458, 16460,
                           16463, 16464, 16468, 16469, 16471, 16473, 16476, 16478, 16480, 16482}),
      m_shipList(engine::Array::createRetained()),
      m_shuShipList(engine::Array::createRetained()),
      m_weiShipList(engine::Array::createRetained()),
      m_islandList(engine::Array::createRetained()),
      m_islandTempleteList(engine::Array::createRetained()),
      m_islandDetail(IslandDetailInfo::create()),
      m_rankInfoList(engine::Array::createRetained()),
      m_replayList(engine::Array::createRetained()),
      m_endRankList1(engine::Array::createRetained()),
      m_endRankList2(engine::Array::createRetained()),
      m_endRewardList(engine::Array::createRetained()),
      m_firstMemberList(engine::Array::createRetained()),
      m_secondMemberList(engine::Array::createRetained()),
      m_choseFortList(engine::Array::createRetained()),
      m_beginRankList(engine::Array::createRetained()),
      m_beginRewardList(engine::Array::createRetained()),
      m_firstWinRewardList(engine::Array::createRetained()),
      m_chatList(engine::Array::createRetained()),
      m_chatTempleteList(engine::Array::createRetained()) {
    // create() hands back an autoreleased object, so this retain is what keeps the detail alive
    // past the current pool. The destructor's release balances it.
    m_islandDetail->retain();
    // A table that fails to load is only logged and construction goes on. Its list stays empty,
    // and look-ups in it then return an empty string.
    if (!initIslandTemplete()) engine::log("initIslandTemplete failed.");
    if (!initChatTemplete()) engine::log("initChatTemplete failed.");
}

QZ_DataRedCliff::~QZ_DataRedCliff() {
    // The loop takes the addresses of the members so that safeRelease works on the members
    // themselves, not on copies. A list added to the constructor must be added here as well.
    for (engine::Array** a : {&m_shipList, &m_shuShipList, &m_weiShipList, &m_islandList, &m_islandTempleteList,
                              &m_rankInfoList, &m_replayList, &m_endRankList1, &m_endRankList2, &m_endRewardList,
                              &m_firstMemberList, &m_secondMemberList, &m_choseFortList, &m_beginRankList,
                              &m_beginRewardList, &m_firstWinRewardList, &m_chatList, &m_chatTempleteList}) {
        (*a)->removeAllObjects();
        engine::safeRelease(*a);
    }
    // Released apart from the loop because it is not an array; its own destructor releases its two
    // member lists.
    engine::safeRelease(m_islandDetail);
}

// <root><island type="10001" name="..." resource="5"/>...</root>: attributes in that order only.
bool QZ_DataRedCliff::initIslandTemplete() {
    // Cleared before loading, so a second call does not double the rows. It also means that a
    // failed load leaves the table empty instead of keeping the old rows.
    m_islandTempleteList->removeAllObjects();
    QZ_XmlDoc doc = QZ_XmlReader::load(kIslandTable);
    xmlNode* root = QZ_XmlReader::root(doc);
    if (!root) return false;
    for (xmlNode* row : QZ_XmlElements(root, "island")) {
        // A row without attributes is logged and skipped; the rows after it are still read, and
        // the result stays true.
        if (!QZ_XmlAttrCursor::hasAttributes(row)) {
            engine::log("Error: explore empty item in templete.");
            continue;
        }
        IslandTemplete* t = IslandTemplete::create();
        QZ_XmlAttrCursor c(row);
        c.takeInto("type", t, &IslandTemplete::setIslandId);
        c.takeInto("name", t, &IslandTemplete::setIslandName);
        c.takeInto("resource", t, &IslandTemplete::setIslandResource);
        // The row is autoreleased, so its place in the list is what keeps it alive.
        m_islandTempleteList->addObject(t);
    }
    return true;
}

// <root><chat id="1" value="..."/>...</root>.
bool QZ_DataRedCliff::initChatTemplete() {
    m_chatTempleteList->removeAllObjects();
    QZ_XmlDoc doc = QZ_XmlReader::load(kChatTable);
    xmlNode* root = QZ_XmlReader::root(doc);
    // False means only that there was no root element; a root without chat rows gives true and an
    // empty list.
    if (!root) return false;
    for (xmlNode* row : QZ_XmlElements(root, "chat")) {
        if (!QZ_XmlAttrCursor::hasAttributes(row)) {
            engine::log("Error: explore empty item in ChatTemplete ");
            continue;
        }
        ChatTemplete* t = ChatTemplete::create();
        QZ_XmlAttrCursor c(row);
        c.takeInto("id", t, &ChatTemplete::setChatId);
        c.takeInto("value", t, &ChatTemplete::setChatContent);
        m_chatTempleteList->addObject(t);
    }
    return true;
}

// --- requests

void QZ_DataRedCliff::cs_familyShip_fight_info() { sendEmpty(16410, 16411); }
void QZ_DataRedCliff::cs_familyShip_sign() { sendEmpty(16412, 16413); }
void QZ_DataRedCliff::cs_familyShip_cancelSign() { sendEmpty(16414, 16415); }
void QZ_DataRedCliff::cs_familyShip_mainInfo() { sendEmpty(16417, 16418); }
void QZ_DataRedCliff::cs_familyShip_changeShip(uint16_t shipType) { sendU16(16422, 16423, shipType); }

// 16429: u16 destination, u16 start location, u8 kind (1 out to an island, 2 home).
void QZ_DataRedCliff::cs_familyShip_moveToPosition(uint16_t destination, uint16_t start, uint8_t kind) {
    send(16429, 16450, [&](SerBuffer* b) {
        b->WriteUINT16(destination);
        b->WriteUINT16(start);
        b->WriteUINT8(kind);
    });
}

void QZ_DataRedCliff::cs_familyShip_rankInfo() { sendEmpty(16431, 16432); }
// Island ids travel as u16 and role ids as u32 in these requests, so the helper has to match the
// kind of id.
void QZ_DataRedCliff::cs_familyShip_fortInfo(uint16_t islandId) { sendU16(16433, 16434, islandId); }
void QZ_DataRedCliff::cs_familyShip_viewBattleList(uint16_t islandId) { sendU16(16436, 16437, islandId); }

// 16439: u32 replay id, u16 island id.
void QZ_DataRedCliff::cs_familyShip_viewReplay(uint32_t replayId, uint16_t islandId) {
    send(16439, 16440, [&](SerBuffer* b) {
        b->WriteUINT32(replayId);
        b->WriteUINT16(islandId);
    });
}

void QZ_DataRedCliff::cs_familyShip_enterFort(uint16_t islandId) { sendU16(16444, 16445, islandId); }
void QZ_DataRedCliff::cs_familyShip_leaveFort() { sendEmpty(16446, 16447); }
void QZ_DataRedCliff::cs_familyShip_back() { sendEmpty(16453, 16454); }
void QZ_DataRedCliff::cs_familyShip_viewOther(uint32_t roleId) { sendU32(16456, 16458, roleId); }
void QZ_DataRedCliff::cs_familyShip_rankList() { sendEmpty(16459, 16460); }
// Sends the choice without touching the local list of chosen islands.
void QZ_DataRedCliff::cs_familyShip_choseFort(uint16_t islandId) { sendU16(16462, 16463, islandId); }

// The chosen islands are asked for anew: the reply rebuilds the list.
void QZ_DataRedCliff::cs_familyShip_choseUpdate() {
    // Emptied before sending, so until the reply is read the list has no rows, and rows from the
    // previous answer cannot mix with the new ones.
    m_choseFortList->removeAllObjects();
    sendEmpty(16466, 16464);
}

void QZ_DataRedCliff::cs_familyShip_firstWinReward() { sendEmpty(16467, 16468); }
void QZ_DataRedCliff::cs_familyShip_GroupChat(uint32_t chatId) { sendU32(16470, 16471, chatId); }
void QZ_DataRedCliff::cs_familyShip_ChatInfo(uint32_t count) { sendU32(16472, 16473, count); }
void QZ_DataRedCliff::cs_familyShip_blow() { sendEmpty(16475, 16476); }
void QZ_DataRedCliff::cs_familyShip_CancelBlow() { sendEmpty(16477, 16478); }

// --- look-ups

std::string QZ_DataRedCliff::getIslandNameById(uint16_t id) const {
    for (engine::Ref* o : *m_islandTempleteList) {
        auto* t = static_cast<IslandTemplete*>(o);
        if (t->getIslandId() == id) return t->getIslandName();
    }
    engine::log("can not find this islandId");
    return std::string();
}

uint8_t QZ_DataRedCliff::getIslandOwnerById(uint16_t id) const {
    for (engine::Ref* o : *m_islandList) {
        auto* island = static_cast<ServerIslandInfo*>(o);
        // Here the id is looked for in the server's list, so an island known from the XML table
        // still misses until the server's rows are in.
        if (island->getIslandId() == id) return island->getIslandOwner();
    }
    engine::log("can not find this islandId");
    // Zero is also returned for an unknown island, so a caller cannot tell it from a stored owner
    // of 0.
    return 0;
}

void QZ_DataRedCliff::refreshIslandOwnerById(uint16_t id, uint8_t owner) {
    for (engine::Ref* o : *m_islandList) {
        auto* island = static_cast<ServerIslandInfo*>(o);
        // There is no early exit, so every row with this id gets the owner. An unknown id changes
        // nothing and is not logged.
        if (island->getIslandId() == id) island->setIslandOwner(owner);
    }
}

ServerShipInfo* QZ_DataRedCliff::getServerShipInfoByRoleId(uint32_t roleId) const {
    for (engine::Ref* o : *m_shipList) {
        auto* ship = static_cast<ServerShipInfo*>(o);
        // The ship is returned without an extra retain; a caller that keeps it beyond the list's
        // next change must retain it.
        if (ship->getRoleId() == roleId) return ship;
    }
    engine::log("can not fine this ship");
    return nullptr;
}

// Finds the player's own ship by matching the role's UID, narrowed to the 32 bits that ship role
// ids are compared in. Having no own ship gives null without a log line, and copyOwnShip relies on
// that null.
ServerShipInfo* QZ_DataRedCliff::getOwnShip() const {
    uint32_t own = static_cast<uint32_t>(QZ_RoleData::getInstance()->getUID());
    for (engine::Ref* o : *m_shipList) {
        auto* ship = static_cast<ServerShipInfo*>(o);
        if (ship->getRoleId() == own) return ship;
    }
    return nullptr;
}

uint8_t QZ_DataRedCliff::getRoleCampById(uint32_t roleId) const {
    engine::log("要查找的id%u", roleId);
    for (engine::Ref* o : *m_shipList) {
        auto* ship = static_cast<ServerShipInfo*>(o);
        if (ship->getRoleId() == roleId) return ship->getRoleCamp();
    }
    engine::log("can not find this role");
    // An unknown role is reported as camp 1, which matches neither camp 3 nor camp 2, the two
    // values sorted by refreshShuAndWeiShipInfo.
    return 1;
}

uint16_t QZ_DataRedCliff::getShipTypeById(uint32_t roleId) const {
    for (engine::Ref* o : *m_shipList) {
        auto* ship = static_cast<ServerShipInfo*>(o);
        if (ship->getRoleId() == roleId) return ship->getShipTypeId();
    }
    engine::log("find error");
    // The fallback for a role without a ship in the list is type 0.
    return 0;
}

uint16_t QZ_DataRedCliff::getShipHpByRoleId(uint32_t roleId) const {
    // Searches only the island detail currently held, attackers before defenders. A ship at
    // another island is therefore not found, and the result is 0, the same as a stored 0 percent.
    for (engine::Array* list : {m_islandDetail->getAttackerList(), m_islandDetail->getDefenderList()})
        for (engine::Ref* o : *list) {
            auto* member = static_cast<MemberTemplete*>(o);
            if (member->getRoleId() == roleId) return member->getHpPercent();
        }
    engine::log("can not find this ship hp");
    return 0;
}

std::string QZ_DataRedCliff::getChatTemplete(uint32_t chatId) const {
    for (engine::Ref* o : *m_chatTempleteList) {
        auto* t = static_cast<ChatTemplete*>(o);
        // The first phrase with the id is returned as a copy, so it stays valid if the table is
        // loaded again.
        if (t->getChatId() == chatId) return t->getChatContent();
    }
    engine::log("can not find this ChatTemplete");
    return std::string();
}

void QZ_DataRedCliff::setReplayInfo(const std::string& atkName, const std::string& defName, uint32_t replayId,
                                    uint16_t islandId) {
    // Only remembers the replay's names and ids; nothing is sent, and cs_familyShip_viewReplay
    // uses its own arguments, not these fields.
    m_ReplayAtkName = atkName;
    m_ReplayDefName = defName;
    m_ReplayReplayId = replayId;
    m_ReplayIslandId = islandId;
}

void QZ_DataRedCliff::refreshShuAndWeiShipInfo() {
    // Both lists are rebuilt from scratch, so ships that left or changed camp do not linger.
    m_shuShipList->removeAllObjects();
    m_weiShipList->removeAllObjects();
    for (engine::Ref* o : *m_shipList) {
        uint8_t camp = static_cast<ServerShipInfo*>(o)->getRoleCamp();
        // Camp 3 goes to the Shu list and camp 2 to the Wei list; other values go to neither.
        // Ships with camps 3, 2, 1, 3 give two Shu entries and one Wei entry. The lists share the
        // ship objects with the main list, so a change to a ship shows in both.
        if (camp == 3) m_shuShipList->addObject(o);
        else if (camp == 2) m_weiShipList->addObject(o);
    }
    engine::log("蜀国队伍%u", m_shuShipList->count());
}

// The own ship's cool-down (after the main info) and blow state; nothing without an own ship.
void QZ_DataRedCliff::copyOwnShip(bool leftCD) {
    ServerShipInfo* own = getOwnShip();
    if (!own) return;
    // The cool-down is taken over only when the caller asks; otherwise the earlier value stays.
    // The blow state is copied either way.
    if (leftCD) m_LeftCD = own->getLeftCD();
    m_BlowState = own->getBlowStatus();
}
