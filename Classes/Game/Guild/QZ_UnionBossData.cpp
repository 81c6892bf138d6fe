#include "Game/Guild/QZ_UnionBossData.h"

#include "Common/QZ_XmlAttrCursor.h"
#include "Common/QZ_XmlElements.h"
#include "Common/QZ_XmlReader.h"
#include "Common/ReplyReader.h"
#include "Common/SendRequest.h"
#include "Common/SocketClient.h"
#include "Common/SocketRequest.h"
#include "Game/Guild/GuildMessages.h"
#include "Game/Guild/GuildPrompts.h"
#include "Game/Item/RewardTempleteValue.h"
#include "engine/Log.h"

using namespace UnionBossMsg;

namespace {
// u8 pos, u8 unlocked, u8 attacks used, u8 state, u16 level, u16 general, u32 start, u64 hp, u64
// max hp, u8 attack limit, u8 killed, u32 duration, u32 end time.
constexpr uint32_t kInfoBytes = 38;
// u32 role id, u8 rank, u64 damage, string name.
constexpr uint32_t kRankBytes = 15;
}  // namespace

QZ_UnionBossData::QZ_UnionBossData()
    : QZ_ManagerSingleton("QZ_UnionBossData",
                          {kBaseInfoReply, kAttackReply, kHatchEggReply, kFeedBossReply, kSetBossTimeReply, kBossOut,
                           kBossBorn, kGetRankReply, kMemberAttack, kBossDead, kBossTimeSet, kBossStateChange}) {
    loadTable();
}

// Each "boss" child of the root is one row: attributes "id", "lv", "cost" by name (others are
// ignored); each "item" child gives one drop from its attributes "type", "typeid", "num".
void QZ_UnionBossData::loadTable() {
    QZ_XmlDoc doc = QZ_XmlReader::load(kTable);
    if (!doc) return;
    for (xmlNode* row : QZ_XmlElements(QZ_XmlReader::root(doc), "boss")) {
        auto t = std::make_unique<QZ_UnionBossTemplete>();
        int32_t v = 0;
        if (QZ_XmlAttrCursor::find(row, "id", v)) t->setID(v);
        if (QZ_XmlAttrCursor::find(row, "lv", v)) t->setLV(v);
        if (QZ_XmlAttrCursor::find(row, "cost", v)) t->setCost(v);
        for (xmlNode* item : QZ_XmlElements(row, "item")) {
            uint8_t type = 0;
            uint16_t typeId = 0;
            uint32_t num = 0;
            QZ_XmlAttrCursor::find(item, "type", type);
            QZ_XmlAttrCursor::find(item, "typeid", typeId);
            QZ_XmlAttrCursor::find(item, "num", num);
            t->getRewards()->addObject(RewardTempleteValue::create()->setType(type)->setValueID(typeId)->setNumber(num));
        }
        m_templetes.push_back(std::move(t));
    }
}

QZ_UnionBossInfoUnit* QZ_UnionBossData::GetUnionBossInfo(int pos) {
    for (QZ_UnionBossInfoUnit& info : m_infos)
        if (info.pos == pos) return &info;
    return nullptr;
}

QZ_UnionBossTemplete* QZ_UnionBossData::GetUnionBossTemplete(int id, int lv) const {
    for (const auto& t : m_templetes)
        if (t->getID() == id && t->getLV() == lv) return t.get();
    return nullptr;
}

std::vector<int32_t> QZ_UnionBossData::GetLvVec(int id) const {
    std::vector<int32_t> levels;
    for (const auto& t : m_templetes)
        if (t->getID() == id) levels.push_back(t->getLV());
    return levels;
}

// --- requests

void QZ_UnionBossData::cs_familyBoss_base_info() { sendEmptyRequest(kBaseInfo); }
void QZ_UnionBossData::cs_familyBoss_attack() { GuildPrompts::sendU8(kAttack, static_cast<uint8_t>(m_curBossPos)); }
void QZ_UnionBossData::cs_familyBoss_hatch_egg() { GuildPrompts::sendU8(kHatchEgg, static_cast<uint8_t>(m_curBossPos)); }
void QZ_UnionBossData::cs_familyBoss_feed_boss() { GuildPrompts::sendU8(kFeedBoss, static_cast<uint8_t>(m_curBossPos)); }
void QZ_UnionBossData::cs_familyBoss_get_rank() { GuildPrompts::sendU8(kGetRank, static_cast<uint8_t>(m_curBossPos)); }

void QZ_UnionBossData::cs_familyBoss_set_boss_time(uint32_t time) {
    engine::log("Send proto:%d", kSetBossTime);
    SocketClient* client = SocketClient::getInstance();
    SocketRequest* r = client->newRequest(kSetBossTime);
    r->getBuffer()->WriteUINT8(static_cast<uint8_t>(m_curBossPos));
    r->getBuffer()->WriteUINT32(time);
    client->sendRequest(r);
}

// --- replies

void QZ_UnionBossData::onReply(uint16_t number, SerBuffer* buffer) {
    engine::log("meg data %d\n", number);
    ReplyReader r(buffer);
    switch (number) {
        case kBaseInfoReply: sc_familyBoss_base_info(r); return;
        case kGetRankReply: sc_familyBoss_get_rank(r); return;
        case kBossOut: sc_familyBoss_boss_be_boss(r); break;
        case kBossBorn: sc_familyBoss_boss_born(r); break;
        case kBossDead: sc_familyBoss_boss_dead(r); break;
        case kMemberAttack:  // the screens read name, damage and position
        case kBossTimeSet:
        case kBossStateChange: break;
        default: return;  // 14305, 14307, 14309, 14311 belong to the screens that asked
    }
    cs_familyBoss_base_info();
}

// 14302: the states are cleared first; u8 result; for 1: u16 n boss states (u8 pos, u8
// unlocked, u8 attacks used, u8 state, u16 level, u16 boss general, u32 start time, u64 hp, u64
// max hp, u8 attack limit, u8 killed, u32 duration, u32 end time), in order. Only whole states
// are kept.
void QZ_UnionBossData::sc_familyBoss_base_info(ReplyReader& r) {
    m_infos.clear();
    if (r.get<uint8_t>() != 1) return;
    uint32_t n = r.bounded(r.get<uint16_t>(), kInfoBytes);
    for (uint32_t i = 0; i < n; ++i) {
        QZ_UnionBossInfoUnit u;
        r.u8(u.pos);
        r.u8(u.unlocked);
        r.u8(u.attacksUsed);
        r.u8(u.state);
        r.u16(u.level);
        r.u16(u.bossGeneral);
        r.u32(u.startTime);
        r.u64(u.hp);
        r.u64(u.maxHp);
        r.u8(u.attackLimit);
        r.u8(u.killed);
        r.u32(u.duration);
        r.u32(u.endTime);
        if (r.failed()) return;
        m_infos.push_back(u);
    }
}

// 14315: the rank lines are cleared first; u8 result; for 1: u8 (not used), u16 n lines (u32
// role id, u8 rank, u64 damage, string name), in order. Only whole lines are kept.
void QZ_UnionBossData::sc_familyBoss_get_rank(ReplyReader& r) {
    m_ranks.clear();
    if (r.get<uint8_t>() != 1) return;
    r.skip(1);
    uint32_t n = r.bounded(r.get<uint16_t>(), kRankBytes);
    for (uint32_t i = 0; i < n; ++i) {
        QZ_UnionBossUserRankUnit line;
        r.u32(line.roleId);
        r.u8(line.rank);
        r.u64(line.damage);
        r.str(line.name);
        if (r.failed()) return;
        m_ranks.push_back(std::move(line));
    }
}

// 14312 (push, a boss came out): u8 pos; its state becomes 3.
void QZ_UnionBossData::sc_familyBoss_boss_be_boss(ReplyReader& r) {
    uint8_t pos = 0;
    if (!r.u8(pos)) return;
    if (QZ_UnionBossInfoUnit* info = GetUnionBossInfo(pos)) info->state = 3;
}

// 14313 (push, a boss hatched): u8 pos; for a known boss: state 1, u64 hp, u64 max hp (nothing
// more is read for an unknown one).
void QZ_UnionBossData::sc_familyBoss_boss_born(ReplyReader& r) {
    uint8_t pos = 0;
    if (!r.u8(pos)) return;
    QZ_UnionBossInfoUnit* info = GetUnionBossInfo(pos);
    if (!info) return;
    info->state = 1;
    r.u64(info->hp);
    r.u64(info->maxHp);
}

// 14318 (push, a boss was killed): u8 pos (a further u8 kind is the screens'); state 4, hp 0.
void QZ_UnionBossData::sc_familyBoss_boss_dead(ReplyReader& r) {
    uint8_t pos = 0;
    if (!r.u8(pos)) return;
    if (QZ_UnionBossInfoUnit* info = GetUnionBossInfo(pos)) {
        info->state = 4;
        info->hp = 0;
    }
}
