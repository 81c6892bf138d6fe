/*
 * Stateless helpers that turn shared game data into nodes, times and texts. Ship lookups read the
 * guild manager's template array, island flags read the battle data, and count-downs read the
 * socket client's server time. Results therefore follow whatever those singletons hold at the
 * moment of the call.
 */
#include "Game/RedCliff/RedCliffKit.h"

#include "Common/QZ_Format.h"
#include "Common/SocketClient.h"
#include "Game/Guild/QZ_GuildDataManager.h"
#include "Game/Guild/ShipTemplete.h"
#include "Game/Item/ItemManager.h"
#include "Game/Item/RewardTempleteValue.h"
#include "Game/RedCliff/QZ_DataRedCliff.h"
#include "Game/RedCliff/RedCliffIds.h"
#include "engine/Array.h"
#include "engine/Log.h"
#include "engine/ProgressTimer.h"
#include "engine/Sprite.h"

namespace RedCliffKit {

engine::ProgressTimer* replaceByBar(engine::Sprite* sprite) {
    if (!sprite) return nullptr;
    engine::Node* parent = sprite->getParent();
    engine::Point at = sprite->getPosition();
    float sx = sprite->getScaleX(), sy = sprite->getScaleY();
    int z = sprite->getZOrder();
    // Leaving the parent may drop the last reference, so the sprite is held until the bar has been
    // created from it.
    sprite->retain();
    sprite->removeFromParentAndCleanup(false);
    sprite->setPosition(engine::Point(0, 0));
    engine::ProgressTimer* bar = engine::ProgressTimer::create(sprite);
    sprite->release();
    if (!bar) return nullptr;
    // This reference belongs to the caller and is separate from the one the parent takes below.
    bar->retain();
    bar->setType(engine::kProgressTimerTypeBar);
    bar->setScaleX(sx);
    bar->setScaleY(sy);
    // Midpoint x 0 anchors the bar at the left edge, and the change rate (1, 0) varies the width
    // only: at 30 percent the left 30 percent shows at full height.
    bar->setMidpoint(engine::Point(0, 1));
    bar->setBarChangeRate(engine::Point(1, 0));
    bar->setPosition(at);
    if (parent) parent->addChild(bar, z);
    return bar;
}

int32_t secondsUntil(uint64_t time) {
    uint32_t low = static_cast<uint32_t>(time & 0xFFFFFFFFULL);
    // The difference is taken modulo 2^32, so it survives a wrap: low 5 at server time 4294967291
    // gives 10. A passed time comes out negative and isn't clamped.
    return static_cast<int32_t>(low - SocketClient::getInstance()->getServerTime());
}

std::string clockText(int64_t seconds) {
    // 90061 seconds give "25:01:01", as hours run on past a day.
    return engine::formatString("%02lld:%02lld:%02lld", static_cast<long long>(seconds / 3600),
                                static_cast<long long>(seconds % 3600 / 60), static_cast<long long>(seconds % 60));
}

ShipTemplete* templateAt(int index) {
    engine::Array* list = QZ_GuildDataManager::getInstance()->getShipTempleteArray();
    // The negative test precedes the unsigned cast, which would turn -1 into a huge index.
    if (!list || index < 0 || static_cast<unsigned>(index) >= list->count()) return nullptr;
    return static_cast<ShipTemplete*>(list->objectAtIndex(static_cast<unsigned>(index)));
}

int templateIndexOf(int shipType) {
    engine::Array* list = QZ_GuildDataManager::getInstance()->getShipTempleteArray();
    if (!list) return -1;
    int i = 0;
    for (engine::Ref* o : *list) {
        if (static_cast<ShipTemplete*>(o)->getShipType() == shipType) return i;
        ++i;
    }
    return -1;
}

std::string islandFlagMember(int island, int owner) {
    static const char* const kIslandNames[3] = {"Left", "Middle", "Right"};
    static const char* const kOwnerNames[3] = {"Neutral", "Wei", "Shu"};
    // Both arguments count from 0 and aren't checked, so they must lie in 0 to 2: island 1 and
    // owner 2 give "m_pSpriteMiddleIslandShu".
    return std::string("m_pSprite") + kIslandNames[island] + "Island" + kOwnerNames[owner];
}

void showIslandOwners(engine::Sprite* const (&flags)[3][3]) {
    static const uint16_t kIslands[3] = {RedCliff::kIslandLeft, RedCliff::kIslandMiddle, RedCliff::kIslandRight};
    // Hiding comes before the data check, so no old flag stays up when the battle data isn't
    // ready.
    for (auto& island : flags)
        for (engine::Sprite* flag : island)
            if (flag) flag->setVisible(false);
    if (!QZ_DataRedCliff::isReady()) return;
    for (int i = 0; i < 3; ++i) {
        uint8_t owner = QZ_DataRedCliff::getInstance()->getIslandOwnerById(kIslands[i]);
        // Owners count from 1 and the flag columns from 0: owner 3 on island 10002 shows
        // flags[1][2]. An owner outside 1 to 3 shows no flag.
        if (owner >= RedCliff::kNeutral && owner <= RedCliff::kCampShu && flags[i][owner - 1])
            flags[i][owner - 1]->setVisible(true);
    }
}

// A general's value id goes through the item names as well (none: an empty name).
std::string rewardText(engine::Array* rewards) {
    unsigned n = rewards ? rewards->count() : 0;
    if (n < 1 || n > 3) return "";
    std::string out;
    for (engine::Ref* o : *rewards) {
        auto* v = static_cast<RewardTempleteValue*>(o);
        // The blank goes in only between entries, giving a form like "A*2 B*1".
        if (!out.empty()) out += " ";
        out += QZ_Format::fill("%s*%d", ItemManager::getInstance()->getItemNameByTid(v->getValueID()), v->getNumber());
    }
    return out;
}

}  // namespace RedCliffKit
