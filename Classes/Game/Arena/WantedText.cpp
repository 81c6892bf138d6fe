/*
 * Turns task numbers into label texts and puts stars and rewards on nodes the caller supplies.
 * Nothing is kept between calls, so the functions can be called in any order. The drawing
 * functions pass over missing nodes, which lets screens with different layouts share them.
 */
#include "Game/Arena/WantedText.h"

#include "Common/QZ_Format.h"
#include "Game/Item/ItemManager.h"
#include "Game/Item/QZ_NodeItem.h"
#include "Game/Item/RewardTempleteValue.h"
#include "engine/Array.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"

namespace WantedText {

std::string success(int base, uint32_t rate) {
    // The fraction is dropped: a rate of 2550 gives 25.5, so a bonus of 25.
    int bonus = static_cast<int>(rate * 100.0 / 10000);
    // Base 80 with bonus 25 would make 105, so the bonus becomes 20 and the text "80%+20%".
    if (base + bonus > 99) bonus = 100 - base;
    // A base above 100 makes the line above negative; the bonus part is then left out.
    if (bonus < 0) bonus = 0;
    std::string text = QZ_Format::fill("%d%%", base);
    if (bonus != 0) text += "+" + QZ_Format::fill("%d%%", bonus);
    return text;
}

std::string percentPlus(uint32_t score, uint32_t plus) {
    // Widened before multiplying, since a score of 50000000 x 100 already exceeds 32 bits. Score
    // 300 and plus 50 give 150.
    uint64_t value = static_cast<uint64_t>(score) * 100 * plus / 10000;
    return QZ_Format::fill("%d%%", value);  // the value's own width is used
}

std::string clock(int64_t seconds) {
    if (seconds < 0) seconds = 0;
    // Hours are not wrapped into days: 90061 seconds read "25:01:01".
    return QZ_Format::fill("%02d:%02d:%02d", static_cast<int>(seconds / 3600), static_cast<int>(seconds / 60 % 60),
                           static_cast<int>(seconds % 60));
}

void showStars(engine::Sprite* const (&stars)[5], int n) {
    for (int i = 0; i < 5; ++i)
        if (stars[i]) stars[i]->setVisible(i < n);
}

void showRewards(engine::Array* rewards, engine::Node* const* places, engine::LabelTTF* const* labels, int count,
                 uint32_t factor, int first) {
    if (!rewards) return;
    // Counts places, not rewards: with first 2 and count 5, rewards 0, 1 and 2 go to places 2, 3
    // and 4.
    int place = first;
    for (engine::Ref* o : *rewards) {
        if (place >= count) break;
        auto* v = static_cast<RewardTempleteValue*>(o);
        if (places[place])
            if (QZ_NodeItem* icon = QZ_NodeItem::create(static_cast<uint16_t>(v->getValueID()))) places[place]->addChild(icon);
        if (labels[place]) {
            labels[place]->setString(QZ_Format::fill("%s*%d", ItemManager::getInstance()->getItemNameByTid(v->getValueID()).c_str(),
                                                     static_cast<int>(v->getNumber() * factor)));
            labels[place]->setVisible(true);
        }
        // Moves on even when the place or label is missing, so icons and labels keep the same
        // index.
        ++place;
    }
}

}  // namespace WantedText
