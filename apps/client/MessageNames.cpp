/*
 * Turns a message number into a readable name by binary search in a fixed table. A number with its
 * own entry gets that name; otherwise the entry one below it is tried and its name returned with "
 * reply" added.
 */
#include "MessageNames.h"

#include <algorithm>
#include <iterator>

namespace {

struct Entry {
    uint16_t number;
    const char* name;
};

// Sorted by number. Requests by their sender names without "cs_"; pushes by what they carry.
const Entry kNames[] = {
    {10007, "kick notice"},
    {10013, "account_heart"},
    {10101, "role_info"},
    {10124, "role_setting"},
    {10128, "role_buy_coin_value"},
    {10201, "battle_progress"},
    {10203, "battle_info"},
    {10206, "battle_challenge"},
    {10208, "battle_perfect_reward"},
    {10213, "battle_challenge_ultra"},
    {10214, "battle_dungeon_raids"},
    {10216, "battle_challenge_hard"},
    {10401, "ger_info"},
    {10407, "ger_standup"},
    {10409, "ger_move_pos"},
    {10411, "ger_pos_list"},
    {10416, "ger_detail"},
    {10450, "ger_lieu_pos_list"},
    {10452, "ger_lieu_standup"},
    {10456, "ger_lieu_untie"},
    {10459, "ger_lieu_info_list"},
    {10469, "ger_lieu_tie_info"},
    {10472, "ger_lieu_refresh_freetimes"},
    {10504, "explore_dungeon_list"},
    {10507, "explore_challenge_encounter"},
    {10514, "explore_collect"},
    {10520, "explore_encounter_pass_reward"},
    {10601, "item_bag"},
    {10604, "item_equip"},
    {11001, "daily_get_list"},
    {11101, "card_get_list"},
    {11122, "card_times"},
    {11601, "gather_get_list"},
    {11801, "invite_info"},
    {12701, "role_challengegod_info"},
    {13301, "monthVIP_info"},
    {13804, "gerstar_openneed"},
    {14027, "ger_info page"},
    {14028, "item_bag page"},
    {14501, "ger_letter_get_info"},
    {15301, "reinforcements_pos_info"},
    {15304, "reinforcements_active_pos"},
    {15401, "talent_info"},
    {15708, "through_ger_standup"},
    {16201, "gemstone_info"},
    {16901, "rune_stone"},
    {16906, "rune_info"},
    {16908, "rune_config"},
    {17401, "genius_info"},
    {17405, "genius_open"},
    {17407, "genius_level_up"},
    {17409, "genius_reset"},
};

const char* find(uint16_t number) {
    // The search needs ascending numbers: an entry put out of order can be missed. For 10102 it
    // stops at 10124, which is not equal, so the result is null; past 17409 it gives the end,
    // which must be tested before it is read.
    auto it = std::lower_bound(std::begin(kNames), std::end(kNames), number,
                               [](const Entry& e, uint16_t n) { return e.number < n; });
    return it != std::end(kNames) && it->number == number ? it->name : nullptr;
}

}  // namespace

std::string MessageNames::nameOf(uint16_t number) {
    // An exact entry wins over the reply rule: 14028 is "item_bag page", not "ger_info page
    // reply", although 14027 is in the table too.
    if (const char* name = find(number)) return name;
    // Zero has no number below it; the cast would wrap it to 65535.
    if (number > 0)
        if (const char* request = find(static_cast<uint16_t>(number - 1))) return std::string(request) + " reply";
    return std::string();
}
