#include "Game/Activity/QZ_LimitTimeGodData.h"

#include "Common/QZ_TextMgr.h"
#include "Common/ReplyReader.h"
#include "Common/SendRequest.h"
#include "Common/SocketClient.h"
#include "Game/Item/RewardTempleteValue.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/UI/QZ_Message.h"
#include "Game/UI/QZ_RewardData.h"
#include "engine/Log.h"

namespace {
constexpr uint16_t kInfo = 14401;
constexpr uint16_t kOne = 14403;
constexpr uint16_t kTen = 14405;
constexpr uint16_t kShowRank = 14407;
constexpr uint16_t kRankList = 14411;
constexpr uint16_t kGetReward = 14413;
// u8 type, u32 value.
constexpr uint32_t kRewardValueBytes = 5;
// u8 rank, u32 score, u16 empty name.
constexpr uint32_t kRankShowBytes = 1 + 4 + 2;
// u8, u32 rank, u32 mark, u16 empty name, the smallest reward block.
constexpr uint32_t kRankerBytes = 1 + 4 + 4 + 2 + QZ_RewardData::kEmptyBlockBytes;

std::string text(const char* key) { return QZ_TextMgr::getText(key); }
void toast(const char* key) { QZ_Message::sharedQZ_Message()->showMessage(text(key).c_str()); }

// A field of wire width Wire stored into the signed field only when read.
template <class Wire>
void field(ReplyReader& r, int32_t& out) {
    r.readAs<Wire>(out);
}
}  // namespace

QZ_LimitTimeGodData::QZ_LimitTimeGodData()
    : QZ_ManagerSingleton("QZ_LimitTimeGodData", {14402, 14404, 14406, 14408, 14412, 14414}),
      m_discounts(engine::Array::createRetained()) {}

QZ_LimitTimeGodData::~QZ_LimitTimeGodData() { m_discounts->release(); }

void QZ_LimitTimeGodData::cs_pray_info() { sendEmptyRequest(kInfo); }
void QZ_LimitTimeGodData::cs_pray_one() { sendEmptyRequest(kOne); }
void QZ_LimitTimeGodData::cs_pray_ten() { sendEmptyRequest(kTen); }
void QZ_LimitTimeGodData::cs_pray_show_rank() { sendEmptyRequest(kShowRank); }
void QZ_LimitTimeGodData::cs_pray_rank_list() { sendEmptyRequest(kRankList); }
void QZ_LimitTimeGodData::cs_pray_get_reward() { sendEmptyRequest(kGetReward); }

bool QZ_LimitTimeGodData::getIsActive() const {
    const int64_t now = SocketClient::getInstance()->getServerTime();
    QZ_RoleData* role = QZ_RoleData::getInstance();
    return m_StartTime <= now && now < m_EndTime && int(role->getVipLevel()) >= m_NeedVip &&
           int(role->getLevel()) >= m_NeedLevel;
}

bool QZ_LimitTimeGodData::IsStoped() const {
    const int64_t now = SocketClient::getInstance()->getServerTime();
    return now < m_StartTime || now >= m_StopTime;
}

void QZ_LimitTimeGodData::onReply(uint16_t number, SerBuffer* buffer) {
    engine::log("meg data %d\n", number);
    ReplyReader r(buffer);
    switch (number) {
        case 14402: sc_pray_info(r); break;
        case 14404: sc_pray_one(r); break;
        case 14406: sc_pray_ten(r); break;
        case 14408: sc_pray_show_rank(r); break;
        case 14412: sc_pray_rank_list(r); break;
        case 14414: sc_pray_get_reward(r); break;
        default: break;
    }
}

// 14402: u32 start, u32 stop, u32 end, u32 prayed times, u16 one-time cost, u16 free times,
// u32 paid gold, u32 total prayers, u32 rank, u16 shown id, u8 shown type, u8 deduct, u16 needed
// level, u8 needed VIP, u8 reward flag, u16 n, n tiers (u32 number, u8 discount), u32 gold prayers.
// Each field is stored only when read; the tiers are replaced once their count is read.
void QZ_LimitTimeGodData::sc_pray_info(ReplyReader& r) {
    field<uint32_t>(r, m_StartTime);
    field<uint32_t>(r, m_StopTime);
    field<uint32_t>(r, m_EndTime);
    field<uint32_t>(r, m_PrayedTimes);
    field<uint16_t>(r, m_OneTimeCost);
    field<uint16_t>(r, m_FreeTimes);
    field<uint32_t>(r, m_PayGold);
    field<uint32_t>(r, m_TotalPrayTimes);
    field<uint32_t>(r, m_Rank);
    field<uint16_t>(r, m_ShowID);
    field<uint8_t>(r, m_ShowType);
    field<uint8_t>(r, m_Deduct);
    field<uint16_t>(r, m_NeedLevel);
    field<uint8_t>(r, m_NeedVip);
    field<uint8_t>(r, m_IsGetReward);
    uint16_t n = 0;
    if (!r.u16(n)) return;
    m_discounts->removeAllObjects();
    // Fields follow the list: a cut list spends the reader.
    {
        auto list = r.entries(n, p_discount::kWireBytes);
        for (uint32_t i : list) {
            (void)i;
            uint32_t number = 0;
            uint8_t discount = 0;
            r.u32(number);
            if (!r.u8(discount)) break;
            m_discounts->addObject(p_discount::create(number, discount));
        }
    }
    field<uint32_t>(r, m_GoldPrayTimes);
}

void QZ_LimitTimeGodData::readRewards(ReplyReader& r) {
    uint16_t n = 0;
    if (!r.u16(n)) return;
    for (uint32_t i : r.entries(n, kRewardValueBytes)) {
        (void)i;
        uint8_t type = 0;
        uint32_t v = 0;
        if (!r.u8(type)) break;
        if (type < 1 || type > 7) {
            engine::log("unkown reward type:%d", type);
            return;
        }
        if (!r.u32(v)) break;
        RewardTempleteValue* value;
        if (type <= 5) {
            static const uint16_t kIds[] = {QZ_RewardData::kCoinID, QZ_RewardData::kGoldID,
                                            QZ_RewardData::kReputationID, QZ_RewardData::kRoleExpID,
                                            QZ_RewardData::kGerExpID};
            value = QZ_RewardData::makeValue(QZ_RewardData::kTypeItem, kIds[type - 1], v);
        } else {
            value = QZ_RewardData::makeValue(type == 6 ? QZ_RewardData::kTypeItem : QZ_RewardData::kTypeGer,
                                             static_cast<uint16_t>(v >> 16), v & 0xFFFFu);
        }
        m_rewards.add(value);
    }
}

void QZ_LimitTimeGodData::showPrayFailure(uint8_t result) {
    QZ_Message* message = QZ_Message::sharedQZ_Message();
    message->removeALLMessage();
    if (result == 2) {
        toast("30000151");
    } else if (result == 3) {
        message->showMessage(text("30000152").c_str(), text("30000153").c_str(), text("30000154").c_str(),
                             text("30000155").c_str(), QZ_RoleData::getInstance(),
                             menu_selector(QZ_RoleData::goCharge), nullptr);
    } else {
        toast("30000156");
    }
}

// 14404: u8 result; when 1: u16 n, n reward values (u8 type, u32 value).
void QZ_LimitTimeGodData::sc_pray_one(ReplyReader& r) {
    uint8_t result = 0;
    if (!r.u8(result)) return;
    m_rewards.startReply();
    if (result != 1) return showPrayFailure(result);
    readRewards(r);
}

// 14406: u8 result; when 1: u8 not used, u16 n, n reward values.
void QZ_LimitTimeGodData::sc_pray_ten(ReplyReader& r) {
    uint8_t result = 0;
    if (!r.u8(result)) return;
    m_rewards.startReply();
    if (result != 1) return showPrayFailure(result);
    if (!r.skip(1)) return;
    readRewards(r);
}

// 14408: u16 n, n x (u8 rank, u32 score, string name); the board is replaced.
void QZ_LimitTimeGodData::sc_pray_show_rank(ReplyReader& r) {
    uint16_t n = 0;
    if (!r.u16(n)) return;
    std::vector<p_pray_rank_show> board;
    for (uint32_t i : r.entries(n, kRankShowBytes)) {
        (void)i;
        p_pray_rank_show row;
        r.u8(row.rank);
        r.u32(row.score);
        if (!r.str(row.name)) break;
        board.push_back(std::move(row));
    }
    m_rankShow.swap(board);
}

// 14412: u16 n, n x (u8 not used, u32 rank, u32 mark, string name, reward block); replaced.
void QZ_LimitTimeGodData::sc_pray_rank_list(ReplyReader& r) {
    uint16_t n = 0;
    if (!r.u16(n)) return;
    std::vector<p_pray_ranker> list;
    for (uint32_t i : r.entries(n, kRankerBytes)) {
        (void)i;
        p_pray_ranker row;
        r.u8(row.unused);
        r.u32(row.rank);
        r.u32(row.mark);
        r.str(row.name);
        row.reward.read(r);
        if (r.failed()) break;
        list.push_back(row);
    }
    m_rankList.swap(list);
}

// 14414: u8 result; the rest (u16 k, a block when k is not 0) is the screen's. Failures show
// their texts; no mask is removed here.
void QZ_LimitTimeGodData::sc_pray_get_reward(ReplyReader& r) {
    uint8_t result = 0;
    if (!r.u8(result) || result == 1) return;
    toast(result == 2 ? "30000157" : result == 3 ? "30000158" : "30000159");
}
