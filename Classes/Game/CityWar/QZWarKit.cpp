/*
 * Supplies helpers for hit points, remaining time, gold checks, map marks, button frames and
 * cards. Times are measured against the server clock, and the map marks come from the war data's
 * battle field and its city queries. The node helpers tolerate missing nodes. keptFrame and
 * showFrame work as a pair: one takes a picture's frame and holds it, the other puts a frame back
 * on a menu item.
 */
#include "Game/CityWar/QZWarKit.h"

#include <algorithm>
#include <cstdio>

#include "Common/QZ_Format.h"
#include "Common/QZ_TextMgr.h"
#include "Common/SocketClient.h"
#include "Game/CityWar/QZ_LayerQZWarMap.h"
#include "Game/CityWar/QZ_QZWarData.h"
#include "Game/General/QZ_NodeGer.h"
#include "Game/Guild/GuildScreenKit.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/UI/QZ_Message.h"
#include "engine/ControlButton.h"
#include "engine/MenuItemSprite.h"
#include "engine/NodeSearch.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"

namespace QZWarKit {

double hpPercent(uint64_t hp, uint64_t maxHp) {
    if (maxHp == 0) return 0.0;
    // Converted before multiplying, so large values cannot overflow and the fraction survives: 1
    // of 3 gives about 33.33. The result is not capped at 100.
    return static_cast<double>(hp) * 100.0 / static_cast<double>(maxHp);
}

int64_t secondsTo(uint32_t end) {
    return static_cast<int64_t>(end) - static_cast<int64_t>(SocketClient::getInstance()->getServerTime());
}

std::string timeLeft(uint32_t end) {
    // A passed end shows 00:00:00. Hours are not split into days: 3725 seconds give 01:02:05 and
    // 90061 give 25:01:01.
    int64_t left = std::max<int64_t>(0, secondsTo(end));
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", static_cast<int>(left / 3600), static_cast<int>(left % 3600 / 60),
                  static_cast<int>(left % 60));
    return buf;
}

// Adds both gold balances in 64 bits. When they fall short it also opens a prompt that can lead to
// goCharge, so call it when the player tries to pay, not merely to test a price.
bool goldCovers(int64_t price) {
    QZ_RoleData* role = QZ_RoleData::getInstance();
    if (static_cast<int64_t>(role->getGold()) + static_cast<int64_t>(role->getGoldBoune()) >= price) return true;
    std::string body = QZ_Format::fillKey("30000541", role->getQZWarVipLimit());
    QZ_Message::sharedQZ_Message()->showMessage(QZ_TextMgr::getText("30000154").c_str(), body.c_str(),
                                                QZ_TextMgr::getText("30000154").c_str(),
                                                QZ_TextMgr::getText("30000155").c_str(), role,
                                                menu_selector(QZ_RoleData::goCharge), nullptr);
    return false;
}

void showMapMarks(int32_t city, engine::Node* particle, engine::Node* own, engine::Node* nearby,
                  engine::Node* fight) {
    QZ_QZWarData* war = QZ_QZWarData::getInstance();
    const QZWarBattleFieldInfo& field = war->getBattleField();
    GuildScreenKit::show(particle, true);
    GuildScreenKit::show(own, static_cast<uint32_t>(city) == field.my_local);
    GuildScreenKit::show(nearby, war->isCityNearby(static_cast<int32_t>(field.my_local), city));
    // In state 2 the fight mark stays hidden, even for a city in battle.
    GuildScreenKit::show(fight, field.cur_state != 2 && war->isCityInBattle(static_cast<uint32_t>(city)));
}

QZ_LayerQZWarMap* mapAbove(engine::Node* node) {
    return engine::findSelfOrAncestor<QZ_LayerQZWarMap>(node);
}

bool setButtonFrames(engine::ControlButton* button, const std::string& normal, const std::string& other, int width,
                     int height) {
    if (!button) return false;
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
    frames->addSpriteFramesWithFile(kCitySheet);
    engine::SpriteFrame* a = frames->spriteFrameByName(normal);
    engine::SpriteFrame* b = frames->spriteFrameByName(other);
    // Both frames must be found before the button is touched, so a failure leaves its size and
    // pictures as they were. The second frame serves the highlighted and disabled states alike.
    if (!a || !b) return false;
    if (width > 0 && height > 0)
        button->setPreferredSize(engine::Size(static_cast<float>(width), static_cast<float>(height)));
    button->setBackgroundSpriteFrameForState(a, engine::ControlState::Normal);
    button->setBackgroundSpriteFrameForState(b, engine::ControlState::Highlighted);
    button->setBackgroundSpriteFrameForState(b, engine::ControlState::Disabled);
    return true;
}

void putCard(engine::Node* holder, uint16_t gerType, uint8_t quality) {
    if (!holder) return;
    // Emptied before the card is made, so a failed create leaves the holder empty.
    holder->removeAllChildrenWithCleanup(true);
    if (QZ_NodeGer* card = QZ_NodeGer::create(gerType, 0, quality)) {
        engine::Size s = holder->getContentSize();
        card->setPosition(engine::Point(s.width / 2, s.height / 2));
        holder->addChild(card);
    }
}

engine::SpriteFrame* keptFrame(engine::Node* image) {
    auto* sprite = dynamic_cast<engine::Sprite*>(image);
    engine::SpriteFrame* frame = sprite ? sprite->displayFrame() : nullptr;
    // The extra reference keeps the frame alive after the sprite shows another one. The caller
    // owns it and must release it; showFrame does not.
    if (frame) frame->retain();
    return frame;
}

void showFrame(engine::MenuItemSprite* item, engine::SpriteFrame* frame) {
    auto* image = item ? dynamic_cast<engine::Sprite*>(item->getNormalImage()) : nullptr;
    if (image && frame) image->setDisplayFrame(frame);
}

}  // namespace QZWarKit
