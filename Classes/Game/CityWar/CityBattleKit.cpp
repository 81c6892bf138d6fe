/*
 * Gives the city battle's screens helpers that keep no state of their own: they read the data
 * manager, the title table and the server clock, and act on the nodes, lists or readers passed in.
 * Ownership, phase and neighbour checks decide whether a city may be opened and which screen shows
 * it. The bidding rule builds on the count of own cities, and both ways of showing a face share
 * one frame lookup.
 */
#include "Game/CityWar/CityBattleKit.h"

#include "Common/QZ_Format.h"
#include "Common/QZ_TextMgr.h"
#include "Common/ReplyReader.h"
#include "Common/SocketClient.h"
#include "Common/SocketManager.h"
#include "Game/CityWar/CB_BuffInfo.h"
#include "Game/CityWar/CB_CityDetail.h"
#include "Game/CityWar/CB_CityInfo.h"
#include "Game/CityWar/CB_FightInfomation.h"
#include "Game/CityWar/CB_FightProgress.h"
#include "Game/CityWar/QZ_CityBattleData.h"
#include "Game/Guild/PillageKit.h"
#include "Game/Guild/QZ_GuildDataManager.h"
#include "Game/Role/QZ_TitleManager.h"
#include "Game/Role/QZ_TitleTemplete.h"
#include "Game/UI/QZ_Message.h"
#include "engine/Integer.h"
#include "engine/LabelTTF.h"
#include "engine/ScrollView.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"

namespace CityBattleKit {

namespace {
const engine::Color3B kBuffOn(0, 255, 0), kBuffOff(137, 137, 137);
QZ_CityBattleData* data() { return QZ_CityBattleData::getInstance(); }
}  // namespace

void setText(engine::LabelTTF* label, const std::string& text) {
    if (label) label->setString(text);
}

void show(engine::Node* node, bool shown) {
    if (node) node->setVisible(shown);
}

int64_t serverTime() { return static_cast<int64_t>(SocketClient::getInstance()->getServerTime()); }

std::string countdownText(int64_t remaining) { return PillageKit::countdownText(remaining); }

uint32_t currentDuel(uint32_t startTime, uint32_t interval) {
    // Signed 64-bit arithmetic makes a start in the future negative instead of wrapping to a huge
    // value. With start 5000 and interval 60, time 5059 gives 59 / 60 + 1 = duel 1, and time 5060
    // gives duel 2.
    int64_t elapsed = serverTime() - static_cast<int64_t>(startTime);
    if (elapsed < 0 || interval == 0) return kAllFought;
    return static_cast<uint32_t>(elapsed / interval + 1);
}

void showBuffs(uint32_t cityID, uint32_t buffLevel, engine::LabelTTF* attack, engine::LabelTTF* life) {
    CB_BuffInfo* row = data()->getCityInfoByID(cityID);
    int64_t atk = row ? row->getAttackBuff() : 0, hp = row ? row->getLifeBuff() : 0;
    struct Side {
        engine::LabelTTF* label;
        int64_t bonus;
    };
    // A missing label skips only its own side. A bonus of 5 at buff level 3 shows 15%.
    for (const Side& side : {Side{attack, atk}, Side{life, hp}}) {
        if (!side.label) continue;
        if (buffLevel != 0) {
            side.label->setString(QZ_Format::fill("%d%%", side.bonus * buffLevel));
            side.label->setColor(kBuffOn);
        } else {
            side.label->setString(QZ_TextMgr::getText("30000784"));
            side.label->setColor(kBuffOff);
        }
    }
}

std::string cityName(uint32_t cityID) {
    CB_BuffInfo* row = data()->getCityInfoByID(cityID);
    return row ? row->getName() : std::to_string(cityID);
}

std::string serverName(uint32_t serverID, const std::string& name) {
    return QZ_Format::fillKey("30000853", serverID, name);
}

engine::SpriteFrame* faceFrame(uint8_t title, bool male) {
    QZ_TitleTemplete* row = QZ_TitleManager::getInstance()->getTitleByID(title);
    if (!row) return nullptr;
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
    frames->addSpriteFramesWithFile("pic_2.plist");
    return frames->spriteFrameByName(male ? row->getMFaceFrame() : row->getFFaceFrame());
}

void addFace(engine::Node* holder, uint8_t title, bool male) {
    if (!holder) return;
    holder->removeAllChildren();
    if (engine::SpriteFrame* frame = faceFrame(title, male))
        holder->addChild(engine::Sprite::createWithSpriteFrame(frame));
}

void setFace(engine::Node* sprite, uint8_t title, bool male) {
    auto* s = dynamic_cast<engine::Sprite*>(sprite);
    // A node that is not a sprite gets the face as a child, and addFace empties it even when no
    // frame is found. Null also goes this way and is ignored there.
    if (!s) return addFace(sprite, title, male);
    if (engine::SpriteFrame* frame = faceFrame(title, male)) s->setDisplayFrame(frame);
}

uint32_t ownGuild() { return QZ_GuildDataManager::getInstance()->getGuildID(); }

unsigned ownCityCount() {
    uint32_t guild = ownGuild();
    unsigned n = 0;
    // Owner id 0 marks a city without an owner, so without this exit a player outside any guild
    // would be credited with the unowned cities.
    if (guild == 0) return 0;
    for (engine::Ref* o : *data()->getCityList())
        if (static_cast<CB_CityInfo*>(o)->getOwnerGuildID() == guild) ++n;
    return n;
}

bool mayOpenBidding(uint32_t cityID) {
    uint32_t guild = ownGuild();
    // Tested before the phase, so a guild without cities may open any city in any phase. Past this
    // line the guild id is not 0, so unowned cities cannot match in the loop.
    if (ownCityCount() == 0) return true;
    if (data()->getActivityState() != 1) return false;
    for (engine::Ref* o : *data()->getCityList()) {
        auto* held = static_cast<CB_CityInfo*>(o);
        if (held->getOwnerGuildID() != guild) continue;
        if (held->getCityID() == cityID) return true;
        CB_BuffInfo* row = data()->getCityInfoByID(held->getCityID());
        if (row && row->isArround(cityID)) return true;
    }
    return false;
}

const char* fightRefusal(const CB_CityDetail* detail) {
    engine::Array* progress = detail->getProgressList();
    // An unowned city with attacks in its list goes on to the loop, while an owned city with an
    // empty list falls through to the phase text.
    if (detail->getOwnerGuildID() == 0 && progress->count() == 0) return "30000838";
    for (engine::Ref* o : *progress)
        if (static_cast<CB_FightProgress*>(o)->getType() != 0) return nullptr;
    return detail->getActivityState() < 3 ? "30000860" : "30000852";
}

Route routeOf(const CB_CityDetail* detail) {
    switch (detail->getActivityState()) {
        case 1: return Route::kBidding;
        case 2:
        case 3: return Route::kFight;
        case 4: return Route::kResult;
        default: return Route::kNone;
    }
}

CB_CityDetail* readDetail(ReplyReader& r) {
    uint16_t count = 0;
    if (!r.u16(count)) return nullptr;
    CB_CityDetail* detail = CB_CityDetail::create();
    // Every entry goes into the same record. A count of 0 returns a fresh record, not null, and a
    // failed entry ends the loop with what was read so far.
    for (auto e = r.entries(count, CB_CityDetail::kWireBytes); e.next();)
        if (!detail->query(r)) break;
    return detail;
}

engine::ScrollView* rebuildColumn(engine::Node* container, engine::ScrollView* old, unsigned rows,
                                  const engine::Size& rowSize, const std::function<engine::Node*(unsigned)>& makeRow) {
    // The old view is taken down even without a container, so the caller must replace its pointer
    // with the result, null included.
    if (old) {
        old->getContainer()->removeAllChildrenWithCleanup(true);
        old->removeFromParentAndCleanup(true);
    }
    if (!container) return nullptr;
    engine::Size area = container->getContentSize();
    engine::ScrollView* view = engine::ScrollView::create(area);
    view->setDirection(engine::ScrollViewDirection::Vertical);
    float height = rows * rowSize.height;
    view->setContentSize(engine::Size(area.width, height));
    // Lines up the top of the content with the top of the view. For a view 400 high and 10 rows of
    // 60, the content is 600 high and the offset -200, with row 0 centred at 570 and row 9 at 30.
    // With 3 rows the offset is 220, so a short list starts at the top too.
    view->setContentOffset(engine::Point(0, area.height - height));
    for (unsigned i = 0; i < rows; ++i)
        if (engine::Node* row = makeRow(i)) {
            row->setPosition(engine::Point(rowSize.width * 0.5f, height - (i + 0.5f) * rowSize.height));
            view->addChild(row);
        }
    container->addChild(view);
    return view;
}

bool readGuardPrices(ReplyReader& r, engine::Array* prices) {
    uint32_t city = 0, guards = 0;
    uint8_t result = 0;
    r.u32(city);
    if (!r.u8(result) || result != 0) return false;
    if (r.u32(guards)) data()->setGuarderTimes(guards);
    uint16_t count = 0;
    // The return value follows the result byte alone: a missing count keeps the earlier prices,
    // and a price cut short ends the list after those already read.
    if (!r.u16(count)) return true;
    prices->removeAllObjects();
    for (auto e = r.entries(count, 4); e.next();) {
        uint32_t price = 0;
        if (!r.u32(price)) break;
        prices->addObject(engine::Integer::create(static_cast<int>(price)));
    }
    return true;
}

void readSchedulePush(ReplyReader& r, CB_FightInfomation* info) {
    r.readSet<uint32_t>(info, &CB_FightInfomation::setStartTime);
    r.readSet<uint32_t>(info, &CB_FightInfomation::setIntervalTime);
}

uint32_t priceAt(const engine::Array* prices, unsigned i) {
    if (!prices || i >= prices->count()) return 0;
    return static_cast<uint32_t>(static_cast<engine::Integer*>(prices->objectAtIndex(i))->getValue());
}

void unlisten(engine::Ref* owner, uint16_t number) {
    // Checked before the instance is asked for, so a late call, after either is gone, does
    // nothing.
    if (SocketClient::isAlive() && SocketManager::exists())
        SocketManager::getInstance()->unregisterResponseObject(number, owner);
}

void wait(float seconds) { QZ_Message::sharedQZ_Message()->showMessage("", seconds); }

void unwait() { QZ_Message::sharedQZ_Message()->removeALLMessage(); }

void toast(const char* key) { QZ_Message::sharedQZ_Message()->showMessage(QZ_TextMgr::getText(key).c_str()); }

}  // namespace CityBattleKit
