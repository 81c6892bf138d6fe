#include "Game/Arena/QZ_TVTManager.h"

#include "Common/QZ_DescriptionCommonTable.h"
#include "Common/QZ_Format.h"
#include "Common/QZ_TextMgr.h"
#include "Common/ReplyReader.h"
#include "Common/SendRequest.h"
#include "Common/SocketClient.h"
#include "Common/SocketRequest.h"
#include "Game/Arena/TVTIds.h"
#include "Game/Fight/QZ_NetStructFight.h"
#include "Game/Fight/QZ_SceneGame.h"
#include "Game/Main/QZ_SceneMain.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/Team/QZ_TeamData.h"
#include "Game/UI/QZ_Message.h"
#include "Game/UI/QZ_RewardData.h"
#include "Game/UI/QZ_MessageList.h"
#include "Game/UI/QZ_MessageTitleWithDetail.h"
#include "engine/Array.h"
#include "engine/Director.h"
#include "engine/Log.h"

using namespace TVTIds;

namespace {

constexpr uint32_t kMemberBytes = 19;  // u32 + string + u16 + u64 + 3 x u8
constexpr uint32_t kRankBytes = 26;    // u32 + string + u64 + u32 + u8 + u32 + u8 + u16
constexpr uint32_t kReplayBytes = 31;
constexpr uint32_t kGoldReplayBytes = 17;
constexpr uint32_t kFightBytes = 1;
constexpr uint32_t kRewardBytes = 1;
constexpr uint32_t kNameBytes = 2;
constexpr int kNoPurchaseVipAbove = 19;
const char* const kRecharge = "您的元宝不足，是否要立即进行充值？";

QZ_Message* message() { return QZ_Message::sharedQZ_Message(); }
uint32_t serverTime() { return SocketClient::getInstance()->getServerTime(); }

// u32 role id, string name, u16 level, u64 fight power, u8 title, u8 position, u8 sex.
void readMember(ReplyReader& r, p_team_member& m) {
    r.u32(m.roleID);
    r.str(m.name);
    r.u16(m.level);
    r.u64(m.fightPower);
    r.u8(m.title);
    r.u8(m.position);
    r.u8(m.sex);
}

// u16 n, n members; replaces the list with what was read whole.
void readSquad(ReplyReader& r, std::vector<p_team_member>& squad) {
    uint16_t n = 0;
    r.u16(n);
    std::vector<p_team_member> read;
    for (uint32_t i : r.entries(n, kMemberBytes)) {
        (void)i;
        p_team_member m;
        readMember(r, m);
        if (r.failed()) break;
        read.push_back(std::move(m));
    }
    if (r.failed()) return;
    squad.swap(read);
}

// u32 role id, string name, u64 fight power, u32 score, u8 title, u32 rank, u8 sex, u16 level.
void readRank(ReplyReader& r, p_teampvp_rank& e) {
    r.u32(e.roleID);
    r.str(e.name);
    r.u64(e.fightPower);
    r.u32(e.score);
    r.u8(e.title);
    r.u32(e.rank);
    r.u8(e.sex);
    r.u16(e.level);
}

void readRanks(ReplyReader& r, std::vector<p_teampvp_rank>& list) {
    uint16_t n = 0;
    r.u16(n);
    list.clear();
    for (uint32_t i : r.entries(n, kRankBytes)) {
        (void)i;
        p_teampvp_rank e;
        readRank(r, e);
        if (r.failed()) break;
        list.push_back(std::move(e));
    }
}

// u16 n, n strings; empty ones are not added.
void readNames(ReplyReader& r, std::vector<std::string>& names) {
    uint16_t n = 0;
    r.u16(n);
    for (uint32_t i : r.entries(n, kNameBytes)) {
        (void)i;
        std::string name;
        if (!r.str(name)) break;
        if (!name.empty()) names.push_back(std::move(name));
    }
}

void chargeBox(const char* title) {
    message()->showMessage(title, kRecharge, "充值", "取消", QZ_RoleData::getInstance(),
                           menu_selector(QZ_RoleData::goCharge), nullptr);
}

// Not enough energy: a purchase while today's purchases allow, else a toast at the highest VIP
// levels, else the recharge box.
void energyPrompt() {
    QZ_RoleData* role = QZ_RoleData::getInstance();
    int left = role->getNowBuyLimit(kBuyTimesEnergy) - static_cast<int>(role->getEnergyBuyTimes());
    if (left >= 1) {
        std::string text = QZ_Format::fillKey("10000059", role->getNeedGold(), left);
        message()->showMessage("挑战失败", text.c_str(), "确定", "取消", role, menu_selector(QZ_RoleData::goBuyEnergy),
                               nullptr);
    } else if (role->getVipLevel() > kNoPurchaseVipAbove) {
        message()->showMessage("您的体力不足了,今日的购买体力次数已经达到上限");
    } else {
        message()->showMessage("挑战失败",
                               "主公，您的体力不足了，并且今日的体力回复的次数已经使用完毕，充值成为更高级的VIP，"
                               "可以立马增加回复次数",
                               "充值", "取消", role, menu_selector(QZ_RoleData::goCharge), nullptr);
    }
}

// The refresh notice: title by result, detail "70000264" with the count, coloured by quality 5.
void refreshNotice(uint8_t result, uint8_t count) {
    const char* titleKey = result == 1 ? "70000267" : result == 2 ? "70000268" : "70000266";
    QZ_MessageTitleWithDetail* line = QZ_MessageTitleWithDetail::create();
    line->setTitle(QZ_TextMgr::getText(titleKey));
    line->setDetail(QZ_Format::fillKey("70000264", count));
    if (DescriptionCommonUnit* quality = QZ_DescriptionCommonTable::getInstance()->getDesCommon("quality.xml", 5)) {
        line->setDetailColor(engine::Color3B(static_cast<uint8_t>(quality->queryValue("r")->toInt()),
                                             static_cast<uint8_t>(quality->queryValue("g")->toInt()),
                                             static_cast<uint8_t>(quality->queryValue("b")->toInt())));
    }
    engine::Array* lines = engine::Array::create();
    lines->addObject(line);
    QZ_MessageList::showMessageDetail(lines, 1.0f, nullptr);
}

}  // namespace

QZ_TVTManager::QZ_TVTManager()
    : QZ_ManagerSingleton("QZ_TVTManager", {kInfoReply, kRankReply, kReplaysReply, kFightReply, kRefreshReply,
                                            kChangePosReply, kViewReplayReply, kIsOpenReply, kCloseReply}) {}

QZ_TVTManager::~QZ_TVTManager() {
    clearFights();
    clearRewards();
}

void QZ_TVTManager::clearFights() {
    for (size_t i = m_seriesIndex; i < m_fights.size(); ++i) deleteFightRecord(m_fights[i]);
    m_fights.clear();
    m_seriesIndex = 0;
}

void QZ_TVTManager::clearRewards() {
    for (QZ_RewardData* reward : m_rewards) reward->release();
    m_rewards.clear();
}

p_teampvp_info& QZ_TVTManager::info() {
    if (!m_info) m_info = std::make_unique<p_teampvp_info>();
    return *m_info;
}

p_team_member* QZ_TVTManager::ge_team_member_by_pos(uint8_t position, uint8_t side) {
    for (p_team_member& m : getTeam(side))
        if (m.position == position) return &m;
    return nullptr;
}

std::string QZ_TVTManager::getReplayName(uint8_t side, uint8_t index) {
    std::vector<p_team_member>& members = getReplaySide(side);
    return index < members.size() ? members[index].name : std::string();
}

// --- requests

void QZ_TVTManager::wait(float seconds) { message()->showMessage(" ", seconds > 0 ? seconds : kWaitSeconds); }

void QZ_TVTManager::cs_teampvp_info() {
    wait();
    sendEmptyRequest(kInfo);
}

void QZ_TVTManager::cs_teampvp_rankinfo() {
    wait();
    sendEmptyRequest(kRank);
}

void QZ_TVTManager::cs_teampvp_myreplay(uint8_t type) {
    wait();
    sendByteRequest(kReplays, type);
}

void QZ_TVTManager::cs_teampvp_fight() {
    if (!m_info) {
        engine::log("cs_teampvp_fight: no event info yet");
        return;
    }
    if (m_info->fightEnergy > QZ_RoleData::getInstance()->getEnergy()) {
        energyPrompt();
        return;
    }
    wait();
    sendEmptyRequest(kFight);
}

void QZ_TVTManager::cs_teampvp_refresh(uint8_t side) {
    if (side != 1 && side != 2) return;
    if (!m_info) {
        engine::log("cs_teampvp_refresh: no event info yet");
        return;
    }
    uint8_t free = side == 1 ? m_info->ownRefreshFree : m_info->enemyRefreshFree;
    QZ_RoleData* role = QZ_RoleData::getInstance();
    if (free == 0 && static_cast<int64_t>(role->getGold()) + role->getGoldBoune() < m_info->refreshCost) {
        chargeBox(side == 1 ? "刷新己方失败" : "刷新敌方失败");
        return;
    }
    wait();
    sendByteRequest(kRefresh, side);
}

void QZ_TVTManager::cs_teampvp_changepos(uint8_t from, uint8_t to) {
    wait(kChangePosWaitSeconds);
    sendRequestWith(kChangePos, [&](SerBuffer* b) {
        b->WriteUINT8(from);
        b->WriteUINT8(to);
    });
}

void QZ_TVTManager::cs_view_replay(uint64_t replayId) {
    wait();
    sendRequestWith(kViewReplay, [&](SerBuffer* b) { b->WriteUINT64(replayId); });
}

void QZ_TVTManager::cs_teampvp_is_open(bool withWait) {
    if (withWait) wait();
    sendEmptyRequest(kIsOpen);
}

void QZ_TVTManager::cs_teampvp_close() {
    wait();
    sendEmptyRequest(kClose);
}

void QZ_TVTManager::gotoTvtView() {
    m_gotoView = true;
    cs_teampvp_is_open(true);
}

// --- replies

void QZ_TVTManager::onReply(uint16_t number, SerBuffer* buffer) {
    message()->removeALLMessage();
    ReplyReader r(buffer);
    switch (number) {
        case kInfoReply: sc_teampvp_info(r); break;
        case kRankReply: sc_teampvp_rankinfo(r); break;
        case kReplaysReply: sc_teampvp_myreplay(r); break;
        case kFightReply: sc_teampvp_fight(r); break;
        case kRefreshReply: sc_teampvp_refresh(r); break;
        case kChangePosReply: sc_teampvp_changepos(r); break;
        case kViewReplayReply: sc_view_replay(r); break;
        case kIsOpenReply: sc_teampvp_is_open(r); break;
        case kCloseReply: sc_teampvp_close(r); break;
        default: break;
    }
}

void QZ_TVTManager::openMainScreen() {
    message()->removeALLMessage();
    if (QZ_SceneMain* main = QZ_SceneMain::getRunning()) main->enterLayer(kPvpGroup, kTVTScreen, false);
}

// 15802: u8 result; 1: u32 seconds to the end, u8 own refresh free, u8 enemy refresh free, u16
// refresh cost, u32 rank, u32 score, u16 n + n members (own squad), u16 m + m members (enemy
// squad), u16 fight energy. 2, 3, other: a toast. With goto view, result 1 opens the screen.
void QZ_TVTManager::sc_teampvp_info(ReplyReader& r) {
    p_teampvp_info& in = info();
    r.u8(in.result);
    switch (in.result) {
        case 1: {
            uint32_t seconds = 0;
            if (r.u32(seconds)) in.endTime = seconds + serverTime();
            r.u8(in.ownRefreshFree);
            r.u8(in.enemyRefreshFree);
            r.u16(in.refreshCost);
            r.u32(in.rank);
            r.u32(in.score);
            readSquad(r, in.ownSquad);
            readSquad(r, in.enemySquad);
            r.u16(in.fightEnergy);
            break;
        }
        case 2: message()->showMessage("活动尚未开启"); break;
        case 3: message()->showMessage("主公等级不足"); break;
        default: message()->showMessage("服务器异常"); break;
    }
    if (!m_gotoView) return;
    m_gotoView = false;
    if (in.result == 1) openMainScreen();
}

// 15804: u16 n + n ranking entries. A non-empty list without the player gets his entry, with
// score and rank of the info when open, else of the first-three record (none without it).
void QZ_TVTManager::sc_teampvp_rankinfo(ReplyReader& r) {
    readRanks(r, m_rankList);
    if (m_rankList.empty()) return;
    QZ_RoleData* role = QZ_RoleData::getInstance();
    uint32_t own = static_cast<uint32_t>(role->getUID());
    for (const p_teampvp_rank& e : m_rankList)
        if (e.roleID == own) return;
    p_teampvp_rank self;
    if (m_isOpen && m_info) {
        self.score = m_info->score;
        self.rank = m_info->rank;
    } else if (m_firstThree) {
        self.score = m_firstThree->score;
        self.rank = m_firstThree->rank;
    } else {
        return;
    }
    self.roleID = own;
    self.name = role->getName();
    self.title = role->getTitle();
    self.sex = role->getSex();
    self.level = role->getLevel();
    self.fightPower = QZ_TeamData::getInstance()->getFightPower();
    m_rankList.push_back(std::move(self));
}

// 15806: u8 result; 1: u16 n, n x (u64 replay id, u16 a + a strings own names, u16 b + b strings
// enemy names, u16 coin, u16 exp, u16 score, u8 result, u32 time, u32 old rank, u32 new rank);
// 2: u16 skipped, u16 n, n x (u64 replay id, string owner, u8 kind, string star, u32 time).
void QZ_TVTManager::sc_teampvp_myreplay(ReplyReader& r) {
    uint8_t result = 0;
    r.u8(result);
    uint16_t n = 0;
    if (result == 1) {
        r.u16(n);
        m_myReplays.clear();
        for (uint32_t i : r.entries(n, kReplayBytes)) {
            (void)i;
            p_personal_replay e;
            r.u64(e.replayID);
            readNames(r, e.ownNames);
            readNames(r, e.enemyNames);
            r.u16(e.coin);
            r.u16(e.exp);
            r.u16(e.score);
            r.u8(e.result);
            r.u32(e.time);
            r.u32(e.oldRank);
            r.u32(e.newRank);
            if (r.failed()) break;
            m_myReplays.push_back(std::move(e));
        }
    } else if (result == 2) {
        r.skip(2);
        r.u16(n);
        m_goldReplays.clear();
        for (uint32_t i : r.entries(n, kGoldReplayBytes)) {
            (void)i;
            p_gold_replay e;
            r.u64(e.replayID);
            r.str(e.ownerName);
            r.u8(e.kind);
            r.str(e.starName);
            r.u32(e.time);
            if (r.failed()) break;
            m_goldReplays.push_back(std::move(e));
        }
    } else {
        message()->showMessage("请求战报出错");
    }
}

// The series' records. Each fight's team positions follow from the fights before it, so a series
// with a cut record or one without fighters is not played at all: false, and the list is empty.
bool QZ_TVTManager::readFights(ReplyReader& r, int32_t type) {
    uint16_t n = 0;
    r.u16(n);
    QZ_NetStructFight parser;
    for (auto list = r.entries(n, kFightBytes); list.next();) {
        sc_fight* fight = parser.sc_fight_playable(r, "QZ_TVTManager::readFights");
        if (!fight) {
            clearFights();
            return false;
        }
        fight->fightType = type;
        m_fights.push_back(fight);
    }
    if (r.failed()) {
        QZ_NetStructFight::isPlayable(nullptr, false, "QZ_TVTManager::readFights");
        clearFights();
    }
    return !r.failed();
}

// 15808: u8 result; 1 or 2: u16 n + n fight records, u16 n + n members (own squad), u16 m + m
// members (enemy squad), u16 coin, u16 exp, u16 score gain, u32 new rank, u16 r + r reward blocks;
// 3, 4, other: a toast or the energy prompt.
void QZ_TVTManager::sc_teampvp_fight(ReplyReader& r) {
    uint8_t result = 0;
    r.u8(result);
    if (result == 3) return message()->showMessage("无法战斗，主公等级不足");
    if (result == 4) return energyPrompt();
    if (result != 1 && result != 2) return message()->showMessage("无法战斗，服务器异常");
    clearFights();
    m_team1Pos = 1;
    m_team2Pos = 1;
    if (!readFights(r, kLiveFightType)) return;
    p_teampvp_info& in = info();
    m_ownFighters = in.ownSquad;
    m_enemyFighters = in.enemySquad;
    readSquad(r, in.ownSquad);
    readSquad(r, in.enemySquad);
    r.u16(m_coin);
    r.u16(m_exp);
    if (r.u16(m_score)) in.score += m_score;
    r.u32(in.rank);
    clearRewards();
    uint16_t count = 0;
    r.u16(count);
    for (auto list = r.entries(count, kRewardBytes); list.next();) {
        QZ_RewardData* reward = QZ_RewardData::create(r);
        if (r.failed()) break;
        if (!reward) continue;
        reward->retain();
        m_rewards.push_back(reward);
    }
    in.ownRefreshFree = 1;
    in.enemyRefreshFree = 1;
    if (m_fights.empty()) return;
    engine::Scene* scene =
        QZ_SceneGame::scene(m_fights[0], ge_team_member_by_pos(m_team1Pos, 1), ge_team_member_by_pos(m_team2Pos, 2));
    if (!scene) return;
    m_seriesIndex = 1;
    engine::Director::getInstance()->pushScene(scene);
}

// 15810: u8 result; 1: u16 n + n members (own squad), 2: the same for the enemy squad; 3 the
// charge box, 4 and other a toast, 6 nothing. Then after every result u8 count for the notice.
void QZ_TVTManager::sc_teampvp_refresh(ReplyReader& r) {
    uint8_t result = 0;
    r.u8(result);
    switch (result) {
        case 1:
            readSquad(r, info().ownSquad);
            info().ownRefreshFree = 0;
            break;
        case 2:
            readSquad(r, info().enemySquad);
            info().enemyRefreshFree = 0;
            break;
        case 3: chargeBox("刷新失败"); break;
        case 4: message()->showMessage("刷新失败,主公等级不足"); break;
        case 6: break;
        default: message()->showMessage("刷新失败,服务器异常"); break;
    }
    uint8_t count = 0;
    r.u8(count);
    refreshNotice(result, count);
}

// 15812: u8 result; 1: u16 n + n members (own squad); 2: a toast.
void QZ_TVTManager::sc_teampvp_changepos(ReplyReader& r) {
    uint8_t result = 0;
    r.u8(result);
    if (result == 1) readSquad(r, info().ownSquad);
    else if (result == 2) message()->showMessage("修改站位失败");
}

// 15818: u8 result; 1: u64 replay id, u16 n + n fight records, u16 a + a members (replay own
// side), u16 b + b members (other side); 2, other: a toast.
void QZ_TVTManager::sc_view_replay(ReplyReader& r) {
    uint8_t result = 0;
    r.u8(result);
    if (result == 2) return message()->showMessage("战报已经过期");
    if (result != 1) return message()->showMessage("服务器异常");
    uint64_t replayID = 0;
    r.u64(replayID);
    clearFights();
    m_team1Pos = 0;
    m_team2Pos = 0;
    if (!readFights(r, kReplayFightType)) return;
    readSquad(r, m_replayOwn);
    readSquad(r, m_replayOther);
    if (m_fights.empty()) return;
    engine::Scene* scene = QZ_SceneGame::scene(m_fights[0], getReplayName(2, 0).c_str(), getReplayName(1, 0).c_str(),
                                               replayID, 0, kReplayTypeTVT);
    if (!scene) return;
    m_seriesIndex = 1;
    engine::Director::getInstance()->pushScene(scene,
                                               engine::SceneTransition(engine::TransitionKind::SlideInRight, kReplaySlideIn));
}

// 15820: u8 open (1). With goto view asks the info or the close reply, goto view kept.
void QZ_TVTManager::sc_teampvp_is_open(ReplyReader& r) {
    uint8_t open = 0;
    if (!r.u8(open)) return;
    m_isOpen = open == 1;
    if (!m_gotoView) return;
    message()->removeALLMessage();
    if (m_isOpen) cs_teampvp_info();
    else cs_teampvp_close();
}

// 15822: u8 result; 1: u16 n + n ranking entries (top three), u32 score, u32 rank, u32 seconds to
// the opening; other: a toast. With goto view, result 1 opens the screen.
void QZ_TVTManager::sc_teampvp_close(ReplyReader& r) {
    if (!m_firstThree) m_firstThree = std::make_unique<p_teampvp_first_three_info>();
    uint8_t result = 0;
    r.u8(result);
    if (result == 1) {
        std::vector<p_teampvp_rank> top;
        readRanks(r, top);
        m_firstThree->topThree.swap(top);
        r.u32(m_firstThree->score);
        r.u32(m_firstThree->rank);
        uint32_t seconds = 0;
        if (r.u32(seconds)) m_firstThree->openTime = seconds + serverTime();
    } else {
        message()->showMessage("服务器异常");
    }
    if (!m_gotoView) return;
    m_gotoView = false;
    if (result == 1) openMainScreen();
}
