// The reward block that many replies and pushes carry: five currency amounts, items and generals.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/Array.h"
#include "engine/Ref.h"

class SerBuffer;

// One reward item of the block.
struct p_item_view_ {
    uint16_t itemTypeID = 0;
    uint8_t itemLevel = 0;
    uint8_t itemRank = 0;
    uint16_t itemNum = 0;
};

// One reward general of the block.
struct p_ger_view_ {
    uint16_t gerQuality = 0;
    uint16_t gerLevel = 0;
    uint16_t gerTypeID = 0;
};

// Wire layout (big-endian), read at the buffer's read position:
//   u32 coin, u32 role experience, u32 general experience, u32 gold, u32 reputation,
//   u16 N, N x (u16 item type id, u8 level, u8 rank, u16 count),
//   u16 M, M x (u16 quality, u16 level, u16 general type id).
// TODO: stand-in of the reward block; the UI toolkit's block adds the queries, the merge, the
// display lists and the popups it opens. Here the reader and the conversion to reward values.
class QZ_RewardData : public engine::Ref {
public:
    static constexpr uint16_t kCoinID = 21100;
    static constexpr uint16_t kGoldID = 21101;
    static constexpr uint16_t kReputationID = 21102;
    static constexpr uint16_t kRoleExpID = 21103;
    static constexpr uint16_t kGerExpID = 21104;
    // The smallest block (no items, no generals) and the size of one entry.
    static constexpr uint32_t kEmptyBlockBytes = 24;
    static constexpr uint32_t kEntryBytes = 6;

    // A block read from the buffer, autoreleased.
    static QZ_RewardData* create(SerBuffer* buffer);
    virtual bool init(SerBuffer* buffer);

    // Appends the block's reward values: the non-zero amounts (coin, role experience, general
    // experience, gold, reputation), every item, every general (number 1).
    void convert2TemplateValueArray(engine::Array* values) const;

    uint32_t coin = 0;
    uint32_t roleExp = 0;
    uint32_t gerExp = 0;
    uint32_t gold = 0;
    uint32_t reputation = 0;
    std::vector<p_item_view_> items;
    std::vector<p_ger_view_> gers;
};
