#include "Game/Arena/ArenaText.h"

#include <vector>

#include "Game/UI/QZ_RewardData.h"
#include "engine/Log.h"

namespace ArenaText {

std::string rewardLine(const QZ_RewardData* reward) {
    std::string line;
    if (!reward) return line;
    std::vector<p_items> items;
    reward->getAllItemsDetail(items);
    for (const p_items& item : items) {
        if (!line.empty()) line += " ";
        line += engine::formatString("%s*%d", item.name.c_str(), static_cast<int>(item.num));
    }
    return line;
}

}  // namespace ArenaText
