// QZ_DataRedCliff: the readers of block 164's replies and pushes. A cut message reads zeros past
// its end (entries too); counts are bounded by the bytes left.
#include "Common/QZ_TextMgr.h"
#include "Common/ReplyReader.h"
#include "Game/Fight/FightRecord.h"
#include "Game/Fight/QZ_NetStructFight.h"
#include "Game/Fight/QZ_SceneGame.h"
#include "Game/RedCliff/BeginRankInfo.h"
#include "Game/RedCliff/ChoseFortInfo.h"
#include "Game/RedCliff/IslandDetailInfo.h"
#include "Game/RedCliff/MemberTemplete.h"
#include "Game/RedCliff/QZ_DataRedCliff.h"
#include "Game/RedCliff/RankInfoTemplete.h"
#include "Game/RedCliff/RedCliffChatTemplete.h"
#include "Game/RedCliff/ReplayTemplete.h"
#include "Game/RedCliff/ServerIslandInfo.h"
#include "Game/RedCliff/ServerShipInfo.h"
#include "Game/Team/QZ_DataTeamCompare.h"
#include "Game/Team/QZ_SceneTeamCompare.h"
#include "Game/Team/QZ_TeamData.h"
#include "Game/UI/QZ_Message.h"
#include "Game/UI/QZ_RewardData.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/SceneTransition.h"

namespace {
// Smallest entries (empty strings): member, ship, island detail, rank, replay, score, chat,
// position, island and owner, chosen island.
constexpr uint32_t kMemberBytes = 4 + 2 + 1 + 1 + 8 + 2 + 2;
constexpr uint32_t kShipBytes = 4 + 2 + 2 + 1 + 1 + 2 + 2 + 8 + 8 + 2 + 8 + 1 + 2;
constexpr uint32_t kIslandDetailBytes = 2 + 1 + 2 + 8 + 2 + 2;
constexpr uint32_t kRankBytes = 4 + 2 + 2 + 2 + 2 + 1;
constexpr uint32_t kReplayBytes = 4 + 2 + 2 + 8 + 8 + 2;
constexpr uint32_t kScoreBytes = 1 + 4 + 2 + 2 + 2 + QZ_RewardData::kEmptyBlockBytes;
constexpr uint32_t kChatBytes = 8 + 4 + 4;
constexpr uint32_t kPositionBytes = 4 + 1 + 2 + 2 + 8 + 8;
constexpr uint32_t kIslandBytes = 2 + 1;
constexpr uint32_t kChoseBytes = 4 + 2;
constexpr uint32_t kFightRecordBytes = 4;
constexpr int kFightTypeReplay = 22;
constexpr uint8_t kReplaySource = 14;
constexpr float kSlideIn = 0.2f;

void toast(const char* key) { QZ_Message::sharedQZ_Message()->showMessage(QZ_TextMgr::getText(key).c_str()); }
// The text of the result's row of keys (keys[0] for result `first`), nothing for other results.
void toastFor(uint32_t result, uint32_t first, std::initializer_list<const char*> keys) {
    if (result < first || result - first >= keys.size()) return;
    toast(keys.begin()[result - first]);
}
// A string of an entry, logged; empty past the end.
std::string text(ReplyReader& r) {
    std::string s;
    r.str(s);
    engine::log("datastr ------------: %s", s.c_str());
    return s;
}
template <class T>
T zero(ReplyReader& r) {
    return r.get<T>();
}
}  // namespace

void QZ_DataRedCliff::onReply(uint16_t number, SerBuffer* buffer) {
    QZ_Message::sharedQZ_Message()->removeALLMessage();
    ReplyReader r(buffer);
    switch (number) {
        case 16411: sc_familyShip_fight_info(r); break;
        case 16413: sc_familyShip_sign(r); break;
        case 16415:
            if (zero<uint8_t>(r) != 1) toast("60000187");
            break;
        case 16416: sc_familyShip_signOk(r); break;
        case 16418: sc_familyShip_mainInfo(r); break;
        case 16423: sc_familyShip_changeShip(r); break;
        case 16427: sc_familyShip_positionUpdate(r); break;
        case 16428: sc_familyShip_shipChange(r); break;
        case 16432: readRanks(r, m_rankInfoList); break;
        case 16434: sc_familyShip_fortInfo(r); break;
        case 16437: sc_familyShip_viewBattleList(r); break;
        case 16440: sc_familyShip_viewReplay(r); break;
        case 16441: sc_familyShip_battleEnd(r); break;
        case 16442:
            m_Status = zero<uint8_t>(r);
            m_StateChangeTime = zero<uint64_t>(r);
            break;
        case 16445: sc_familyShip_enterFort(r); break;
        case 16447: toastFor(zero<uint8_t>(r), 2, {"60000195", "60000206"}); break;
        case 16448:
            m_ResourceWei = zero<uint16_t>(r);
            m_ResourceShu = zero<uint16_t>(r);
            break;
        case 16449: sc_familyShip_updateFortInfo(r); break;
        case 16450:
        case 16454: toastFor(zero<uint8_t>(r), 2, {"60000049"}); break;
        case 16458: sc_familyShip_viewOther(buffer); break;
        case 16460: sc_familyShip_rankList(r); break;
        case 16463: sc_familyShip_choseFort(r); break;
        case 16464: sc_familyShip_choseUpdate(r); break;
        case 16468:
        case 16469: sc_familyShip_firstWinReward(r); break;
        case 16471: sc_familyShip_GroupChat(r); break;
        case 16473: sc_familyShip_ChatInfo(r); break;
        case 16476: sc_familyShip_blow(r, false); break;
        case 16478: sc_familyShip_blow(r, true); break;
        case 16480: sc_familyShip_BigWind(r); break;
        case 16482: sc_familyShip_notifyBlowInfo(r); break;
        default: break;
    }
}

// 16411: u8 status, u64 state change time, u16 score, u16 battle id, u16 rank.
void QZ_DataRedCliff::sc_familyShip_fight_info(ReplyReader& r) {
    m_Status = zero<uint8_t>(r);
    m_StateChangeTime = zero<uint64_t>(r);
    m_Score = zero<uint16_t>(r);
    m_BattleId = zero<uint16_t>(r);
    m_Rank = zero<uint16_t>(r);
}

// 16413: u8 result; 2 and 3 refused ("60000187"), else u16 average waiting time.
void QZ_DataRedCliff::sc_familyShip_sign(ReplyReader& r) {
    uint8_t result = zero<uint8_t>(r);
    if (result == 2 || result == 3) {
        toast("60000187");
        return;
    }
    m_AvgSignTime = zero<uint16_t>(r);
}

// Member entries: u16 count, then per member u32 role id, string name, u8 male, u8 title,
// u64 fight power, u16 level, u16 hit-point percent.
void QZ_DataRedCliff::readMembers(ReplyReader& r, engine::Array* list) {
    uint16_t count = zero<uint16_t>(r);
    for (auto each = r.entries(count, kMemberBytes); each.next();) {
        MemberTemplete* m = MemberTemplete::create();
        m->setRoleId(zero<uint32_t>(r));
        m->setRoleName(text(r));
        m->setIsMale(zero<uint8_t>(r) != 0);
        m->setTitle(zero<uint8_t>(r));
        m->setFightPower(zero<uint64_t>(r));
        m->setLevel(zero<uint16_t>(r));
        m->setHpPercent(zero<uint16_t>(r));
        list->addObject(m);
    }
}

// 16416 (matched): u32 battle begin time, the first and the second member list.
void QZ_DataRedCliff::sc_familyShip_signOk(ReplyReader& r) {
    m_firstMemberList->removeAllObjects();
    m_secondMemberList->removeAllObjects();
    m_BattleBeginTime = zero<uint32_t>(r);
    readMembers(r, m_firstMemberList);
    readMembers(r, m_secondMemberList);
}

// 16418: u16 Wei and Shu resources, u16 resources to win, u16 leave cost, u64 battle end,
// u64 battle begin, u16 n x (u16 island id, u8 owner), u16 n x ship entry (u32 role id, string
// name, u16 ship type, u8 camp, u8 state, u16 start, u16 destination, u64 start time, u64 dead
// time, u16 home point, u64 cool-down, u8 blow status, u16 blow count), u8 wind, u8 speed-up %.
void QZ_DataRedCliff::sc_familyShip_mainInfo(ReplyReader& r) {
    m_ResourceWei = zero<uint16_t>(r);
    m_ResourceShu = zero<uint16_t>(r);
    m_ResourceWinNum = zero<uint16_t>(r);
    m_LeaveNeedResource = zero<uint16_t>(r);
    m_BattleEndTime = zero<uint64_t>(r);
    m_BattleBeginTime = zero<uint64_t>(r);
    m_islandList->removeAllObjects();
    uint16_t islands = zero<uint16_t>(r);
    for (auto each = r.entries(islands, kIslandBytes); each.next();) {
        ServerIslandInfo* island = ServerIslandInfo::create();
        island->setIslandId(zero<uint16_t>(r));
        island->setIslandOwner(zero<uint8_t>(r));
        m_islandList->addObject(island);
    }
    m_shipList->removeAllObjects();
    uint16_t ships = zero<uint16_t>(r);
    for (auto each = r.entries(ships, kShipBytes); each.next();) {
        ServerShipInfo* s = ServerShipInfo::create();
        s->setRoleId(zero<uint32_t>(r));
        s->setRoleName(text(r));
        s->setShipTypeId(zero<uint16_t>(r));
        s->setRoleCamp(zero<uint8_t>(r));
        s->setState(zero<uint8_t>(r));
        s->setStartLocation(zero<uint16_t>(r));
        s->setDestination(zero<uint16_t>(r));
        s->setStartTime(zero<uint64_t>(r));
        s->setDeadTime(zero<uint64_t>(r));
        s->setBornLocation(zero<uint16_t>(r));
        s->setLeftCD(zero<uint64_t>(r));
        s->setBlowStatus(zero<uint8_t>(r));
        s->setBlowCount(zero<uint16_t>(r));
        engine::log("info ship id:%u", s->getShipTypeId());
        m_shipList->addObject(s);
    }
    m_WindState = zero<uint8_t>(r);
    m_AccePercent = zero<uint8_t>(r);
    engine::log("setAccePercent:%u", m_AccePercent);
    copyOwnShip(true);
    refreshShuAndWeiShipInfo();
}

// 16423: u8 result; 1 "60000185" (success), 2 to 5 their refusals.
void QZ_DataRedCliff::sc_familyShip_changeShip(ReplyReader& r) {
    toastFor(zero<uint8_t>(r), 1, {"60000185", "60000181", "60000188", "60000189", "60000199"});
}

// 16427: u16 n x (u32 role id, u8 state, u16 start, u16 destination, u64 start time, u64 dead
// time); an entry of a role without a ship is read and dropped.
void QZ_DataRedCliff::sc_familyShip_positionUpdate(ReplyReader& r) {
    uint16_t count = zero<uint16_t>(r);
    for (auto each = r.entries(count, kPositionBytes); each.next();) {
        uint32_t role = zero<uint32_t>(r);
        uint8_t state = zero<uint8_t>(r);
        uint16_t start = zero<uint16_t>(r);
        uint16_t destination = zero<uint16_t>(r);
        uint64_t startTime = zero<uint64_t>(r);
        uint64_t deadTime = zero<uint64_t>(r);
        ServerShipInfo* ship = getServerShipInfoByRoleId(role);
        if (!ship) continue;
        ship->setState(state);
        ship->setStartLocation(start);
        ship->setDestination(destination);
        ship->setStartTime(startTime);
        ship->setDeadTime(deadTime);
    }
}

// 16428: u32 role id, u16 ship type.
void QZ_DataRedCliff::sc_familyShip_shipChange(ReplyReader& r) {
    uint32_t role = zero<uint32_t>(r);
    uint16_t type = zero<uint16_t>(r);
    if (ServerShipInfo* ship = getServerShipInfoByRoleId(role)) ship->setShipTypeId(type);
}

// Rank entries replacing the list: u16 n x (u32 role id, string name, u16 kills, u16 deaths,
// u16 occupations, u8 camp).
void QZ_DataRedCliff::readRanks(ReplyReader& r, engine::Array* list) {
    list->removeAllObjects();
    uint16_t count = zero<uint16_t>(r);
    for (auto each = r.entries(count, kRankBytes); each.next();) {
        RankInfoTemplete* t = RankInfoTemplete::create();
        t->setRoleId(zero<uint32_t>(r));
        t->setRoleName(text(r));
        t->setKillNum(zero<uint16_t>(r));
        t->setDeadNum(zero<uint16_t>(r));
        t->setOccupyNum(zero<uint16_t>(r));
        t->setRoleCamp(zero<uint8_t>(r));
        list->addObject(t);
    }
}

// Island detail entries: u16 n x (u16 island id, u8 owner (to the island list), u16 output,
// u64 next fight, defender members, attacker members); the last entry stays in the detail.
void QZ_DataRedCliff::readIslandDetails(ReplyReader& r) {
    uint16_t count = zero<uint16_t>(r);
    for (auto each = r.entries(count, kIslandDetailBytes); each.next();) {
        m_islandDetail->getDefenderList()->removeAllObjects();
        m_islandDetail->getAttackerList()->removeAllObjects();
        uint16_t id = zero<uint16_t>(r);
        uint8_t owner = zero<uint8_t>(r);
        m_islandDetail->setIslandId(id);
        refreshIslandOwnerById(id, owner);
        m_islandDetail->setProduce(zero<uint16_t>(r));
        m_islandDetail->setNextFightTime(zero<uint64_t>(r));
        engine::log("岛屿ID%u", id);
        engine::log("岛屿归属阵营ID%u", owner);
        engine::log("岛屿资源产出%u", m_islandDetail->getProduce());
        engine::log("岛屿下次战斗时间%llu", static_cast<unsigned long long>(m_islandDetail->getNextFightTime()));
        readMembers(r, m_islandDetail->getDefenderList());
        engine::log("防守队伍数目%u", m_islandDetail->getDefenderList()->count());
        readMembers(r, m_islandDetail->getAttackerList());
        engine::log("进攻队伍数目%u", m_islandDetail->getAttackerList()->count());
    }
}

// 16434: u8 result; 1 the island details; 2 "60000191", 3 "60000192".
void QZ_DataRedCliff::sc_familyShip_fortInfo(ReplyReader& r) {
    uint8_t result = zero<uint8_t>(r);
    if (result == 1) readIslandDetails(r);
    else toastFor(result, 2, {"60000191", "60000192"});
}

// 16437: u8 result; 1: u16 n x (u32 replay id, string attacker, string defender, u64 attacker's
// power, u64 defender's power, string winner); 2 "60000191", 3 "60000192".
void QZ_DataRedCliff::sc_familyShip_viewBattleList(ReplyReader& r) {
    uint8_t result = zero<uint8_t>(r);
    if (result != 1) {
        toastFor(result, 2, {"60000191", "60000192"});
        return;
    }
    m_replayList->removeAllObjects();
    uint16_t count = zero<uint16_t>(r);
    for (auto each = r.entries(count, kReplayBytes); each.next();) {
        ReplayTemplete* t = ReplayTemplete::create();
        t->setReplayId(zero<uint32_t>(r));
        t->setAtkName(text(r));
        t->setDefName(text(r));
        t->setAtkFightPower(zero<uint64_t>(r));
        t->setDefFightPower(zero<uint64_t>(r));
        t->setWinnerName(text(r));
        m_replayList->addObject(t);
    }
}

// 16440: u8 result (not 1: "60000200"); 1: u16 n fight records; the last one is played as a
// replay (type 22, source 14), the defender named first. An unreadable last record plays nothing.
void QZ_DataRedCliff::sc_familyShip_viewReplay(ReplyReader& r) {
    if (zero<uint8_t>(r) != 1) {
        toast("60000200");
        return;
    }
    uint16_t count = zero<uint16_t>(r);
    sc_fight* last = nullptr;
    bool lastReadable = false;
    for (auto each = r.entries(count, kFightRecordBytes); each.next();) {
        QZ_NetStructFight parser;
        sc_fight* fight = parser.sc_fight_request(r);
        deleteFightRecord(last);
        last = fight;
        lastReadable = !r.failed();
    }
    if (!last) return;
    if (!QZ_NetStructFight::isPlayable(last, lastReadable, "sc_familyShip_viewReplay")) {
        deleteFightRecord(last);
        return;
    }
    last->fightType = kFightTypeReplay;
    engine::Scene* scene = QZ_SceneGame::scene(last, m_ReplayDefName.c_str(), m_ReplayAtkName.c_str(),
                                               static_cast<uint64_t>(m_ReplayReplayId), 0, kReplaySource,
                                               m_ReplayIslandId);
    if (scene)
        engine::Director::getInstance()->pushScene(
            scene, engine::SceneTransition(engine::TransitionKind::SlideInRight, kSlideIn));
}

// A reward block (five u32 amounts, items, generals) appended as reward values.
void QZ_DataRedCliff::readReward(ReplyReader& r, engine::Array* values) {
    QZ_RewardData reward;
    reward.read(r);
    reward.convert2TemplateValueArray(values);
}

// 16441: u8 fight result, a reward block, the first and the second rank list.
void QZ_DataRedCliff::sc_familyShip_battleEnd(ReplyReader& r) {
    m_FightResult = zero<uint8_t>(r);
    engine::log("战斗结果%u", m_FightResult);
    m_endRewardList->removeAllObjects();
    readReward(r, m_endRewardList);
    readRanks(r, m_endRankList1);
    readRanks(r, m_endRankList2);
}

// 16445: u8 result; 1: u64 cool-down, then the island details; 2 "60000193", 3 "60000194" and
// nothing more; other values: the island details at once.
void QZ_DataRedCliff::sc_familyShip_enterFort(ReplyReader& r) {
    uint8_t result = zero<uint8_t>(r);
    if (result == 2 || result == 3) {
        toastFor(result, 2, {"60000193", "60000194"});
        return;
    }
    if (result == 1) m_LeftCD = zero<uint64_t>(r);
    readIslandDetails(r);
}

// 16449: u16 n x (u16 island id, u8 owner).
void QZ_DataRedCliff::sc_familyShip_updateFortInfo(ReplyReader& r) {
    uint16_t count = zero<uint16_t>(r);
    for (auto each = r.entries(count, kIslandBytes); each.next();) {
        uint16_t id = zero<uint16_t>(r);
        uint8_t owner = zero<uint8_t>(r);
        refreshIslandOwnerById(id, owner);
    }
}

// 16458: another player's line-up (u32 role id, string name, u16 level, u64 fight power, u16 n x
// (u16 quality, u16 level, u16 type id), u32 companion id, u32 companion level), compared.
void QZ_DataRedCliff::sc_familyShip_viewOther(SerBuffer* buffer) {
    QZ_DataTeamCompare* team = QZ_TeamData::readViewOther(buffer);
    if (engine::Scene* scene = QZ_SceneTeamCompare::scene(team, 0)) engine::Director::getInstance()->pushScene(scene);
    team->release();
}

// 16460: u16 own rank, the own reward block, u16 n x score entry (u8 rank, u32 role id, string
// name, u16 score, u16 wins, a reward block).
void QZ_DataRedCliff::sc_familyShip_rankList(ReplyReader& r) {
    m_Rank = zero<uint16_t>(r);
    m_beginRewardList->removeAllObjects();
    readReward(r, m_beginRewardList);
    m_beginRankList->removeAllObjects();
    uint16_t count = zero<uint16_t>(r);
    for (auto each = r.entries(count, kScoreBytes); each.next();) {
        BeginRankInfo* t = BeginRankInfo::create();
        t->setRank(zero<uint8_t>(r));
        t->setRoleId(zero<uint32_t>(r));
        t->setRoleName(text(r));
        t->setScore(zero<uint16_t>(r));
        t->setWinNum(zero<uint16_t>(r));
        readReward(r, t->getRewardList());
        m_beginRankList->addObject(t);
    }
}

// 16463: u16 result (not u8): 1 success, 2 to 5 refused.
void QZ_DataRedCliff::sc_familyShip_choseFort(ReplyReader& r) {
    toastFor(zero<uint16_t>(r), 2, {"60000229", "60000230", "60000231", "60000232"});
}

// 16464: u16 n x (u32 role id, u16 island id), merged: a role's entry is updated or appended.
void QZ_DataRedCliff::sc_familyShip_choseUpdate(ReplyReader& r) {
    uint16_t count = zero<uint16_t>(r);
    for (auto each = r.entries(count, kChoseBytes); each.next();) {
        uint32_t role = zero<uint32_t>(r);
        uint16_t island = zero<uint16_t>(r);
        engine::log("角色的ID%u", role);
        bool found = false;
        for (engine::Ref* o : *m_choseFortList) {
            auto* chose = static_cast<ChoseFortInfo*>(o);
            if (chose->getRoleId() != role) continue;
            chose->setIslandId(island);
            found = true;
        }
        if (found) continue;
        ChoseFortInfo* chose = ChoseFortInfo::create();
        chose->setRoleId(role);
        chose->setIslandId(island);
        m_choseFortList->addObject(chose);
    }
}

// 16468 and 16469: u64 first-win time, u16 n reward blocks, all appended.
void QZ_DataRedCliff::sc_familyShip_firstWinReward(ReplyReader& r) {
    m_firstWinRewardList->removeAllObjects();
    m_FirstWinTime = zero<uint64_t>(r);
    uint16_t count = zero<uint16_t>(r);
    if (count == 0) {
        engine::log("Log reward fail");
        return;
    }
    for (auto each = r.entries(count, QZ_RewardData::kEmptyBlockBytes); each.next();)
        readReward(r, m_firstWinRewardList);
}

// Chat entries: u16 n x (u64 time, u32 role id, u32 phrase id), appended.
void QZ_DataRedCliff::readChats(ReplyReader& r) {
    uint16_t count = zero<uint16_t>(r);
    for (auto each = r.entries(count, kChatBytes); each.next();) {
        RedCliffChatTemplete* t = RedCliffChatTemplete::create();
        t->setTime(zero<uint64_t>(r));
        t->setRoleID(zero<uint32_t>(r));
        t->setChatID(zero<uint32_t>(r));
        m_chatList->addObject(t);
    }
}

// 16471: u8 result; 1: chat entries appended; 2 to 5 refused.
void QZ_DataRedCliff::sc_familyShip_GroupChat(ReplyReader& r) {
    uint8_t result = zero<uint8_t>(r);
    if (result == 1) readChats(r);
    else toastFor(result, 2, {"90000109", "90000110", "90000111", "90000112"});
}

// 16473: u8 result; 1: u8 (not used), chat entries replacing the list; else "90000104".
void QZ_DataRedCliff::sc_familyShip_ChatInfo(ReplyReader& r) {
    uint8_t result = zero<uint8_t>(r);
    if (result != 1) {
        engine::log("SC_FAMILYSHIP_CHATINFO error code :%u", result);
        toast("90000104");
        return;
    }
    zero<uint8_t>(r);
    m_chatList->removeAllObjects();
    readChats(r);
}

// 16476 / 16478: u8 result; 1: u8 new blow state. Blow refusals 2 to 5 have their texts, a
// refused cancel "90000104".
void QZ_DataRedCliff::sc_familyShip_blow(ReplyReader& r, bool cancel) {
    uint8_t result = zero<uint8_t>(r);
    if (result == 1) {
        m_BlowState = zero<uint8_t>(r);
        return;
    }
    if (cancel) toast("90000104");
    else toastFor(result, 2, {"90000100", "90000101", "90000102", "90000103"});
}

// 16480: u8 flag; only at 1 u8 wind; only at 1 the wind is on and u8 speed-up % follows
// ("90000106"). Only the next main info sets the wind back.
void QZ_DataRedCliff::sc_familyShip_BigWind(ReplyReader& r) {
    if (zero<uint8_t>(r) != 1 || zero<uint8_t>(r) != 1) return;
    m_WindState = 1;
    m_AccePercent = zero<uint8_t>(r);
    engine::log("setAccePercent:%u", m_AccePercent);
    toast("90000106");
}

// 16482: u32 role id, u8 blow status; then the own blow state follows the own ship.
void QZ_DataRedCliff::sc_familyShip_notifyBlowInfo(ReplyReader& r) {
    uint32_t role = zero<uint32_t>(r);
    uint8_t status = zero<uint8_t>(r);
    if (ServerShipInfo* ship = getServerShipInfoByRoleId(role)) ship->setBlowStatus(status);
    copyOwnShip(false);
}
