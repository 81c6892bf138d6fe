/*
 * Keeps the armament factory's productions, sorted into three lists by id, together with the
 * record of the running one, and exchanges requests and replies with the server. An info reply
 * rebuilds the lists and the VIP threshold; begin and expedite replies then install a new running
 * record through refreshArmamentInfo, while reward and interrupt replies end it through
 * stopProduction. These later replies find productions by id, so they take effect on a production
 * after an info reply has listed it.
 */
#include "Game/Item/QZ_FactorySystemData.h"

#include "Common/QZ_TextMgr.h"
#include "Common/ReplyReader.h"
#include "Common/SendRequest.h"
#include "Common/SocketClient.h"
#include "Common/SocketRequest.h"
#include "Game/Item/FactoryMessages.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/UI/QZ_Message.h"
#include "Game/UI/QZ_RewardData.h"
#include "engine/Integer.h"
#include "engine/Log.h"

using namespace FactoryMsg;

namespace {

// Least size of one production on the wire: five u32 fields make 20 bytes, followed by a reward
// block that is at least an empty one.
constexpr uint32_t kProductionBytes = 20 + QZ_RewardData::kEmptyBlockBytes;
// Three u32 fields: finish time, used number and id. It changes together with the reads in
// refreshArmamentInfo.
constexpr uint32_t kRunningBytes = 12;

void toast(const char* text) { QZ_Message::sharedQZ_Message()->showMessage(text); }
void toastKey(const char* key) { toast(QZ_TextMgr::getText(key).c_str()); }

}  // namespace

// Repeats the five numbers given to the base class in the constructor; the two lists have to
// match.
const std::vector<uint16_t>& QZ_FactorySystemData::registeredNumbers() {
    static const std::vector<uint16_t> numbers = {kInfoReply, kBeginReply, kRewardReply, kExpediteReply,
                                                  kInterruptReply};
    return numbers;
}

QZ_FactorySystemData::QZ_FactorySystemData()
    : QZ_ManagerSingleton("QZ_FactorySystemData",
                          {kInfoReply, kBeginReply, kRewardReply, kExpediteReply, kInterruptReply}),
      gerArmamentArray(engine::Array::createRetained()),
      itemArmamentArray(engine::Array::createRetained()),
      daojuArmamentArray(engine::Array::createRetained()),
      vipLimitArray(engine::Array::createRetained()) {}

QZ_FactorySystemData::~QZ_FactorySystemData() {
    for (engine::Array* a : {gerArmamentArray, itemArmamentArray, daojuArmamentArray, vipLimitArray}) {
        a->removeAllObjects();
        a->release();
    }
    // The running record is owned separately, through the retain in setCurArmament, and is in none
    // of the lists.
    engine::safeRelease(curArmament);
}

// The result is borrowed from this object and its contents are replaced by the next info reply; an
// index outside 0 to 2 gives nullptr.
engine::Array* QZ_FactorySystemData::getArmamentList(int index) const {
    switch (index) {
        case 0: return gerArmamentArray;
        case 1: return itemArmamentArray;
        case 2: return daojuArmamentArray;
        default: return nullptr;
    }
}

void QZ_FactorySystemData::setCurArmament(QZ_ArmamentConfig* record) {
    // Retain comes before release so that passing the record already held is harmless: its count
    // goes from 1 to 2 and back to 1. The other order would destroy it before it was stored. Null
    // just clears the field.
    if (record) record->retain();
    engine::safeRelease(curArmament);
    curArmament = record;
}

// The search does not stop at a hit, so among records sharing an id the last one wins, with the
// lists taken in the order written. The pointer is borrowed, and nullptr means an unlisted id.
QZ_ArmamentConfig* QZ_FactorySystemData::getArmamentConfigByID(uint32_t id) const {
    QZ_ArmamentConfig* found = nullptr;
    for (engine::Array* list : {gerArmamentArray, itemArmamentArray, daojuArmamentArray})
        for (engine::Ref* r : *list)
            if (static_cast<QZ_ArmamentConfig*>(r)->getArmamentID() == id) found = static_cast<QZ_ArmamentConfig*>(r);
    return found;
}

// --- requests

void QZ_FactorySystemData::cs_armament_info() {
    // Marks the threshold as not yet known; reorderVipList replaces the mark once the info reply
    // has been read.
    m_LimitVipLevel = kVipThresholdPending;
    sendEmptyRequest(kInfo);
}

// The four production requests share this form: their whole body is one u32 id.
void QZ_FactorySystemData::sendWithID(uint16_t number, uint32_t armamentID) {
    engine::log("Send proto:%d", number);
    SocketClient* client = SocketClient::getInstance();
    SocketRequest* request = client->newRequest(number);
    request->getBuffer()->WriteUINT32(armamentID);
    client->sendRequest(request);
}

void QZ_FactorySystemData::cs_armament_begin(uint32_t armamentID) { sendWithID(kBegin, armamentID); }
void QZ_FactorySystemData::cs_armament_reward(uint32_t armamentID) { sendWithID(kReward, armamentID); }
void QZ_FactorySystemData::cs_armament_expedite(uint32_t armamentID) { sendWithID(kExpedite, armamentID); }
void QZ_FactorySystemData::cs_armament_interrupt(uint32_t armamentID) { sendWithID(kInterrupt, armamentID); }

// --- replies

// 15002: u8 (unused), u32 levelLimit, u32 vipLimit, u16 n, n x production record
// (u32 armamentID, u32 needVip, u32 needLevel, u32 needGold, u32 needTime, reward block),
// u16 m, m x running record (u32 finish time, u32 itemUsedNum, u32 armamentID).
// 15005: u8 result; on 0 a running record.
// 15007: u32 armamentID, u8 result; on 0 a reward block (the screens read it).
// 15009: u32 armamentID, u8 result; on 0 a running record.
// 15011: u32 armamentID, u8 result.
void QZ_FactorySystemData::onReply(uint16_t number, SerBuffer* buffer) {
    ReplyReader r(buffer);
    uint8_t result = 0;
    uint32_t id = 0;
    switch (number) {
        case kInfoReply:
            sc_armament_info(r);
            break;
        case kBeginReply: {
            if (!r.u8(result)) return;
            static const char* const kKeys[] = {"30000676", "30000677", "30000678", "30000679"};
            // The result is the index into the table, so the bound has to be checked first; a code
            // of 4 or more shows no text.
            if (result < 4) toastKey(kKeys[result]);
            // A running record follows the result byte on success alone, so nothing more is read
            // for other codes.
            if (result == 0) refreshArmamentInfo(r);
            break;
        }
        case kRewardReply:
            // A refused reward ends here without a text and leaves the production marked as it
            // was.
            if (!r.u32(id) || !r.u8(result) || result != 0) return;
            toastKey("30000676");
            QZ_Message::sharedQZ_Message()->removeALLMessage();
            stopProduction(id);
            break;
        case kExpediteReply: {
            // The id is stored before the result is read, so getters see which production was
            // meant even when the request was refused.
            if (!r.readSet<uint32_t>(this, &QZ_FactorySystemData::setExpediteArmamentID) || !r.u8(result)) return;
            static const char* const kKeys[] = {"30000676", nullptr, "30000682", "30000683", "30000684"};
            // Code 1 has no text of its own, hence the null test. The range test must stand first,
            // or a code of 5 or more would read past the table.
            if (result < 5 && kKeys[result]) toastKey(kKeys[result]);
            // The record read here replaces the running one, and with it the finish time.
            if (result == 0) refreshArmamentInfo(r);
            break;
        }
        case kInterruptReply:
            if (!r.u32(id) || !r.u8(result)) return;
            if (result == 0) {
                toast("成功");
                stopProduction(id);
            } else if (result == 1) {
                toast("失败");
            }
            break;
        default:
            QZ_ReplyManager::onReply(number, buffer);
    }
}

void QZ_FactorySystemData::sc_armament_info(ReplyReader& r) {
    uint8_t unused = 0;
    // Read before anything is cleared, so an empty reply leaves the present lists alone.
    if (!r.u8(unused)) return;
    for (engine::Array* a : {gerArmamentArray, itemArmamentArray, daojuArmamentArray, vipLimitArray}) a->removeAllObjects();
    m_ExtraNumLevel = 0;
    m_ExtraNumVip = 0;
    r.u32(m_LevelLimit);
    r.u32(m_VipLimit);
    uint16_t n = 0;
    r.u16(n);
    // Productions have to be read before the running records: refreshArmamentInfo looks its id up
    // in the lists filled here and ignores an id it cannot find.
    for (auto list = r.entries(n, kProductionBytes); list.next();) refreshArmamentConfig(r);
    uint16_t m = 0;
    r.u16(m);
    for (auto list = r.entries(m, kRunningBytes); list.next();) refreshArmamentInfo(r);
    // Sorting waits until all records are in, since the threshold depends on the complete set of
    // VIP levels.
    reorderVipList();
    reorderGerList();
    reorderEquipList();
    reorderDaojuList();
}

void QZ_FactorySystemData::refreshArmamentConfig(ReplyReader& r) {
    uint32_t id = 0, needVip = 0, needLevel = 0, needGold = 0, needTime = 0;
    if (!r.u32(id) || !r.u32(needVip) || !r.u32(needLevel) || !r.u32(needGold) || !r.u32(needTime)) return;
    QZ_ArmamentConfig* config = QZ_ArmamentConfig::create();
    config->setNeedVip(needVip);
    config->setNeedLevel(needLevel);
    config->setNeedGold(needGold);
    config->setNeedTime(needTime);
    // Creating the reward data reads its block from r. It has to follow the five numbers and
    // happen even for a production that ends up in no list, or the next record would be read from
    // the wrong place.
    config->setRewardInfo(QZ_RewardData::create(r));
    config->setArmamentID(id);
    if (QZ_RoleData::getInstance()->getVipLevel() < needVip) {
        bool known = false;
        // Collects each VIP level above the player's once. At VIP 2, productions needing 3, 5, 3
        // and 1 leave 3 and 5 in the array.
        for (engine::Ref* v : *vipLimitArray) known = known || static_cast<engine::Integer*>(v)->getValue() == static_cast<int>(needVip);
        if (!known) vipLimitArray->addObject(engine::Integer::create(static_cast<int>(needVip)));
    }
    // The id alone picks the list, each upper bound being inclusive. An id below kFirstGerID is
    // not listed, though its VIP level has already been counted above.
    if (id < kFirstGerID) return;
    if (id <= kLastGerID) gerArmamentArray->addObject(config);
    else if (id <= kLastItemID) itemArmamentArray->addObject(config);
    else daojuArmamentArray->addObject(config);
}

void QZ_FactorySystemData::refreshArmamentInfo(ReplyReader& r) {
    uint32_t finish = 0, used = 0, id = 0;
    if (!r.u32(finish) || !r.u32(used) || !r.u32(id)) return;
    QZ_ArmamentConfig* production = getArmamentConfigByID(id);
    // An unknown id leaves the current record and the running flag untouched.
    if (!production) return;
    // A separate record is needed because NeedTime holds the finish time here, while the listed
    // production keeps its duration for display and for later runs.
    QZ_ArmamentConfig* record = QZ_ArmamentConfig::create();
    record->setNeedTime(finish);
    record->setItemUsedNum(used);
    record->setArmamentID(id);
    record->setIsBegin(true);
    setCurArmament(record);
    production->setIsBegin(true);
    m_FactoryIsBegin = true;
}

// Clears the flags and leaves curArmament in place. The factory-wide flag drops even if the id is
// not listed.
void QZ_FactorySystemData::stopProduction(uint32_t armamentID) {
    if (QZ_ArmamentConfig* production = getArmamentConfigByID(armamentID)) production->setIsBegin(false);
    m_FactoryIsBegin = false;
}

// Sorted into descending order by the exchange walk; the threshold is the second-lowest entry.
void QZ_FactorySystemData::reorderVipList() {
    const uint32_t n = vipLimitArray->count();
    // Each pass moves the lowest of entries 0 to p into p. From 3, 5, 7 the first pass gives 7, 5,
    // 3 and the second changes nothing. With no entry or one, the loop does not run.
    for (uint32_t p = n; p-- > 1;)
        for (uint32_t i = 0; i < p; ++i) {
            // Looks the entry up anew at each call, because an exchange changes what stands at p.
            auto value = [&](uint32_t k) { return static_cast<engine::Integer*>(vipLimitArray->objectAtIndex(k))->getValue(); };
            if (value(p) > value(i)) vipLimitArray->exchangeObjectAtIndex(p, i);
        }
    // With 7, 5, 3 index 1 gives 5; with 7, 3 index 0 gives 7; a single entry is taken itself. An
    // empty array, where no production needs more than the player's VIP level, gives 0.
    if (n == 0) m_LimitVipLevel = 0;
    else m_LimitVipLevel = static_cast<uint16_t>(static_cast<engine::Integer*>(vipLimitArray->objectAtIndex(n >= 2 ? n - 2 : 0))->getValue());
}
