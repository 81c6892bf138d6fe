#include "Game/Guild/QZ_UnionWarDataManager.h"

#include "Common/ReplyReader.h"
#include "Common/SendRequest.h"
#include "Common/SocketClient.h"
#include "Common/SocketRequest.h"
#include "Game/Fight/QZ_NetStructFight.h"
#include "Game/Fight/QZ_SceneGame.h"
#include "Game/Guild/GuildMessages.h"
#include "Game/Guild/GuildPrompts.h"
#include "Game/Guild/QZ_GuildDataManager.h"
#include "Game/Login/QZ_ServerList.h"
#include "Game/Role/QZ_RoleData.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/SceneTransition.h"

using namespace UnionWarMsg;
using GuildPrompts::removeAll;

namespace {
// Texts keyed by a base number plus the result.
void toastBase(uint32_t base, uint8_t result) { GuildPrompts::toastKey(base + result); }
}  // namespace

QZ_UnionWarDataManager::QZ_UnionWarDataManager()
    : QZ_ManagerSingleton("QZ_UnionWarDataManager",
                          {kFightInfoReply, kSignReply, kFighterInfoReply, kAttackReply, kResultReply,
                           kRecordListReply, kReplayReply, kFighterHistoryReply, kUpdateStar, kSignState}) {}

QZ_UnionWarDataManager::~QZ_UnionWarDataManager() { releaseUnions(); }

void QZ_UnionWarDataManager::releaseUnions() {
    engine::safeRelease(m_left);
    engine::safeRelease(m_right);
    m_left = nullptr;
    m_right = nullptr;
}

// --- requests

void QZ_UnionWarDataManager::cs_family_fight_info() { sendEmptyRequest(kFightInfo); }
void QZ_UnionWarDataManager::cs_family_fight_sign() { sendEmptyRequest(kSign); }
void QZ_UnionWarDataManager::cs_family_fighter_info() { sendEmptyRequest(kFighterInfo); }

void QZ_UnionWarDataManager::cs_family_fight_attack(uint32_t serverId, uint32_t familyId, uint32_t roleId) {
    engine::log("Send proto:%d", kAttack);
    SocketClient* client = SocketClient::getInstance();
    SocketRequest* r = client->newRequest(kAttack);
    r->getBuffer()->WriteUINT32(serverId);
    r->getBuffer()->WriteUINT32(familyId);
    r->getBuffer()->WriteUINT32(roleId);
    client->sendRequest(r);
}

void QZ_UnionWarDataManager::cs_family_fight_result() { sendEmptyRequest(kResult); }
void QZ_UnionWarDataManager::cs_family_get_fight_record_list() { sendEmptyRequest(kRecordList); }

void QZ_UnionWarDataManager::cs_family_fight_replay(uint64_t recordUID) {
    GuildPrompts::wait(15);
    setNowReplayID(recordUID);
    GuildPrompts::sendU64(kReplay, recordUID);
}

void QZ_UnionWarDataManager::cs_familyfighte_get_fighter_history(uint32_t roleId) {
    GuildPrompts::sendU32(kFighterHistory, roleId);
}

// --- replies (a cut reply keeps every value it did not reach)

void QZ_UnionWarDataManager::onReply(uint16_t number, SerBuffer* buffer) {
    ReplyReader r(buffer);
    switch (number) {
        case kFightInfoReply: sc_family_fight_info(r); break;
        case kSignReply: sc_family_fight_sign(r); break;
        case kFighterInfoReply: sc_family_fighter_info(r); break;
        case kAttackReply: sc_family_fight_attack(r); break;
        case kResultReply: sc_family_fight_result(r); break;
        case kRecordListReply: sc_family_get_fight_record_list(r); break;
        case kReplayReply: sc_family_fight_replay(buffer); break;
        case kFighterHistoryReply: break;  // the war map reads it
        case kUpdateStar: sc_familyfight_update_star_info(r); break;
        case kSignState: sc_sign_state(r); break;
        default: break;
    }
}

// 13502: u8 result; for 1: u16 (not used), u8 state, u8 sign flag (1 = signed), u16 signNeedNum,
// u16 period, u32 preBeginTime, u32 preEndTime, u32 randomEndTime, u32 battleTime, u32
// resultTime, u32 scoreCount (also the guild's war score), u16 getStars, u16 attackTimes, u16
// attackTimesUsed, u16 defendTimes, u16 defendTimesUsed, u32 nowRank, u16 winScore, u16 eqScore,
// u16 loseScore. 2, 3, 4: "50000012", "50000013", "50000105".
void QZ_UnionWarDataManager::sc_family_fight_info(ReplyReader& r) {
    uint8_t result = 0;
    if (!r.u8(result)) return;
    if (result == 2 || result == 3 || result == 4) {
        static const char* const kTexts[] = {"50000012", "50000013", "50000105"};
        removeAll();
        GuildPrompts::toast(kTexts[result - 2]);
        return;
    }
    if (result != 1) return;
    r.skip(2);
    r.readSet<uint8_t>(this, &QZ_UnionWarDataManager::setState);
    uint8_t sign = 0;
    if (r.u8(sign)) setIsSign(sign == 1);
    r.readSet<uint16_t>(this, &QZ_UnionWarDataManager::setSignNeedNum);
    r.readSet<uint16_t>(this, &QZ_UnionWarDataManager::setPeriod);
    r.readSet<uint32_t>(this, &QZ_UnionWarDataManager::setPreBeginTime);
    r.readSet<uint32_t>(this, &QZ_UnionWarDataManager::setPreEndTime);
    r.readSet<uint32_t>(this, &QZ_UnionWarDataManager::setRandomEndTime);
    r.readSet<uint32_t>(this, &QZ_UnionWarDataManager::setBattleTime);
    r.readSet<uint32_t>(this, &QZ_UnionWarDataManager::setResultTime);
    if (r.readSet<uint32_t>(this, &QZ_UnionWarDataManager::setScoreCount))
        QZ_GuildDataManager::getInstance()->setGuildWarScore(getScoreCount());
    r.readSet<uint16_t>(this, &QZ_UnionWarDataManager::setGetStars);
    r.readSet<uint16_t>(this, &QZ_UnionWarDataManager::setAttackTimes);
    r.readSet<uint16_t>(this, &QZ_UnionWarDataManager::setAttackTimesUsed);
    r.readSet<uint16_t>(this, &QZ_UnionWarDataManager::setDefendTimes);
    r.readSet<uint16_t>(this, &QZ_UnionWarDataManager::setDefendTimesUsed);
    r.readSet<uint32_t>(this, &QZ_UnionWarDataManager::setNowRank);
    r.readSet<uint16_t>(this, &QZ_UnionWarDataManager::setWinScore);
    r.readSet<uint16_t>(this, &QZ_UnionWarDataManager::setEqScore);
    r.readSet<uint16_t>(this, &QZ_UnionWarDataManager::setLoseScore);
}

// 13504: u8 result; 1 = signed up (the sign-up screen shows the texts).
void QZ_UnionWarDataManager::sc_family_fight_sign(ReplyReader& r) {
    if (r.get<uint8_t>() == 1) setIsSign(true);
}

// u16 n, n guild blocks merged into one new guild.
QZ_FightUnionData* QZ_UnionWarDataManager::readUnion(ReplyReader& r, const uint32_t* serverOverride) {
    auto* guild = new QZ_FightUnionData();
    uint32_t n = r.bounded(r.get<uint16_t>(), 20);
    for (uint32_t i = 0; i < n && r.ok(); ++i) guild->readBlock(r, serverOverride);
    return guild;
}

// 13509: u8 result; for 1: the own guild (u16 n guild blocks, their server ids replaced by the
// id of the server the player is on), then the enemy guild (the same layout, server ids as sent).
// 2 to 5: "50000014", "50000015", "50000047", "50000048". iFighter is cleared first and
// nowCheckFighter last, whatever the result.
void QZ_UnionWarDataManager::sc_family_fighter_info(ReplyReader& r) {
    setIFighter(nullptr);
    uint8_t result = 0;
    if (r.u8(result)) {
        if (result == 1) {
            releaseUnions();
            uint32_t server = QZ_ServerList::getNowServerID();
            m_left = readUnion(r, &server);
            uint32_t me = static_cast<uint32_t>(QZ_RoleData::getInstance()->getUID());
            for (engine::Ref* o : *m_left->getFighters()) {
                auto* f = static_cast<QZ_UnionFighter*>(o);
                if (f->getRoleId() == me) setIFighter(f);
            }
            m_right = readUnion(r, nullptr);
        } else if (result >= 2 && result <= 5) {
            static const char* const kTexts[] = {"50000014", "50000015", "50000047", "50000048"};
            removeAll();
            GuildPrompts::toast(kTexts[result - 2]);
        }
    }
    setNowCheckFighter(nullptr);
}

// 13511: u8 result; anything but 1 shows the text keyed 50000014 + result. The rest (u64 replay
// id, u8 stars, the fight record) is the fighter detail screen's.
void QZ_UnionWarDataManager::sc_family_fight_attack(ReplyReader& r) {
    uint8_t result = 0;
    if (!r.u8(result)) return;
    removeAll();
    if (result != 1) toastBase(50000014, result);
}

// 13513: u8 result; for 1: u16 n entries of u8 fightResult, u16 win_Star, u16 em_Star, u32
// now_Rank (also the guild's world rank, after which its war score is set again from
// scoreCount), u32 oldRank, u32 enemySeverID, string enemy guild name; later entries overwrite
// earlier ones. Otherwise "50000050" for 6, else the text keyed 50000018 + result.
void QZ_UnionWarDataManager::sc_family_fight_result(ReplyReader& r) {
    uint8_t result = 0;
    if (!r.u8(result)) return;
    if (result != 1) {
        removeAll();
        if (result == 6) GuildPrompts::toast("50000050");
        else toastBase(50000018, result);
        return;
    }
    uint32_t n = r.bounded(r.get<uint16_t>(), 19);
    for (uint32_t i = 0; i < n && r.ok(); ++i) {
        r.readSet<uint8_t>(this, &QZ_UnionWarDataManager::setFightResult);
        r.readSet<uint16_t>(this, &QZ_UnionWarDataManager::setWin_Star);
        r.readSet<uint16_t>(this, &QZ_UnionWarDataManager::setEm_Star);
        if (r.readSet<uint32_t>(this, &QZ_UnionWarDataManager::setNow_Rank)) {
            QZ_GuildDataManager* guild = QZ_GuildDataManager::getInstance();
            guild->setGuildWorldRank(getNow_Rank());
            guild->setGuildWarScore(getScoreCount());
        }
        r.readSet<uint32_t>(this, &QZ_UnionWarDataManager::setOldRank);
        r.readSet<uint32_t>(this, &QZ_UnionWarDataManager::setEnemySeverID);
        r.str(enemyUnionName);
    }
}

// 13516: u8 result; the list after it is read by the screens that asked. Anything but 1 shows
// the text keyed 50000030 + result.
void QZ_UnionWarDataManager::sc_family_get_fight_record_list(ReplyReader& r) {
    uint8_t result = 0;
    if (r.u8(result) && result != 1) toastBase(50000030, result);
}

// 13520: the whole body is a fight record, played as a guild war replay (fight type 7) with the
// replay's defender name first, replay id 1, table 0 and replay type 5.
void QZ_UnionWarDataManager::sc_family_fight_replay(SerBuffer* buffer) {
    removeAll();
    QZ_NetStructFight parser;
    ReplyReader r(buffer);
    sc_fight* fight = parser.sc_fight_playable(r, "sc_family_fight_replay");
    if (!fight) return;
    fight->fightType = 7;
    engine::Scene* scene = QZ_SceneGame::scene(fight, replayDefenderName.c_str(), replayAttackerName.c_str(), 1, 0, 5);
    if (scene)
        engine::Director::getInstance()->pushScene(scene,
                                                   engine::SceneTransition(engine::TransitionKind::SlideInRight, 0.2f));
}

// 13523 (push): u32 attacker role id, u32 defender role id, u8 (not used), u16 stars, then a
// fight record entry the fighter detail screen reads. Applied to the own guild, then the enemy,
// once a fighter list has arrived.
void QZ_UnionWarDataManager::sc_familyfight_update_star_info(ReplyReader& r) {
    uint32_t attacker = 0, defender = 0;
    uint16_t stars = 0;
    r.u32(attacker);
    r.u32(defender);
    r.skip(1);
    r.u16(stars);
    if (r.failed() || !m_left) return;
    m_left->applyStars(attacker, defender, stars);
    if (m_right) m_right->applyStars(attacker, defender, stars);
}

// 13524 (push): u8 sign state (1 = signed up).
void QZ_UnionWarDataManager::sc_sign_state(ReplyReader& r) {
    uint8_t value = 0;
    if (r.u8(value)) setIsSign(value == 1);
}
