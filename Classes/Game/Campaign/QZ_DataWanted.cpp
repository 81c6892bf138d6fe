/*
 * Keeps the wanted missions in step with the server: requests go out with a wait box, and each
 * reply is decoded into the lists that the getters expose. The constructor loads the mission table
 * once; the player's own missions arrive with the info reply and are then changed entry by entry
 * by the draw, start, refresh and accelerate replies. Some replies do not name the mission they
 * answer, so the request leaves its task id in a member for the handler to pick up. Failure codes
 * end in a text message and leave the lists as they were.
 */
#include "Game/Campaign/QZ_DataWanted.h"

#include "Common/QZ_TextMgr.h"
#include "Common/QZ_XmlAttrCursor.h"
#include "Common/QZ_XmlElements.h"
#include "Common/QZ_XmlReader.h"
#include "Common/ReplyReader.h"
#include "Common/SendRequest.h"
#include "Game/Campaign/WantedIds.h"
#include "Game/General/GerData.h"
#include "Game/General/QZ_GerManager.h"
#include "Game/UI/QZ_Message.h"
#include "Game/UI/QZ_RewardData.h"
#include "engine/Log.h"

using namespace WantedIds;

namespace {
QZ_DataWanted* g_wanted = nullptr;

void show(const char* key) { QZ_Message::sharedQZ_Message()->showMessage(QZ_TextMgr::getText(key).c_str()); }

// Shows the text of a failure code from first upwards; other codes show nothing.
void showFailure(uint8_t result, uint8_t first, std::initializer_list<const char*> keys) {
    // The code is turned into an index into keys. With first = 2, code 4 gives index 2 and shows
    // the third text; code 0 gives -2 and shows nothing, as does a code past the last key. The
    // subtraction is done in int, so a code below first turns negative instead of wrapping.
    int i = result - first;
    if (i >= 0 && i < static_cast<int>(keys.size())) show(keys.begin()[i]);
}

// Puts up the wait box before the request leaves; onReply takes it down again. The field writers
// below capture their caller's arguments by reference, so write has to run before this returns.
template <class Fields>
void send(uint16_t number, uint16_t reply, Fields write) {
    QZ_Message::sharedQZ_Message()->showMessage("", kWaitSeconds);
    sendRequestWith(number, write, reply);
}

// Writes a u16 count followed by one u64 id per general. A null entry is sent as id 0 rather than
// skipped, so the count still matches the ids that follow: {general, null} goes out as 2, its id,
// 0.
void writeGers(SerBuffer* b, const std::vector<GerData*>& gers) {
    b->WriteUINT16(static_cast<uint16_t>(gers.size()));
    SerBuffer::Writer w(*b);  // the list through one cursor
    for (GerData* g : gers) w.WriteUINT64(g ? g->getGerID() : 0);
}

// Called at the end of the draw, start, refresh and accelerate handlers, after the task list has
// taken its new content.
void resortGenerals() { QZ_GerManager::getInstance()->sortGerDataArray(); }
}  // namespace

QZ_DataWanted* QZ_DataWanted::getInstance() {
    if (!g_wanted) g_wanted = new QZ_DataWanted();
    return g_wanted;
}

void QZ_DataWanted::destroyInstance() { engine::safeRelease(g_wanted); }

QZ_DataWanted::QZ_DataWanted()
    : QZ_ReplyManager("QZ_DataWanted", {kInfoReply, kDrawReply, kChoseGerReply, kStartReply, kViewRewardReply,
                                        kRefreshReply, kAccelerateReply}),
      taskList(engine::Array::createRetained()),
      drawInfo(TaskDrawInfo::create()),
      chooseRewardList(engine::Array::createRetained()),
      templeteList(engine::Array::createRetained()),
      extraRewardList(engine::Array::createRetained()) {
    // create() gets an explicit retain here, while the arrays come from createRetained(); the
    // destructor releases all five the same way. A table that fails to load is logged and leaves
    // the object usable with an empty table.
    drawInfo->retain();
    if (!initWantedInfoTemplete(kMissionTable)) engine::log("initWantedInfoTemplete failed.");
}

QZ_DataWanted::~QZ_DataWanted() {
    taskList->release();
    drawInfo->release();
    chooseRewardList->release();
    templeteList->release();
    extraRewardList->release();
}

// "mission" rows, attributes in order, each read only when it is the next: id, name, star,
// successrate, generalneed1-4, generalneed5 (skipped), refreshneed, refreshnum, mintime.
bool QZ_DataWanted::initWantedInfoTemplete(const std::string& path) {
    // The old rows go before the file is opened, so a failed load returns false with an empty
    // table, not the previous one. Reading a second time replaces the rows instead of doubling
    // them.
    templeteList->removeAllObjects();
    QZ_XmlDoc doc = QZ_XmlReader::load(path);
    xmlNode* root = QZ_XmlReader::root(doc);
    if (!root) return false;
    using T = WantedInfoTemplete;
    for (xmlNode* row : QZ_XmlElements(root, "mission")) {
        // A row without attributes is logged and passed over; the rows after it are still read.
        if (!QZ_XmlAttrCursor::hasAttributes(row)) {
            engine::log("Error: explore empty item in templete.");
            continue;
        }
        T* t = T::create();
        QZ_XmlAttrCursor c(row);
        c.takeInto("id", t, &T::setTaskId);
        c.takeInto("name", t, &T::setTaskName);
        c.takeInto("star", t, &T::setStar);
        c.takeInto("successrate", t, &T::setSuccessRate);
        c.takeInto("generalneed1", t, &T::setGerNeed1);
        c.takeInto("generalneed2", t, &T::setGerNeed2);
        c.takeInto("generalneed3", t, &T::setGerNeed3);
        c.takeInto("generalneed4", t, &T::setGerNeed4);
        // The value is thrown away, but it has to be taken: the cursor moves on in attribute
        // order, and refreshneed, refreshnum and mintime are reached only once generalneed5 is
        // behind it.
        int skipped = 0;
        c.take("generalneed5", skipped);
        c.takeInto("refreshneed", t, &T::setAccelerateNeedID);
        c.takeInto("refreshnum", t, &T::setAccelerateNeedNum);
        c.takeInto("mintime", t, &T::setMiniAcceTime);
        templeteList->addObject(t);
    }
    return true;
}

void QZ_DataWanted::cs_rewardTask_info() { send(kInfo, kInfoReply, [](SerBuffer*) {}); }

void QZ_DataWanted::cs_rewardTask_draw(uint16_t taskId) {
    // The draw reply carries no task id, so the id is kept here for the handler, which uses it to
    // remove the mission from the list.
    drawTaskId = taskId;
    send(kDraw, kDrawReply, [&](SerBuffer* b) { b->WriteUINT16(taskId); });
}

void QZ_DataWanted::cs_rewardTask_choseGer(uint16_t taskId, const std::vector<GerData*>& gers) {
    send(kChoseGer, kChoseGerReply, [&](SerBuffer* b) {
        b->WriteUINT16(taskId);
        writeGers(b, gers);
    });
}

// The double flag travels as one byte, 1 or 0, between the task id and the generals.
void QZ_DataWanted::cs_rewardTask_start(uint16_t taskId, bool isDouble, const std::vector<GerData*>& gers) {
    send(kStart, kStartReply, [&](SerBuffer* b) {
        b->WriteUINT16(taskId);
        b->WriteUINT8(isDouble ? 1 : 0);
        writeGers(b, gers);
    });
}

void QZ_DataWanted::cs_rewardTask_viewReward(uint16_t taskId, uint8_t rankClass) {
    send(kViewReward, kViewRewardReply, [&](SerBuffer* b) {
        b->WriteUINT16(taskId);
        b->WriteUINT8(rankClass);
    });
}

void QZ_DataWanted::cs_rewardTask_refresh(uint16_t taskId) {
    send(kRefresh, kRefreshReply, [&](SerBuffer* b) { b->WriteUINT16(taskId); });
    // The handler passes this id to replaceMissions to find the entry to overwrite.
    setRefreshTaskID(taskId);
}

void QZ_DataWanted::cs_rewardTask_accelerate(uint16_t taskId) {
    send(kAccelerate, kAccelerateReply, [&](SerBuffer* b) { b->WriteUINT16(taskId); });
    setAccelerateTaskID(taskId);
}

// Scans from the front, so with a duplicate id the first row of the table wins. The row belongs to
// templeteList; a caller that keeps it across another initWantedInfoTemplete must retain it.
WantedInfoTemplete* QZ_DataWanted::getWantedTempleteById(uint16_t id) const {
    for (engine::Ref* o : *templeteList) {
        auto* t = static_cast<WantedInfoTemplete*>(o);
        if (t->getTaskId() == id) return t;
    }
    engine::log("can not find this task");
    return nullptr;
}

// Answers from taskList as the last reply left it, asking the missions one after the other until
// one claims the general.
bool QZ_DataWanted::checkGerIsWorking(uint64_t gerUID) const {
    for (engine::Ref* o : *taskList)
        if (static_cast<WantedServerInfo*>(o)->hasWorkingGer(gerUID)) return true;
    return false;
}

// Gives -1 for an id that is not listed; callers test for that before casting to unsigned for the
// array. The position is valid only until the list changes, so it is looked up again for each use.
int QZ_DataWanted::indexOfTask(uint16_t taskId) const {
    for (unsigned i = 0; i < taskList->count(); ++i)
        if (static_cast<WantedServerInfo*>(taskList->objectAtIndex(i))->getTaskId() == taskId) return static_cast<int>(i);
    return -1;
}

void QZ_DataWanted::onReply(uint16_t number, SerBuffer* buffer) {
    // Has to come before the handler: it closes the wait box, and run afterwards it would also
    // remove the result text the handler has just shown.
    QZ_Message::sharedQZ_Message()->removeALLMessage();
    ReplyReader r(buffer);
    switch (number) {
        case kInfoReply: sc_rewardTask_info(r); break;
        case kDrawReply: sc_rewardTask_draw(r); break;
        case kChoseGerReply: sc_rewardTask_choseGer(r); break;
        case kStartReply: sc_rewardTask_start(r); break;
        case kViewRewardReply: sc_rewardTask_viewReward(r); break;
        case kRefreshReply: sc_rewardTask_refresh(r); break;
        case kAccelerateReply: sc_rewardTask_accelerate(r); break;
        default: break;
    }
}

// 17602: u16 wanted score, u16 percent plus, u16 double need gold, u16 n, n missions, u16
// refreshes used (refresh count = 3 - used, not below 0).
void QZ_DataWanted::sc_rewardTask_info(ReplyReader& r) {
    r.readSet<uint16_t>(this, &QZ_DataWanted::setWantedScore);
    r.readSet<uint16_t>(this, &QZ_DataWanted::setPercentPlus);
    r.readSet<uint16_t>(this, &QZ_DataWanted::setDoubleNeedGold);
    uint16_t n = 0;
    // The old missions are dropped only after the count has been read; a reply that ends earlier
    // leaves the list untouched.
    if (!r.u16(n)) return;
    taskList->removeAllObjects();
    for (auto list = r.entries(n, kMissionBytes); list.next();) {
        WantedServerInfo* info = WantedServerInfo::read(r);
        // A record that cannot be read ends the loop, and the missions read before it stay in the
        // list.
        if (!info) break;
        taskList->addObject(info);
    }
    // This field lies behind the missions, so it can be read only after the loop has consumed
    // them. One refresh used leaves 2; 5 used gives 0, because the comparison keeps the
    // subtraction from going negative before the cast.
    uint16_t used = 0;
    if (r.u16(used)) setRefreshCount(static_cast<uint16_t>(used <= kFreeRefreshes ? kFreeRefreshes - used : 0));
}

// 17604: u8 result; when not 3: u16 score gained, u8 double, u16 n, n reward blocks (the first to
// the draw, the rest to the extra list). The drawn mission leaves the list.
void QZ_DataWanted::sc_rewardTask_draw(ReplyReader& r) {
    uint8_t result = 0;
    if (!r.u8(result)) return;
    // Stored before the test for 3, so drawInfo holds the latest result in that case too, while
    // its rewards and the mission list stay as they were.
    drawInfo->setIsSucess(result);
    if (result == 3) {
        show("60000274");
        return;
    }
    uint16_t gained = 0;
    // The reply carries the gain, not the new total: a score of 120 and a gain of 30 make 150.
    if (r.u16(gained)) setWantedScore(static_cast<uint16_t>(getWantedScore() + gained));
    uint8_t twice = 0;
    if (r.u8(twice)) drawInfo->setIsDoule(twice != 0);
    drawInfo->getRewardList()->removeAllObjects();
    extraRewardList->removeAllObjects();
    uint16_t n = 0;
    r.u16(n);
    uint32_t i = 0;
    // The index decides the target: of three blocks, block 0 fills the draw's own list and blocks
    // 1 and 2 are both added to the extra list.
    for (auto list = r.entries(n, QZ_RewardData::kEmptyBlockBytes); list.next(); ++i) {
        QZ_RewardData block;
        block.read(r);
        // Tested before the conversion, so a block that was cut short adds nothing to either list.
        if (r.failed()) break;
        block.convert2TemplateValueArray(i == 0 ? drawInfo->getRewardList() : extraRewardList);
    }
    // The id comes from the request. If the mission is no longer listed, nothing is removed.
    int at = indexOfTask(drawTaskId);
    if (at >= 0) taskList->removeObjectAtIndex(static_cast<unsigned>(at));
    resortGenerals();
}

// 17606: u8 result; when 1: u16 n, n reward blocks, all into the choice's preview.
void QZ_DataWanted::sc_rewardTask_choseGer(ReplyReader& r) {
    uint8_t result = 0;
    if (!r.u8(result)) return;
    // On failure the earlier preview is kept, since the list is cleared further down. Codes 2 to 4
    // have a text.
    if (result != 1) {
        showFailure(result, 2, {"60000266", "60000267", "60000268"});
        return;
    }
    chooseRewardList->removeAllObjects();
    uint16_t n = 0;
    r.u16(n);
    for (auto list = r.entries(n, QZ_RewardData::kEmptyBlockBytes); list.next();) {
        QZ_RewardData block;
        block.read(r);
        if (r.failed()) break;
        block.convert2TemplateValueArray(chooseRewardList);
    }
}

// 17611: u8 result; when 1: u16 n, n missions: a listed mission moves to the end as the new
// record, an unlisted one is dropped.
void QZ_DataWanted::sc_rewardTask_start(ReplyReader& r) {
    uint8_t result = 0;
    if (!r.u8(result)) return;
    if (result != 1) {
        showFailure(result, 2, {"60000266", "60000268", "60000270", "60000271"});
        return;
    }
    uint16_t n = 0;
    r.u16(n);
    for (auto list = r.entries(n, kMissionBytes); list.next();) {
        WantedServerInfo* info = WantedServerInfo::read(r);
        if (!info) break;
        int at = indexOfTask(info->getTaskId());
        // The record has already been read in full at this point, so skipping it leaves the reader
        // at the start of the next one.
        if (at < 0) continue;
        // Removing and appending changes the order: in a list of four, a mission started at index
        // 1 ends up at index 3, and those behind it move up by one.
        taskList->removeObjectAtIndex(static_cast<unsigned>(at));
        taskList->addObject(info);
    }
    resortGenerals();
}

// 17613: u8 result; the task screen reads the rest.
void QZ_DataWanted::sc_rewardTask_viewReward(ReplyReader& r) {
    uint8_t result = 0;
    if (r.u8(result) && result == 2) show("60000266");
}

// 17615: u8 result; when 1: u16 n, n missions replacing the refreshed mission in place.
void QZ_DataWanted::sc_rewardTask_refresh(ReplyReader& r) {
    uint8_t result = 0;
    if (!r.u8(result)) return;
    if (result != 1) {
        showFailure(result, 2, {"90000041", "90000042", "90000043", "90000044"});
        return;
    }
    show("90000040");
    // The count is unsigned, so the test is needed: 0 - 1 cast to uint16_t would become 65535.
    // Accelerating leaves this count alone.
    if (getRefreshCount() > 0) setRefreshCount(static_cast<uint16_t>(getRefreshCount() - 1));
    replaceMissions(r, getRefreshTaskID());
}

// 17617: u8 result; when 1: u16 n, n missions replacing the accelerated mission in place.
void QZ_DataWanted::sc_rewardTask_accelerate(ReplyReader& r) {
    uint8_t result = 0;
    if (!r.u8(result)) return;
    if (result != 1) {
        showFailure(result, 2, {"90000046", "90000047", "90000048", "90000049"});
        return;
    }
    show("90000045");
    replaceMissions(r, getAccelerateTaskID());
}

void QZ_DataWanted::replaceMissions(ReplyReader& r, uint16_t taskId) {
    uint16_t n = 0;
    r.u16(n);
    for (auto list = r.entries(n, kMissionBytes); list.next();) {
        WantedServerInfo* info = WantedServerInfo::read(r);
        if (!info) break;
        // Searches for the id that was requested, not the id inside the record. With missions 7,
        // 12 and 30, a refresh of 12 puts the record at index 1, and 7 and 30 keep their places.
        int at = indexOfTask(taskId);
        if (at >= 0) taskList->replaceObjectAtIndex(static_cast<unsigned>(at), info);
    }
    resortGenerals();
}
