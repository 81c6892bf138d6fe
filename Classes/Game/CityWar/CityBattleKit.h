// What the city battle's screens share: texts, buffs, faces, the opening rules of a city and the
// window a screen stands in.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "Game/UI/QZ_LayerWindow.h"
#include "engine/Node.h"

class CB_CityDetail;
class CB_FightInfomation;
class ReplyReader;
namespace engine {
class Array;
class LabelTTF;
class ScrollView;
class SpriteFrame;
struct Size;
}

namespace CityBattleKit {

// --- small setters that accept a missing member
void setText(engine::LabelTTF* label, const std::string& text);
void show(engine::Node* node, bool shown);

// --- time
int64_t serverTime();
// The phase end's count-down: "30000648" (days, hour of day, minutes, seconds) from a day on, else
// "30000647" (hours, minutes, seconds); zeros below 0.
std::string countdownText(int64_t remaining);
// The duel a schedule is at: 1000 before its start (every duel counts as fought), else the duels
// fought so far + 1. An interval of 0 counts every duel as fought.
uint32_t currentDuel(uint32_t startTime, uint32_t interval);
constexpr uint32_t kAllFought = 1000;

// --- the city table
// "%d%%" of the city row's attack and life bonus times the buff level in green; at level 0
// "30000784" in grey on both. A city without a row counts its bonuses 0.
void showBuffs(uint32_t cityID, uint32_t buffLevel, engine::LabelTTF* attack, engine::LabelTTF* life);
// The city table's name of a city, or its id in decimal without a row.
std::string cityName(uint32_t cityID);
// "30000853" with a server id and a name.
std::string serverName(uint32_t serverID, const std::string& name);

// --- faces
// The face frame of a title from "pic_2.plist" (male or female), or none without a title row.
engine::SpriteFrame* faceFrame(uint8_t title, bool male);
// The face as a new child of the holder, which is emptied first (left empty without a frame).
void addFace(engine::Node* holder, uint8_t title, bool male);
// The face shown by a sprite member; a missing frame leaves it as it is.
void setFace(engine::Node* sprite, uint8_t title, bool male);

// --- opening a city
// The player's guild (the guild manager's id; 0 without one).
uint32_t ownGuild();
// The cities of the manager's list held by the player's guild (none without a guild).
unsigned ownCityCount();
// The map's bidding rule: a guild holding cities may open, in phase 1 only, one of them or a
// neighbour of one (by the city table); a guild without cities, or a player without a guild, any.
bool mayOpenBidding(uint32_t cityID);
// The text a fight screen is refused with for a detail, or none when the player's guild takes
// part: "30000838" without owner and progress, else "30000860" before phase 3 and "30000852" after.
const char* fightRefusal(const CB_CityDetail* detail);
// The detail's phase names a screen: 1 bidding, 2 and 3 fight, 4 result.
enum class Route { kNone, kBidding, kFight, kResult };
Route routeOf(const CB_CityDetail* detail);
// The detail of a 15216 reply after its city id and result: a u16 count and that many entries read
// into one record (autoreleased); none when the count is absent.
CB_CityDetail* readDetail(ReplyReader& r);

// --- window chains
// The nearest window of type T above the node: up its parents, and from each window up its logic
// parents (the windows it was pushed in place of).
template <class T>
T* ancestor(engine::Node* node) {
    for (engine::Node* n = node; n; n = n->getParent()) {
        if (T* found = dynamic_cast<T*>(n)) return found;
        if (auto* window = dynamic_cast<QZ_LayerWindow*>(n))
            for (QZ_LayerWindow* l = window->getLogicParent(); l; l = l->getLogicParent())
                if (T* found = dynamic_cast<T*>(l)) return found;
    }
    return nullptr;
}

// --- columns
// A vertical scroll view of the container's size, in place of the one there before (emptied and
// removed), holding `rows` rows from the top: row i at (row width / 2, content height - (i + 0.5)
// row heights), the list starting at its top. Rows made by makeRow (none: a gap).
engine::ScrollView* rebuildColumn(engine::Node* container, engine::ScrollView* old, unsigned rows,
                                  const engine::Size& rowSize, const std::function<engine::Node*(unsigned)>& makeRow);

// --- replies
// 15230 after the number: u32 city id, u8 result, then on 0 u32 guard count (stored with the
// manager), u16 count and u32 prices (engine::Integer, refilled once the count is read). True on 0.
bool readGuardPrices(ReplyReader& r, engine::Array* prices);
// 15239 after the number: u32 start time, u32 interval, each stored in the schedule when present.
void readSchedulePush(ReplyReader& r, CB_FightInfomation* info);
// A price of such a list (0 past its end).
uint32_t priceAt(const engine::Array* prices, unsigned i);
// Drops the owner's registration for one number (while the registry lives).
void unlisten(engine::Ref* owner, uint16_t number);

// --- the wait mask and toasts
void wait(float seconds);
void unwait();
void toast(const char* key);

}  // namespace CityBattleKit
