/*
 * Builds a rebate item from a reply in wire order, keeping its lines in a retained array that
 * serves the lookups by index until the destructor releases it.
 */
#include "Game/Activity/QZ_DataRebateItem.h"

#include "Common/ReplyReader.h"

QZ_DataRebateItem::QZ_DataRebateItem() : m_infos(engine::Array::create()) { m_infos->retain(); }

QZ_DataRebateItem::~QZ_DataRebateItem() { m_infos->release(); }

// u8 id, string name, u8 status, u32 start, u32 close, u32 reward time, u16 m, m lines (u8 type,
// u8 ratio, u32 amount).
QZ_DataRebateItem* QZ_DataRebateItem::create(ReplyReader& r) {
    QZ_DataRebateItem* item = new QZ_DataRebateItem();
    // Autoreleased before the first read, so the null returns below need no release of their own.
    item->autorelease();
    r.u8(item->m_rebateID);
    r.str(item->m_name);
    r.u8(item->m_Status);
    r.u32(item->m_StartTim);
    r.u32(item->m_CloseTime);
    r.u32(item->m_RewardTime);
    uint16_t lines = 0;
    if (!r.u16(lines)) return nullptr;
    for (uint32_t i : r.entries(lines, QZ_DataRebateInfo::kWireBytes)) {
        (void)i;
        QZ_DataRebateInfo* info = new QZ_DataRebateInfo();
        info->autorelease();
        uint8_t type = 0, ratio = 0;
        uint32_t amount = 0;
        r.u8(type);
        r.u8(ratio);
        // A line whose amount cannot be read is not added, and the failed check after the loop
        // then gives null instead of an item with some lines lacking.
        if (!r.u32(amount)) break;
        info->setType(type);
        info->setRatio(ratio);
        info->setAmount(amount);
        item->m_infos->addObject(info);
    }
    return r.failed() ? nullptr : item;
}

QZ_DataRebateInfo* QZ_DataRebateItem::getRebateInfoByIndex(unsigned i) const {
    return i < m_infos->count() ? static_cast<QZ_DataRebateInfo*>(m_infos->objectAtIndex(i)) : nullptr;
}
