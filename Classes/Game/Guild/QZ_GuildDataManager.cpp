/*
 * Receives the guild replies, keeps the guild's records in retained lists, and answers lookups
 * over them. A reply enters through onReply, which hands a reader to the handler for its number
 * and then lets sendChained ask for the lists that go with it. The lookups and the reordering
 * methods work on the shared lists in place, so a changed order is seen by everyone holding the
 * same list. Leaving the guild clears the player's clan and the guild chat and goes through the
 * main scene.
 */
#include "Game/Guild/QZ_GuildDataManager.h"

#include <algorithm>

#include "Common/ReplyReader.h"
#include "Game/Guild/GuildMessages.h"
#include "Game/Guild/GuildPrompts.h"
#include "Game/Main/QZ_SceneMain.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/Social/QZ_ChatDataManager.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Scene.h"

using namespace GuildMsg;

namespace {
// Array::create gives an autoreleased array; the retain here is the reference the destructor later
// releases.
engine::Array* newList() {
    engine::Array* a = engine::Array::create();
    a->retain();
    return a;
}

// The cast is unchecked: T must be the type the list was filled with, and i must be below its
// count.
template <class T>
T* at(const engine::Array* a, unsigned i) {
    return static_cast<T*>(a->objectAtIndex(i));
}
}  // namespace

// The registered numbers and the cases of onReply must stay in step: a number registered without a
// case ends in the default branch, and a case without a registration is not reached through it.
QZ_GuildDataManager::QZ_GuildDataManager()
    : QZ_ManagerSingleton("QZ_GuildDataManager",
                          {kGetListReply, kCreateReply, kRequestJoinReply, kCancelJoinReply, kAgreeJoinReply,
                           kRefuseJoinReply, kGetInfoReply, kKickReply, kCreateConsumeReply, kLeaveReply,
                           kChangeNoticeReply, kRequestListReply, kDelRequest, kGetLogListReply,
                           kGetContributeInfoReply, kDoContributeReply, kUpdateExp, kSearchByNameReply,
                           kChangeMemberPowerReply, kUpdateFamilyInfo, kSendRoleEnergyReply, kGetRoleEnergyReply,
                           kRoleSendEnergyListReply, kGetMemberPowerReply, kSendRoleEnergyListReply,
                           kUpdateContributeLog, kOwnerImpeachReply, kWalletReply, kShipInfoReply, kShipUpLevelReply,
                           kShipChoseReply, kShipLog}),
      m_members(newList()),
      m_requests(newList()),
      m_guildList(newList()),
      m_logs(newList()),
      m_contributionLogs(newList()),
      m_energyGivers(newList()),
      m_shipTable(newList()),
      m_ships(newList()),
      m_shipLogs(newList()) {
    // Runs in the body, after the initialisers, so the lists already exist when the tables load.
    loadTables();
}

// The registrations go with the base; the lists and maps release their records.
QZ_GuildDataManager::~QZ_GuildDataManager() {
    for (engine::Array* a : {m_members, m_requests, m_guildList, m_logs, m_contributionLogs, m_energyGivers,
                             m_shipTable, m_ships, m_shipLogs}) {
        // Emptied before the release, so the records are let go even if somebody else still holds
        // the array.
        a->removeAllObjects();
        a->release();
    }
    m_contributions.clear();
    m_offices.clear();
}

// Every registered number reaches its handler with a reader at the fields; the chained requests
// follow whatever the handler found.
void QZ_GuildDataManager::onReply(uint16_t number, SerBuffer* buffer) {
    ReplyReader r(buffer);
    switch (number) {
        case kGetListReply: sc_family_get_list(r); break;
        case kCreateReply: sc_family_create(r); break;
        case kRequestJoinReply: sc_family_request_join(r); break;
        case kCancelJoinReply: sc_family_cancel_join(r); break;
        case kAgreeJoinReply: sc_family_agree_join(r); break;
        case kRefuseJoinReply: sc_family_refuse_join(r); break;
        case kGetInfoReply: sc_family_get_info(r); break;
        case kKickReply: sc_family_kick(r); break;
        case kCreateConsumeReply: sc_family_create_consume(r); break;
        case kLeaveReply: sc_family_leave(r); break;
        case kChangeNoticeReply: sc_family_change_notice(r); break;
        case kRequestListReply: sc_family_request_list(r); break;
        case kDelRequest: sc_family_del_request(r); break;
        case kGetLogListReply: sc_family_get_log_list(r); break;
        case kGetContributeInfoReply: sc_family_get_contribute_info(r); break;
        case kDoContributeReply: sc_family_do_contribute(r); break;
        case kUpdateExp: sc_family_update_exp(r); break;
        case kSearchByNameReply: sc_family_search_by_family_name(r); break;
        case kChangeMemberPowerReply: sc_family_change_member_power(r); break;
        case kUpdateFamilyInfo: sc_family_update_family_info(r); break;
        case kSendRoleEnergyReply: sc_family_send_role_energy(r); break;
        case kGetRoleEnergyReply: sc_family_get_role_energy(r); break;
        case kRoleSendEnergyListReply: sc_family_get_role_send_energy_list(r); break;
        case kGetMemberPowerReply: sc_family_get_member_power(r); break;
        case kSendRoleEnergyListReply: sc_family_get_send_role_energy_list(r); break;
        case kUpdateContributeLog: sc_family_update_contribute_log(r); break;
        case kOwnerImpeachReply: sc_family_owner_impeach(r); break;
        case kWalletReply: sc_family_wallet(r); break;
        case kShipInfoReply: sc_familyShip_QzInfo(r); break;
        case kShipUpLevelReply: sc_familyShip_upLevel(r); break;
        case kShipChoseReply: sc_familyShip_chose(r); break;
        case kShipLog: sc_familyShip_log(r); break;
        // An unknown number leaves at once and chains nothing.
        default: return;
    }
    sendChained(number);
}

// The requests the dispatcher sends after a handler, whatever its result.
void QZ_GuildDataManager::sendChained(uint16_t number) {
    // The log list reply and the sent-energy list reply have no case here, which is what ends a
    // chain. A request sent for either of them that brings the same reply back would repeat
    // without end.
    switch (number) {
        case kRequestJoinReply:
        case kCancelJoinReply:
        case kRefuseJoinReply:
            cs_family_get_log_list();
            // The request list reply chains a log request as well, so a join, cancel or refuse
            // reply leads to the log being asked for twice.
            cs_family_request_list();
            break;
        case kGetInfoReply:
        case kChangeNoticeReply:
        case kRequestListReply:
        case kDelRequest:
        case kGetRoleEnergyReply:
            cs_family_get_log_list();
            break;
        case kRoleSendEnergyListReply:
            cs_family_get_send_role_energy_list();
            cs_family_get_log_list();
            break;
        default: break;
    }
}

// --- lookups

int QZ_GuildDataManager::getGuildMembersByLevel(int level) const {
    // A level without a row gives 0, and find keeps the lookup from adding one.
    auto it = m_memberLimits.find(level);
    return it == m_memberLimits.end() ? 0 : it->second;
}

int QZ_GuildDataManager::getGuildExperienceByLevel(int level) const {
    // Level 1 and anything lower give 1 without a look at the table, while a higher level without
    // a row gives 0.
    if (level <= 1) return 1;
    auto it = m_experience.find(level);
    return it == m_experience.end() ? 0 : it->second;
}

QZ_GuildOfficalPositionTemplete* QZ_GuildDataManager::getOfficalPositionNameByID(int office) const {
    // The owner's office has no key of its own here: it is looked up as office 1.
    return m_offices.get(office == kOwnerOffice ? 1 : office);
}

QZ_GuildMemberTemplete* QZ_GuildDataManager::getMemberInfoByRoleName(const std::string& name) const {
    for (engine::Ref* o : *m_members) {
        auto* m = static_cast<QZ_GuildMemberTemplete*>(o);
        if (m->getMemberName() == name) return m;
    }
    return nullptr;
}

QZ_GuildMemberTemplete* QZ_GuildDataManager::getMemberInfoByRoleID(uint64_t roleId) const {
    // Ids above 4294967295 are answered with null before the walk.
    if (roleId > UINT32_MAX) return nullptr;
    for (engine::Ref* o : *m_members) {
        auto* m = static_cast<QZ_GuildMemberTemplete*>(o);
        if (m->getMemberRoleID() == roleId) return m;
    }
    return nullptr;
}

bool QZ_GuildDataManager::isPlayerAMember() const {
    // The uid is cut to its low 32 bits first, so the range test in the lookup always passes for
    // it.
    return getMemberInfoByRoleID(static_cast<uint32_t>(QZ_RoleData::getInstance()->getUID())) != nullptr;
}

// --- orders

// For each position i, every later member j is exchanged into i when its office is higher, or
// the offices are equal and its level is higher, or both are equal and it joined at the same
// time or earlier. Exactly this exchange scheme (not a sort: the relation is no strict order).
void QZ_GuildDataManager::reorderGuildMember() {
    // A list of none or one passes through unchanged, as the inner loop never runs.
    unsigned n = m_members->count();
    for (unsigned i = 0; i < n; ++i) {
        for (unsigned j = i + 1; j < n; ++j) {
            // Fetched again for every j, because an exchange in the previous step has put another
            // member at i.
            auto* a = at<QZ_GuildMemberTemplete>(m_members, i);
            auto* b = at<QZ_GuildMemberTemplete>(m_members, j);
            bool swap = b->getMemberOfficalPosition() > a->getMemberOfficalPosition();
            if (b->getMemberOfficalPosition() == a->getMemberOfficalPosition()) {
                // The "<=" on join times also exchanges full ties, so equal members do not keep
                // their order: A, B, C with the same office, level and time become B, A, C, then
                // C, A, B, then C, B, A. A second call turns them back.
                swap = b->getMemberLevel() > a->getMemberLevel() ||
                       (b->getMemberLevel() == a->getMemberLevel() && b->getGuildJoinTime() <= a->getGuildJoinTime());
            }
            if (swap) m_members->exchangeObjectAtIndex(i, j);
        }
    }
}

namespace {
// Requests in a stable order of their times; the array keeps its references.
void sortRequests(engine::Array* requests, bool ascending) {
    // Sorting works on a copy of the pointers, which holds no references of its own.
    std::vector<engine::Ref*> order(requests->data());
    std::stable_sort(order.begin(), order.end(), [ascending](engine::Ref* x, engine::Ref* y) {
        uint32_t a = static_cast<QZ_GuildRequestTemplete*>(x)->getGuildRequestTime();
        uint32_t b = static_cast<QZ_GuildRequestTemplete*>(y)->getGuildRequestTime();
        // Both directions compare strictly, as stable_sort requires, so equal times keep their
        // present order either way: times 5a, 5b, 3 become 3, 5a, 5b ascending and 5a, 5b, 3
        // descending.
        return ascending ? a < b : a > b;
    });
    // The array may hold the last reference to a request, so each one is retained before the array
    // is emptied; otherwise the copied pointers would dangle.
    for (engine::Ref* o : order) o->retain();
    requests->removeAllObjects();
    for (engine::Ref* o : order) {
        requests->addObject(o);
        // Drops the temporary reference only after addObject has taken the array's own.
        o->release();
    }
}
}  // namespace

// Oldest request first.
void QZ_GuildDataManager::reorderGuildRequestByTimeUp() { sortRequests(m_requests, true); }

// Newest request first; requests of the same time are not reversed.
void QZ_GuildDataManager::reorderGuildRequestByTimeDown() { sortRequests(m_requests, false); }

// Drops every energy giver whose name is no member's.
void QZ_GuildDataManager::checkArray() {
    // Walks from the back, so a removal shifts only entries already visited. With 3 givers i takes
    // 2, 1, 0; with none the body is skipped, as the test comes before the decrement.
    for (unsigned i = m_energyGivers->count(); i-- > 0;) {
        auto* giver = at<QZ_GetActivityTemplete>(m_energyGivers, i);
        // Matching goes by name because a giver's record holds nothing else. With an empty member
        // list every giver is dropped, so the members have to be filled first.
        if (!getMemberInfoByRoleName(giver->getRoleName())) m_energyGivers->removeObjectAtIndex(i);
    }
}

// --- leaving

void QZ_GuildDataManager::clean_all_msg() {
    // Only the role's clan and the guild chat are reset; the manager's own lists keep their
    // records.
    QZ_RoleData::getInstance()->setClan(0);
    QZ_ChatDataManager::getInstance()->getGuildArray()->removeAllObjects();
}

// A fresh main screen in place of the current one, through the main scene (the running scene's
// child with tag 101).
void QZ_GuildDataManager::out_guild(engine::Ref*) {
    engine::Scene* running = engine::Director::getInstance()->getRunningScene();
    // No running scene, no child with the tag and a child of another class all end as null, since
    // dynamic_cast passes null through.
    auto* main = running ? dynamic_cast<QZ_SceneMain*>(running->getChildByTag(QZ_SceneMain::kTag)) : nullptr;
    // Without a main scene the current screen stays and only the log tells of it.
    if (!main) {
        engine::log("out_guild: no main scene");
        return;
    }
    main->enterLayer(1, 0, false);
}

// The sender is ignored. The guild info comes back through onReply, which then also asks for the
// log list.
void QZ_GuildDataManager::on_go_new_guild(engine::Ref*) { cs_family_get_info(); }
