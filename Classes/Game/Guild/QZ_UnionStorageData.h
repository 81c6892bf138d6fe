// The guild storage's data: its size and its entries with their applicants, in display order.
#pragma once

#include <cstdint>

#include "Common/QZ_Property.h"
#include "Common/QZ_ReplyManager.h"
#include "Game/Guild/QZ_UnionStorageTemplete.h"
#include "engine/Array.h"

class ReplyReader;

// Process-wide, made by the loading after login (which asks for the storage) and destroyed with
// the other managers; the storage screens read it. The entries are kept in the item order and
// each entry's applicants in the applicant order (both exchange schemes, see sortItemList and
// sortReqList). Main thread only.
class QZ_UnionStorageData : public QZ_ManagerSingleton<QZ_UnionStorageData> {
public:
    static QZ_UnionStorageData* getInstance() { return instance(); }
    static void destoryInstance() { drop(); }

    QZ_PROPERTY(uint8_t, StorageLevel)
    QZ_PROPERTY(uint16_t, StorageMaxLen)
    QZ_PROPERTY(uint32_t, StorageItemLen)

public:
    engine::Array* getStorageArray() const { return m_entries; }  // QZ_UnionStorageTemplete
    // The entry at that place of the display order, or none past the end.
    QZ_UnionStorageTemplete* getUnionStorageTemplete(int index) const;

    // For each position i, every later entry j is exchanged into i when it has more applicants,
    // or as many and a higher item star; a general entry (kind 2) has no item template, and a tie
    // of applicants with an entry without template keeps the order.
    void sortItemList();
    // The same scheme over the applicants: the member of j moves into i when the guild member's
    // contribution is higher, or equal and the fight power higher; a pair with an applicant who
    // is no member keeps its order.
    void sortReqList(QZ_UnionStorageTemplete* entry);

    // 13257, no fields (reply 13258).
    void cs_family_storage_info();
    // 13259: u64 item uid (reply 13260).
    void cs_family_storage_req(uint64_t uid);
    // 13261: u64 item uid, u32 receiver role id (reply 13262).
    void cs_family_storage_assign(uint64_t uid, uint32_t roleId);

private:
    friend class QZ_ManagerSingleton<QZ_UnionStorageData>;
    QZ_UnionStorageData();
    ~QZ_UnionStorageData() override;

    void onReply(uint16_t number, SerBuffer* buffer) override;
    void sc_family_storage_info(ReplyReader& r);
    void sc_family_storage_req(ReplyReader& r);
    void sc_family_storage_assign(ReplyReader& r);
    void sc_family_storage_update(ReplyReader& r);
    QZ_UnionStorageTemplete* findEntry(uint64_t uid, unsigned* index = nullptr) const;

    engine::Array* m_entries;
};
