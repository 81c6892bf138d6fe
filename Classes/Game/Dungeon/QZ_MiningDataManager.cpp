/*
 * Reads the mine table at construction, holds the mines, partners, invitations and reports, and
 * sends the mining requests. Lookups return pointers to the manager's own elements, so callers
 * work on the shared state and not on copies. Some requests first store a note, such as the
 * invited partner or the awaited replay, so that it is in place when the answer comes.
 */
#include "Game/Dungeon/QZ_MiningDataManager.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <sstream>
#include <utility>

#include "Common/QZ_XmlAttrCursor.h"
#include "Common/QZ_XmlReader.h"
#include "Common/SendRequest.h"
#include "Common/SocketClient.h"
#include "Game/Dungeon/MiningIds.h"
#include "Game/Role/QZ_RoleData.h"
#include "engine/Log.h"
#include "engine/NotificationCenter.h"
#include "engine/SettingsStore.h"

using namespace MiningIds;

int64_t my_atoll(const std::string& text) {
    std::istringstream in(text);
    int64_t v = 0;
    in >> v;
    return v;
}

std::string my_lltostr(uint64_t value) { return std::to_string(value); }

uint64_t my_atoull(const std::string& text) {
    // strtoull would skip blanks and accept a sign, turning "-1" into 18446744073709551615;
    // demanding a digit first makes such text 0. Trailing text is ignored, so "12ab" gives 12.
    if (text.empty() || text[0] < '0' || text[0] > '9') return 0;
    // strtoull sets errno only on failure, so an old ERANGE left there would make a good number
    // read as 0.
    errno = 0;
    char* end = nullptr;
    unsigned long long v = std::strtoull(text.c_str(), &end, 10);
    if (errno == ERANGE) return 0;
    return static_cast<uint64_t>(v);
}

QZ_MiningDataManager::QZ_MiningDataManager()
    : QZ_ManagerSingleton("QZ_MiningDataManager",
                          {kInfoReply, kExploreReply, kSelfReply, kRefreshReply, kPartnersReply, kInviteGuardReply,
                           kInviteTipPush, kInviteListReply, kCancelInviteReply, kHistReply, kReplayReply,
                           kHistAddPush, kDetailReply, kUnreadHistReply, kAnswerInviteReply, kBuffPush}) {
    initTemplete();
}

QZ_MiningDataManager::~QZ_MiningDataManager() {
    for (auto& t : m_templates) t.second->release();
}

// Every "mine" child of the root is a row: "id", "name", "icon", "star", "cost", in that order;
// a later row of the same id replaces the earlier.
void QZ_MiningDataManager::initTemplete() {
    QZ_XmlDoc doc = QZ_XmlReader::load(kMineTable);
    xmlNode* root = QZ_XmlReader::root(doc);
    if (!root) return;
    for (xmlNode* row = root->children; row; row = row->next) {
        // libxml2 keeps the blanks between tags as text nodes, so anything that is not an element
        // is passed over.
        if (row->type != XML_ELEMENT_NODE || !xmlStrEqual(row->name, BAD_CAST "mine")) continue;
        if (!QZ_XmlAttrCursor::hasAttributes(row)) {
            engine::log("Error: task empty mine in templete.");
            continue;
        }
        QZ_MineTemplete* t = new QZ_MineTemplete();
        QZ_XmlAttrCursor c(row);
        c.takeInto("id", t, &QZ_MineTemplete::setID);
        c.takeInto("name", t, &QZ_MineTemplete::setName);
        c.takeInto("icon", t, &QZ_MineTemplete::setIcon);
        c.takeInto("star", t, &QZ_MineTemplete::setStar);
        c.takeInto("cost", t, &QZ_MineTemplete::setCost);
        // operator[] adds a null pointer for a new id, so the release below runs only for a
        // repeated one, giving up the old row before its slot is overwritten.
        QZ_MineTemplete*& slot = m_templates[t->getID()];
        if (slot) slot->release();
        slot = t;
    }
}

QZ_MineTemplete* QZ_MiningDataManager::GetMineTemplete(int id) const {
    auto it = m_templates.find(id);
    return it == m_templates.end() ? nullptr : it->second;
}

QZ_MineDataUnit* QZ_MiningDataManager::GetMineData(int ownerId) {
    // Finds the first mine of that owner. The result points into the list: writes through it
    // change the shared mine, and it must not be kept once the element may be removed.
    auto it = std::find_if(m_mines.begin(), m_mines.end(),
                           [ownerId](const QZ_MineDataUnit& m) { return m.getOwnerID() == ownerId; });
    return it == m_mines.end() ? nullptr : &*it;
}

namespace {
template <class T>
T* at(std::vector<T>& list, int index) {
    // With three rows, index 3 or -1 gives null. A pointer that is returned holds only until the
    // vector grows, shrinks or is refilled.
    if (index < 0 || static_cast<size_t>(index) >= list.size()) return nullptr;
    return &list[static_cast<size_t>(index)];
}
}  // namespace

QZ_MineFriendData* QZ_MiningDataManager::GetMineFriendByIndex(int index) { return at(m_partners, index); }
QZ_MineFriendData* QZ_MiningDataManager::GetMinePartnerInviteByIndex(int index) { return at(m_invites, index); }
QZ_MineReportData* QZ_MiningDataManager::GetMineReportByIndex(int index) { return at(m_reports, index); }

void QZ_MiningDataManager::RemovePartnerInviteFromList(uint32_t roleId, uint8_t relation) {
    // Both fields must match, so the same role id under the other relation stays. Later rows move
    // up and change index: with row 0 removed, the old row 1 is found at index 0.
    m_invites.erase(std::remove_if(m_invites.begin(), m_invites.end(),
                                   [&](const QZ_MineFriendData& f) {
                                       return f.roleID == roleId && f.relation == relation;
                                   }),
                    m_invites.end());
}

void QZ_MiningDataManager::SendNotifyMessage(const char* name) {
    engine::NotificationCenter::getInstance()->postNotification(name);
}

std::string QZ_MiningDataManager::reportKey() {
    return std::string(kReportKey) + std::to_string(QZ_RoleData::getInstance()->getUID());
}

int QZ_MiningDataManager::endTime(uint32_t a, uint32_t b) {
    // Widened first because 10 - 40 in uint32_t would wrap to 4294967266 instead of giving -30.
    // With a = 3600, b = 600 and server time 1000000 the result is 1003000; the clamp keeps the
    // sum within what the cast to int can hold.
    int64_t v = static_cast<int64_t>(a) - static_cast<int64_t>(b) +
                static_cast<int64_t>(SocketClient::getInstance()->getServerTime());
    return static_cast<int>(std::clamp<int64_t>(v, INT_MIN, INT_MAX));
}

// Requests: the head and the fields in order; the reply is the number + 1 unless named.

bool QZ_MiningDataManager::cs_mine_info() { return sendEmptyRequest(kInfo), true; }
// The comma operator drops whatever the send yields, so true says only that the call was made, not
// that the request arrived.
bool QZ_MiningDataManager::cs_mine_explore() { return sendEmptyRequest(kExplore), true; }
bool QZ_MiningDataManager::cs_mine_self() { return sendEmptyRequest(kSelf), true; }
bool QZ_MiningDataManager::cs_mine_refresh() { return sendEmptyRequest(kRefresh), true; }
bool QZ_MiningDataManager::cs_mine_partners() { return sendEmptyRequest(kPartners), true; }
bool QZ_MiningDataManager::cs_mine_partner_invite_list() { return sendEmptyRequest(kInviteList), true; }
bool QZ_MiningDataManager::askInviteListToShow() {
    // Raised before sending, so the flag is already up when the list arrives.
    m_inviteListToShow = true;
    return cs_mine_partner_invite_list();
}
// Reads and clears in one step, so an ask is served once; two asks before a take still give a
// single true.
bool QZ_MiningDataManager::takeInviteListToShow() { return std::exchange(m_inviteListToShow, false); }
bool QZ_MiningDataManager::cs_mine_hist() { return sendEmptyRequest(kHist), true; }
bool QZ_MiningDataManager::cs_mine_dig() { return sendEmptyRequest(kDig), true; }
bool QZ_MiningDataManager::cs_mine_buff_info() { return sendEmptyRequest(kBuffInfo), true; }
bool QZ_MiningDataManager::cs_mine_buff() { return sendEmptyRequest(kBuff), true; }

namespace {
bool sendU32(uint16_t number, uint32_t value) {
    sendRequestWith(number, [value](SerBuffer* b) { b->WriteUINT32(value); });
    return true;
}
}  // namespace

// 13706: u32 owner id.
bool QZ_MiningDataManager::cs_mine_attack(uint32_t ownerId) { return sendU32(kAttack, ownerId); }
// 13712: u32 mine type id.
bool QZ_MiningDataManager::cs_mine_buy(uint32_t mineTypeId) { return sendU32(kBuy, mineTypeId); }
// 13723: u32 invited role id.
bool QZ_MiningDataManager::cs_mine_cancel_invite(uint32_t roleId) { return sendU32(kCancelInvite, roleId); }
// 13738: u32 owner id.
bool QZ_MiningDataManager::cs_mine_detail(uint32_t ownerId) { return sendU32(kDetail, ownerId); }

// 13717: u32 role id, u8 relation; remembers the invited partner first.
bool QZ_MiningDataManager::cs_mine_invite_guard(uint32_t roleId, uint8_t relation) {
    setInviteGuardID(static_cast<int>(roleId));
    sendRequestWith(kInviteGuard, [&](SerBuffer* b) {
        b->WriteUINT32(roleId);
        b->WriteUINT8(relation);
    });
    return true;
}

// 13722: u8 answer (1 agree, 2 decline), u32 inviter role id; answered by 13742.
bool QZ_MiningDataManager::cs_mine_partner_invite(uint8_t agree, uint32_t roleId) {
    // The reply is named because the default, 13722 + 1 = 13723, is the number of the cancel
    // request.
    sendRequestWith(
        kAnswerInvite,
        [&](SerBuffer* b) {
            b->WriteUINT8(agree);
            b->WriteUINT32(roleId);
        },
        kAnswerInviteReply);
    return true;
}

// 13735: u64 replay id, kept to name the fight when it comes.
bool QZ_MiningDataManager::cs_mine_replay(uint64_t replayId) {
    // There is one slot, so asking for another replay before the first arrives overwrites the id.
    m_pendingReplayID = replayId;
    sendRequestWith(kReplay, [replayId](SerBuffer* b) { b->WriteUINT64(replayId); });
    return true;
}

// 13740: u64 the last seen report id from the settings (0 when none), read unsigned as written.
bool QZ_MiningDataManager::cs_mine_unread_hist_num() {
    std::string stored = engine::SettingsStore::getInstance()->getStringForKey(reportKey());
    // The signed my_atoll would cap ids above 9223372036854775807; empty text gives 0 here.
    uint64_t last = my_atoull(stored);
    sendRequestWith(kUnreadHist, [last](SerBuffer* b) { b->WriteUINT64(last); });
    return true;
}
