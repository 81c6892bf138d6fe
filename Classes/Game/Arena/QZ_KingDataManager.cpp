#include "Game/Arena/QZ_KingDataManager.h"

#include "Common/QZ_Format.h"
#include "Common/ReplyReader.h"
#include "Common/SendRequest.h"
#include "Game/Arena/KingIds.h"
#include "Game/Arena/KingPrompts.h"
#include "Game/Arena/QZ_KingFightUnit.h"
#include "Game/Arena/QZ_KingFightUnitDescrible.h"
#include "engine/Actions.h"
#include "engine/Array.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Scene.h"

using namespace KingIds;

using KingPrompts::toastKey;

namespace {

// The stage header of 2^level players: "10000356" for 4, "10000357" for 2, else "10000358" with
// players and matches.
std::string stageHeader(int level) {
    int32_t players = QZ_KingFightUnit::twoToThe(level);
    if (players == 4) return QZ_TextMgr::getText("10000356");
    if (players == 2) return QZ_TextMgr::getText("10000357");
    return QZ_Format::fillKey("10000358", players, QZ_KingFightUnit::twoToThe(level - 1));
}
}  // namespace

QZ_KingDataManager::QZ_KingDataManager()
    : QZ_ManagerSingleton("QZ_KingDataManager", {kEnterReply, kFirstSignPush, kSignReply, kBuffReply, kReplayReply,
                                                 kHistoryReply, kRankReply}),
      m_state(kStateUnknown),
      m_registerMax(kRegisterMax),
      m_vipLimit(kVipLimit) {
    m_fightList = engine::Array::create();
    m_fightList->retain();
}

QZ_KingDataManager::~QZ_KingDataManager() {
    engine::safeRelease(m_curReplayUnit);
    engine::safeRelease(m_fightList);
}

void QZ_KingDataManager::setCurReplayUnit(QZ_KingFightUnit* unit) { engine::assignRetained(m_curReplayUnit, unit); }

// --- requests

void QZ_KingDataManager::cs_king_enter() { sendEmptyRequest(kEnter); }

// Nothing answers the quit; the request names itself as its reply.
void QZ_KingDataManager::cs_king_quit() { sendEmptyRequest(kQuit, kQuit); }

void QZ_KingDataManager::cs_king_sign() { sendEmptyRequest(kSign); }

// u8 kind (1 or 2).
void QZ_KingDataManager::cs_king_buff(uint8_t kind) { sendByteRequest(kBuff, kind); }

// u64 replay id.
void QZ_KingDataManager::cs_king_replay(uint64_t replayId) {
    sendRequestWith(kReplay, [&](SerBuffer* b) { b->WriteUINT64(replayId); });
}

// u8 kind (1 last contest, 2 current), u8 list (1 to 3), u16 start, u8 count.
void QZ_KingDataManager::cs_king_history(uint8_t kind, uint8_t list, uint16_t start, uint8_t count) {
    sendRequestWith(kHistory, [&](SerBuffer* b) {
        b->WriteUINT8(kind);
        b->WriteUINT8(list);
        b->WriteUINT16(start);
        b->WriteUINT8(count);
    });
    m_lastRequestType = kind;
    m_lastStartPos = start;
    m_lastRequestRound = list;
}

// u8 kind, u16 start, u8 count.
void QZ_KingDataManager::cs_king_rank(uint8_t kind, uint16_t start, uint8_t count) {
    sendRequestWith(kRank, [&](SerBuffer* b) {
        b->WriteUINT8(kind);
        b->WriteUINT16(start);
        b->WriteUINT8(count);
    });
    m_lastRequestType = kind;
    m_lastStartPos = start;
}

// --- replies

void QZ_KingDataManager::onReply(uint16_t number, SerBuffer* buffer) {
    engine::log("meg data %d\n", number);
    ReplyReader r(buffer);
    switch (number) {
        case kEnterReply: sc_king_enter(r); break;
        case kFirstSignPush: sc_king_enter_wait_first_session(r); break;
        case kSignReply: sc_king_sign(r); break;
        case kBuffReply: sc_king_buff(r); break;
        default: break;  // replay, history and ranking are read by the main screen
    }
}

// 12102: i32 begin time, u8 state, u8 round, u16 score, i32 last contest number, string king's
// name, u16 last placing, u8 buff level, u8 signed up (1), u16 current rank. Missing fields read
// 0 (an empty name "--"); the fight list is emptied.
void QZ_KingDataManager::sc_king_enter(ReplyReader& r) {
    m_firstSignTime = 0;
    m_beginTime = r.get<int32_t>();
    m_state = r.get<uint8_t>();
    m_round = r.get<uint8_t>();
    m_score = r.get<uint16_t>();
    m_lastPeriodId = r.get<int32_t>();
    std::string name;
    r.str(name);
    m_kingName = name.empty() ? "--" : name;
    m_myLastRank = r.get<uint16_t>();
    m_bufferLevel = r.get<uint8_t>();
    m_isJoin = r.get<uint8_t>() == 1;
    m_myCurRank = r.get<uint16_t>();
    m_fightList->removeAllObjects();
}

// 12103: i32 first sign time.
void QZ_KingDataManager::sc_king_enter_wait_first_session(ReplyReader& r) { m_firstSignTime = r.get<int32_t>(); }

// 12111: u8 result: 1 signed up ("10000350"), 2 "10000351", 3 "10000352".
void QZ_KingDataManager::sc_king_sign(ReplyReader& r) {
    switch (r.get<uint8_t>()) {
        case 1:
            toastKey("10000350");
            m_isJoin = true;
            break;
        case 2: toastKey("10000351"); break;
        case 3: toastKey("10000352"); break;
        default: break;
    }
}

// 12121: u8 result; 1: u8 unused, u8 new buff level; 2 "10000353", 3 "10000278", 4 "10000354",
// other "10000355".
void QZ_KingDataManager::sc_king_buff(ReplyReader& r) {
    KingPrompts::clearAll();
    switch (r.get<uint8_t>()) {
        case 1: {
            r.skip(1);
            uint8_t level = 0;
            if (r.u8(level)) m_bufferLevel = level;
            break;
        }
        case 2: toastKey("10000353"); break;
        case 3: toastKey("10000278"); break;
        case 4: toastKey("10000354"); break;
        default: toastKey("10000355"); break;
    }
}

// 12130: string first name, string second name, u8 type, u64 replay id. A header goes before the
// fight when the list is empty or ends with a fight of another level; a final adds the winner line
// and, 5 s later, an enter request from the running scene (dropped when the manager is gone).
void QZ_KingDataManager::sc_king_new_fight(SerBuffer* buffer) {
    if (!buffer) return;
    ReplyReader r(buffer);
    engine::Ref* last = m_fightList->lastObject();
    unsigned n = m_fightList->count();
    QZ_KingFightUnit* fight = QZ_KingFightUnit::create();
    std::string first, second;
    r.str(first);
    r.str(second);
    fight->setFirstName(first);
    fight->setSecondName(second);
    fight->setType(r.get<uint8_t>());
    fight->setFightReplayUID(r.get<uint64_t>());
    m_fightList->addObject(fight);

    auto* lastFight = dynamic_cast<QZ_KingFightUnit*>(last);
    bool header = !last || (lastFight && lastFight->getLevel() != fight->getLevel());
    if (header) {
        QZ_KingFightUnitDescrible* d = QZ_KingFightUnitDescrible::create();
        d->setType(kSeparatorHeader);
        d->setDescrible(stageHeader(fight->getLevel()).c_str());
        m_fightList->insertObject(d, n);
    }
    bool final = QZ_KingFightUnit::twoToThe(fight->getLevel()) == 2;
    if (final) {
        QZ_KingFightUnitDescrible* d = QZ_KingFightUnitDescrible::create();
        d->setType(kSeparatorWinner);
        d->setDescrible(QZ_Format::fillKey("10000359", fight->getWinnerName()).c_str());
        m_fightList->addObject(d);
    }
    fight->setIsNew(true);
    if (!final) return;
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (!scene) return;
    engine::WeakRef<QZ_KingDataManager> self(this);
    scene->runAction(engine::Sequence::create(engine::DelayTime::create(kReenterDelay), engine::CallFunc::create([self] {
                                                  if (QZ_KingDataManager* m = self.get()) m->cs_king_enter();
                                              }),
                                              nullptr));
}
