/*
 * Turns one reward block of a reply into a p_reward, field by field in wire order. Items and
 * generals share a single tail pointer, so the generals follow the items in rewardList. A failed
 * entry read breaks out of its own loop only, and r.ok() at the end gives the verdict.
 */
#include "Game/Fight/FightRewardReader.h"

#include "Common/ReplyReader.h"
#include "Game/Fight/FightRecord.h"

namespace FightRewardReader {

namespace {
// Bytes per entry, which must match what each loop reads: here position 1, experience 4 and
// level-up flag 1.
constexpr uint32_t kGerExpBytes = 1 + 4 + 1;
constexpr uint32_t kItemBytes = 2 + 1 + 1 + 2;
constexpr uint32_t kGerBytes = 2 + 2 + 2;
}  // namespace

bool read(ReplyReader& r, p_reward* reward) {
    if (!reward) return false;
    r.u32(reward->coin);
    r.u32(reward->roleExp);
    uint16_t count = 0;
    r.u16(count);
    p_ger_add_exp** expTail = &reward->gerExpList;
    for (auto each = r.entries(count, kGerExpBytes); each.next();) {
        p_ger_add_exp e;
        if (!r.u8(e.gerPos) || !r.i32(e.addExp) || !r.u8(e.levelUp)) break;
        *expTail = new p_ger_add_exp(e);
        expTail = &(*expTail)->next;
    }
    r.u32(reward->thirdAmount);
    p_reward_unit** tail = &reward->rewardList;
    count = 0;
    r.u16(count);
    for (auto each = r.entries(count, kItemBytes); each.next();) {
        p_reward_unit u;
        uint8_t level = 0, rank = 0;
        uint16_t num = 0;
        if (!r.u16(u.typeID) || !r.u8(level) || !r.u8(rank) || !r.u16(num)) break;
        u.level = level;
        u.rank = rank;
        u.num = num;
        *tail = new p_reward_unit(u);
        tail = &(*tail)->next;
    }
    count = 0;
    r.u16(count);
    for (auto each = r.entries(count, kGerBytes); each.next();) {
        p_reward_unit u;
        if (!r.u16(u.rank) || !r.u16(u.level) || !r.u16(u.typeID)) break;
        // -1 cannot clash with an item count, which is 0 to 65535.
        u.num = -1;
        *tail = new p_reward_unit(u);
        tail = &(*tail)->next;
    }
    return r.ok();
}

}  // namespace FightRewardReader
