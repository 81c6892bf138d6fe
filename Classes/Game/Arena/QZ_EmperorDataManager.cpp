#include "Game/Arena/QZ_EmperorDataManager.h"

#include "Common/ReplyReader.h"
#include "Common/SendRequest.h"
#include "Game/Arena/KingIds.h"
#include "Game/Arena/KingPrompts.h"
#include "Game/Arena/QZ_EmperorData.h"
#include "Game/Arena/QZ_EmperorLiveData.h"
#include "Game/Fight/QZ_NetStructFight.h"
#include "Game/Fight/QZ_SceneGame.h"
#include "engine/Array.h"
#include "engine/Director.h"
#include "engine/Log.h"

using namespace KingIds;
using KingPrompts::toastKey;

namespace {
constexpr uint32_t kPlayerBytes = 9;  // u32, empty string, 3 x u8
void waitMask() { KingPrompts::wait("", kEmperorWaitSeconds); }
}  // namespace

QZ_EmperorDataManager::QZ_EmperorDataManager()
    : QZ_ManagerSingleton("QZ_EmperorDataManager", {kOpenTimeReply, kEmperorEnterReply, kBoutPush, kReplayListReply,
                                                    kBetRecordReply, kPlaceBetReply, kBetInfoReply, kEmperorReplayReply}) {
    m_bracket = engine::Array::create();
    m_bracket->retain();
}

QZ_EmperorDataManager::~QZ_EmperorDataManager() {
    engine::safeRelease(m_curReplay);
    if (m_bracket) m_bracket->removeAllObjects();
    engine::safeRelease(m_bracket);
}

void QZ_EmperorDataManager::setCurReplayRecord(QZ_EmperorLiveData* record) { engine::assignRetained(m_curReplay, record); }

// --- requests

void QZ_EmperorDataManager::cs_emperor_get_open_time() { sendEmptyRequest(kOpenTime); }

void QZ_EmperorDataManager::cs_emperor_enter() { sendEmptyRequest(kEmperorEnter); }

// u8 bracket position.
void QZ_EmperorDataManager::cs_emperor_replay(uint8_t pos) {
    waitMask();
    sendByteRequest(kReplayList, pos);
}

// Nothing answers the quit; the request names itself as its reply.
void QZ_EmperorDataManager::cs_emperor_quit() { sendEmptyRequest(kEmperorQuit, kEmperorQuit); }

void QZ_EmperorDataManager::cs_emperor_get_bet_info() { sendEmptyRequest(kBetRecord); }

// u8 bracket position, u8 stake option id, u32 role id of the chosen fighter.
void QZ_EmperorDataManager::cs_emperor_role_bet(uint8_t pos, uint8_t option, uint32_t roleId) {
    waitMask();
    sendRequestWith(kPlaceBet, [&](SerBuffer* b) {
        b->WriteUINT8(pos);
        b->WriteUINT8(option);
        b->WriteUINT32(roleId);
    });
}

// u8 bracket position; remembered as the position the bet screen bets on.
void QZ_EmperorDataManager::cs_emperor_bet_info(uint8_t pos) {
    waitMask();
    m_nowBetPos = pos;
    sendByteRequest(kBetInfo, pos);
}

// u64 replay id.
void QZ_EmperorDataManager::cs_emperor_get_replay(uint64_t replayId) {
    sendRequestWith(kEmperorReplay, [&](SerBuffer* b) { b->WriteUINT64(replayId); });
}

// --- replies

void QZ_EmperorDataManager::onReply(uint16_t number, SerBuffer* buffer) {
    engine::log("meg data %d\n", number);
    ReplyReader r(buffer);
    switch (number) {
        case kOpenTimeReply: m_firstStartTime = r.get<uint64_t>(); break;  // 12802: u64 first start time
        case kEmperorEnterReply: sc_emperor_enter(r); break;
        case kReplayListReply: KingPrompts::clearAll(); break;  // the main screen reads the list
        case kBetRecordReply: sc_emperor_get_bet_info(r); break;
        case kPlaceBetReply: sc_emperor_role_bet(r); break;
        case kBetInfoReply: sc_emperor_bet_info(r); break;
        case kEmperorReplayReply: sc_emperor_get_replay(r); break;
        default: break;  // 12806: the main screen's
    }
}

// 12804: u8 result; 1: u8 session, u8 stage, u8 bout count, u16 bet state, u32 stake, u32 bet role
// id, u32 emperor id (each kept when cut off), u16 n + n x (u32 role id, string name, u8 rebirth
// tens and title units, u8 stage reached, u8 sex), u64 next fight time. 2 "10000510", 3 "10000030".
void QZ_EmperorDataManager::sc_emperor_enter(ReplyReader& r) {
    uint8_t result = r.get<uint8_t>();
    if (result == 2) return toastKey("10000510");
    if (result == 3) return toastKey("10000030");
    if (result != 1) {
        engine::log("sc_emperor_enter errorcode %d", result);
        return;
    }
    r.readSet<uint8_t>(this, &QZ_EmperorDataManager::setSession);
    r.readSet<uint8_t>(this, &QZ_EmperorDataManager::setRound);
    r.readSet<uint8_t>(this, &QZ_EmperorDataManager::setLround);
    r.readSet<uint16_t>(this, &QZ_EmperorDataManager::setIsBet);
    r.readSet<uint32_t>(this, &QZ_EmperorDataManager::setBetMoney);
    r.readSet<uint32_t>(this, &QZ_EmperorDataManager::setBetRoleID);
    r.readSet<uint32_t>(this, &QZ_EmperorDataManager::setemperorID);
    m_bracket->removeAllObjects();
    uint16_t count = r.get<uint16_t>();
    for (auto list = r.entries(count, kPlayerBytes); list.next();) {
        QZ_EmperorData* player = QZ_EmperorData::create();
        player->setRoleID(r.get<uint32_t>());
        std::string name;
        r.str(name);
        player->setName(name);
        uint8_t rebornTitle = r.get<uint8_t>();
        player->setRebornNum(static_cast<uint8_t>(rebornTitle / 10));
        player->setTitle(static_cast<uint8_t>(rebornTitle % 10));
        player->setRoundNum(r.get<uint8_t>());
        player->setSex(r.get<uint8_t>());
        if (r.failed()) break;
        m_bracket->addObject(player);
    }
    m_nextFightTime = r.get<uint64_t>();
}

// 12811: u8 result: 2 "10000499", 3 "10000500", other than 1 logged; the records are the main
// screen's.
void QZ_EmperorDataManager::sc_emperor_get_bet_info(ReplyReader& r) {
    uint8_t result = r.get<uint8_t>();
    if (result == 2) toastKey("10000499");
    else if (result == 3) toastKey("10000500");
    else if (result != 1) engine::log("betinfo error code %d", result);
}

// 12814: u8 result: 1 a bet is placed, 2 "10000499", 3 "10000500", other logged.
void QZ_EmperorDataManager::sc_emperor_role_bet(ReplyReader& r) {
    KingPrompts::clearAll();
    uint8_t result = r.get<uint8_t>();
    if (result == 1) m_isBet = 1;
    else if (result == 2) toastKey("10000499");
    else if (result == 3) toastKey("10000500");
    else engine::log("betinfo error code %d", result);
}

// 12816: u8 result: 1 the main screen opens the bet screen, 2 "10000499", 3 "10000500", other
// logged.
void QZ_EmperorDataManager::sc_emperor_bet_info(ReplyReader& r) {
    KingPrompts::clearAll();
    uint8_t result = r.get<uint8_t>();
    if (result == 2) toastKey("10000499");
    else if (result == 3) toastKey("10000500");
    else if (result != 1) engine::log("betinfo error code %d", result);
}

// 12818: the fight record, played as a replay of the current record (the second fighter
// attacks), replay mode 2, slid in from the right.
void QZ_EmperorDataManager::sc_emperor_get_replay(ReplyReader& r) {
    KingPrompts::clearAll();
    QZ_NetStructFight parser;
    sc_fight* fight = parser.sc_fight_playable(r, "QZ_EmperorDataManager::sc_emperor_get_replay");
    if (!fight) return;
    fight->fightType = kKingFightType;
    std::string attack = m_curReplay ? m_curReplay->getSecondName() : std::string();
    std::string defend = m_curReplay ? m_curReplay->getFirstName() : std::string();
    engine::Scene* scene = QZ_SceneGame::scene(fight, attack.c_str(), defend.c_str(),
                                               m_curReplay ? m_curReplay->getFightReplayUID() : 0, 0, kReplayModeEmperor);
    if (scene)
        engine::Director::getInstance()->pushScene(scene,
                                                   engine::SceneTransition(engine::TransitionKind::SlideInRight, kReplaySlideIn));
}
