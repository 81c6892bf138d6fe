#include "Game/UI/QZ_RewardData.h"

#include "Common/SerBuffer.h"
#include "Common/WireCount.h"
#include "Game/Item/RewardTempleteValue.h"

namespace {

uint16_t readCount(SerBuffer& b) {
    uint16_t count = 0;
    b.ReadUINT16(count);
    return static_cast<uint16_t>(boundedCount(count, b, QZ_RewardData::kEntryBytes));
}

void add(engine::Array* values, uint8_t type, uint16_t id, uint32_t number) {
    values->addObject(RewardTempleteValue::create()->setType(type)->setValueID(id)->setNumber(number));
}

}  // namespace

QZ_RewardData* QZ_RewardData::create(SerBuffer* buffer) {
    QZ_RewardData* data = new QZ_RewardData();
    return engine::autoreleasedIfInit(data, data->init(buffer));
}

// A cut block leaves what it did not carry at zero; each count is bounded by the entries left.
bool QZ_RewardData::init(SerBuffer* buffer) {
    if (!buffer) return true;
    buffer->ReadUINT32(coin);
    buffer->ReadUINT32(roleExp);
    buffer->ReadUINT32(gerExp);
    buffer->ReadUINT32(gold);
    buffer->ReadUINT32(reputation);
    items.resize(readCount(*buffer));
    for (p_item_view_& v : items) {
        buffer->ReadUINT16(v.itemTypeID);
        buffer->ReadUINT8(v.itemLevel);
        buffer->ReadUINT8(v.itemRank);
        buffer->ReadUINT16(v.itemNum);
    }
    gers.resize(readCount(*buffer));
    for (p_ger_view_& v : gers) {
        buffer->ReadUINT16(v.gerQuality);
        buffer->ReadUINT16(v.gerLevel);
        buffer->ReadUINT16(v.gerTypeID);
    }
    return true;
}

void QZ_RewardData::convert2TemplateValueArray(engine::Array* values) const {
    if (!values) return;
    const std::pair<uint16_t, uint32_t> amounts[] = {
        {kCoinID, coin}, {kRoleExpID, roleExp}, {kGerExpID, gerExp}, {kGoldID, gold}, {kReputationID, reputation}};
    for (const auto& a : amounts)
        if (a.second) add(values, 1, a.first, a.second);
    for (const p_item_view_& v : items) add(values, 1, v.itemTypeID, v.itemNum);
    for (const p_ger_view_& v : gers) add(values, 2, v.gerTypeID, 1);
}
