// The reward block that many replies and pushes carry: five currency amounts, items and generals.
#pragma once

#include <cstdint>
#include <vector>

#include "Game/Activity/PropInfo.h"
#include "Game/Item/RewardTempleteValue.h"
#include "Game/Social/p_items.h"
#include "engine/Array.h"
#include "engine/Ref.h"

class ReplyReader;
class SerBuffer;
class QZ_LayerWindow;

// One reward item of the block.
struct p_item_view_ {
    uint16_t itemTypeID = 0;
    uint8_t itemLevel = 0;
    uint8_t itemRank = 0;
    uint16_t itemNum = 0;
};

// One reward general of the block (always one general).
struct p_ger_view_ {
    uint16_t gerQuality = 0;
    uint16_t gerLevel = 0;
    uint16_t gerTypeID = 0;
};

// Wire layout (big-endian, no prefix of its own), read at the buffer's read position:
//   u32 coin, u32 role experience, u32 general experience, u32 gold, u32 reputation,
//   u16 N, N x (u16 item type id, u8 level, u8 rank, u16 count),
//   u16 M, M x (u16 quality, u16 level, u16 general type id).
// A block without reward is 24 bytes. Counts are bounded by the bytes left; a cut block leaves
// zeros. As reward values, the amounts are the currency items below (type 1), in the order coin,
// role experience, general experience, gold, reputation.
class QZ_RewardData : public engine::Ref {
public:
    static constexpr uint16_t kCoinID = 21100;
    static constexpr uint16_t kGoldID = 21101;
    static constexpr uint16_t kReputationID = 21102;
    static constexpr uint16_t kRoleExpID = 21103;
    static constexpr uint16_t kGerExpID = 21104;
    // The smallest block (no items, no generals): a count of blocks is bounded by it.
    static constexpr uint32_t kEmptyBlockBytes = 24;
    static constexpr uint32_t kEntryBytes = 6;
    // Reward value types.
    static constexpr uint8_t kTypeItem = 1;
    static constexpr uint8_t kTypeGer = 2;

    // A new autoreleased reward value.
    static RewardTempleteValue* makeValue(uint8_t type, uint16_t valueID, uint32_t number) {
        return RewardTempleteValue::create()->setType(type)->setValueID(valueID)->setNumber(number);
    }

    // Item types 20 to 23 are pieces: their icons carry the piece mark.
    static bool isPieceItemType(uint8_t type) { return type >= 20 && type <= 23; }

    // A block read from the buffer, autoreleased (callers that keep it retain it).
    static QZ_RewardData* create(SerBuffer* buffer);
    static QZ_RewardData* create(ReplyReader& reader);
    QZ_RewardData() = default;
    QZ_RewardData(const QZ_RewardData& other);
    QZ_RewardData& operator=(const QZ_RewardData& other);

    virtual bool init(SerBuffer* buffer);
    // Reads one block inside a reply read with its own reader (a cut block spends it).
    void read(ReplyReader& reader);
    void reset(SerBuffer* buffer);
    void reset(ReplyReader& reader);
    void cleanUp();

    uint16_t getRewardItemsCount() const { return static_cast<uint16_t>(items.size()); }
    uint16_t getRewardGersCount() const { return static_cast<uint16_t>(gers.size()); }
    bool queryRewardItemByIndex(p_item_view_& out, uint16_t index) const;
    bool queryRewardItemByIndex(p_item_view_* out, uint16_t index) const { return out && queryRewardItemByIndex(*out, index); }
    bool queryRewardGerByIndex(p_ger_view_& out, uint16_t index) const;
    bool queryRewardGerByIndex(p_ger_view_* out, uint16_t index) const { return out && queryRewardGerByIndex(*out, index); }

    // Appends RewardTempleteValue objects to the array: the non-zero amounts, every item, every
    // general (number 1).
    void convert2TemplateValueArray(engine::Array* values) const;
    // The same, but a value of an id and type already in the array has its number raised instead.
    void convert2TemplateValueArrayAndMerge(engine::Array* values) const;
    // The first reward value of the array with that value id and type, or null.
    static RewardTempleteValue* getRewardTempleteValueByItemIDAndType(engine::Array* values, uint16_t valueID,
                                                                       uint8_t type);

    // Shows the block in the shared reward popups, pushed on the parent window (or, without one,
    // with pushRewardLayer); 0 when the block holds no reward, else 1.
    int showReward(QZ_LayerWindow* parent, int fontSize) const;
    // The same in the city battle's worship reward popup, with its city number.
    int showWorshipReward(QZ_LayerWindow* parent, int fontSize, uint32_t cityNumber) const;
    // Pushes a popup on the main scene's current window; without one it is not shown at all.
    static void pushRewardLayer(QZ_LayerWindow* popup);

    bool getAllItemsDetail(std::vector<p_items>& list) const;
    bool getAllItemsPropInfo(std::vector<PropInfo>& list) const;

    uint32_t coin = 0;
    uint32_t roleExp = 0;
    uint32_t gerExp = 0;
    uint32_t gold = 0;
    uint32_t reputation = 0;
    std::vector<p_item_view_> items;
    std::vector<p_ger_view_> gers;

private:
    void convert(engine::Array* values, bool merge) const;
};
