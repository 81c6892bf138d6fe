// The treasure scramble's records.
#pragma once

#include <cstdint>
#include <string>

// A composition's state: 0 idle, 1 composing until the end time, 2 finished, 3 broken off; other
// values are kept as received.
enum kmComposeState : uint32_t {
    kComposeIdle = 0,
    kComposeRunning = 1,
    kComposeFinished = 2,
    kComposeBroken = 3,
    kComposeUnknown = 5,  // the answer for a recipe the table lacks
};

// One material of a recipe: how many pieces of which item.
struct sMaterialUnit {
    uint32_t needCount = 0;
    uint32_t itemType = 0;
};

// One recipe of the compose table and its live state.
struct sComposeInformation {
    static constexpr int kMaterials = 5;
    kmComposeState state = kComposeIdle;
    uint32_t endTime = 0;  // server seconds at which a running composition ends
    uint32_t composeID = 0;
    sMaterialUnit materials[kMaterials];
    uint32_t generateItemID = 0;
};

// A rob target of the targets-by-piece reply.
struct sRoleInformation {
    uint32_t roleID = 0;
    uint8_t sex = 0;
    uint16_t level = 0;
    std::string name;
    uint8_t rebirthTitle = 0;  // rebirth count x 10 + title id
    uint64_t fightPower = 0;
    uint32_t value = 0;  // read and kept, shown nowhere
    std::string guildName;
};

// A rob target of the targets-by-treasure reply.
struct sRoleInformation121 {
    uint32_t roleID = 0;
    uint8_t sex = 0;
    uint8_t rebirthCount = 0;
    uint16_t level = 0;
    std::string name;
    uint8_t titleID = 0;
    uint64_t fightPower = 0;
    uint32_t value = 0;
    uint16_t itemTypeID = 0;  // the piece this target holds
    std::string guildName;
};

// One raid of a one-key rob series. On the wire a signed u16: negative lost, else won with the
// piece item id (0 for none).
struct sOneKeyTreasureRobResult {
    static constexpr uint32_t kWonReputation = 20, kLostReputation = 16;
    uint32_t reputation = 0;
    uint32_t pieceItemID = 0;
    bool won = false;

    static sOneKeyTreasureRobResult fromWire(uint16_t value) {
        sOneKeyTreasureRobResult r;
        r.won = static_cast<int16_t>(value) >= 0;
        r.reputation = r.won ? kWonReputation : kLostReputation;
        r.pieceItemID = r.won ? value : 0;
        return r;
    }
};
