#include "Game/Activity/ExploreManager.h"

#include <algorithm>

#include "Common/QZ_XmlChildCursor.h"
#include "Common/QZ_XmlElements.h"
#include "Common/QZ_XmlReader.h"
#include "Common/ReplyReader.h"
#include "Common/SendRequest.h"
#include "Game/Item/RewardTempleteValue.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/UI/QZ_Message.h"
#include "engine/Log.h"

namespace {
// The wire's reward types: 7 a general, 1 coins, 3 reputation, 4 role experience; the rest items.
constexpr uint8_t kWireGeneral = 7;
constexpr uint8_t kWireCoin = 1;
constexpr uint8_t kWireReputation = 3;
constexpr uint8_t kWireRoleExp = 4;
// An info entry: u16 id, u16 reward count, u16 status, u16 price; a reward: u8, u16, u32.
constexpr uint32_t kInfoEntryBytes = 8;
constexpr uint32_t kRewardBytes = 7;
constexpr uint8_t kBoughtStatus = 1;

uint8_t kindOf(uint8_t wireType) { return wireType == kWireGeneral ? ExploreData::kKindGeneral : ExploreData::kKindItem; }

uint16_t valueIdOf(uint8_t wireType, uint16_t valueID) {
    switch (wireType) {
        case kWireCoin: return ExploreData::kCoinID;
        case kWireReputation: return ExploreData::kReputationID;
        case kWireRoleExp: return ExploreData::kRoleExpID;
        default: return valueID;
    }
}
}  // namespace

ExploreManager::ExploreManager()
    : QZ_ManagerSingleton("ExploreManager", {kOfflineRewardReply, kBuyBackInfoReply, kBuyBackReply}) {
    loadTable();
}

ExploreManager::~ExploreManager() {
    for (ExploreData* entry : m_entries) entry->release();
}

// Each "inquire" child of the root: "inquireid", "inquiredec", "inquireicon" in that order.
void ExploreManager::loadTable() {
    QZ_XmlDoc doc = QZ_XmlReader::load(kTable);
    for (xmlNode* row : QZ_XmlElements(QZ_XmlReader::root(doc), "inquire")) {
        if (!QZ_XmlChildCursor::hasElements(row)) {
            engine::log("Error: explore empty item in templete.");
            continue;
        }
        QZ_XmlChildCursor c(row);
        int id = 0;
        std::string description, icon;
        c.take("inquireid", id);
        c.take("inquiredec", description);
        c.take("inquireicon", icon);
        ExploreData* entry = ExploreData::create();
        entry->setInquireID(static_cast<uint16_t>(id));
        entry->setDescription(description);
        entry->setIcon(icon);
        entry->retain();
        m_entries.push_back(entry);
    }
    m_loaded = true;
}

void ExploreManager::cs_offlineRwd_buybackinfo() { sendEmptyRequest(kBuyBackInfo, kBuyBackInfoReply); }

void ExploreManager::cs_offlineRwd_buyback(uint16_t inquireID) {
    sendRequestWith(kBuyBack, [&](SerBuffer* b) { b->WriteUINT16(inquireID); }, kBuyBackReply);
}

void ExploreManager::cs_offlineRwd_offlineRwd() { sendEmptyRequest(kOfflineReward, kOfflineRewardReply); }

ExploreData* ExploreManager::getDataByIndex(uint16_t index) const {
    return index < m_entries.size() ? m_entries[index] : nullptr;
}

ExploreData* ExploreManager::getDataByTypeId(uint16_t inquireID) const {
    for (ExploreData* entry : m_entries)
        if (entry->getInquireID() == inquireID) return entry;
    return nullptr;
}

void ExploreManager::sort() {
    std::stable_partition(m_entries.begin(), m_entries.end(), [](const ExploreData* e) { return e->isBuyable(); });
}

void ExploreManager::onReply(uint16_t number, SerBuffer* buffer) {
    ReplyReader r(buffer);
    switch (number) {
        case kBuyBackInfoReply: sc_offlineRwd_buybackinfo(r); break;
        case kBuyBackReply: {
            // 15506: u16 inquire id (0: nothing bought).
            uint16_t id = 0;
            if (r.u16(id) && id != 0) sort();
            QZ_Message::sharedQZ_Message()->removeALLMessage();
            break;
        }
        case kOfflineRewardReply: sc_offlineRwd_offlineRwd(r); break;
        default: QZ_ManagerSingleton::onReply(number, buffer); break;
    }
}

// 15502: u16 n entries (u16 inquire id, u16 m rewards (u8 type, u16 value id, u32 amount), u16
// status, u16 gold price). An id the table lacks has the same fields, read and dropped; rewards
// past the second are read and dropped.
void ExploreManager::sc_offlineRwd_buybackinfo(ReplyReader& r) {
    for (ExploreData* entry : m_entries) entry->setBuyable(false);
    m_buyableCount = 0;
    uint16_t count = 0;
    r.u16(count);
    for (uint32_t i : r.entries(count, kInfoEntryBytes)) {
        (void)i;
        uint16_t id = 0, rewardCount = 0, status = 0, price = 0;
        ExploreData::Reward rewards[ExploreData::kRewardSlots];
        int kept = 0;
        if (!r.u16(id) || !r.u16(rewardCount)) break;
        for (uint32_t k : r.entries(rewardCount, kRewardBytes)) {
            ExploreData::Reward reward;
            uint8_t wireType = 0;
            if (!r.u8(wireType) || !r.u16(reward.valueID) || !r.u32(reward.amount)) break;
            if (k >= uint32_t(ExploreData::kRewardSlots)) continue;
            reward.type = kindOf(wireType);
            reward.valueID = valueIdOf(wireType, reward.valueID);
            rewards[kept++] = reward;
        }
        if (!r.u16(status) || !r.u16(price)) break;
        ExploreData* entry = getDataByTypeId(id);
        if (!entry) continue;
        entry->setRewards(rewards, kept);
        entry->setStatus(status);
        entry->setGoldPrice(price);
        bool buyable = kept > 0 && rewards[0].amount != 0 && (status & 0xFF) != kBoughtStatus;
        entry->setBuyable(buyable);
        if (buyable) ++m_buyableCount;
    }
    sort();
    QZ_Message::sharedQZ_Message()->removeALLMessage();
    m_msgRecv = true;
}

// 15508: u32 seconds away, u16 n entries (u8 type, u16 value id, u32 amount). Type 4 is role
// experience, summed over the reply (held at the u32 top); the others become rewards in order.
void ExploreManager::sc_offlineRwd_offlineRwd(ReplyReader& r) {
    engine::Array* list = m_offline.getRewards();
    list->removeAllObjects();
    m_offline.setExp(0);
    uint32_t seconds = 0;
    uint16_t count = 0;
    if (r.u32(seconds)) m_offline.setTime(seconds);
    r.u16(count);
    QZ_RoleData::getInstance()->setOfflineReward(true);
    uint64_t exp = 0;
    for (uint32_t i : r.entries(count, kRewardBytes)) {
        (void)i;
        uint8_t wireType = 0;
        uint16_t valueID = 0;
        uint32_t amount = 0;
        if (!r.u8(wireType) || !r.u16(valueID) || !r.u32(amount)) break;
        if (wireType == kWireRoleExp) {
            exp += amount;
            continue;
        }
        uint16_t id = wireType == kWireCoin ? ExploreData::kCoinID
                                            : (wireType == kWireReputation ? ExploreData::kReputationID : valueID);
        list->addObject(RewardTempleteValue::create()->setType(kindOf(wireType))->setValueID(id)->setNumber(amount));
    }
    m_offline.setExp(exp > UINT32_MAX ? UINT32_MAX : static_cast<uint32_t>(exp));
    QZ_Message::sharedQZ_Message()->removeALLMessage();
}
