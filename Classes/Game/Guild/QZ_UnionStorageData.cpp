#include "Game/Guild/QZ_UnionStorageData.h"

#include "Common/ReplyReader.h"
#include "Common/SendRequest.h"
#include "Common/SocketClient.h"
#include "Common/SocketRequest.h"
#include "Game/Guild/GuildMessages.h"
#include "Game/Guild/GuildPrompts.h"
#include "Game/Guild/QZ_GuildDataManager.h"
#include "Game/Item/ItemManager.h"
#include "engine/Log.h"

using namespace UnionStorageMsg;

namespace {
// u64 uid, u16 type id, u8 kind, u16 count, u16 applicant count.
constexpr uint32_t kEntryBytes = 15;

// The star of an item entry's template; false for a general entry or an item without template.
bool itemStar(const QZ_UnionStorageTemplete* entry, int& star) {
    if (entry->getType() == QZ_UnionStorageTemplete::kGeneral) return false;
    const ItemTemplete* t = ItemManager::getInstance()->getItemTempleteByID(entry->getItemTypeID());
    if (!t) return false;
    star = t->getItemStar();
    return true;
}

// u16 n, n x u32 applicant role id, appended in wire order; the applicant order is applied after
// each append (the storage list) or once at the end (the update push).
void readApplicants(ReplyReader& r, QZ_UnionStorageTemplete* entry, QZ_UnionStorageData* store, bool sortEach) {
    uint32_t n = r.bounded(r.get<uint16_t>(), 4);
    for (uint32_t i = 0; i < n; ++i) {
        uint32_t roleId = 0;
        if (!r.u32(roleId)) break;
        entry->addRequire(roleId);
        if (sortEach) store->sortReqList(entry);
    }
    if (!sortEach) store->sortReqList(entry);
}
}  // namespace

QZ_UnionStorageData::QZ_UnionStorageData()
    : QZ_ManagerSingleton("QZ_UnionStorageData", {kInfoReply, kReqReply, kAssignReply, kUpdate}),
      m_entries(engine::Array::create()) {
    m_entries->retain();
}

QZ_UnionStorageData::~QZ_UnionStorageData() {
    m_entries->removeAllObjects();
    m_entries->release();
}

QZ_UnionStorageTemplete* QZ_UnionStorageData::getUnionStorageTemplete(int index) const {
    if (index < 0 || static_cast<unsigned>(index) >= m_entries->count()) return nullptr;
    return static_cast<QZ_UnionStorageTemplete*>(m_entries->objectAtIndex(static_cast<unsigned>(index)));
}

QZ_UnionStorageTemplete* QZ_UnionStorageData::findEntry(uint64_t uid, unsigned* index) const {
    for (unsigned i = 0; i < m_entries->count(); ++i) {
        auto* e = static_cast<QZ_UnionStorageTemplete*>(m_entries->objectAtIndex(i));
        if (e->getItemUID() != uid) continue;
        if (index) *index = i;
        return e;
    }
    return nullptr;
}

void QZ_UnionStorageData::sortItemList() {
    unsigned n = m_entries->count();
    for (unsigned i = 0; i < n; ++i) {
        for (unsigned j = i + 1; j < n; ++j) {
            auto* a = static_cast<QZ_UnionStorageTemplete*>(m_entries->objectAtIndex(i));
            auto* b = static_cast<QZ_UnionStorageTemplete*>(m_entries->objectAtIndex(j));
            unsigned ca = a->getRequireArray()->count(), cb = b->getRequireArray()->count();
            bool swap = cb > ca;
            int starA = 0, starB = 0;
            if (cb == ca && itemStar(a, starA) && itemStar(b, starB)) swap = starB > starA;
            if (swap) m_entries->exchangeObjectAtIndex(i, j);
        }
    }
}

void QZ_UnionStorageData::sortReqList(QZ_UnionStorageTemplete* entry) {
    if (!entry) return;
    engine::Array* list = entry->getRequireArray();
    QZ_GuildDataManager* guild = QZ_GuildDataManager::getInstance();
    unsigned n = list->count();
    for (unsigned i = 0; i < n; ++i) {
        for (unsigned j = i + 1; j < n; ++j) {
            auto* a = static_cast<QZ_UnionStorageRequireTemplete*>(list->objectAtIndex(i));
            auto* b = static_cast<QZ_UnionStorageRequireTemplete*>(list->objectAtIndex(j));
            QZ_GuildMemberTemplete* ma = guild->getMemberInfoByRoleID(a->getRoleID());
            QZ_GuildMemberTemplete* mb = guild->getMemberInfoByRoleID(b->getRoleID());
            if (!ma || !mb) continue;
            bool swap = mb->getMemberContribution() > ma->getMemberContribution() ||
                        (mb->getMemberContribution() == ma->getMemberContribution() &&
                         mb->getMemberPower() > ma->getMemberPower());
            if (swap) list->exchangeObjectAtIndex(i, j);
        }
    }
}

void QZ_UnionStorageData::cs_family_storage_info() { sendEmptyRequest(kInfo); }

void QZ_UnionStorageData::cs_family_storage_req(uint64_t uid) { GuildPrompts::sendU64(kReq, uid); }

void QZ_UnionStorageData::cs_family_storage_assign(uint64_t uid, uint32_t roleId) {
    engine::log("Send proto:%d", kAssign);
    SocketClient* client = SocketClient::getInstance();
    SocketRequest* r = client->newRequest(kAssign);
    r->getBuffer()->WriteUINT64(uid);
    r->getBuffer()->WriteUINT32(roleId);
    client->sendRequest(r);
}

void QZ_UnionStorageData::onReply(uint16_t number, SerBuffer* buffer) {
    ReplyReader r(buffer);
    switch (number) {
        case kInfoReply: sc_family_storage_info(r); break;
        case kReqReply: sc_family_storage_req(r); break;
        case kAssignReply: sc_family_storage_assign(r); break;
        case kUpdate: sc_family_storage_update(r); break;
        default: break;
    }
}

// 13258: u8 result; for 1: u8 storage level, u16 max entries, u32 entries held, u16 n, n entry
// blocks (u64 uid, u16 type id, u8 kind, u16 count, u16 k, k x u32 applicant role id); the
// array is replaced, each applicant placed by the applicant order as it is appended, then the
// item order. Another result changes nothing (the guild hub shows "80000068"); a cut entry is
// not added.
void QZ_UnionStorageData::sc_family_storage_info(ReplyReader& r) {
    if (r.get<uint8_t>() != 1) return;
    r.readSet<uint8_t>(this, &QZ_UnionStorageData::setStorageLevel);
    r.readSet<uint16_t>(this, &QZ_UnionStorageData::setStorageMaxLen);
    r.readSet<uint32_t>(this, &QZ_UnionStorageData::setStorageItemLen);
    uint16_t count = 0;
    if (!r.u16(count)) return;
    m_entries->removeAllObjects();
    uint32_t n = r.bounded(count, kEntryBytes);
    for (uint32_t i = 0; i < n && r.ok(); ++i) {
        auto* entry = new QZ_UnionStorageTemplete();
        r.readSet<uint64_t>(entry, &QZ_UnionStorageTemplete::setItemUID);
        r.readSet<uint16_t>(entry, &QZ_UnionStorageTemplete::setItemTypeID);
        r.readSet<uint8_t>(entry, &QZ_UnionStorageTemplete::setType);
        r.readSet<uint16_t>(entry, &QZ_UnionStorageTemplete::setItemNum);
        readApplicants(r, entry, this, true);
        if (r.ok()) m_entries->addObject(entry);
        entry->release();
    }
    sortItemList();
}

// 13260: u8 result; 2 to 7: "30000324" to "30000329" (1 is confirmed by the push 13263).
void QZ_UnionStorageData::sc_family_storage_req(ReplyReader& r) {
    GuildPrompts::removeAll();
    uint8_t result = 0;
    if (!r.u8(result)) return;
    static const char* const kTexts[] = {"30000324", "30000325", "30000326", "30000327", "30000328", "30000329"};
    if (result >= 2 && result <= 7) GuildPrompts::toast(kTexts[result - 2]);
}

// 13262: u8 result; 1 to 5: "30000330" to "30000334".
void QZ_UnionStorageData::sc_family_storage_assign(ReplyReader& r) {
    GuildPrompts::removeAll();
    uint8_t result = 0;
    if (!r.u8(result)) return;
    static const char* const kTexts[] = {"30000330", "30000331", "30000332", "30000333", "30000334"};
    if (result >= 1 && result <= 5) GuildPrompts::toast(kTexts[result - 1]);
}

// 13263 (push): u64 item uid, u8 action, then by action: 1 a new entry (u16 kind, u16 type id,
// u16 count, all three taken); 2 the entry is gone; 3 new applicants (u16 n, n x u32 role id)
// and 4 withdrawn ones (the same), read only for a known entry, then its applicant order. The
// item order is applied at the end in every case.
void QZ_UnionStorageData::sc_family_storage_update(ReplyReader& r) {
    GuildPrompts::removeAll();
    uint64_t uid = 0;
    uint8_t action = 0;
    if (r.u64(uid) && r.u8(action)) {
        unsigned index = 0;
        QZ_UnionStorageTemplete* entry = findEntry(uid, &index);
        switch (action) {
            case 1: {
                uint16_t kind = 0, typeId = 0, count = 0;
                if (r.u16(kind) && r.u16(typeId) && r.u16(count)) {
                    auto* fresh = new QZ_UnionStorageTemplete();
                    fresh->setItemUID(uid);
                    fresh->setType(static_cast<uint8_t>(kind));
                    fresh->setItemTypeID(typeId);
                    fresh->setItemNum(count);
                    m_entries->addObject(fresh);
                    fresh->release();
                }
                break;
            }
            case 2:
                if (entry) m_entries->removeObjectAtIndex(index);
                break;
            case 3:
                if (entry) readApplicants(r, entry, this, false);
                break;
            case 4:
                if (entry) {
                    uint32_t n = r.bounded(r.get<uint16_t>(), 4);
                    for (uint32_t i = 0; i < n; ++i) {
                        uint32_t roleId = 0;
                        if (!r.u32(roleId)) break;
                        entry->removeRequire(roleId);
                    }
                    sortReqList(entry);
                }
                break;
            default: break;
        }
    }
    sortItemList();
}
