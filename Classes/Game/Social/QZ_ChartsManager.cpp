#include "Game/Social/QZ_ChartsManager.h"

#include "Common/QZ_XmlAttrCursor.h"
#include "Common/QZ_XmlElements.h"
#include "Common/QZ_XmlReader.h"
#include "Common/ReplyReader.h"
#include "Common/SendRequest.h"
#include "Game/Item/RewardTempleteValue.h"
#include "Game/UI/QZ_RewardData.h"

namespace {

static_assert(QZ_ChartsManager::kTaskBlockBytes == 22 + QZ_RewardData::kEmptyBlockBytes, "task block size");
// A ranked player: u32 uid, string name (2 bytes at least), u8 male, u32 value, u32 rank, u8 title.
constexpr uint32_t kPlayerBytes = 4 + 2 + 1 + 4 + 4 + 1;
// A tier: u32 min, u32 max, reward block.
constexpr uint32_t kTierBytes = 4 + 4 + QZ_RewardData::kEmptyBlockBytes;

void sendU32(uint16_t number, uint32_t value, uint16_t expected) {
    engine::log("Send proto:%d", number);
    SocketClient* client = SocketClient::getInstance();
    SocketRequest* r = client->newRequest(number);
    r->setProto(expected);
    r->getBuffer()->WriteUINT32(value);
    client->sendRequest(r);
}

template <class List>
std::vector<typename List::value_type::element_type*> pointers(const List& list) {
    std::vector<typename List::value_type::element_type*> out;
    out.reserve(list.size());
    for (const auto& e : list) out.push_back(e.get());
    return out;
}

template <class List>
typename List::value_type::element_type* at(const List& list, int32_t index) {
    if (index < 0 || static_cast<size_t>(index) >= list.size()) return nullptr;
    return list[static_cast<size_t>(index)].get();
}

}  // namespace

QZ_ChartsManager::QZ_ChartsManager() : QZ_ManagerSingleton("QZ_ChartsManager", {15103, 15106, 15108, 15111}) {
    if (!initTaskTemplates())
        engine::log("QZ_ChartsManager init charts task template failed,please check if xml/chartstask.xml exist!");
}

// "xml/chartstask.xml": the root's "task" children, attributes in the order taskid, tasktype,
// taskext, taskdec (each read only at its place); "taskrewards" children hold "reward" elements
// (type, tempid, num). A repeated id keeps its first row.
bool QZ_ChartsManager::initTaskTemplates() {
    QZ_XmlDoc doc = QZ_XmlReader::load("xml/chartstask.xml");
    xmlNode* root = QZ_XmlReader::root(doc);
    if (!root) return false;
    for (xmlNode* row : QZ_XmlElements(root, "task")) {
        if (!QZ_XmlAttrCursor::hasAttributes(row)) {
            engine::log("Error: task empty item in templete.");
            continue;
        }
        auto t = std::make_unique<ChartsTaskTemplate>();
        uint16_t id = 0;
        uint8_t type = 0;
        QZ_XmlAttrCursor c(row);
        c.take("taskid", id);
        c.take("tasktype", type);
        c.take("taskext", t->taskExt);
        c.take("taskdec", t->taskDec);
        t->setChartsId(id);
        t->setChartsType(type);
        for (xmlNode* list : QZ_XmlElements(row, "taskrewards")) {
            for (xmlNode* reward : QZ_XmlElements(list, "reward")) {
                uint8_t rewardType = 0;
                uint16_t tempId = 0;
                uint32_t num = 0;
                QZ_XmlAttrCursor r(reward);
                r.take("type", rewardType);
                r.take("tempid", tempId);
                r.take("num", num);
                t->addReward(RewardTempleteValue::create()->setType(rewardType)->setValueID(tempId)->setNumber(num));
            }
        }
        m_templates.emplace(id, std::move(t));
    }
    return true;
}

ChartsTaskTemplate* QZ_ChartsManager::getChartsTaskTemplateByTaskId(uint32_t id) const {
    auto it = m_templates.find(id);
    return it == m_templates.end() ? nullptr : it->second.get();
}

QZ_ChartsManager::~QZ_ChartsManager() {
    for (ChartsTask*& t : m_tasks) engine::safeRelease(t);
}

int QZ_ChartsManager::chartIndex(uint32_t chartType) {
    return chartType >= kChartsLevel && chartType <= kChartsCampaign ? static_cast<int>(chartType - kChartsLevel) : -1;
}

bool QZ_ChartsManager::cs_ranking_open(bool fetch) {
    m_fetchWhenOpen = fetch;
    sendEmptyRequest(15110, 15111);
    return true;
}

bool QZ_ChartsManager::cs_ranking_info(uint32_t chartType) {
    sendU32(15102, chartType, 15103);
    return true;
}

bool QZ_ChartsManager::cs_ranking_reward(uint32_t taskId) {
    sendU32(15105, taskId, 15106);
    return true;
}

bool QZ_ChartsManager::cs_ranking_reward_config(uint32_t chartType) {
    sendU32(15107, chartType, 15108);
    return true;
}

uint32_t QZ_ChartsManager::getOwnRank(uint32_t chartType) const {
    int i = chartIndex(chartType);
    return i < 0 ? 0 : m_ownRank[i];
}

std::vector<ChartsData*> QZ_ChartsManager::getChartsListByType(uint32_t chartType) const {
    int i = chartIndex(chartType);
    return i < 0 ? std::vector<ChartsData*>{} : pointers(m_players[i]);
}

ChartsData* QZ_ChartsManager::getChartsDataByIndex(int32_t index, uint32_t chartType) const {
    int i = chartIndex(chartType);
    return i < 0 ? nullptr : at(m_players[i], index);
}

std::vector<ChartsReward*> QZ_ChartsManager::getRewardListByType(uint32_t chartType) const {
    int i = chartIndex(chartType);
    return i < 0 ? std::vector<ChartsReward*>{} : pointers(m_tiers[i]);
}

ChartsReward* QZ_ChartsManager::getChartsRewardByIndex(int32_t index, uint32_t chartType) const {
    int i = chartIndex(chartType);
    return i < 0 ? nullptr : at(m_tiers[i], index);
}

void QZ_ChartsManager::setSlot(int slot, ChartsTask* task) {
    engine::safeRelease(m_tasks[slot]);
    m_tasks[slot] = task;
}

// A new task (one reference, the caller's) read from a task block; a cut block leaves zeros.
ChartsTask* QZ_ChartsManager::readTask(ReplyReader& r) {
    ChartsTask* t = new ChartsTask();
    r.readSet<uint32_t>(t, &ChartsTask::setTaskId);
    r.readSet<uint8_t>(t, &ChartsTask::setTaskType);
    r.readSet<uint32_t>(t, &ChartsTask::setTaskDay);
    r.readSet<uint32_t>(t, &ChartsTask::setChartsTimes);
    r.readSet<uint32_t>(t, &ChartsTask::setTaskExt);
    r.readSet<uint32_t>(t, &ChartsTask::setTaskDoneTimes);
    r.readSet<uint8_t>(t, &ChartsTask::setTaskState);
    t->setTaskReward(QZ_RewardData::create(r));
    return t;
}

void QZ_ChartsManager::onReply(uint16_t number, SerBuffer* buffer) {
    engine::log("%d", number);
    switch (number) {
        case 15103: sc_ranking_info(buffer); break;
        case 15106: sc_ranking_reward(buffer); break;
        case 15108: sc_ranking_reward_config(buffer); break;
        case 15111: sc_ranking_open(buffer); break;
        default: break;
    }
}

// 15103: u32 chart type, u8 status (1, 2: a chart follows), u16 N, N x (u32 uid, string name,
// u8 male, u32 value, u32 rank, u8 title), u16 M, M x task block, u32 own rank, u32 end time.
// Task i goes to slot i; blocks past the three slots are read and dropped.
void QZ_ChartsManager::sc_ranking_info(SerBuffer* buffer) {
    ReplyReader r(buffer);
    uint32_t type = 0;
    uint8_t status = 0;
    r.u32(type);
    if (!r.u8(status) || (status != 1 && status != 2)) return;
    int chart = chartIndex(type);
    if (chart < 0) {
        engine::log("get Charts info error!");
        return;
    }
    Players& players = m_players[chart];
    players.clear();
    uint16_t count = 0;
    r.u16(count);
    for (uint32_t i : r.entries(count, kPlayerBytes)) {
        (void)i;
        auto p = std::make_unique<ChartsData>();
        r.readSet<uint32_t>(p.get(), &ChartsData::setPlayerUid);
        std::string name;
        r.str(name);
        p->setPlayerName(name);
        r.readSet<uint8_t>(p.get(), &ChartsData::setPlayerMale);
        r.readSet<uint32_t>(p.get(), &ChartsData::setDesId);
        r.readSet<uint32_t>(p.get(), &ChartsData::setPlayerRank);
        r.readSet<uint8_t>(p.get(), &ChartsData::setPlayerTitle);
        players.push_back(std::move(p));
    }
    uint16_t tasks = 0;
    r.u16(tasks);
    for (uint32_t i : r.entries(tasks, kTaskBlockBytes)) {
        ChartsTask* t = readTask(r);
        if (i < kCharts) setSlot(static_cast<int>(i), t);
        else t->release();
    }
    r.u32(m_ownRank[chart]);
    uint32_t end = 0;
    if (r.u32(end)) m_endTime = end;
}

// 15106: u32 (unused), u32 result (0 ok), u16 N, N x task block (each replaces the slot of its
// id, else the first slot).
void QZ_ChartsManager::sc_ranking_reward(SerBuffer* buffer) {
    ReplyReader r(buffer);
    uint32_t skipped = 0, result = 0;
    r.u32(skipped);
    if (!r.u32(result)) return;
    if (result != 0) {
        engine::log("sc_ranking_reward result=%d", static_cast<int>(result));
        return;
    }
    uint16_t count = 0;
    r.u16(count);
    for (uint32_t i : r.entries(count, kTaskBlockBytes)) {
        (void)i;
        ChartsTask* t = readTask(r);
        int slot = 0;
        for (int s = 0; s < kCharts; ++s) {
            if (m_tasks[s] && m_tasks[s]->getTaskId() == t->getTaskId()) {
                slot = s;
                break;
            }
        }
        setSlot(slot, t);
    }
    m_claimScreen = nullptr;
}

// 15108: u32 chart type (101 level, 103 campaign, any other power), u16 N, N x (u32 min, u32 max,
// reward block).
void QZ_ChartsManager::sc_ranking_reward_config(SerBuffer* buffer) {
    ReplyReader r(buffer);
    uint32_t type = 0;
    if (!r.u32(type)) return;
    Tiers& tiers = m_tiers[type == kChartsLevel ? 0 : type == kChartsCampaign ? 2 : 1];
    tiers.clear();
    uint16_t count = 0;
    r.u16(count);
    for (uint32_t i : r.entries(count, kTierBytes)) {
        (void)i;
        auto tier = std::make_unique<ChartsReward>();
        r.readSet<uint32_t>(tier.get(), &ChartsReward::setMinLevel);
        r.readSet<uint32_t>(tier.get(), &ChartsReward::setMaxLevel);
        tier->setChartsReward(QZ_RewardData::create(r));
        tiers.push_back(std::move(tier));
    }
}

// 15111: u8 open. Open with the fetch flag asks for every chart and its tiers.
void QZ_ChartsManager::sc_ranking_open(SerBuffer* buffer) {
    ReplyReader r(buffer);
    uint8_t open = 0;
    if (!r.u8(open)) return;
    m_open = open != 0;
    if (!m_open || !m_fetchWhenOpen) return;
    for (uint32_t type = kChartsLevel; type <= kChartsCampaign; ++type) {
        cs_ranking_info(type);
        cs_ranking_reward_config(type);
    }
}
