// The kingdom war's fight records, replays, progress, balance, ranks, message board and chat.
#include "Common/ParamListParser.h"
#include "Common/QZ_GameInfo.h"
#include "Common/QZ_TextMgr.h"
#include "Common/ReplyReader.h"
#include "Common/Util.h"
#include "Game/CityWar/QZWarMessages.h"
#include "Game/CityWar/QZ_QZWarData.h"
#include "Game/Fight/FightRecord.h"
#include "Game/Fight/QZ_NetStructFight.h"
#include "Game/Fight/QZ_SceneGame.h"
#include "Game/Main/QZ_SceneMain.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/UI/QZ_Message.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/SceneTransition.h"

namespace {
constexpr float kSlideIn = 0.2f;
// u8 winner, u32, u16, empty name, u8, u64, u32, u16, empty name, u8, u64, u64.
constexpr uint32_t kFightBytes = 1 + 4 + 2 + 2 + 1 + 8 + 4 + 2 + 2 + 1 + 8 + 8;
constexpr uint32_t kBattleBytes = 1 + 1 + 2 + 1;
// Five u32 amounts and two empty lists.
constexpr uint32_t kRewardBytes = 5 * 4 + 2 + 2;
// u8 x3, u32, u8, reward block, u8.
constexpr uint32_t kInfoBytes = 3 + 4 + 1 + kRewardBytes + 1;
constexpr uint32_t kPosBytes = 2 + 8 + 8 + 1;
constexpr uint32_t kRankBytes = 2 + 2 + 4 + kRewardBytes;
constexpr uint32_t kMemberLocalBytes = 2 + 4 + 4 + 2 + 4;
// u8 type, u16 tid, a parameter list (at least its count).
constexpr uint32_t kMsgBytes = 1 + 2 + 1;
// u32, empty name, empty text, u32, u8.
constexpr uint32_t kTalkBytes = 4 + 2 + 2 + 4 + 1;
constexpr const char* kNoticeFile = "email_content.xml";

void toast(const std::string& text) { QZ_Message::sharedQZ_Message()->showMessage(text.c_str()); }
void toastKey(const char* key) { toast(QZ_TextMgr::getText(key)); }

// One p_alliance_fight_record.
bool readFight(ReplyReader& r, p_alliance_fight_record& f) {
    r.u8(f.winner);
    r.u32(f.def_role_id);
    r.u16(f.def_ger_type_id);
    r.str(f.def_name);
    r.u8(f.def_ger_quality);
    r.u64(f.def_power);
    r.u32(f.atk_role_id);
    r.u16(f.atk_ger_type_id);
    r.str(f.atk_name);
    r.u8(f.atk_ger_quality);
    r.u64(f.atk_power);
    r.u64(f.replay_id);
    return r.ok();
}

// u16 n x p_alliance_info (u8 kingdom, u8 members, u8 explored, u32 points, u8 rank, reward block,
// u8 cities held) into a map by rank, the first of a rank kept.
void readStandings(ReplyReader& r, std::map<uint8_t, p_alliance_info>& out) {
    uint16_t count = 0;
    r.u16(count);
    for (uint32_t i : r.entries(count, kInfoBytes)) {
        (void)i;
        p_alliance_info a;
        r.u8(a.alliance);
        r.u8(a.member_count);
        r.u8(a.explore_count);
        r.u32(a.alliance_point);
        r.u8(a.rank);
        QZ_RewardData* reward = r.ok() ? QZ_RewardData::create(r) : nullptr;
        r.u8(a.camp_hold);
        if (r.failed()) break;
        a.setReward(reward);
        out.emplace(a.rank, a);
    }
}

// u16 rank, string name, u32 points, reward block.
bool readRank(ReplyReader& r, p_alliance_rank& row) {
    r.u16(row.rank);
    r.str(row.name);
    r.u32(row.point);
    if (r.failed()) return false;
    QZ_RewardData* reward = QZ_RewardData::create(r);
    if (r.failed()) return false;
    row.setReward(reward);
    return true;
}
}  // namespace

// 16322: u8 result; u16 n x (u8 defending kingdom, u8 attacking kingdom, u16 n x
// p_alliance_fight_record, u8 winner), u32 points before, u32 points after, u32 kingdom points
// gained, u8 dead, u16 round, u32 camp. A cut reply keeps the records it had.
void QZ_QZWarData::sc_alliance_fight_record(ReplyReader& r) {
    uint8_t result = 0;
    if (!r.u8(result) || result != 1) {
        if (r.ok()) toast("获取战报数据失败!");
        return;
    }
    uint32_t own = static_cast<uint32_t>(QZ_RoleData::getInstance()->getUID());
    QZWarFightRecord record;
    std::vector<p_alliance_fight_record> mine;
    bool happened = false;
    uint16_t battles = 0;
    r.u16(battles);
    for (uint32_t i : r.entries(battles, kBattleBytes)) {
        (void)i;
        p_alliance_fight_result battle;
        uint16_t fights = 0;
        if (!r.u8(battle.def_alliance) || !r.u8(battle.atk_alliance) || !r.u16(fights)) break;
        for (uint32_t k : r.entries(fights, kFightBytes)) {
            (void)k;
            p_alliance_fight_record f;
            if (!readFight(r, f)) break;
            if (f.atk_role_id == own || f.def_role_id == own) {
                happened = true;
                if (f.replay_id != 0) mine.push_back(f);
            }
            battle.fights.push_back(std::move(f));
        }
        if (!r.u8(battle.winner)) break;
        record.battles.push_back(std::move(battle));
    }
    r.u32(record.my_point_before);
    r.u32(record.my_point_after);
    r.u32(record.alliance_point_gain);
    r.u8(record.is_dead);
    r.u16(record.round);
    r.u32(record.camp_id);
    if (r.failed()) {
        engine::log("sc_alliance_fight_record: cut reply");
        return;
    }
    m_IsLastFightHappen = happened;
    m_fightRecord = std::move(record);
    m_myReplays.swap(mine);
}

// 16327: u8 result; on 1 a fight record, played as fight type 20 with the fight's defender and
// attacker names when the replay is one of the last record's fights.
void QZ_QZWarData::sc_alliance_view_replay(ReplyReader& r) {
    QZ_Message::sharedQZ_Message()->removeALLMessage();
    uint8_t result = 0;
    if (!r.u8(result) || result != 1) {
        if (r.ok()) toast("观看战斗失败!");
        return;
    }
    QZ_NetStructFight parser;
    sc_fight* fight = parser.sc_fight_playable(r, "sc_alliance_view_replay");
    if (!fight) return;
    fight->fightType = QZWarMsg::kFightType;
    engine::Scene* scene = nullptr;
    if (const p_alliance_fight_record* f = getRecordInfo(m_CurReplayId))
        scene = QZ_SceneGame::scene(fight, f->def_name.c_str(), f->atk_name.c_str(), 0);
    else
        scene = QZ_SceneGame::scene(fight);
    if (scene)
        engine::Director::getInstance()->pushScene(scene,
                                                   engine::SceneTransition(engine::TransitionKind::SlideInRight, kSlideIn));
}

// 16331: u16 n x p_alliance_info, u16 n x (u16 general, u64 hp, u64 max hp, u8 quality).
void QZ_QZWarData::sc_alliance_battle_progress(ReplyReader& r) {
    QZWarKingdomInfo info;
    readStandings(r, info.standings);
    uint16_t count = 0;
    r.u16(count);
    for (uint32_t i : r.entries(count, kPosBytes)) {
        (void)i;
        p_alliance_poslist p;
        if (r.u16(p.ger_type_id) && r.u64(p.cur_hp) && r.u64(p.max_hp) && r.u8(p.ger_quality))
            info.poslist.push_back(p);
    }
    if (r.failed()) return;
    m_kingdomInfo = std::move(info);
}

// 16335: u16 n x p_alliance_info. Entering: a balance opens the sign-up screen, none "70000207".
void QZ_QZWarData::sc_alliance_balance(ReplyReader& r) {
    endWaitWhenEntering();
    std::map<uint8_t, p_alliance_info> balance;
    readStandings(r, balance);
    if (r.ok()) m_balance.swap(balance);
    if (!m_entering) return;
    endEntering();
    if (m_balance.empty()) toastKey("70000207");
    else if (QZ_SceneMain* main = QZ_SceneMain::getRunning())
        main->enterLayer(QZWarMsg::kMainGroup, QZWarMsg::kScreenSignUp, false);
}

// 16337: own row (u16 rank, string name, u32 points, reward block), u16 n x the same.
void QZ_QZWarData::sc_alliance_personal_rank(ReplyReader& r) {
    QZWarRankData data;
    if (!readRank(r, data.my_rank)) return;
    uint16_t count = 0;
    r.u16(count);
    for (uint32_t i : r.entries(count, kRankBytes)) {
        (void)i;
        p_alliance_rank row;
        if (!readRank(r, row)) break;
        data.ranks.push_back(std::move(row));
    }
    if (r.failed()) return;
    m_rankData = std::move(data);
}

// 16342: u16 n x (u8 type, u16 notice id, parameter list); type 2 and the rest listed apart. The
// notice's "des" of "email_content.xml" is filled with the parameters, their texts escaped.
void QZ_QZWarData::sc_alliance_msg_new(ReplyReader& r) {
    std::vector<p_alliance_msg> type2, other;
    uint16_t count = 0;
    r.u16(count);
    for (uint32_t i : r.entries(count, kMsgBytes)) {
        (void)i;
        p_alliance_msg m;
        if (!r.u8(m.type) || !r.u16(m.tid)) break;
        ParamListParser params;
        if (!params.parseParamList(r.buffer())) {
            r.fail();
            break;
        }
        std::string form = Util::convertToRbfString(QZ_GameInfo::GetConfigValue(kNoticeFile, m.tid, "des"));
        m.text = params.calculateNewRbfStrByOldRbfStr(form, true);
        (m.type == 2 ? type2 : other).push_back(std::move(m));
    }
    if (r.failed()) return;
    m_msgType2.swap(type2);
    m_msgOther.swap(other);
}

// 16347: u8 result; u16 n x (string name, u32 city, u32 points, u16 rank, u32 role id).
void QZ_QZWarData::sc_alliance_member_local(ReplyReader& r) {
    uint8_t result = 0;
    if (!r.u8(result) || result != 1) {
        if (r.ok()) toast("获取联盟排行信息失败！");
        return;
    }
    std::vector<p_member_local> rows;
    uint16_t count = 0;
    r.u16(count);
    for (uint32_t i : r.entries(count, kMemberLocalBytes)) {
        (void)i;
        p_member_local m;
        if (r.str(m.name) && r.u32(m.local) && r.u32(m.point) && r.u16(m.rank) && r.u32(m.role_id))
            rows.push_back(std::move(m));
    }
    if (r.failed()) return;
    m_memberRanks.swap(rows);
}

// 16356: u8 result.
void QZ_QZWarData::sc_alliance_talk_enter(ReplyReader& r) {
    uint8_t result = 0;
    if (r.u8(result) && result != 1) toastKey("70000213");
}

// 16362: u8 result.
void QZ_QZWarData::sc_alliance_talk_send(ReplyReader& r) {
    QZ_Message::sharedQZ_Message()->removeALLMessage();
    uint8_t result = 0;
    if (r.u8(result) && result != 1) toastKey("70000214");
}

// 16363: u8 channel, u16 n x (u32 time, string name, string text, u32 id, u8 kingdom); a known id
// is replaced; the channel's low and high ids follow the ids seen.
void QZ_QZWarData::sc_alliance_talk_push(ReplyReader& r) {
    uint8_t channel = 0;
    uint16_t count = 0;
    if (!r.u8(channel) || !r.u16(count)) return;
    p_alliance_channel* record = nullptr;
    for (p_alliance_channel& c : m_channels)
        if (c.channel == channel) record = &c;
    p_alliance_channel made;
    made.channel = channel;
    p_alliance_channel& into = record ? *record : made;
    for (uint32_t i : r.entries(count, kTalkBytes)) {
        (void)i;
        p_alliance_talk_msg m;
        if (!r.u32(m.time) || !r.str(m.name) || !r.str(m.msg) || !r.u32(m.id) || !r.u8(m.alliance)) break;
        if (m.id < into.low_id) into.low_id = m.id;
        if (m.id > into.high_id) into.high_id = m.id;
        uint32_t id = m.id;
        into.msgs[id] = std::move(m);
    }
    if (!record) m_channels.push_back(std::move(made));
}

// 16365: u8 result: 1 nothing more, 2 "70000215", other "70000213".
void QZ_QZWarData::sc_alliance_talk_get_more(ReplyReader& r) {
    QZ_Message::sharedQZ_Message()->removeALLMessage();
    uint8_t result = 0;
    if (!r.u8(result)) return;
    if (result == 2) toastKey("70000215");
    else if (result != 1) toastKey("70000213");
}

// 16366: u16 n x u8 channel; each channel's first record goes.
void QZ_QZWarData::sc_alliance_talk_clear(ReplyReader& r) {
    uint16_t count = 0;
    r.u16(count);
    for (uint32_t i : r.entries(count, 1)) {
        (void)i;
        uint8_t channel = 0;
        if (!r.u8(channel)) break;
        for (auto it = m_channels.begin(); it != m_channels.end(); ++it) {
            if (it->channel != channel) continue;
            m_channels.erase(it);
            break;
        }
    }
}
