/*
 * Fills a reward from a reply: five amounts, then items, then generals, each read in message
 * order. Both lists are only appended to, so a second read on the same object adds to the first.
 */
#include "Game/Guild/QZ_RewardInfo.h"

#include "Common/ReplyReader.h"
#include "Game/Guild/QZ_GerView.h"
#include "Game/Guild/QZ_ItemView.h"

// Retained to keep both arrays alive past this call; the releases in the destructor pair with
// these.
QZ_RewardInfo::QZ_RewardInfo() : m_items(engine::Array::create()), m_gers(engine::Array::create()) {
    m_items->retain();
    m_gers->retain();
}

QZ_RewardInfo::~QZ_RewardInfo() {
    m_items->release();
    m_gers->release();
}

void QZ_RewardInfo::read(ReplyReader& r) {
    r.readSet<uint32_t>(this, &QZ_RewardInfo::setCoinValeu);
    r.readSet<uint32_t>(this, &QZ_RewardInfo::setRoleExp);
    r.readSet<uint32_t>(this, &QZ_RewardInfo::setGerExp);
    r.readSet<uint32_t>(this, &QZ_RewardInfo::setGoldValue);
    r.readSet<uint32_t>(this, &QZ_RewardInfo::setReputationValue);
    // 6 is the size of one item: 2 + 1 + 1 + 2 bytes.
    uint32_t n = r.bounded(r.get<uint16_t>(), 6);
    for (uint32_t i = 0; i < n && r.ok(); ++i) {
        auto* item = new QZ_ItemView();
        r.readSet<uint16_t>(item, &QZ_ItemView::setItemTypeID);
        r.readSet<uint8_t>(item, &QZ_ItemView::setItemLevel);
        r.readSet<uint8_t>(item, &QZ_ItemView::setItemRank);
        r.readSet<uint16_t>(item, &QZ_ItemView::setItemNum);
        m_items->addObject(item);
        // The list holds its own reference, so dropping the one from new leaves it the owner.
        item->release();
    }
    uint32_t m = r.bounded(r.get<uint16_t>(), 6);
    for (uint32_t i = 0; i < m && r.ok(); ++i) {
        auto* ger = new QZ_GerView();
        r.readSet<uint16_t>(ger, &QZ_GerView::setGerQuality);
        r.readSet<uint16_t>(ger, &QZ_GerView::setGerLevel);
        r.readSet<uint16_t>(ger, &QZ_GerView::setGerTypeID);
        m_gers->addObject(ger);
        ger->release();
    }
}

// Duplicates are not summed: items (7, count 3) and (7, count 5) give 3 for type id 7.
uint16_t QZ_RewardInfo::firstItemCount(uint16_t typeId) const {
    for (engine::Ref* o : *m_items) {
        auto* item = static_cast<QZ_ItemView*>(o);
        if (item->getItemTypeID() == typeId) return item->getItemNum();
    }
    return 0;
}
