/*
 * Holds the event's days and keeps them in step with the server. An open reply rebuilds the day
 * list through readTask and readSale, and later buy and reward replies change single entries in
 * place, so they have no effect until an open reply has filled the list. Callers count days from 0
 * while messages count from 1, and the shift is made here on sending and on reading. The shown
 * stock is worked out locally from the time left and kept in m_vecFakeItemCount, which outlives
 * each rebuild of the days.
 */
#include "Game/Activity/QZ_SevenConsumeManager.h"

#include "Common/ReplyReader.h"
#include "Common/SendRequest.h"
#include "Common/SocketClient.h"
#include "Game/Item/RewardTempleteValue.h"
#include "Game/Main/QZ_SceneMain.h"
#include "Game/UI/QZ_LayerRewardMore.h"
#include "Game/UI/QZ_RewardData.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Scene.h"

namespace {
constexpr uint16_t kOpen = 14801;
constexpr uint16_t kOpenReply = 14802;
constexpr uint16_t kBuy = 14806;
constexpr uint16_t kBuyReply = 14807;
constexpr uint16_t kReward = 14808;
constexpr uint16_t kRewardReply = 14809;
constexpr uint8_t kDone = 0;
// u32 day number, u16 no tasks, u16 no sales.
constexpr uint32_t kDayBytes = 4 + 2 + 2;
// u32 id, u8 type, u32 target, u32 parameter, u32 progress, u8 received, the smallest block.
constexpr uint32_t kTaskBytes = 4 + 1 + 4 + 4 + 4 + 1 + QZ_RewardData::kEmptyBlockBytes;
// u32 id, u8 currency, u32 current price, u32 full price, the smallest block, u32 bought.
constexpr uint32_t kSaleBytes = 4 + 1 + 4 + 4 + QZ_RewardData::kEmptyBlockBytes + 4;

// Turns the zero-based day index into the message's day number, so index 0 goes out as day 1. The
// id names a sale or a task depending on the request.
void sendDayAndId(uint16_t number, int32_t dayIndex, int32_t id, uint16_t expected) {
    sendRequestWith(
        number,
        [&](SerBuffer* b) {
            b->WriteUINT32(static_cast<uint32_t>(dayIndex + 1));
            b->WriteUINT32(static_cast<uint32_t>(id));
        },
        expected);
}
}  // namespace

QZ_SevenConsumeManager::QZ_SevenConsumeManager()
    : QZ_ManagerSingleton("QZ_SevenConsumeManager", {kOpenReply, kBuyReply, kRewardReply}) {}

void QZ_SevenConsumeManager::cs_sevenConsume_open() { sendEmptyRequest(kOpen, kOpenReply); }

void QZ_SevenConsumeManager::cs_sevenConsume_buy(int32_t dayIndex, int32_t saleID) {
    sendDayAndId(kBuy, dayIndex, saleID, kBuyReply);
}

void QZ_SevenConsumeManager::cs_sevenConsume_reward(int32_t dayIndex, int32_t taskID) {
    sendDayAndId(kReward, dayIndex, taskID, kRewardReply);
}

// The pointer leads into m_RewardDataVector and holds only until an open reply rebuilds the list.
// Day number 0 in a reply becomes index -1 and ends here as null.
SevenConsumeData* QZ_SevenConsumeManager::day(int32_t dayIndex) {
    if (dayIndex < 0 || static_cast<size_t>(dayIndex) >= m_RewardDataVector.size()) return nullptr;
    return &m_RewardDataVector[static_cast<size_t>(dayIndex)];
}

// Searches the three lists in order and returns the first match as a live entry, which the reward
// reply edits directly.
RandomTaskData* QZ_SevenConsumeManager::getTaskDataByID(int32_t dayIndex, int32_t taskID) {
    SevenConsumeData* d = day(dayIndex);
    if (!d) return nullptr;
    for (std::vector<RandomTaskData>* list : {&d->taskList1, &d->taskList2, &d->taskList3})
        for (RandomTaskData& task : *list)
            if (task.taskID == taskID) return &task;
    return nullptr;
}

// A day holds a single sale, so the day itself is returned when the ids agree.
SevenConsumeData* QZ_SevenConsumeManager::getSellDataByID(int32_t dayIndex, int32_t saleID) {
    SevenConsumeData* d = day(dayIndex);
    return d && d->saleID == saleID ? d : nullptr;
}

// Rebuilds the list from scratch, and a null block leaves it empty. Coin 500, gold 0, one general
// and one item give three values in the order coin, general, item.
void QZ_SevenConsumeManager::convert_rewardData_to_rewardValue(const QZ_RewardData* reward,
                                                               std::vector<RewardValue>& values) {
    values.clear();
    if (!reward) return;
    const struct {
        uint32_t amount;
        uint16_t id;
    } amounts[] = {{reward->coin, QZ_RewardData::kCoinID},
                   {reward->roleExp, QZ_RewardData::kRoleExpID},
                   {reward->gerExp, QZ_RewardData::kGerExpID},
                   {reward->gold, QZ_RewardData::kGoldID},
                   {reward->reputation, QZ_RewardData::kReputationID}};
    for (const auto& a : amounts)
        if (a.amount != 0) values.push_back({QZ_RewardData::kTypeItem, a.id, a.amount});
    for (const p_ger_view_& ger : reward->gers) values.push_back({QZ_RewardData::kTypeGer, ger.gerTypeID, 1});
    for (const p_item_view_& item : reward->items) values.push_back({QZ_RewardData::kTypeItem, item.itemTypeID, item.itemNum});
}

QZ_LayerRewardMore* QZ_SevenConsumeManager::createLayerRewardMore(const std::vector<RewardValue>& values) {
    engine::Array* rewards = engine::Array::create();
    for (const RewardValue& v : values) rewards->addObject(QZ_RewardData::makeValue(v.type, v.typeID, v.number));
    QZ_LayerRewardMore* popup = QZ_LayerRewardMore::create(rewards, 0);
    // This tag is what isRewardLayerShow searches for.
    if (popup) popup->setTag(kRewardLayerTag);
    return popup;
}

// Looks for the tag among the grandchildren of the main node, not its direct children, so a popup
// attached at another depth is not found.
bool QZ_SevenConsumeManager::isRewardLayerShow() {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    engine::Node* main = scene ? scene->getChildByTag(QZ_SceneMain::kTag) : nullptr;
    if (!main) return false;
    for (engine::Ref* child : *main->getChildren())
        if (static_cast<engine::Node*>(child)->getChildByTag(kRewardLayerTag)) return true;
    return false;
}

// Falls in a straight line with the time left: 604800 seconds give 9000, 86400 give 3000 and 0
// gives 2000.
int32_t QZ_SevenConsumeManager::stockFor(int32_t secondsLeft) {
    return static_cast<int32_t>(double(secondsLeft) * 7000.0 / 604800.0 + 2000.0);
}

void QZ_SevenConsumeManager::onReply(uint16_t number, SerBuffer* buffer) {
    ReplyReader r(buffer);
    switch (number) {
        case kOpenReply: sc_sevenConsume_open(r); break;
        case kBuyReply: sc_sevenConsume_buy(r); break;
        case kRewardReply: sc_sevenConsume_reward(r); break;
        default: break;
    }
}

// A task: u32 id, u8 type, u32 target, u32 parameter, u32 progress, u8 received, reward block.
// Types 1 and 2 go to list 1; another to list 2 when it is empty or holds that type; else list 3.
bool QZ_SevenConsumeManager::readTask(ReplyReader& r, SevenConsumeData& d) {
    RandomTaskData task;
    r.i32(task.taskID);
    r.readAs<uint8_t>(task.taskType);
    r.i32(task.target);
    r.i32(task.parameter);
    r.i32(task.progress);
    r.flag(task.received);
    QZ_RewardData block;
    block.read(r);
    if (r.failed()) return false;
    convert_rewardData_to_rewardValue(&block, task.rewards);
    // Types 3, 4, 3, 5 in that order put both 3s in list 2, while 4 and 5 share list 3.
    if (task.taskType == 1 || task.taskType == 2) d.taskList1.push_back(std::move(task));
    else if (d.taskList2.empty() || d.taskList2.front().taskType == task.taskType) d.taskList2.push_back(std::move(task));
    else d.taskList3.push_back(std::move(task));
    return true;
}

// A sale: u32 id, u8 currency, u32 current price, u32 full price, reward block, u32 bought. The
// day keeps the last sale it lists; its shown stock comes from the time left and never rises.
bool QZ_SevenConsumeManager::readSale(ReplyReader& r, SevenConsumeData& d, size_t dayIndex) {
    // Read into a temporary so that a cut sale leaves the day and its stock counter untouched.
    SevenConsumeData sale;
    r.i32(sale.saleID);
    r.readAs<uint8_t>(sale.currencyType);
    r.i32(sale.currentPrice);
    r.i32(sale.fullPrice);
    QZ_RewardData block;
    block.read(r);
    r.i32(sale.boughtCount);
    if (r.failed()) return false;
    // New entries start at 0, which the test below takes to mean that no stock has been worked out
    // yet.
    if (m_vecFakeItemCount.size() <= dayIndex) m_vecFakeItemCount.resize(dayIndex + 1, 0);
    int32_t& entry = m_vecFakeItemCount[dayIndex];
    const int32_t h = stockFor(m_TimeCountDown);
    // With 5000 held, a computed 4500 lowers it while 5200 leaves it at 5000, so stock reduced by
    // purchases does not climb back on the next open reply.
    if (entry <= 0 || h < entry) entry = h;
    if (entry <= 0) entry = 1;
    engine::log("m_iItemCount=%d", entry);
    d.saleID = sale.saleID;
    d.currencyType = sale.currencyType;
    d.currentPrice = sale.currentPrice;
    d.fullPrice = sale.fullPrice;
    d.boughtCount = sale.boughtCount;
    d.stock = entry;
    convert_rewardData_to_rewardValue(&block, d.rewards);
    return true;
}

// 14802: u8 closed flag (0 open), u32 day number (1 the first), u32 seconds left; when open: u16
// days, per day u32 day number, u16 tasks, the tasks, u16 sales, the sales. Each header field is
// applied only when read; a closed event keeps its days.
void QZ_SevenConsumeManager::sc_sevenConsume_open(ReplyReader& r) {
    uint8_t closed = 0;
    if (!r.u8(closed)) return;
    m_IsOpen = closed == 0 ? 1 : 0;
    engine::log("m_bIsOpen data8=%d", closed);
    int32_t dayNumber = 0;
    if (!r.i32(dayNumber)) return;
    m_CurDayIndex = dayNumber - 1;
    engine::log("m_iCurDayIndex=%d", m_CurDayIndex);
    // Has to be stored before the sales are read, since readSale computes the stock from it.
    if (!r.i32(m_TimeCountDown)) return;
    m_TimeStart = static_cast<int32_t>(SocketClient::getInstance()->getServerTime());
    engine::log("m_iTimeCountDown=%d m_iTimeStart=%d", m_TimeCountDown, m_TimeStart);
    if (!m_IsOpen) return;
    uint16_t days = 0;
    if (!r.u16(days)) return;
    m_RewardDataVector.clear();
    for (uint32_t i : r.entries(days, kDayBytes)) {
        SevenConsumeData d;
        int32_t number = 0;
        // This number is only logged. The day's place in the list becomes its index, and buy and
        // reward replies find it as day number minus 1, so the days must come in order from day 1.
        r.i32(number);
        engine::log("sc_sevenConsume_open curDay = %d %d", number, int(i + 1));
        uint16_t count = 0;
        if (!r.u16(count)) break;
        for (auto tasks = r.entries(count, kTaskBytes); tasks.next();)
            if (!readTask(r, d)) break;
        if (!r.u16(count)) break;
        for (auto sales = r.entries(count, kSaleBytes); sales.next();)
            if (!readSale(r, d, i)) break;
        // A cut day is dropped whole, while the complete days before it stay.
        if (r.failed()) break;
        m_RewardDataVector.push_back(std::move(d));
    }
    engine::log("===QZ_SevenConsumeManager::sc_sevenConsume_open end====");
}

// 14807: u8 result (0 bought), u32 day number, u32 sale id.
void QZ_SevenConsumeManager::sc_sevenConsume_buy(ReplyReader& r) {
    uint8_t result = 0;
    int32_t dayNumber = 0, saleID = 0;
    r.u8(result);
    r.i32(dayNumber);
    // A message too short for the earlier fields also fails this last read, so one test covers all
    // three.
    if (!r.i32(saleID) || result != kDone) return;
    SevenConsumeData* d = getSellDataByID(dayNumber - 1, saleID);
    if (!d) return;
    d->boughtCount += 1;
    // Stock stops at 1, so purchases never bring it down to zero.
    if (d->stock > 1) d->stock -= 1;
    const size_t index = static_cast<size_t>(dayNumber - 1);
    // The kept counter drops too, because the next open reply replaces the day and takes its stock
    // from this counter.
    if (index < m_vecFakeItemCount.size() && m_vecFakeItemCount[index] > 1) m_vecFakeItemCount[index] -= 1;
}

// 14809: u8 result (0 rewarded), u32 day number, u32 task id.
void QZ_SevenConsumeManager::sc_sevenConsume_reward(ReplyReader& r) {
    uint8_t result = 0;
    int32_t dayNumber = 0, taskID = 0;
    r.u8(result);
    r.i32(dayNumber);
    if (!r.i32(taskID) || result != kDone) return;
    RandomTaskData* task = getTaskDataByID(dayNumber - 1, taskID);
    if (!task) return;
    task->received = true;
    // Progress is raised to the target so the stored task reads as complete without asking for the
    // event again.
    task->progress = task->target;
}
