/*
 * Loads the daily task and activity chest tables from XML when constructed, then mirrors what the
 * server reports about task progress, activity points and the experience pool. A task's progress
 * sits in the task list and its target in the table row, so counting and advancing tasks both join
 * the two by mission id. Requests change nothing locally; state moves when a reply or push arrives
 * through onReply. The exception is addTime, which advances progress on the client until the next
 * task list replaces it.
 */
#include "Game/Activity/QZ_TaskManager.h"

#include <algorithm>

#include "Common/QZ_TextMgr.h"
#include "Common/QZ_XmlAttrCursor.h"
#include "Common/QZ_XmlElements.h"
#include "Common/QZ_XmlReader.h"
#include "Common/ReplyReader.h"
#include "Common/SendRequest.h"
#include "Common/SocketClient.h"
#include "Common/SocketRequest.h"
#include "Game/Activity/ActivityTables.h"
#include "Game/Activity/QZ_AchievementManager.h"
#include "Game/Activity/TaskIds.h"
#include "Game/UI/QZ_Message.h"
#include "engine/Log.h"

using namespace TaskMsg;

QZ_TaskManager::QZ_TaskManager()
    : QZ_ManagerSingleton("QZ_TaskManager",
                          {kInfoReply, kRewardReply, kActivePush, kPoolInfoReply, kPoolFetchReply, kPoolPush}),
      m_tasks(engine::Array::create()) {
    // The manager's own reference, given back in the destructor.
    m_tasks->retain();
    // The results are not checked: a table that fails to load leaves its map empty, and lookups by
    // id then give null.
    initTaskTemplete();
    initActiveTemplete();
}

QZ_TaskManager::~QZ_TaskManager() {
    m_tasks->release();
    // No activity record exists until a 13606 push has come, so this release has to accept null.
    engine::safeRelease(m_active);
    // Gives back the one reference taken for each row when it was inserted.
    for (auto& t : m_templates) t.second->release();
    for (auto& c : m_chests) c.second->release();
}

// "mission" rows: missionsid, missionstype (low 8 bits), missionstimes, missionsactive,
// missionsname, missionsicon, missionsdec, taken in that order; rewards under "missionsrewards".
// The first row of an id wins.
bool QZ_TaskManager::initTaskTemplete() {
    QZ_XmlDoc doc = QZ_XmlReader::load(TaskIds::kMissionTable);
    if (!doc) return false;
    for (xmlNode* row : QZ_XmlElements(QZ_XmlReader::root(doc), "mission")) {
        if (!QZ_XmlAttrCursor::hasAttributes(row)) {
            engine::log("Error: task empty item in templete.");
            continue;
        }
        QZ_TaskTemplete* t = QZ_TaskTemplete::create();
        QZ_XmlAttrCursor c(row);
        uint16_t id = 0, times = 0, active = 0;
        uint8_t type = 0;
        std::string name, icon, des;
        c.take("missionsid", id);
        c.take("missionstype", type);
        c.take("missionstimes", times);
        c.take("missionsactive", active);
        c.take("missionsname", name);
        c.take("missionsicon", icon);
        c.take("missionsdec", des);
        t->setMissionId(id);
        t->setMissionType(type);
        t->setMissionTimes(times);
        t->setMissionActive(active);
        t->setMissionName(name);
        t->setMissionIcon(icon);
        t->setMissionDes(des);
        ActivityTables::readRewards(row, "missionsrewards", t->getRewardArray());
        // emplace leaves the map alone when the id is already there, so the retain is tied to a
        // real insertion. With two rows of id 5, the first stays and is retained once, which
        // matches the single release in the destructor.
        if (m_templates.emplace(id, t).second) t->retain();
    }
    return true;
}

// "active" rows: activesid, activestimes, activesname, activesicon, activesdec; rewards under
// "activesrewards".
bool QZ_TaskManager::initActiveTemplete() {
    QZ_XmlDoc doc = QZ_XmlReader::load(TaskIds::kActiveTable);
    if (!doc) return false;
    for (xmlNode* row : QZ_XmlElements(QZ_XmlReader::root(doc), "active")) {
        if (!QZ_XmlAttrCursor::hasAttributes(row)) {
            engine::log("Error: active empty item in templete.");
            continue;
        }
        QZ_ActiveTemplete* t = QZ_ActiveTemplete::create();
        QZ_XmlAttrCursor c(row);
        uint16_t id = 0, times = 0;
        std::string name, icon, des;
        c.take("activesid", id);
        c.take("activestimes", times);
        c.take("activesname", name);
        c.take("activesicon", icon);
        c.take("activesdec", des);
        t->setActiveId(id);
        t->setActiveTimes(times);
        t->setActiveName(name);
        t->setActiveIcon(icon);
        t->setActiveDes(des);
        ActivityTables::readRewards(row, "activesrewards", t->getRewardArray());
        // Retained on insertion alone, as for tasks. The order of this map's keys is also the
        // chest order that getActiveTemplateByIndex walks.
        if (m_chests.emplace(id, t).second) t->retain();
    }
    return true;
}

// The pointer belongs to the table and no reference is added for the caller. An unknown id is
// logged and gives null, so test the result.
QZ_TaskTemplete* QZ_TaskManager::getTempleteByMessionsID(uint16_t id) const {
    auto it = m_templates.find(id);
    if (it != m_templates.end()) return it->second;
    engine::log("ID:%d item not exist.", id);
    return nullptr;
}

QZ_ActiveTemplete* QZ_TaskManager::getActiveTemplateById(int32_t id) const {
    // The range is checked before narrowing to the 16-bit key; otherwise 65537 would become 1 and
    // find another chest.
    if (id < 0 || id > UINT16_MAX) return nullptr;
    auto it = m_chests.find(static_cast<uint16_t>(id));
    return it == m_chests.end() ? nullptr : it->second;
}

QZ_ActiveTemplete* QZ_TaskManager::getActiveTemplateByIndex(int index) const {
    if (index < 0 || m_chests.empty()) return nullptr;
    // An index past the end gives the last chest: with 4 chests, index 4 or 9 both return the
    // fourth. The empty test above must come first, since rbegin of an empty map cannot be
    // dereferenced.
    if (static_cast<size_t>(index) >= m_chests.size()) return m_chests.rbegin()->second;
    auto it = m_chests.begin();
    std::advance(it, index);
    return it->second;
}

// Counts the tasks that have reached their target, not the length of the list. Progress 3 against
// a target of 3 counts, 2 does not, and a task without a table row is left out.
int QZ_TaskManager::getTaskNum() const {
    int n = 0;
    for (engine::Ref* r : *m_tasks) {
        auto* task = static_cast<QZ_TaskData*>(r);
        auto it = m_templates.find(task->getMissionId());
        if (it != m_templates.end() && task->getMissionCompleteTimes() >= it->second->getMissionTimes()) ++n;
    }
    return n;
}

// Advances every listed task whose table row has this type, so one call can move several tasks.
// Nothing is sent to the server.
void QZ_TaskManager::addTime(int type, uint16_t amount) {
    engine::log("QZ_TaskManager::addTime type=%d amount=%d", type, amount);
    for (engine::Ref* r : *m_tasks) {
        auto* task = static_cast<QZ_TaskData*>(r);
        int progress = task->getMissionCompleteTimes();
        // A taken task must stay at -1; adding 1 would bring it to 0 and make it look unfinished
        // again.
        if (progress < 0) continue;
        auto it = m_templates.find(task->getMissionId());
        if (it == m_templates.end() || it->second->getMissionType() != type) continue;
        // The sum is made as int and capped before narrowing. Uncapped, 30000 + 10000 = 40000
        // would become -25536 as int16_t, and the negative test above would then skip the task as
        // taken.
        task->setMissionCompleteTimes(static_cast<int16_t>(std::min<int>(progress + amount, TaskIds::kMaxProgress)));
    }
}

// ---------------------------------------------------------------- requests

void QZ_TaskManager::cs_task_info() { sendEmptyRequest(kInfo); }

// The list is left as it is here; the task is marked as taken when reply 13604 names its id.
void QZ_TaskManager::cs_task_reward(uint16_t id) {
    engine::log("Send proto:%d", kReward);
    SocketClient* client = SocketClient::getInstance();
    SocketRequest* request = client->newRequest(kReward);
    request->getBuffer()->WriteUINT16(id);
    client->sendRequest(request);
}

void QZ_TaskManager::cs_exppool_info() { sendEmptyRequest(kPoolInfo); }

void QZ_TaskManager::cs_exppool_fetch() { sendEmptyRequest(kPoolFetch); }

// ---------------------------------------------------------------- replies

void QZ_TaskManager::onReply(uint16_t number, SerBuffer* buffer) {
    // The handlers read from this one reader in sequence, so the order of their reads is the wire
    // layout and must not be rearranged.
    ReplyReader r(buffer);
    switch (number) {
        case kInfoReply: sc_task_info(r); break;
        case kRewardReply: sc_task_reward(r); break;
        case kActivePush: sc_push_active_info(r); break;
        case kPoolInfoReply: sc_exppool_info(r); break;
        case kPoolFetchReply: sc_exppool_fetch(r); break;
        case kPoolPush: sc_exppool_update(r); break;
        default: break;
    }
}

// 13602: u16 n, n x (u16 task id, i16 progress): the task list is replaced.
void QZ_TaskManager::sc_task_info(ReplyReader& r) {
    m_tasks->removeAllObjects();
    // 4 is the size of one record in bytes: a u16 id and an i16 progress.
    uint32_t n = r.bounded(r.get<uint16_t>(), 4);
    for (uint32_t i = 0; i < n; ++i) {
        uint16_t id = 0;
        int16_t progress = 0;
        // A record cut in the middle is dropped, while the whole ones before it stay in the list.
        if (!r.u16(id) || !r.i16(progress)) break;
        QZ_TaskData* task = QZ_TaskData::create();
        task->setMissionId(id);
        task->setMissionCompleteTimes(progress);
        m_tasks->addObject(task);
    }
}

// 13604: u16 id claimed: every task of that id is taken (-1); whatever the id (a chest, or none
// when refused), one task reward counts for achievement 114. The activity state changes only with
// 13606.
void QZ_TaskManager::sc_task_reward(ReplyReader& r) {
    uint16_t id = 0;
    if (r.u16(id))
        for (engine::Ref* ref : *m_tasks) {
            auto* task = static_cast<QZ_TaskData*>(ref);
            // From here on addTime passes this task over, until a new 13602 list replaces it.
            if (task->getMissionId() == id) task->setMissionCompleteTimes(-1);
        }
    QZ_AchievementManager::getInstance()->addTime(TaskIds::kTaskRewardAchievement, 1);
}

// 13606 (push): u16 activity points, u16 id of the next chest. A new record replaces the old one;
// a field the push cut keeps the old record's value.
void QZ_TaskManager::sc_push_active_info(ReplyReader& r) {
    QZ_ActiveData* active = QZ_ActiveData::create();
    // The old values are copied first so that the reads below overwrite just what the push
    // contains.
    if (m_active) {
        active->setActiveId(m_active->getActiveId());
        active->setActiveCompleteTimes(m_active->getActiveCompleteTimes());
    }
    r.readSet<int16_t>(active, &QZ_ActiveData::setActiveCompleteTimes);
    r.readSet<uint16_t>(active, &QZ_ActiveData::setActiveId);
    // The record is swapped, not edited, so a pointer kept from before this push does not show the
    // new values.
    engine::assignRetained(m_active, active);
}

// 17302: u8 pool state, u32 stored experience, u32 capacity, u16 points needed, u32 available
// experience, u8 can-take flag.
void QZ_TaskManager::sc_exppool_info(ReplyReader& r) {
    r.readSet<uint8_t>(this, &QZ_TaskManager::setExpPoolIsOpen);
    r.readSet<uint32_t>(this, &QZ_TaskManager::setStoreExp);
    r.readSet<uint32_t>(this, &QZ_TaskManager::setMaxExp);
    r.readSet<uint16_t>(this, &QZ_TaskManager::setNeedActive);
    r.readSet<uint32_t>(this, &QZ_TaskManager::setAvailableExp);
    r.readSet<uint8_t>(this, &QZ_TaskManager::setCanGetExp);
}

// 17304: u8 result; 0 (taken) is the pool screen's, 1 shows "60000261".
void QZ_TaskManager::sc_exppool_fetch(ReplyReader& r) {
    uint8_t result = 0;
    // Any result other than 1 shows nothing here, and the stored pool values are not touched;
    // 17302 and 17305 update them.
    if (r.u8(result) && result == 1)
        QZ_Message::sharedQZ_Message()->showMessage(QZ_TextMgr::getText(TaskIds::kPoolRefused).c_str());
}

// 17305 (push): u32 capacity, u8 can-take flag.
void QZ_TaskManager::sc_exppool_update(ReplyReader& r) {
    // The pool state, stored and available experience and points needed keep their values from the
    // last 17302.
    r.readSet<uint32_t>(this, &QZ_TaskManager::setMaxExp);
    r.readSet<uint8_t>(this, &QZ_TaskManager::setCanGetExp);
}
