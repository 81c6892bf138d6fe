// The city battle manager's replies: what it stores, the failure texts it shows, and the duel
// replay it plays. The screens registered for the same numbers read the success branches after it.
#include "Common/QZ_Format.h"
#include "Common/QZ_TextMgr.h"
#include "Common/ReplyReader.h"
#include "Game/Activity/QZ_AchievementManager.h"
#include "Game/CityWar/CB_CityInfo.h"
#include "Game/CityWar/CB_FighterInfo.h"
#include "Game/CityWar/CB_Replay.h"
#include "Game/CityWar/CityBattleLists.h"
#include "Game/CityWar/CityBattleMessages.h"
#include "Game/CityWar/QZ_CityBattleData.h"
#include "Game/Fight/QZ_NetStructFight.h"
#include "Game/Fight/QZ_SceneGame.h"
#include "Game/UI/QZ_Message.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/SceneTransition.h"

using namespace CityBattleMsg;

namespace {

// The failure texts of a reply by result, from result 1 on; other results show nothing.
template <size_t N>
void showFailure(uint8_t result, const char* const (&keys)[N]) {
    if (result == 0 || result > N) return;
    QZ_Message::sharedQZ_Message()->showMessage(QZ_TextMgr::getText(keys[result - 1]).c_str());
}

void showText(const std::string& text) { QZ_Message::sharedQZ_Message()->showMessage(text.c_str()); }

// The lead of most replies: u32 city id, u8 result. False when the result is absent.
bool cityResult(ReplyReader& r, uint32_t& city, uint8_t& result) {
    r.u32(city);
    return r.u8(result);
}

// Replies of the lead city id and result that only show texts here.
template <size_t N>
void cityFailure(ReplyReader& r, const char* const (&keys)[N]) {
    uint32_t city = 0;
    uint8_t result = 0;
    if (cityResult(r, city, result)) showFailure(result, keys);
}

const char* const kGuardTexts[] = {"30000801", "30000856"};
const char* const kDetailTexts[] = {"30000803", "30000856"};
const char* const kReplayTexts[] = {"30000803"};
const char* const kFightersTexts[] = {"30000803", "30000855", "30000856"};
const char* const kBuffTexts[] = {"30000823", "30000824", "30000825", "30000826"};
const char* const kProcessTexts[] = {"30000857", "30000858"};
const char* const kAuctionTexts[] = {"30000794", "30000795", "30000796", "30000797", "30000798",
                                     "30000799", "30000800", "30000854", "30000865", "30000868"};
const char* const kAddGuardTexts[] = {"30000804", "30000805", "30000806", "30000807", "30000808", "30000851"};
const char* const kDonateTexts[] = {"30000809", "30000810", "30000811", "30000812", "30000813"};
const char* const kWorshipTexts[] = {"30000814", "30000815", "30000816", "30000817"};
const char* const kChangeTexts[] = {"30000818", "30000819", "30000820", "30000821", "70000200"};
const char* const kWorshipAllTexts[] = {"70000139", "70000140", "70000141", "70000142"};
const char* const kDone = "30000846";

}  // namespace

void QZ_CityBattleData::onReply(uint16_t number, SerBuffer* buffer) {
    ReplyReader r(buffer);
    switch (number) {
        case kCityInfoReply: sc_family_city_info(r); break;
        case kPhasePush: cs_family_city_info(); break;
        case kAuctionReply: sc_family_city_auction(r); break;
        case kGuardReply: cityFailure(r, kGuardTexts); break;
        case kDetailReply: cityFailure(r, kDetailTexts); break;
        case kReplayReply: cityFailure(r, kReplayTexts); break;
        case kFightersReply: cityFailure(r, kFightersTexts); break;
        case kAddGuardReply: sc_family_city_add_guard(r); break;
        case kDonateReply: sc_family_city_donate(r); break;
        case kWorshipReply: sc_family_city_worship(r); break;
        case kChangeFighterReply: sc_family_city_change_fighter(r); break;
        case kFightReplayReply: sc_family_city_fight_replay(r); break;
        case kActiveBuffReply: cityFailure(r, kBuffTexts); break;
        case kFightProcessReply: cityFailure(r, kProcessTexts); break;
        case kWorshipAllReply: sc_family_city_worship_all(r); break;
        default: break;
    }
}

// 15206: u8 result, string guild name, u32 guild id, u32 guild rice, u8 phase, u32 phase end
// (server time), u16 count and CB_CityInfo cities. Every field present is stored whatever the
// result; once the result is read the city list is emptied.
void QZ_CityBattleData::sc_family_city_info(ReplyReader& r) {
    uint8_t result = 0;
    if (!r.u8(result)) return;
    m_cities->removeAllObjects();
    r.str(m_guildName);
    r.readSet<uint32_t>(this, &QZ_CityBattleData::setGuildID);
    r.readSet<uint32_t>(this, &QZ_CityBattleData::setGuildRice);
    r.readSet<uint8_t>(this, &QZ_CityBattleData::setActivityState);
    r.readSet<uint32_t>(this, &QZ_CityBattleData::setRemainTime);
    CityBattleLists::read<CB_CityInfo>(r, m_cities, true);
}

// 15212: u8 (not used), u32 city id, u8 result, then on 0 the city's bids (the bidding screen's).
// The boxes go first; a city not in the list is logged and ignored, also on 0.
void QZ_CityBattleData::sc_family_city_auction(ReplyReader& r) {
    QZ_Message::sharedQZ_Message()->removeALLMessage();
    uint32_t city = 0;
    uint8_t result = 0;
    r.skip(1);
    if (r.u32(city) && !knowsCity(city)) {
        engine::log("QZ_CityBattleData get SC_FAMILY_CITY_AUCTION from other city(%d)", static_cast<int>(city));
        return;
    }
    if (!r.u8(result)) return;
    if (result == 0) cs_family_city_info();
    else showFailure(result, kAuctionTexts);
}

// 15222: u32 city id, u32 (not used), u8 result, then on 0 u16 count and CB_FighterInfo guards.
void QZ_CityBattleData::sc_family_city_add_guard(ReplyReader& r) {
    uint32_t city = 0, unused = 0;
    uint8_t result = 0;
    r.u32(city);
    r.u32(unused);
    if (!r.u8(result)) return;
    if (result != 0) return showFailure(result, kAddGuardTexts);
    m_guards->removeAllObjects();
    CityBattleLists::read<CB_FighterInfo>(r, m_guards, true);
    showText(QZ_TextMgr::getText(kDone));
}

// 15224: u32 city id, u32 kind, u8 result, then on 0 u32 buff level, u32 donation count, u8 can
// donate, u32 value (kind 1: the guarder silver, stored silently; other kinds show the done text).
void QZ_CityBattleData::sc_family_city_donate(ReplyReader& r) {
    uint32_t city = 0, kind = 0, value = 0;
    uint8_t result = 0;
    r.u32(city);
    r.u32(kind);
    if (!r.u8(result)) return;
    if (result != 0) return showFailure(result, kDonateTexts);
    r.readSet<uint32_t>(this, &QZ_CityBattleData::setBuffLevel);
    r.readSet<uint32_t>(this, &QZ_CityBattleData::setSumTimes);
    r.readSet<uint8_t>(this, &QZ_CityBattleData::setCanDonate);
    bool hasValue = r.u32(value);
    if (kind == 1) {
        if (hasValue) setGuarderSilver(value);
    } else {
        showText(QZ_TextMgr::getText(kDone));
    }
}

// 15226: u32 city id, u8 result, u32 all-worship times (on 0), u32 the number of result 1's text,
// then on 0 u16 count and reward blocks (the result screen's).
void QZ_CityBattleData::sc_family_city_worship(ReplyReader& r) {
    uint32_t city = 0, times = 0, number = 0;
    uint8_t result = 0;
    if (!cityResult(r, city, result)) return;
    r.u32(times);
    r.u32(number);
    if (result == 0) {
        QZ_AchievementManager::getInstance()->addTime(kWorshipAchievement, 1);
        showText(QZ_TextMgr::getText(kDone));
    } else if (result == 1) {
        showText(QZ_Format::fillKey(kWorshipTexts[0], QZ_Format::fillKey("30000845", number)));
    } else {
        showFailure(result, kWorshipTexts);
    }
}

// 15228: u32 city id, u8 kind, u8 result, then on 0 u32 worship times.
void QZ_CityBattleData::sc_family_city_change_fighter(ReplyReader& r) {
    uint32_t city = 0;
    uint8_t kind = 0, result = 0;
    r.u32(city);
    r.u8(kind);
    if (!r.u8(result)) return;
    if (result == 0) r.readSet<uint32_t>(this, &QZ_CityBattleData::setWorshipTimes);
    else showFailure(result, kChangeTexts);
}

// 15232: u8 result; 1 is followed by a fight record, played as the current replay's duel with its
// defender's name first; 2 shows its text.
void QZ_CityBattleData::sc_family_city_fight_replay(ReplyReader& r) {
    uint8_t result = 0;
    if (!r.u8(result)) return;
    if (result == 2) return showText(QZ_TextMgr::getText("30000822"));
    if (result != 1) return;
    QZ_Message::sharedQZ_Message()->removeALLMessage();
    if (!m_replay) {
        engine::log("QZ_CityBattleData: a duel replay without a current replay is not played");
        return;
    }
    QZ_NetStructFight parser;
    sc_fight* fight = parser.sc_fight_playable(r, "sc_family_city_fight_replay");
    if (!fight) return;
    fight->fightType = kReplayFightType;
    engine::Scene* scene =
        QZ_SceneGame::scene(fight, m_replay->getDefenceName().c_str(), m_replay->getAttackName().c_str(),
                            m_replay->getRecordUID(), 0, kReplaySceneType, m_replay);
    if (scene)
        engine::Director::getInstance()->pushScene(scene,
                                                   engine::SceneTransition(engine::TransitionKind::SlideInRight, 0.2f));
}

// 15244: u8 result, then on 0 u32 cities worshipped, u16 count and reward blocks (the result
// screen's).
void QZ_CityBattleData::sc_family_city_worship_all(ReplyReader& r) {
    uint8_t result = 0;
    if (!r.u8(result)) return;
    if (result == 0) {
        showText(QZ_TextMgr::getText(kDone));
        QZ_AchievementManager::getInstance()->addTime(kWorshipAchievement, 1);
    } else {
        showFailure(result, kWorshipAllTexts);
    }
}
