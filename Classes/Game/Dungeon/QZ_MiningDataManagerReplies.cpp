// The mining manager's reply handlers. Fields are big-endian; a string is a u16 length and bytes.
#include "Common/QZ_TextMgr.h"
#include "Common/ReplyReader.h"
#include "Common/SocketClient.h"
#include "Game/Dungeon/MiningIds.h"
#include "Game/Dungeon/QZ_MiningDataManager.h"
#include "Game/Fight/QZ_NetStructFight.h"
#include "Game/Fight/QZ_SceneGame.h"
#include "Game/UI/QZ_Message.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/SceneTransition.h"
#include "engine/SettingsStore.h"

using namespace MiningIds;

namespace {

// Least wire sizes of the list rows: every string empty.
constexpr uint32_t kMineRowBytes = 4 + 2 + 2 + 4 + 4 + 4 + 1 + 1 + 4 + 4 + 4;
constexpr uint32_t kPartnerRowBytes = 4 + 2 + 1 + 4 + 4 + 1 + 1 + 2;
constexpr uint32_t kReportRowBytes = 8 + 1 + 2 + 2 + 2 + 1 + 4 + 4;

void toast(const char* key) { QZ_Message::sharedQZ_Message()->showMessage(QZ_TextMgr::getText(key).c_str()); }

// Partner row: u32 role id; string name; u8 relation; u32 level; u32 power; u8 guard limit;
// u8 guard count; string alliance name.
bool readPartnerRow(ReplyReader& r, QZ_MineFriendData& f) {
    r.u32(f.roleID);
    r.str(f.name);
    r.u8(f.relation);
    r.u32(f.level);
    r.u32(f.power);
    r.u8(f.guardLimit);
    r.u8(f.guardCount);
    r.str(f.allianceName);
    return r.ok();
}

// Report row: u64 replay id; u8 kind; string attacker, guard, owner name; u8 result; u32 coins;
// u32 time.
bool readReportRow(ReplyReader& r, QZ_MineReportData& d) {
    r.u64(d.replayID);
    r.u8(d.kind);
    r.str(d.attackerName);
    r.str(d.guardName);
    r.str(d.ownerName);
    r.u8(d.result);
    r.u32(d.coins);
    r.u32(d.time);
    return r.ok();
}

}  // namespace

// Mine row: u32 owner id; string owner name; string guard name; u32 guard level; u32 guard power;
// u32 mine type id; u8 attack limit L; u8 count C (attacks left L - C, negative when C > L);
// u32 rob gain; u32 life time T; u32 elapsed E (finish T - E + now).
bool QZ_MiningDataManager::readMineRow(ReplyReader& r, QZ_MineDataUnit& unit) {
    QZ_MineDataUnit m;
    uint32_t owner = 0, level = 0, power = 0, type = 0, gain = 0, life = 0, elapsed = 0;
    uint8_t limit = 0, count = 0;
    std::string ownerName, guardName;
    r.u32(owner);
    r.str(ownerName);
    r.str(guardName);
    r.u32(level);
    r.u32(power);
    r.u32(type);
    r.u8(limit);
    r.u8(count);
    r.u32(gain);
    r.u32(life);
    r.u32(elapsed);
    if (r.failed()) return false;
    m.setOwnerID(static_cast<int>(owner));
    m.setOwnerName(ownerName);
    m.setGuardName(guardName);
    m.setGuardLevel(static_cast<int>(level));
    m.setGuardPower(static_cast<int>(power));
    m.setMineTypeID(static_cast<int>(type));
    m.setAttackedTimesLimit(limit);
    m.setAttackedTimes(static_cast<int>(limit) - static_cast<int>(count));
    m.setRobGainCoin(static_cast<int>(gain));
    m.setMineLifeTime(static_cast<int>(life));
    m.setMineFinishTime(endTime(life, elapsed));
    unit = m;
    return true;
}

void QZ_MiningDataManager::onReply(uint16_t number, SerBuffer* buffer) {
    engine::log("meg data %d\n", number);
    ReplyReader r(buffer);
    switch (number) {
        case kInfoReply: sc_mine_info(r); break;
        case kExploreReply: sc_mine_explore(r); break;
        case kSelfReply: sc_mine_self(r); break;
        case kRefreshReply: break;  // the own-mine screen reads it
        case kPartnersReply: sc_mine_partners(r, m_partners); break;
        case kInviteGuardReply: sc_mine_invite_guard(r); break;
        case kInviteTipPush: sc_mine_partner_invite_tip(r); break;
        case kInviteListReply:
            sc_mine_partners(r, m_invites);
            setNewPartnerInviteNum(0);
            SendNotifyMessage(kInviteListNotice);
            break;
        case kCancelInviteReply: sc_mine_cancel_invite(r); break;
        case kHistReply: sc_mine_hist(r); break;
        case kReplayReply: sc_mine_replay(r, buffer); break;
        case kHistAddPush: cs_mine_unread_hist_num(); break;
        case kDetailReply: sc_mine_detail(r); break;
        case kUnreadHistReply: sc_mine_unread_hist_num(r); break;
        case kAnswerInviteReply: sc_mine_partner_invite(r); break;
        case kBuffPush: sc_mine_buff_notice(r); break;
        default: QZ_ManagerSingleton::onReply(number, buffer); break;
    }
}

// 13702: u8 result; when 1: u32 A1, u32 B1 (buff end A1 - B1 + now); u32 A2, u32 B2 (dig end);
// u8 attack total, u8 used; u8 dig total, u8 used. Another result changes nothing; a cut reply
// keeps the values it did not reach.
void QZ_MiningDataManager::sc_mine_info(ReplyReader& r) {
    uint8_t result = 0;
    if (!r.u8(result) || result != 1) return;
    uint32_t a = 0, b = 0;
    if (r.u32(a) && r.u32(b)) setBufFinishTime(endTime(a, b));
    if (r.u32(a) && r.u32(b)) setDigFinishTime(endTime(a, b));
    uint8_t total = 0, used = 0;
    if (r.u8(total) && r.u8(used)) setAttackTimes(total - used);
    if (r.u8(total) && r.u8(used)) setDigTimes(total - used);
}

// 13704: u16 n; n mine rows (the list is replaced; a cut row is left out).
void QZ_MiningDataManager::sc_mine_explore(ReplyReader& r) {
    uint16_t n = 0;
    if (!r.u16(n)) return;
    m_mines.clear();
    for (uint32_t i : r.entries(n, kMineRowBytes)) {
        (void)i;
        QZ_MineDataUnit unit;
        if (!readMineRow(r, unit)) break;
        m_mines.push_back(unit);
    }
}

// 13709: u32 mine type id; u32 lifetime; u32 base reward; u8 promise gain; u32 guard id (signed:
// negative is a pending invitation); u32 refresh cost; u32 free refresh limit; u32 used; u16 n;
// n x u32 price (the list is replaced).
void QZ_MiningDataManager::sc_mine_self(ReplyReader& r) {
    QZ_SelfMineData& s = m_self;
    r.readSet<uint32_t>(&s, &QZ_SelfMineData::setMineTypeID);
    r.readSet<uint32_t>(&s, &QZ_SelfMineData::setMineLifetime);
    r.readSet<uint32_t>(&s, &QZ_SelfMineData::setBaseRewardCoin);
    r.readSet<uint8_t>(&s, &QZ_SelfMineData::setPromiseGain);
    r.readSet<int32_t>(&s, &QZ_SelfMineData::setGuardID);
    r.readSet<uint32_t>(&s, &QZ_SelfMineData::setRefreshCost);
    r.readSet<uint32_t>(&s, &QZ_SelfMineData::setFreeRefTimesLimit);
    r.readSet<uint32_t>(&s, &QZ_SelfMineData::setFreeRefTimes);
    uint16_t n = 0;
    if (!r.u16(n)) return;
    s.prices.clear();
    for (uint32_t i : r.entries(n, 4)) {
        (void)i;
        uint32_t price = 0;
        if (!r.u32(price)) break;
        s.prices.push_back(price);
    }
}

// 13715 and 13721: u16 n; n partner rows, replacing the list.
void QZ_MiningDataManager::sc_mine_partners(ReplyReader& r, std::vector<QZ_MineFriendData>& list) {
    uint16_t n = 0;
    if (!r.u16(n)) return;
    list.clear();
    for (uint32_t i : r.entries(n, kPartnerRowBytes)) {
        (void)i;
        QZ_MineFriendData f;
        if (!readPartnerRow(r, f)) break;
        list.push_back(f);
    }
}

// 13718: u8 result; when 1: u32 invited role id (kept), else the invitation is forgotten. Then
// the own mine is asked again.
void QZ_MiningDataManager::sc_mine_invite_guard(ReplyReader& r) {
    QZ_Message::sharedQZ_Message()->removeALLMessage();
    uint8_t result = 0;
    r.u8(result);
    uint32_t id = 0;
    if (result == 1) r.u32(id);
    setInviteGuardID(static_cast<int>(id));
    cs_mine_self();
}

// 13719 (push): u8 kind; 1 one more invitation, 2 one fewer while any is shown.
void QZ_MiningDataManager::sc_mine_partner_invite_tip(ReplyReader& r) {
    uint8_t kind = 0;
    if (!r.u8(kind)) return;
    if (kind == 1) setNewPartnerInviteNum(getNewPartnerInviteNum() + 1);
    else if (kind == 2 && pendingInviteCount() > 0) setNewPartnerInviteNum(getNewPartnerInviteNum() - 1);
}

// 13724: u8 result (1 cancelled, with a toast); the invitation is forgotten either way.
void QZ_MiningDataManager::sc_mine_cancel_invite(ReplyReader& r) {
    QZ_Message::sharedQZ_Message()->removeALLMessage();
    uint8_t result = 0;
    if (r.u8(result) && result == 1) toast("80000021");
    setInviteGuardID(0);
    cs_mine_self();
}

// 13733: u16 n; n report rows (the list is replaced). The largest replay id, when not 0, is kept
// in the settings as the last seen one.
void QZ_MiningDataManager::sc_mine_hist(ReplyReader& r) {
    uint16_t n = 0;
    if (!r.u16(n)) return;
    m_reports.clear();
    uint64_t largest = 0;
    for (uint32_t i : r.entries(n, kReportRowBytes)) {
        (void)i;
        QZ_MineReportData d;
        if (!readReportRow(r, d)) break;
        largest = std::max(largest, d.replayID);
        m_reports.push_back(d);
    }
    if (largest == 0) return;
    engine::SettingsStore* settings = engine::SettingsStore::getInstance();
    settings->setStringForKey(reportKey(), my_lltostr(largest));
    settings->flush();
}

// 13736: u16 present; when not 0 a fight record, played as a replay (fight type 7, source 6)
// named from the report of the asked replay id.
void QZ_MiningDataManager::sc_mine_replay(ReplyReader& r, SerBuffer*) {
    uint16_t present = 0;
    r.u16(present);
    if (present == 0) {
        toast("80000022");
        return;
    }
    QZ_NetStructFight parser;
    sc_fight* fight = parser.sc_fight_request(&r.buffer());
    if (!fight) return;
    fight->fightType = 7;
    std::string defender, attacker;
    for (const QZ_MineReportData& d : m_reports) {
        if (d.replayID != m_pendingReplayID) continue;
        defender = d.guardName.empty() ? d.ownerName : d.guardName;
        attacker = d.attackerName;
        break;
    }
    engine::Scene* scene =
        QZ_SceneGame::scene(fight, defender.c_str(), attacker.c_str(), m_pendingReplayID, 0, kReplaySource);
    if (scene)
        engine::Director::getInstance()->pushScene(scene,
                                                   engine::SceneTransition(engine::TransitionKind::SlideInRight, 0.2f));
}

// 13739: u8 result; not 1: u32 owner id, whose listed mine ends its digging now; 1: one mine row
// overwriting the listed mine of that owner (an unlisted one is not added).
void QZ_MiningDataManager::sc_mine_detail(ReplyReader& r) {
    uint8_t result = 0;
    if (!r.u8(result)) return;
    if (result != 1) {
        uint32_t owner = 0;
        if (!r.u32(owner)) return;
        if (QZ_MineDataUnit* m = GetMineData(static_cast<int>(owner)))
            m->setMineFinishTime(static_cast<int>(SocketClient::getInstance()->getServerTime()));
        return;
    }
    QZ_MineDataUnit unit;
    if (!readMineRow(r, unit)) return;
    if (QZ_MineDataUnit* m = GetMineData(unit.getOwnerID())) *m = unit;
}

// 13741: u32 unread report count.
void QZ_MiningDataManager::sc_mine_unread_hist_num(ReplyReader& r) {
    r.readSet<uint32_t>(this, &QZ_MiningDataManager::setNewHistNum);
}

// 13742: u8 result; 1 counts one more invitation.
void QZ_MiningDataManager::sc_mine_partner_invite(ReplyReader& r) {
    uint8_t result = 0;
    if (r.u8(result) && result == 1) setNewPartnerInviteNum(getNewPartnerInviteNum() + 1);
}

// 13743 (push): u32 A, u32 B: buff end A - B + now.
void QZ_MiningDataManager::sc_mine_buff_notice(ReplyReader& r) {
    uint32_t a = 0, b = 0;
    if (r.u32(a) && r.u32(b)) setBufFinishTime(endTime(a, b));
}
