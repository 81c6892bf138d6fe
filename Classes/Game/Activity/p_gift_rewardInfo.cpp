/*
 * Decodes the opened packet's body in wire order, senders then rewards, each entry overwriting the
 * one before. A false result can still leave fields filled from entries read earlier.
 */
#include "Game/Activity/p_gift_rewardInfo.h"

#include "Common/ReplyReader.h"

namespace {
// u32 role id, u16 empty name, u8 title, u8 male.
constexpr uint32_t kSenderBytes = 4 + 2 + 1 + 1;
// u8 type, u32 value id, u32 number.
constexpr uint32_t kRewardBytes = 1 + 4 + 4;
}  // namespace

bool p_gift_rewardInfo::read(ReplyReader& r) {
    uint16_t n = 0;
    if (!r.u16(n)) return false;
    for (uint32_t i : r.entries(n, kSenderBytes)) {
        (void)i;
        p_gift_sendInfo s;
        r.u32(s.roleId);
        r.str(s.name);
        r.u8(s.titleId);
        // Reading into a local first keeps a cut entry out of the stored sender.
        if (!r.u8(s.isMale)) break;
        // With no entry read, sender keeps its earlier value, null in a new struct.
        if (!sender) sender = std::make_unique<p_gift_sendInfo>();
        *sender = s;
    }
    if (!r.u16(n)) return false;
    for (uint32_t i : r.entries(n, kRewardBytes)) {
        (void)i;
        uint8_t type = 0;
        uint32_t id = 0, count = 0;
        r.u8(type);
        r.u32(id);
        if (!r.u32(count)) break;
        rewardType = type;
        valueId = id;
        number = count;
    }
    return r.ok();
}
