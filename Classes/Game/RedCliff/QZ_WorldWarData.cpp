#include "Game/RedCliff/QZ_WorldWarData.h"

#include <cstdlib>

#include "Common/QZ_TextMgr.h"
#include "Common/QZ_XmlReader.h"
#include "Common/ReplyReader.h"
#include "Common/SendRequest.h"
#include "Common/SocketClient.h"
#include "Common/SocketRequest.h"
#include "Game/Fight/FightRecord.h"
#include "Game/Fight/QZ_NetStructFight.h"
#include "Game/Fight/QZ_SceneGame.h"
#include "Game/RedCliff/QZ_ComboName.h"
#include "Game/RedCliff/QZ_FighterInfo.h"
#include "Game/RedCliff/QZ_SelfRecord.h"
#include "Game/RedCliff/QZ_WarRecord.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/Team/QZ_DataTeamCompare.h"
#include "Game/Team/QZ_SceneTeamCompare.h"
#include "Game/Team/QZ_TeamData.h"
#include "Game/UI/QZ_Message.h"
#include "Game/UI/WarningManager.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/SceneTransition.h"
#include "engine/SettingsStore.h"

namespace {
constexpr const char* kGuessAccessKey = "m_nGuessTypeAccess";
constexpr const char* kComboFile = "xml/worldkill.xml";
constexpr float kWait = 15.0f;
constexpr float kSlideIn = 0.2f;
constexpr int kFightTypeWar = 4;
constexpr int kFightTypeSelfReplay = 8;
constexpr int kFightTypeWarReplay = 10;
constexpr int kNoCoinsSubtype = 7;
// u32 role, u64 power, u8 male, u8 title, u16 level, empty name, u32 rank, u16 server.
constexpr uint32_t kFighterBytes = 4 + 8 + 1 + 1 + 2 + 2 + 4 + 2;
// u8, u8, empty name, u16, u64, u32.
constexpr uint32_t kSelfRecordBytes = 1 + 1 + 2 + 2 + 8 + 4;
// u8, two empty names, u16, u16, u64, u32, two u16 counts.
constexpr uint32_t kWarRecordBytes = 1 + 2 + 2 + 2 + 2 + 8 + 4 + 2 + 2;

void toast(const char* key) { QZ_Message::sharedQZ_Message()->showMessage(QZ_TextMgr::getText(key).c_str()); }
void toastKey(int key) { toast(std::to_string(key).c_str()); }
void wait() { QZ_Message::sharedQZ_Message()->showMessage("", kWait); }

SocketRequest* request(uint16_t number, uint16_t expected = 0) {
    engine::log("Send proto:%d", number);
    SocketRequest* r = SocketClient::getInstance()->newRequest(number);
    if (expected) r->setProto(expected);
    return r;
}
void send(SocketRequest* r) { SocketClient::getInstance()->sendRequest(r); }

void sendTwoBytes(uint16_t number, uint8_t a, uint8_t b) {
    SocketRequest* r = request(number);
    r->getBuffer()->WriteUINT8(a);
    r->getBuffer()->WriteUINT8(b);
    send(r);
}
void sendU32(uint16_t number, uint32_t v, uint16_t expected = 0) {
    SocketRequest* r = request(number, expected);
    r->getBuffer()->WriteUINT32(v);
    send(r);
}
void sendU64(uint16_t number, uint64_t v) {
    SocketRequest* r = request(number);
    r->getBuffer()->WriteUINT64(v);
    send(r);
}
void push(engine::Scene* scene) {
    if (scene)
        engine::Director::getInstance()->pushScene(scene,
                                                   engine::SceneTransition(engine::TransitionKind::SlideInRight, kSlideIn));
}
}  // namespace

QZ_WorldWarData::QZ_WorldWarData()
    : QZ_ManagerSingleton("QZ_WorldWarData", {14602, 14603, 14605, 14608, 14611, 14614, 14616, 14618, 14620, 14622,
                                              14624, 14626, 14629, 14631, 14633, 14634, 14636, 14638, 14641, 14643}),
      m_pFighters(engine::Array::createRetained()),
      m_pFirstFive(engine::Array::createRetained()),
      m_pKillRank(engine::Array::createRetained()),
      m_pComboRank(engine::Array::createRetained()),
      m_pSelfRecords(engine::Array::createRetained()),
      m_pWarRecords(engine::Array::createRetained()),
      m_pComboNames(engine::Array::createRetained()) {
    m_GuessTypeAccess = engine::SettingsStore::getInstance()->getBoolForKey(kGuessAccessKey) ? 1 : 0;
    initComboName();
}

QZ_WorldWarData::~QZ_WorldWarData() {
    for (engine::Array*& a : {std::ref(m_pFighters), std::ref(m_pFirstFive), std::ref(m_pKillRank),
                              std::ref(m_pComboRank), std::ref(m_pSelfRecords), std::ref(m_pWarRecords),
                              std::ref(m_pComboNames)}) {
        a->removeAllObjects();
        engine::safeRelease(a);
    }
    engine::safeRelease(m_pSelfInfo);
    m_vGuessStakes.clear();
}

// <root><name><combo>level</combo><name>text</name></name>...</root>, in document order.
void QZ_WorldWarData::initComboName() {
    m_pComboNames->removeAllObjects();
    QZ_XmlDoc doc = QZ_XmlReader::load(kComboFile);
    xmlNode* root = QZ_XmlReader::root(doc);
    if (!root) return;
    for (xmlNode* row = root->children; row; row = row->next) {
        if (row->type != XML_ELEMENT_NODE || xmlStrcmp(row->name, BAD_CAST "name") != 0) continue;
        QZ_ComboName* combo = QZ_ComboName::create();
        for (xmlNode* field = row->children; field; field = field->next) {
            if (field->type != XML_ELEMENT_NODE) continue;
            xmlChar* text = xmlNodeGetContent(field);
            std::string value = text ? reinterpret_cast<const char*>(text) : "";
            if (text) xmlFree(text);
            if (xmlStrcmp(field->name, BAD_CAST "combo") == 0) combo->level = std::atoi(value.c_str());
            else if (xmlStrcmp(field->name, BAD_CAST "name") == 0) combo->name = value;
        }
        m_pComboNames->addObject(combo);
    }
}

std::string QZ_WorldWarData::getComboNameByLevel(int32_t level) const {
    for (engine::Ref* o : *m_pComboNames) {
        auto* combo = static_cast<QZ_ComboName*>(o);
        if (combo->level == level) return combo->name;
    }
    return std::string();
}

// --- requests

void QZ_WorldWarData::cs_alien_info() { sendEmptyRequest(14601); }
void QZ_WorldWarData::cs_alien_guess_info() { sendEmptyRequest(14613); }
void QZ_WorldWarData::cs_alien_kill_num_rank(uint8_t a, uint8_t b) { sendTwoBytes(14607, a, b); }
void QZ_WorldWarData::cs_alien_kill_continuous_rank(uint8_t a, uint8_t b) { sendTwoBytes(14610, a, b); }
void QZ_WorldWarData::cs_alien_self_record(uint8_t a, uint8_t b) { sendTwoBytes(14623, a, b); }
void QZ_WorldWarData::cs_alien_record(uint8_t a, uint8_t b) { sendTwoBytes(14625, a, b); }
void QZ_WorldWarData::cs_alien_self_fight_replay(uint64_t replayId) { sendU64(14630, replayId); }
void QZ_WorldWarData::cs_alien_fight_replay(uint64_t replayId) { sendU64(14632, replayId); }
void QZ_WorldWarData::cs_alien_leave() { sendEmptyRequest(14635, 14635); }
void QZ_WorldWarData::cs_alien_active() { sendEmptyRequest(14642); }
void QZ_WorldWarData::cs_alien_view_other_dtl(uint32_t roleID) { sendU32(14639, roleID, 14639); }

void QZ_WorldWarData::cs_alien_first_five(uint16_t groupID) {
    SocketRequest* r = request(14604);
    r->getBuffer()->WriteUINT16(groupID);
    send(r);
}

// 14615: u32 stake, u8 side (0 left, 1 right).
void QZ_WorldWarData::cs_alien_guess(uint32_t stake, uint8_t side) {
    SocketRequest* r = request(14615);
    r->getBuffer()->WriteUINT32(stake);
    r->getBuffer()->WriteUINT8(side);
    send(r);
}

void QZ_WorldWarData::cs_alien_reset() {
    wait();
    sendEmptyRequest(14617);
}

// 14619: u32 target role id, u16 target rank.
void QZ_WorldWarData::cs_alien_fight(uint32_t roleID, uint16_t rank) {
    SocketRequest* r = request(14619);
    r->getBuffer()->WriteUINT32(roleID);
    r->getBuffer()->WriteUINT16(rank);
    send(r);
}

void QZ_WorldWarData::cs_alien_sign() {
    wait();
    sendEmptyRequest(14621);
}

void QZ_WorldWarData::cs_alien_view_other(uint32_t roleID) {
    wait();
    sendU32(14637, roleID);
}

void QZ_WorldWarData::cs_alien_buy_times(uint8_t count) { sendByteRequest(14640, count); }

// --- replies

void QZ_WorldWarData::onReply(uint16_t number, SerBuffer* buffer) {
    ReplyReader r(buffer);
    switch (number) {
        case 14602: sc_alien_info(r); break;
        case 14603: sc_alien_sign_info(r); break;
        case 14605: readFighters(r, m_pFirstFive, Layout::A, false); break;
        case 14608: readFighters(r, m_pKillRank, Layout::B, false); break;
        case 14611: readFighters(r, m_pComboRank, Layout::C, false); break;
        case 14614: sc_alien_guess_info(r); break;
        case 14616: sc_alien_guess(r); break;
        case 14618: sc_alien_reset(r); break;
        case 14620: sc_alien_fight(r); break;
        case 14622: sc_alien_sign(r); break;
        case 14624: sc_alien_self_record(r); break;
        case 14626: sc_alien_record(r); break;
        case 14629: r.readSet<uint8_t>(this, &QZ_WorldWarData::setLeftTimes); break;
        case 14631: sc_alien_self_fight_replay(r); break;
        case 14633: sc_alien_fight_replay(r); break;
        case 14634: readFighters(r, m_pFighters, Layout::A, true); break;
        case 14636: cs_alien_self_record(0, 50); break;
        case 14638: sc_alien_view_other(buffer); break;
        case 14641: sc_alien_buy_times(r); break;
        case 14643: r.readSet<uint8_t>(this, &QZ_WorldWarData::setWarState); break;
        default: break;
    }
}

// Layout A: u32 role id, u64 fight power, u8 male, u8 title, u16 level, string name, u32 rank,
// u16 server id, u8 HP percent, u32 attackable time, u16 streak. B: the same to the server id,
// then u16 kills. C: the same to the server id, then u16 streak, u8 still.
void QZ_WorldWarData::readFighters(ReplyReader& r, engine::Array* list, Layout layout, bool ownRule) {
    uint16_t count = 0;
    if (!r.u16(count)) return;
    list->removeAllObjects();
    uint32_t own = static_cast<uint32_t>(QZ_RoleData::getInstance()->getUID());
    for (uint32_t i : r.entries(count, kFighterBytes + 1)) {
        (void)i;
        QZ_FighterInfo* f = QZ_FighterInfo::create();
        r.readSet<uint32_t>(f, &QZ_FighterInfo::setRoleID);
        r.readSet<uint64_t>(f, &QZ_FighterInfo::setFightPower);
        r.readSet<uint8_t>(f, &QZ_FighterInfo::setIsMale);
        r.readSet<uint8_t>(f, &QZ_FighterInfo::setTitle);
        r.readSet<uint16_t>(f, &QZ_FighterInfo::setLevel);
        r.str(f->name);
        r.readSet<uint32_t>(f, &QZ_FighterInfo::setRank);
        r.readSet<uint16_t>(f, &QZ_FighterInfo::setServerID);
        if (layout == Layout::A) {
            r.readSet<uint8_t>(f, &QZ_FighterInfo::setHPPercent);
            r.readSet<uint32_t>(f, &QZ_FighterInfo::setCanBeAtkTime);
            r.readSet<uint16_t>(f, &QZ_FighterInfo::setComboTime);
        } else if (layout == Layout::B) {
            r.readSet<uint16_t>(f, &QZ_FighterInfo::setKillTime);
        } else {
            r.readSet<uint16_t>(f, &QZ_FighterInfo::setComboTime);
            r.readSet<uint8_t>(f, &QZ_FighterInfo::setIsStill);
        }
        if (r.failed()) break;
        if (ownRule && f->getRoleID() == own) {
            engine::safeRelease(m_pSelfInfo);
            m_pSelfInfo = f;
            f->retain();
        } else {
            list->addObject(f);
        }
    }
}

// 14602: u8 war state, u32 war end, u8 group, u8 registered, u8 times left, the opponents,
// u32 recovery time, u16 reset price, u8 maximum times, u8 price of a time, u16 group count.
void QZ_WorldWarData::sc_alien_info(ReplyReader& r) {
    r.readSet<uint8_t>(this, &QZ_WorldWarData::setWarState);
    r.readSet<uint32_t>(this, &QZ_WorldWarData::setWorldWarCountDown);
    r.readSet<uint8_t>(this, &QZ_WorldWarData::setGroupID);
    r.readSet<uint8_t>(this, &QZ_WorldWarData::setRegisterState);
    r.readSet<uint8_t>(this, &QZ_WorldWarData::setLeftTimes);
    readFighters(r, m_pFighters, Layout::A, true);
    r.readSet<uint32_t>(this, &QZ_WorldWarData::setRecoveryTime);
    r.readSet<uint16_t>(this, &QZ_WorldWarData::setRecoveryGold);
    r.readSet<uint8_t>(this, &QZ_WorldWarData::setMaxTimes);
    r.readSet<uint8_t>(this, &QZ_WorldWarData::setPrice);
    r.readSet<uint16_t>(this, &QZ_WorldWarData::setGroupNum);
}

// 14603 (also the answer to 14601 before the war): the guess flag is cleared, then u8 VIP limit,
// u16 level limit, u8 registered, u32 registration end.
void QZ_WorldWarData::sc_alien_sign_info(ReplyReader& r) {
    engine::SettingsStore::getInstance()->setBoolForKey(kGuessAccessKey, false);
    m_GuessTypeAccess = 0;
    r.readSet<uint8_t>(this, &QZ_WorldWarData::setVipLimit);
    r.readSet<uint16_t>(this, &QZ_WorldWarData::setLevelLimit);
    r.readSet<uint8_t>(this, &QZ_WorldWarData::setRegisterState);
    r.readSet<uint32_t>(this, &QZ_WorldWarData::setRegisterCountDown);
}

// 14614: u32 staked coins, u8 type, u32 left figure, u32 right figure, u16 n, n x u32 stakes.
void QZ_WorldWarData::sc_alien_guess_info(ReplyReader& r) {
    r.readSet<uint32_t>(this, &QZ_WorldWarData::setGuessCoin);
    r.readSet<uint8_t>(this, &QZ_WorldWarData::setGuessType);
    r.readSet<uint32_t>(this, &QZ_WorldWarData::setGuessOddNum);
    r.readSet<uint32_t>(this, &QZ_WorldWarData::setGuessEvenNum);
    uint16_t count = 0;
    if (!r.u16(count)) return;
    m_vGuessStakes.clear();
    for (uint32_t i : r.entries(count, 4)) {
        (void)i;
        uint32_t stake = 0;
        if (r.u32(stake)) m_vGuessStakes.push_back(stake);
    }
}

// 14616: u8 result; 0 the stake is taken (the guess is asked for again).
void QZ_WorldWarData::sc_alien_guess(ReplyReader& r) {
    uint8_t result = 0xFF;
    r.u8(result);
    switch (result) {
        case 0:
            engine::SettingsStore::getInstance()->setBoolForKey(kGuessAccessKey, true);
            m_GuessTypeAccess = 1;
            toast("30000226");
            cs_alien_guess_info();
            break;
        case 1: toast("30000227"); break;
        case 2: WarningManager::getInstance()->GoNoticeWarning(nullptr, kNoCoinsSubtype, 0); break;
        case 3: toast("30000229"); break;
        case 4: toast("30000230"); break;
        case 5: toast("30000231"); break;
        default: break;
    }
}

// 14618: u8 result (0 to 4: "30000232" to "30000236"), then whatever the result u32 recovery
// time and the opponents.
void QZ_WorldWarData::sc_alien_reset(ReplyReader& r) {
    QZ_Message::sharedQZ_Message()->removeALLMessage();
    uint8_t result = 0xFF;
    if (r.u8(result) && result <= 4) toastKey(30000232 + result);
    r.readSet<uint32_t>(this, &QZ_WorldWarData::setRecoveryTime);
    readFighters(r, m_pFighters, Layout::A, true);
}

// 14620: u8 result; 2 to 17 show key 30000235 + result and end. 0 and 1: u16 record count (one
// record is read whatever it says), the fight record, u16 rank, u32 coins won, the opponents,
// u16 own streak, u16 opponent's streak. A record with actions is played; an unreadable one plays
// nothing and stores nothing after it.
void QZ_WorldWarData::sc_alien_fight(ReplyReader& r) {
    uint8_t result = 0xFF;
    if (!r.u8(result)) return;
    if (result >= 2 && result <= 17) {
        toastKey(30000235 + result);
        return;
    }
    if (result > 1) return;
    uint16_t count = 0;
    if (!r.u16(count)) return;
    QZ_NetStructFight parser;
    // A record without fighters is not played; what follows it is still stored.
    sc_fight* fight = parser.sc_fight_playable(r, "sc_alien_fight");
    if (r.failed()) return;
    r.readSet<uint16_t>(this, &QZ_WorldWarData::setRank);
    r.readSet<uint32_t>(this, &QZ_WorldWarData::setAddCoin);
    readFighters(r, m_pFighters, Layout::A, true);
    r.readSet<uint16_t>(this, &QZ_WorldWarData::setComboNum);
    r.readSet<uint16_t>(this, &QZ_WorldWarData::setTargetComboNum);
    if (!fight) return;
    fight->fightType = kFightTypeWar;
    if (countActions(fight->actionList) > 0) {
        if (engine::Scene* scene = QZ_SceneGame::scene(fight, static_cast<int>(m_AddCoin), 0))
            engine::Director::getInstance()->pushScene(scene);
    } else {
        deleteFightRecord(fight);
    }
}

// 14622: u8 result; 0 registered ("30000253"), 1 to 4 "30000254" to "30000257".
void QZ_WorldWarData::sc_alien_sign(ReplyReader& r) {
    QZ_Message::sharedQZ_Message()->removeALLMessage();
    uint8_t result = 0xFF;
    r.u8(result);
    if (result == 0) {
        m_RegisterState = 1;
        toast("30000253");
    } else if (result >= 1 && result <= 4) {
        toastKey(30000253 + result);
    }
}

// 14624: u16 n, n x (u8 attacked, u8 won, string opponent, u16 rank, u64 replay id, u32 time).
void QZ_WorldWarData::sc_alien_self_record(ReplyReader& r) {
    uint16_t count = 0;
    if (!r.u16(count)) return;
    m_pSelfRecords->removeAllObjects();
    for (uint32_t i : r.entries(count, kSelfRecordBytes)) {
        (void)i;
        QZ_SelfRecord* rec = QZ_SelfRecord::create();
        r.readSet<uint8_t>(rec, &QZ_SelfRecord::setIsAtk);
        r.readSet<uint8_t>(rec, &QZ_SelfRecord::setIsWin);
        r.str(rec->name);
        r.readSet<uint16_t>(rec, &QZ_SelfRecord::setRank);
        r.readSet<uint64_t>(rec, &QZ_SelfRecord::setReplayUID);
        r.readSet<uint32_t>(rec, &QZ_SelfRecord::setTimpStamp);
        if (r.failed()) break;
        m_pSelfRecords->addObject(rec);
    }
}

// 14626: u16 n, n x (u8 type, string attacker, string defender, u16 streak, u16 kills, u64 replay
// id, u32 time, u16 n x (u16 type id, u32 number), u16 n x (u16 type id, u32 number)).
void QZ_WorldWarData::sc_alien_record(ReplyReader& r) {
    uint16_t count = 0;
    if (!r.u16(count)) return;
    m_pWarRecords->removeAllObjects();
    for (uint32_t i : r.entries(count, kWarRecordBytes)) {
        (void)i;
        QZ_WarRecord* rec = QZ_WarRecord::create();
        r.readSet<uint8_t>(rec, &QZ_WarRecord::setType);
        r.str(rec->attackerName);
        r.str(rec->defenderName);
        r.readSet<uint16_t>(rec, &QZ_WarRecord::setComboCount);
        r.readSet<uint16_t>(rec, &QZ_WarRecord::setKillCount);
        r.readSet<uint64_t>(rec, &QZ_WarRecord::setReplayUID);
        r.readSet<uint32_t>(rec, &QZ_WarRecord::setTimeStamp);
        QZ_MailReward reward;
        for (std::vector<QZ_MailBase>* list : {&reward.first, &reward.second}) {
            uint16_t n = 0;
            r.u16(n);
            for (uint32_t k : r.entries(n, 6)) {
                (void)k;
                uint16_t type = 0;
                uint32_t num = 0;
                if (r.u16(type) && r.u32(num)) list->push_back({type, num});
            }
        }
        rec->setRewardMail(reward);
        if (r.failed()) break;
        m_pWarRecords->addObject(rec);
    }
}

// A replay's fight record (no count) of that type, played with the names the lookup gives (empty
// when the record has gone); an unreadable record plays nothing.
void QZ_WorldWarData::playReplay(ReplyReader& r, int fightType, uint64_t replayID,
                                 const std::function<void(std::string&, std::string&)>& names) {
    QZ_NetStructFight parser;
    sc_fight* fight = parser.sc_fight_playable(r, engine::formatString("world war replay %d", fightType).c_str());
    if (!fight) return;
    fight->fightType = fightType;
    std::string first, second;
    names(first, second);
    push(QZ_SceneGame::scene(fight, first.c_str(), second.c_str(), replayID, 0, static_cast<uint8_t>(fightType)));
}

// 14631: an own replay (type 8): on the player's own attack the opponent is named first (the scene
// calls its first name the attacker).
void QZ_WorldWarData::sc_alien_self_fight_replay(ReplyReader& r) {
    playReplay(r, kFightTypeSelfReplay, m_SelfReplayID, [this](std::string& first, std::string& second) {
        for (engine::Ref* o : *m_pSelfRecords) {
            auto* rec = static_cast<QZ_SelfRecord*>(o);
            if (rec->getReplayUID() != m_SelfReplayID) continue;
            std::string own = QZ_RoleData::getInstance()->getName();
            first = rec->getIsAtk() ? rec->name : own;
            second = rec->getIsAtk() ? own : rec->name;
            return;
        }
    });
}

// 14633: a war-record replay (type 10): the defender named first.
void QZ_WorldWarData::sc_alien_fight_replay(ReplyReader& r) {
    playReplay(r, kFightTypeWarReplay, m_FightReplayID, [this](std::string& first, std::string& second) {
        for (engine::Ref* o : *m_pWarRecords) {
            auto* rec = static_cast<QZ_WarRecord*>(o);
            if (rec->getReplayUID() != m_FightReplayID) continue;
            first = rec->defenderName;
            second = rec->attackerName;
            return;
        }
    });
}

// 14638: two line-up summaries (u32 role id, string name, u16 level, u64 power, u16 n x (u16
// quality, u16 level, u16 type id), u32 companion id, u32 companion level), compared side by side.
void QZ_WorldWarData::sc_alien_view_other(SerBuffer* buffer) {
    QZ_Message::sharedQZ_Message()->removeALLMessage();
    QZ_DataTeamCompare* first = QZ_TeamData::readViewOther(buffer);
    QZ_DataTeamCompare* second = QZ_TeamData::readViewOther(buffer);
    if (engine::Scene* scene = QZ_SceneTeamCompare::scene(first, second)) engine::Director::getInstance()->pushScene(scene);
    first->release();
    second->release();
}

// 14641: u8 result; 0 ("30000253") then u8 times left; 1 to 3 "30000258" to "30000260".
void QZ_WorldWarData::sc_alien_buy_times(ReplyReader& r) {
    uint8_t result = 0xFF;
    if (!r.u8(result)) return;
    if (result == 0) {
        toast("30000253");
        r.readSet<uint8_t>(this, &QZ_WorldWarData::setLeftTimes);
    } else if (result >= 1 && result <= 3) {
        toastKey(30000257 + result);
    }
}
