// The guild manager's membership replies: the own guild, the browse list, founding, joining,
// leaving and removal, notice, offices, permissions, impeachment and the wallet. A short message
// stores zeros here: every block is read into zeroed values that are stored whatever was cut.
// Every reply handler but that of 13214 removes the message boxes (the wait mask) first; the
// pushes 13229, 13238 and 13243 leave them.
#include <string>
#include <vector>

#include "Common/ReplyReader.h"
#include "Game/Guild/GuildMessages.h"
#include "Game/Guild/GuildPrompts.h"
#include "Game/Guild/GuildWire.h"
#include "Game/Guild/QZ_GuildDataManager.h"
#include "Game/Guild/QZ_UnionStorageData.h"
#include "Game/Item/ItemManager.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/UI/QZ_Message.h"
#include "engine/Log.h"

using GuildPrompts::box;
using GuildPrompts::boxKey;
using GuildPrompts::removeAll;
using GuildPrompts::text;
using GuildPrompts::toast;

namespace {
// The toast of the n-th key of a run of keys (1-based), when the result lies in it.
void toastOf(const char* const* keys, size_t count, uint8_t result) {
    if (result >= 1 && result <= count) toast(keys[result - 1]);
}
template <size_t N>
void toastOf(const char* const (&keys)[N], uint8_t result) {
    toastOf(keys, N, result);
}

std::string readText(ReplyReader& r) {
    std::string s;
    r.str(s);
    return s;
}
}  // namespace

// --- the own guild

// The own-guild block: u32 guild id; string name; u16 level (0 stored as 1); u32 creator role id;
// string creator name; u32 owner role id; string owner name; u16 member count; u32 contribution;
// string notice; u16 n, n member blocks (the list emptied first); u32 guild rank; u32 create
// time; u32 war score; u32 world rank. Then the member order and the level progress.
void QZ_GuildDataManager::readOwnGuild(ReplyReader& r) {
    uint32_t id = r.get<uint32_t>();
    std::string name = readText(r);
    uint16_t level = r.get<uint16_t>();
    uint32_t creator = r.get<uint32_t>();
    std::string creatorName = readText(r);
    uint32_t owner = r.get<uint32_t>();
    std::string ownerName = readText(r);
    uint16_t memberCount = r.get<uint16_t>();
    uint32_t contribution = r.get<uint32_t>();
    std::string notice = readText(r);
    m_members->removeAllObjects();
    uint32_t n = r.bounded(r.get<uint16_t>(), GuildWire::kMemberBytes);
    uint32_t me = static_cast<uint32_t>(QZ_RoleData::getInstance()->getUID());
    for (uint32_t i = 0; i < n && r.ok(); ++i) {
        engine::log("------loop is %d , num is %d ", i, n);
        QZ_GuildMemberTemplete* member = GuildWire::readMember(r);
        if (member->getMemberRoleID() == me) setGuildOfficalPosition(member->getMemberOfficalPosition());
        m_members->addObject(member);
        member->release();
    }
    uint32_t rank = r.get<uint32_t>();
    uint32_t createTime = r.get<uint32_t>();
    uint32_t warScore = r.get<uint32_t>();
    uint32_t worldRank = r.get<uint32_t>();

    setGuildID(id);
    m_guildName = name;
    setGuildLevel(level == 0 ? 1 : level);
    setGuildCreatRoleID(creator);
    m_creatName = creatorName;
    setGuildOwerRoleID(owner);
    m_owerName = ownerName;
    setGuildMemberNumber(memberCount);
    setGuildContribution(contribution);
    m_notice = notice;
    setGuildRank(rank);
    setGuildCreateTime(createTime);
    setGuildWarScore(warScore);
    setGuildWorldRank(worldRank);
    reorderGuildMember();
    computeLevelProgress();
}

// From level 2 the experience of the level is taken off the contribution, so that it counts
// within the level; a level without a row has none. A contribution below the level's experience
// gives 0 (the plain subtraction would wrap).
void QZ_GuildDataManager::computeLevelProgress() {
    if (m_GuildLevel < 2) return;
    auto it = m_experience.find(m_GuildLevel);
    if (it == m_experience.end()) {
        m_GuildContribution = 0;
        return;
    }
    engine::log("-------------- exp is %d , contribution is %d", it->second, m_GuildContribution);
    int64_t left = static_cast<int64_t>(m_GuildContribution) - it->second;
    m_GuildContribution = left < 0 ? 0 : static_cast<uint32_t>(std::min<int64_t>(left, UINT32_MAX));
}

// Clears every permission but the contribution flag, then sets one flag per known id.
void QZ_GuildDataManager::applyPermissions(const std::vector<uint8_t>& ids) {
    using Setter = void (QZ_GuildDataManager::*)(bool);
    static const Setter kFlags[] = {
        &QZ_GuildDataManager::setGuildCanAgreeJoin,     &QZ_GuildDataManager::setGuildCanKickout,
        &QZ_GuildDataManager::setGuildCanTurnOwner,     &QZ_GuildDataManager::setGuildCanChangePower,
        &QZ_GuildDataManager::setGuildCanWarReport,     &QZ_GuildDataManager::setGuildCanBreakOut,
        &QZ_GuildDataManager::setGuildCanChangeNotice,  &QZ_GuildDataManager::setIsUnionBossCanLvUp,
        &QZ_GuildDataManager::setIsUnionBossCanSetTime, &QZ_GuildDataManager::setGuildCanReportOwner,
        &QZ_GuildDataManager::setGuildCanChangeScience, &QZ_GuildDataManager::setGuildCanGiveStorage,
    };
    for (Setter s : kFlags) (this->*s)(false);
    for (uint8_t id : ids)
        if (id >= 1 && id <= sizeof(kFlags) / sizeof(kFlags[0])) (this->*kFlags[id - 1])(true);
}

// --- the browse list

// u16 n, n guild summary blocks, into the emptied guild list.
void QZ_GuildDataManager::fillGuildList(ReplyReader& r) {
    m_guildList->removeAllObjects();
    uint32_t n = r.bounded(r.get<uint16_t>(), GuildWire::kSummaryBytes);
    for (uint32_t i = 0; i < n && r.ok(); ++i) {
        QZ_GuildTemplete* g = GuildWire::readSummary(r);
        m_guildList->addObject(g);
        g->release();
    }
}

void QZ_GuildDataManager::markGuildRequested(uint32_t guildId, uint8_t flag) {
    for (engine::Ref* o : *m_guildList) {
        auto* g = static_cast<QZ_GuildTemplete*>(o);
        if (g->getGuildID() == guildId) g->setGuildIsRequest(flag);
    }
}

// 13206: u8 result; for 0: u16 n, n guild summary blocks.
void QZ_GuildDataManager::sc_family_get_list(ReplyReader& r) {
    removeAll();
    if (r.get<uint8_t>() == 0) fillGuildList(r);
}

// 13240: u8 result; for 1: u16 n, n guild summary blocks.
void QZ_GuildDataManager::sc_family_search_by_family_name(ReplyReader& r) {
    removeAll();
    uint8_t result = r.get<uint8_t>();
    if (result == 1) {
        fillGuildList(r);
        toast("30000103");
    } else if (result == 2) {
        toast("30000104");
    } else if (result == 3) {
        toast("30000105");
    }
}

// --- founding and joining

// 13208: u8 result; for 0 and 9: the own-guild block, u32 protection time. Both store the guild
// and ask for the role, the storage and every guild list again; 0 also makes the player a member
// at once (else the guild screens opened on this reply would close until the role record came).
void QZ_GuildDataManager::sc_family_create(ReplyReader& r) {
    removeAll();
    uint8_t result = r.get<uint8_t>();
    QZ_Message* message = QZ_Message::sharedQZ_Message();
    switch (result) {
        case 0:
        case 9: {
            readOwnGuild(r);
            setGuildProtectTime(r.get<uint32_t>());
            if (result == 9) box(GuildPrompts::minutesUntil(getGuildProtectTime()), "30000048");
            QZ_RoleData::getInstance()->cs_role_info();
            QZ_UnionStorageData::getInstance()->cs_family_storage_info();
            cs_family_get_log_list();
            cs_family_request_list();
            cs_family_get_member_power();
            cs_family_get_role_send_energy_list();
            cs_family_get_send_role_energy_list();
            cs_family_get_contribute_info();
            cs_family_wallet();
            if (result == 0) QZ_RoleData::getInstance()->setClan(1);
            break;
        }
        case 1: boxKey("30000058", "30000048"); break;
        case 2: boxKey("30000059", "30000048"); break;
        case 3: boxKey("30000060", "30000048"); break;
        case 4: boxKey("30000061", "30000048"); break;
        case 7: boxKey("30000064", "30000048"); break;
        case 8: boxKey("30000065", "30000048"); break;
        case 10: boxKey("30000066", "30000048"); break;
        case 5:
            message->showMessage("", text("30000062").c_str(), text("30000048").c_str(), text("30000067").c_str(), this,
                                 menu_selector(QZ_GuildDataManager::on_go_new_guild), nullptr);
            break;
        case 6:
            message->showMessage("", text("30000063").c_str(), text("30000048").c_str(), text("30000067").c_str(),
                                 QZ_RoleData::getInstance(), menu_selector(QZ_RoleData::goCharge), nullptr);
            break;
        default: break;
    }
}

// 13210: u8 result, u8 (not used); for 0: u32 (not used), u32 guild id; for 8: u32 time until
// which the player may not apply.
void QZ_GuildDataManager::sc_family_request_join(ReplyReader& r) {
    removeAll();
    uint8_t result = r.get<uint8_t>();
    r.skip(1);
    static const char* const kTexts[] = {"30000068", "30000069", "30000070", "30000071",
                                         "30000072", "30000073", "30000074"};
    if (result == 0) {
        r.skip(4);
        markGuildRequested(r.get<uint32_t>(), 1);
    } else if (result == 8) {
        box(GuildPrompts::minutesUntil(r.get<uint32_t>()), "30000048");
    } else {
        toastOf(kTexts, result);
    }
}

// 13212: u8 result, u8 (not used), u32 guild id.
void QZ_GuildDataManager::sc_family_cancel_join(ReplyReader& r) {
    removeAll();
    uint8_t result = r.get<uint8_t>();
    r.skip(1);
    uint32_t guildId = r.get<uint32_t>();
    if (result == 0) markGuildRequested(guildId, 0);
}

// 13214: u8 result, u8 (not used); for 0: the own-guild block. Leaves the message boxes.
void QZ_GuildDataManager::sc_family_agree_join(ReplyReader& r) {
    uint8_t result = r.get<uint8_t>();
    r.skip(1);
    if (result == 0) {
        readOwnGuild(r);
        cs_family_request_list();
        cs_family_get_log_list();
        cs_family_get_member_power();
        cs_family_get_role_send_energy_list();
        cs_family_get_contribute_info();
        cs_family_wallet();
        QZ_UnionStorageData::getInstance()->cs_family_storage_info();
        QZ_RoleData::getInstance()->setClan(1);
        return;
    }
    static const char* const kTexts[] = {"30000075", "30000076", "30000077", "30000078", "30000079",
                                         "30000080", "30000081", "30000082", "30000083"};
    toastOf(kTexts, result);
    if (result == 2 || result == 5 || result == 7) cs_family_get_info();
}

// 13216: u8 result, u8 (not used).
void QZ_GuildDataManager::sc_family_refuse_join(ReplyReader& r) {
    removeAll();
    if (r.get<uint8_t>() == 0) m_requests->removeAllObjects();
}

// 13218: u8 result; for 0: the own-guild block, then the wallet is asked for.
void QZ_GuildDataManager::sc_family_get_info(ReplyReader& r) {
    removeAll();
    if (r.get<uint8_t>() != 0) return;
    readOwnGuild(r);
    cs_family_wallet();
}

// --- leaving and removal

// 13220: u8 result, u8 (not used); for 0: the own-guild block. The kicker clears its flag and
// prunes the energy givers; a member who is no longer in the list was kicked.
void QZ_GuildDataManager::sc_family_kick(ReplyReader& r) {
    removeAll();
    uint8_t result = r.get<uint8_t>();
    r.skip(1);
    if (result == 0) {
        readOwnGuild(r);
        QZ_RoleData* role = QZ_RoleData::getInstance();
        if (role->getRoleIsKickGuild()) {
            role->setRoleIsKickGuild(false);
            checkArray();
        } else if (!isPlayerAMember()) {
            clean_all_msg();
            ItemManager::getInstance()->cs_daily_get_list();
        }
        return;
    }
    static const char* const kTexts[] = {"30000084", "30000085", "30000086", "30000087", "30000088"};
    if (result == 6) boxKey("30000089", "30000044");
    else toastOf(kTexts, result);
}

// 13224: u8 result; for 0: u8 (not used), the own-guild block. Another member left (the player
// is still listed) or the player did.
void QZ_GuildDataManager::sc_family_leave(ReplyReader& r) {
    removeAll();
    switch (r.get<uint8_t>()) {
        case 0:
            r.skip(1);
            readOwnGuild(r);
            if (isPlayerAMember()) {
                checkArray();
            } else {
                clean_all_msg();
                out_guild(nullptr);
                ItemManager::getInstance()->cs_daily_get_list();
            }
            break;
        case 1: clean_all_msg(); break;
        case 2: boxKey("30000090", "30000091"); break;
        case 4: boxKey("30000092", "30000044"); break;
        case 5: boxKey("30000093", "30000044"); break;
        case 6: boxKey("30000094", "30000044"); break;
        default: break;
    }
}

// --- notice, requests, offices

// 13222: u32 silver price, u32 gold price of founding.
void QZ_GuildDataManager::sc_family_create_consume(ReplyReader& r) {
    removeAll();
    setGuildCreateCoin(r.get<uint32_t>());
    setGuildCreateGold(r.get<uint32_t>());
}

// 13226: u8 result, u8 (not used); for 0: string notice.
void QZ_GuildDataManager::sc_family_change_notice(ReplyReader& r) {
    removeAll();
    uint8_t result = r.get<uint8_t>();
    r.skip(1);
    static const char* const kTexts[] = {"30000095", "30000096", "30000097"};
    if (result == 0) m_notice = readText(r);
    else toastOf(kTexts, result);
}

// 13228: u8 result; for 0: u16 n, n request blocks, into the emptied list in ascending time.
void QZ_GuildDataManager::sc_family_request_list(ReplyReader& r) {
    removeAll();
    if (r.get<uint8_t>() != 0) return;
    m_requests->removeAllObjects();
    uint32_t n = r.bounded(r.get<uint16_t>(), GuildWire::kRequestBytes);
    for (uint32_t i = 0; i < n && r.ok(); ++i) {
        QZ_GuildRequestTemplete* q = GuildWire::readRequest(r);
        m_requests->addObject(q);
        q->release();
    }
    reorderGuildRequestByTimeUp();
}

// 13229 (push): u32 role id; the first request of that role goes.
void QZ_GuildDataManager::sc_family_del_request(ReplyReader& r) {
    uint32_t roleId = r.get<uint32_t>();
    for (unsigned i = 0; i < m_requests->count(); ++i) {
        if (static_cast<QZ_GuildRequestTemplete*>(m_requests->objectAtIndex(i))->getGuildRoleID() == roleId) {
            m_requests->removeObjectAtIndex(i);
            return;
        }
    }
}

// 13238 (push): u32 contribution, u16 level (0 stored as 1). The contribution info is asked for
// first.
void QZ_GuildDataManager::sc_family_update_exp(ReplyReader& r) {
    cs_family_get_contribute_info();
    uint32_t contribution = r.get<uint32_t>();
    uint16_t level = r.get<uint16_t>();
    setGuildContribution(contribution);
    setGuildLevel(level == 0 ? 1 : level);
    computeLevelProgress();
}

// 13242: u8 result.
void QZ_GuildDataManager::sc_family_change_member_power(ReplyReader& r) {
    removeAll();
    uint8_t result = r.get<uint8_t>();
    static const char* const kTexts[] = {"30000106", "30000107", "30000108", "30000109",
                                         "30000110", "30000111", "30000112"};
    if (result == 1) cs_family_get_member_power();
    else if (result >= 2) toastOf(kTexts, static_cast<uint8_t>(result - 1));
}

// 13243 (push): the own-guild block; then the log is asked for.
void QZ_GuildDataManager::sc_family_update_family_info(ReplyReader& r) {
    readOwnGuild(r);
    cs_family_get_log_list();
}

// 13251: u16 n, n x u8 permission id.
void QZ_GuildDataManager::sc_family_get_member_power(ReplyReader& r) {
    removeAll();
    uint32_t n = r.bounded(r.get<uint16_t>(), 1);
    std::vector<uint8_t> ids(n, 0);
    for (uint8_t& id : ids) r.u8(id);
    applyPermissions(ids);
}

// 13265: u8 result; 1 asks for the permissions again, any other shows the text "5000012"
// followed by the result.
void QZ_GuildDataManager::sc_family_owner_impeach(ReplyReader& r) {
    removeAll();
    uint8_t result = r.get<uint8_t>();
    if (result == 1) cs_family_get_member_power();
    else toast(("5000012" + std::to_string(result)).c_str());
}

// 13267: u64 wallet amount.
void QZ_GuildDataManager::sc_family_wallet(ReplyReader& r) {
    removeAll();
    setRice(r.get<uint64_t>());
}
