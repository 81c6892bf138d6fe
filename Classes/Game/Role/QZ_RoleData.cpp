/*
 * Holds the life cycle and message dispatch of the single role object: creation, table loading,
 * teardown and the routing of server messages. Construction registers one handler for every number
 * in a shared list and then loads the tables, so the object can both receive messages and answer
 * look-ups once it is returned. An arriving message passes through that handler, which picks a
 * reader by number; the reader takes the remaining fields from the same buffer. Destruction walks
 * the same list to unregister, which keeps the two ends matched as long as the list is the only
 * place where numbers are added.
 */
#include "Game/Role/QZ_RoleData.h"

#include "Common/SocketClient.h"
#include "Common/SocketManager.h"
#include "Common/SocketResponse.h"
#include "engine/Log.h"

// Null means that no role exists, which exists() tests without creating one. Otherwise the pointer
// stands for the reference that destroyInstance gives up.
QZ_RoleData* QZ_RoleData::s_instance = nullptr;

// Builds the role on first use. The pointer is assigned only after the constructor has returned,
// so code run by the constructor, table loading included, must not call getInstance: it would
// still find null and start building another role. There is no locking, which relies on all
// callers being on the main thread.
QZ_RoleData* QZ_RoleData::getInstance() {
    if (!s_instance) s_instance = new QZ_RoleData();
    return s_instance;
}

// Drops the role; the next getInstance builds a fresh one and reads the tables again.
void QZ_RoleData::destroyInstance() {
    // The pointer is cleared before the release, so exists() is already false while the destructor
    // runs. With no role the call does nothing, and a second call in a row is harmless. Release
    // gives up one reference only: if another holder has retained the role, the old object lives
    // on, still registered, beside any new one.
    QZ_RoleData* role = s_instance;
    s_instance = nullptr;
    if (role) role->release();
}

const std::vector<uint16_t>& QZ_RoleData::registeredNumbers() {
    using namespace RoleMsg;
    // Built once, on the first call, and returned by reference, so the constructor and the
    // destructor see the same 36 numbers. A new message needs an entry here and a case in
    // onServerMsgRecv: without the entry the role does not register for it, and without the case
    // it is dropped silently.
    static const std::vector<uint16_t> numbers = {
        kUpdateLevel,      kUpdateExp,        kUpdateCoin,       kUpdateReputation,  kUpdateGold,
        kUpdateGoldBonus,  kUpdateVipLevel,   kUpdateEnergy,     kUpdateDiscovery,   kUpdatePvp,
        kUpdatePlunder,    kUpdateRandomPvp,  kUpdateSinglePvp,  kRoleRecord,        kUpdateTitle,
        kBuyEnergyResult,  kNothing10181,     kBaseConfig,       kPayStore,          kUpdateEncounterFree,
        kExploreFreeReply, kInviteInfoReply,  kPushSettingReply, kUpdateWeiboCount,  kSettingReply,
        kChallengeGodTimes, kCoinValueReply,  kRebateChanged,    kMonthVipInfoReply, kPayInfoId,
        kUpdateBuyTimes,   kReincarnationReply, kWorldLevel,     kCardTimesReply,    kPayPlatform,
        kPaySdk};
    return numbers;
}

// Registers the numbers, then reads the tables over the construction values: pay products, unlock
// levels, VIP levels, rebirths and rebirth bonuses.
QZ_RoleData::QZ_RoleData() {
    SocketManager* registry = SocketManager::getInstance();
    for (uint16_t number : registeredNumbers())
        registry->registerResponseObject(number, callfuncND_selector(QZ_RoleData::onServerMsgRecv), this);
    // Loaders that return a result report failure with 0. That is only logged, and construction
    // goes on, so a role can exist with a table empty or incomplete; code that reads the row lists
    // must cope with having no rows.
    if (!initPayTemplete()) engine::log("initPayTemplete failed.");
    loadLevelLimit();
    initVipConfig();
    if (!initRebornTemplete()) engine::log("initRebornTemplete failed.");
    if (!initRebornUpTemplete()) engine::log("initRebornUpTemplete failed.");
    setIsCreateRoleLogin(0);
}

namespace {
// Gives back the one reference the role holds for each list entry, then empties the list so that
// no released pointer stays in it. Entries must not be null, since each is dereferenced. A row
// still retained elsewhere survives this.
template <class T>
void releaseAll(std::vector<T*>& rows) {
    for (T* row : rows) row->release();
    rows.clear();
}
}  // namespace

// Private, so outside code ends a role through release and not with delete. The rows go first,
// then the handler registrations, which must not outlive the object because they carry its
// address.
QZ_RoleData::~QZ_RoleData() {
    releaseAll(m_payRows);
    releaseAll(m_vipRows);
    releaseAll(m_rebornRows);
    releaseAll(m_rebornUpRows);
    for (uint16_t number : registeredNumbers()) {
        // At shutdown the networking objects may be gone before the role. Both checks come before
        // getInstance, so the registry is not asked for when either one is missing; unregistering
        // is then skipped.
        if (SocketClient::isAlive() && SocketManager::exists())
            SocketManager::getInstance()->unregisterResponseObject(number, this);
    }
    // After destroyInstance the pointer is already null, or belongs to a newer role if this one
    // was kept alive by another reference. The comparison keeps a late destruction from wiping out
    // that newer role.
    if (s_instance == this) s_instance = nullptr;
}

// Appends a row and takes a reference of its own, so the caller still has to release the one it
// holds. Null is ignored, which keeps the list fit for releaseAll. Duplicates are not filtered: a
// row added twice is retained twice and later released twice.
void QZ_RoleData::addPayTemplete(QZ_PayTemplete* row) {
    if (!row) return;
    row->retain();
    m_payRows.push_back(row);
}

// The one handler of every registered number: reads the number and hands the fields to its reader.
// 10181 and numbers without a reader are ignored.
void QZ_RoleData::onServerMsgRecv(engine::Node*, void* data) {
    if (!data) return;
    uint16_t number = 0;
    // Opens the message, fills in its number and returns the buffer from which the chosen reader
    // goes on. Each reader therefore starts at the first field after the number and must not read
    // the number again.
    SerBuffer* b = static_cast<SocketResponse*>(data)->startReading(number);
    using namespace RoleMsg;
    // There are 35 cases for the 36 registered numbers; kNothing10181 is the one that falls
    // through to the default. Each case hands over the same buffer and runs its reader to the end
    // before the handler returns. The int result of sc_role_info is discarded here, so a caller
    // that needs it has to call that reader directly.
    switch (number) {
        case kRoleRecord: sc_role_info(b); break;
        case kUpdateLevel: sc_role_update_level(b); break;
        case kUpdateExp: sc_role_update_exp(b); break;
        case kUpdateCoin: sc_role_update_coin(b); break;
        case kUpdateReputation: sc_role_update_reputation(b); break;
        case kUpdateGold: sc_role_update_gold(b); break;
        case kUpdateGoldBonus: sc_role_update_goldBonus(b); break;
        case kUpdateVipLevel: sc_role_update_vipLevel(b); break;
        case kUpdateEnergy: sc_role_update_energy(b); break;
        case kUpdateDiscovery: sc_role_update_discoveryTimes(b); break;
        case kUpdatePvp: sc_role_update_pvpTimes(b); break;
        case kUpdatePlunder: sc_role_update_plunderTimes(b); break;
        case kUpdateRandomPvp: sc_role_update_randomPVPTimes(b); break;
        case kUpdateSinglePvp: sc_role_update_singlePVPTimes(b); break;
        case kUpdateTitle: sc_role_update_title(b); break;
        case kUpdateEncounterFree: sc_role_update_encounterFreeNum(b); break;
        case kUpdateWeiboCount: sc_role_update_weiboCount(b); break;
        case kSettingReply: sc_role_setting(b); break;
        case kCoinValueReply: sc_role_buy_coin_value(b); break;
        case kPayInfoId: sc_role_update_pay_info_id(b); break;
        case kUpdateBuyTimes: sc_role_update_buyTimes(b); break;
        case kPushSettingReply: sc_role_push_setting(b); break;
        case kBaseConfig: sc_role_base_config(b); break;
        case kPayPlatform: sc_role_pay_platform(b); break;
        case kPayStore: sc_role_pay_store(b); break;
        case kPaySdk: sc_role_pay_sdk(b); break;
        case kBuyEnergyResult: sc_role_buy_energy(b); break;
        case kExploreFreeReply: sc_explore_free(b); break;
        case kCardTimesReply: sc_card_times(b); break;
        case kInviteInfoReply: sc_invite_info(b); break;
        case kRebateChanged: sc_activity_rebate_changed(b); break;
        case kWorldLevel: sc_push_world_level(b); break;
        case kChallengeGodTimes: sc_role_update_challengegodtimes(b); break;
        case kMonthVipInfoReply: sc_monthVIP_info(b); break;
        case kReincarnationReply: sc_reincarnation_bang(b); break;
        default: break;
    }
}
