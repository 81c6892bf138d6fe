#include "Game/Arena/QZ_ArenaManager.h"

#include "Common/ReplyReader.h"
#include "Common/SendRequest.h"
#include "Common/SocketClient.h"
#include "Common/SocketRequest.h"
#include "Game/Arena/ArenaFightRecords.h"
#include "Game/Arena/ArenaIds.h"
#include "Game/Fight/QZ_NetStructFight.h"
#include "Game/Fight/QZ_SceneArena.h"
#include "Game/Main/QZ_SceneMain.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/UI/QZ_Message.h"
#include "Game/UI/QZ_RewardData.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/SceneTransition.h"

using namespace ArenaIds;

namespace {
// u16 rank, string name, u16 level, u64 wins, the smallest reward block.
constexpr uint32_t kRankRowBytes = 2 + 2 + 2 + 8 + QZ_RewardData::kEmptyBlockBytes;
// u64 replay id, string name, u8 kind, u64 value, u16 first, u16 second, u32 time.
constexpr uint32_t kReportBytes = 8 + 2 + 1 + 8 + 2 + 2 + 4;
// u64 id, u64 HP, u64 attack.
constexpr uint32_t kGerBytes = 24;
constexpr float kSlideIn = 0.2f;

QZ_Message* message() { return QZ_Message::sharedQZ_Message(); }

// The fight's toasts by its result.
const char* fightRefusal(uint8_t result) {
    switch (result) {
        case 1: return "未匹配到对手";
        case 2: return "战斗时发生未知错误";
        case 3: return "剩余次数不足";
        default: return "战斗信息获取失败";
    }
}

// What follows a failed read reads nothing: a reward block or a fight record is then taken from an
// empty buffer (all zero) instead of the bytes after the failure.
SerBuffer& rest(ReplyReader& r, SerBuffer& empty) { return r.ok() ? r.buffer() : empty; }

p_arena_role_data ownPlate() {
    QZ_RoleData* role = QZ_RoleData::getInstance();
    p_arena_role_data own;
    own.roleName = role->getName();
    own.level = role->getLevel();
    return own;
}

void pushArenaScene(engine::Scene* scene) {
    if (scene)
        engine::Director::getInstance()->pushScene(scene,
                                                   engine::SceneTransition(engine::TransitionKind::SlideInRight, kSlideIn));
}

void sendU64(uint16_t number, uint64_t value) {
    engine::log("Send proto:%d", number);
    SocketClient* client = SocketClient::getInstance();
    SocketRequest* request = client->newRequest(number);
    request->getBuffer()->WriteUINT64(value);
    client->sendRequest(request);
}
}  // namespace

QZ_ArenaManager::QZ_ArenaManager()
    : QZ_ManagerSingleton("QZ_ArenaManager", {kArenaFightReply, kArenaInfoReply, kArenaRankReply, kArenaReportReply,
                                              kArenaReplayReply, kArenaScorePush, kArenaRecoveryPush}) {}

QZ_ArenaManager::~QZ_ArenaManager() {
    clearRankList();
    engine::safeRelease(m_stMyRankData.reward);
    m_reportList.clear();
}

void QZ_ArenaManager::clearRankList() {
    for (ArenaRankData& row : m_rankList) engine::safeRelease(row.reward);
    m_rankList.clear();
}

// --- requests

void QZ_ArenaManager::cs_arena_info() { sendEmptyRequest(kArenaInfoRequest); }

void QZ_ArenaManager::gotoArenaView() {
    m_gotoView = true;
    message()->showMessage("", kInfoWait);
    cs_arena_info();
}

void QZ_ArenaManager::cs_arena_request(uint64_t gerID) {
    message()->showMessage("", kFightWait);
    sendU64(kArenaFightRequest, gerID);
}

void QZ_ArenaManager::cs_arena_rank_info() { sendEmptyRequest(kArenaRankRequest); }

void QZ_ArenaManager::cs_arena_replay() { sendEmptyRequest(kArenaReportRequest); }

void QZ_ArenaManager::cs_arena_view_replay(uint64_t replayID) {
    m_replayID = replayID;
    message()->showMessage("", kFightWait);
    sendU64(kArenaReplayRequest, replayID);
}

// --- look-ups

const p_arena_gers_info* QZ_ArenaManager::getArenaGerInfo(uint64_t gerID) const {
    auto it = m_baseInfo.gers.find(gerID);
    return it == m_baseInfo.gers.end() ? nullptr : &it->second;
}

const ArenaRankData* QZ_ArenaManager::getRankData(int rank) const {
    if (rank == m_stMyRankData.rank) return &m_stMyRankData;
    for (const ArenaRankData& row : m_rankList)
        if (row.rank == rank) return &row;
    return nullptr;
}

const ArenaReportData* QZ_ArenaManager::getReportData(uint64_t replayID) const {
    for (const ArenaReportData& report : m_reportList)
        if (report.replayID == replayID) return &report;
    return nullptr;
}

// --- replies

void QZ_ArenaManager::onReply(uint16_t number, SerBuffer* buffer) {
    ReplyReader r(buffer);
    switch (number) {
        case kArenaFightReply: sc_arena_fight(r); break;
        case kArenaInfoReply: sc_arena_info(r); break;
        case kArenaRankReply: sc_arena_rank_info(r); break;
        case kArenaReportReply: sc_arena_replay(r); break;
        case kArenaReplayReply: sc_arena_view_replay(r); break;
        // 20116: u64 new score.
        case kArenaScorePush: r.u64(m_baseInfo.score); break;
        // 20117: u8 remaining fights, u8 maximum fights, u32 next recovery time.
        case kArenaRecoveryPush:
            r.u8(m_baseInfo.leftTimes);
            r.u8(m_baseInfo.maxTimes);
            r.u32(m_baseInfo.nextRecoveryTime);
            break;
        default: break;
    }
}

// 20102: u8 result (0 success; else a toast and nothing more, the wait mask runs out), the arena
// fight record, u64 score gained, u16 new rank, a reward block, u16 opponent level, string name.
// Missing fields read as 0; a cut record or one without fighters plays nothing and changes nothing.
void QZ_ArenaManager::sc_arena_fight(ReplyReader& r) {
    uint8_t result = 0;
    r.u8(result);
    if (result != 0) {
        message()->showMessage(fightRefusal(result));
        return;
    }
    message()->removeALLMessage();
    SerBuffer empty;
    QZ_NetStructFight parser;
    sc_fight* fight = parser.sc_arena_fight_playable(r, "QZ_ArenaManager::sc_arena_fight");
    if (!fight) return;
    uint64_t gain = 0;
    uint16_t rank = 0;
    r.u64(gain);
    r.u16(rank);
    m_lastScoreGain = gain;
    m_baseInfo.rank = rank;
    QZ_RewardData* reward = QZ_RewardData::create(&rest(r, empty));
    p_arena_role_data other;
    r.u16(other.level);
    r.str(other.roleName);
    p_arena_role_data own = ownPlate();
    fight->fightType = kFightTypeArena;
    pushArenaScene(QZ_SceneArena::scene(fight, reward, &own, &other));
}

// 20106: u32 start time, u32 end time, u16 rank, u8 remaining fights, u8 maximum fights, u32 next
// recovery time, u64 score, u64 arena general id, u16 count, count x (u64 general id, u64 HP,
// u64 attack). The state is 0 (time = start) while the server time is before the start, else 1
// (time = end). The general values are emptied first; a repeated id keeps its first entry.
void QZ_ArenaManager::sc_arena_info(ReplyReader& r) {
    uint32_t start = 0, end = 0;
    r.u32(start);
    r.u32(end);
    bool before = SocketClient::getInstance()->getServerTime() < start;
    m_baseInfo.state = before ? 0 : 1;
    m_baseInfo.time = before ? start : end;
    ArenaBaseInfo read;
    r.u16(read.rank);
    r.u8(read.leftTimes);
    r.u8(read.maxTimes);
    r.u32(read.nextRecoveryTime);
    r.u64(read.score);
    r.u64(read.gerID);
    m_baseInfo.rank = read.rank;
    m_baseInfo.leftTimes = read.leftTimes;
    m_baseInfo.maxTimes = read.maxTimes;
    m_baseInfo.nextRecoveryTime = read.nextRecoveryTime;
    m_baseInfo.score = read.score;
    m_baseInfo.gerID = read.gerID;
    m_baseInfo.gers.clear();
    uint16_t count = 0;
    r.u16(count);
    uint32_t n = r.bounded(count, kGerBytes);
    for (uint32_t i = 0; i < n; ++i) {
        p_arena_gers_info ger;
        r.u64(ger.gerID);
        r.u64(ger.hp);
        r.u64(ger.attack);
        if (r.failed()) break;
        m_baseInfo.gers.emplace(ger.gerID, ger);
    }
    engine::log("sc_arena_info m_nState=%d", m_baseInfo.state);
    if (!m_gotoView) return;
    m_gotoView = false;
    message()->removeALLMessage();
    if (QZ_SceneMain* main = QZ_SceneMain::getRunning()) main->enterLayer(kRouterGroup, kScreenArena, false);
}

// One rank row: u16 rank, string name, u16 level, u64 win count, a reward block (retained here).
void QZ_ArenaManager::readRankRow(ReplyReader& r, ArenaRankData& row) {
    SerBuffer empty;
    r.u16(row.rank);
    r.str(row.name);
    r.u16(row.level);
    r.u64(row.winCount);
    row.reward = QZ_RewardData::create(&rest(r, empty));
    row.reward->retain();
}

// 20109: the player's own row, u16 count, count rows of the same layout. The old rewards are
// released and the list emptied before the new rows are read.
void QZ_ArenaManager::sc_arena_rank_info(ReplyReader& r) {
    engine::safeRelease(m_stMyRankData.reward);
    m_stMyRankData = ArenaRankData();
    readRankRow(r, m_stMyRankData);
    clearRankList();
    uint16_t count = 0;
    r.u16(count);
    engine::log("sc_arena_rank_info list_num=%d", count);
    uint32_t n = r.bounded(count, kRankRowBytes);
    m_rankList.reserve(n);
    for (uint32_t i = 0; i < n; ++i) {
        m_rankList.emplace_back();
        readRankRow(r, m_rankList.back());
    }
}

// 20112: u16 count, count x (u64 replay id, string opponent name, u8 kind, u64 value, u16 first,
// u16 second, u32 time). The list is emptied first.
void QZ_ArenaManager::sc_arena_replay(ReplyReader& r) {
    m_reportList.clear();
    uint16_t count = 0;
    r.u16(count);
    uint32_t n = r.bounded(count, kReportBytes);
    m_reportList.reserve(n);
    for (uint32_t i = 0; i < n; ++i) {
        ArenaReportData report;
        r.u64(report.replayID);
        r.str(report.name);
        r.u8(report.kind);
        r.u64(report.value);
        r.u16(report.first);
        r.u16(report.second);
        r.u32(report.time);
        m_reportList.push_back(std::move(report));
    }
}

// 20115: u8 result (non-zero: a toast and nothing more), the arena fight record, u16 opponent
// level, string name. Played as an arena replay (type 18, replay type 11), unless the record is cut
// or has no fighters.
void QZ_ArenaManager::sc_arena_view_replay(ReplyReader& r) {
    uint8_t result = 0;
    r.u8(result);
    if (result != 0) {
        message()->showMessage("战报信息获取失败");
        return;
    }
    message()->removeALLMessage();
    QZ_NetStructFight parser;
    sc_fight* fight = parser.sc_arena_fight_playable(r, "QZ_ArenaManager::sc_arena_view_replay");
    if (!fight) return;
    p_arena_role_data other;
    r.u16(other.level);
    r.str(other.roleName);
    p_arena_role_data own = ownPlate();
    fight->fightType = kFightTypeArenaReplay;
    pushArenaScene(QZ_SceneArena::scene(fight, &own, &other, m_replayID, kReplayTypeArena));
}
