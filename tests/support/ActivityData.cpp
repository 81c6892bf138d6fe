/*
 * Feeds activity, shop and mission managers with test data along the two routes the game uses: XML
 * tables written under the resource root, and server frames handed straight to a manager's message
 * handler. Frame helpers write fields in a fixed order and width that must match what the
 * receiving handler reads. Where a helper both writes a table and opens its manager, the old
 * instance is destroyed so that a new one starts from the new table; the plain table writers leave
 * that to the caller.
 */
#include "support/ActivityData.h"

#include <fstream>

#include "Common/QZ_ReplyManager.h"
#include "Common/SocketResponse.h"
#include "Game/Activity/QZ_AchievementManager.h"
#include "Game/Campaign/QZ_DataWanted.h"
#include "Game/Item/ItemManager.h"
#include "Game/Activity/QZ_TaskManager.h"
#include "Game/Activity/QZ_TutorialManager.h"
#include "Game/Shop/QZ_ShopManager.h"
#include "Game/Shop/ShopIds.h"
#include "engine/FileUtils.h"

namespace testsupport {

void writeResource(const std::string& relative, const std::string& content) {
    std::string path = engine::FileUtils::getInstance()->getResourceRoot();
    if (!path.empty() && path.back() != '/') path += '/';
    path += relative;
    // Parent folders are made first, because opening an output file does not create them. The
    // unnamed stream below closes at the end of its statement, so the file is complete on return.
    engine::FileUtils::createDirectories(path.substr(0, path.rfind('/')));
    std::ofstream(path, std::ios::binary) << content;
}

// Texts go into the attributes unescaped, so they must not contain quotes, ampersands or angle
// brackets.
void writeTutorialTable(const std::vector<TutorialStep>& steps) {
    std::string xml = "<root>";
    for (const TutorialStep& s : steps)
        xml += "<tutorial id=\"" + std::to_string(s.id) + "\" type=\"" + std::to_string(s.type) + "\" tagid=\"" +
               std::to_string(s.tag) + "\" previd=\"" + std::to_string(s.prev) + "\" show=\"" + std::to_string(s.show) +
               "\" text=\"" + s.text + "\"/>";
    writeResource("xml/tutorial/tutorial.xml", xml + "</root>");
}

QZ_TutorialManager* openTutorialStep(const std::vector<TutorialStep>& steps, int id) {
    // Pointers to the earlier manager are invalid after this call, so tests should use the
    // returned one.
    QZ_TutorialManager::destroyInstance();
    writeTutorialTable(steps);
    QZ_TutorialManager* tutorial = QZ_TutorialManager::getInstance();
    tutorial->change_tutorial_cannel(0, 0);
    // A step that can't be triggered leaves the manager unopened, and it is returned all the same.
    if (tutorial->canTriggerByTypeID(id)) tutorial->setIsOpen(true);
    return tutorial;
}

void writeAchievementTable(const std::vector<AchievementRow>& rows) {
    std::string xml = "<root>";
    for (const AchievementRow& r : rows)
        xml += "<achievement achievementsid=\"" + std::to_string(r.id) + "\" achievementstype=\"" +
               std::to_string(r.type) + "\" achievementstimes=\"" + std::to_string(r.target) +
               "\" achievementsname=\"" + r.name + "\"/>";
    writeResource("xml/achievement.xml", xml + "</root>");
}

void giveAchievements(const std::vector<AchievementRecord>& records) {
    WireFrame f(14902);
    f.u16(static_cast<uint16_t>(records.size()));
    // Each record takes 4 + 4 + 1 = 9 bytes after the two-byte count, so two records make 20
    // bytes.
    for (const AchievementRecord& r : records) f.u32(r.id).u32(static_cast<uint32_t>(r.progress)).u8(r.flag);
    deliver(QZ_AchievementManager::getInstance(), f);
}

void writeMissionTable(const std::vector<TaskRow>& rows) {
    std::string xml = "<root>";
    for (const TaskRow& r : rows)
        xml += "<mission missionsid=\"" + std::to_string(r.id) + "\" missionstype=\"" + std::to_string(r.kind) +
               "\" missionstimes=\"" + std::to_string(r.target) + "\"/>";
    writeResource("xml/mission.xml", xml + "</root>");
}

void giveTasks(const std::vector<std::pair<uint16_t, int16_t>>& records) {
    WireFrame f(13602);
    f.u16(static_cast<uint16_t>(records.size()));
    // The signed value is sent as its 16-bit pattern: -1 goes out as 65535.
    for (const auto& r : records) f.u16(r.first).u16(static_cast<uint16_t>(r.second));
    deliver(QZ_TaskManager::getInstance(), f);
}

void giveShopGoods(const std::vector<GoodsRow>& rows) {
    std::string xml = "<root>";
    for (const GoodsRow& r : rows) {
        xml += "<GoodsItem GoodsID=\"" + std::to_string(r.id) + "\" BuyNum=\"" + std::to_string(r.limit) +
               "\" MoneyType=\"" + std::to_string(r.coinType) + "\" Price=\"" + std::to_string(r.price) + "\">";
        // A reward value of zero means the goods get no reward element at all, not one with a zero
        // in it.
        if (r.rewardValue)
            xml += "<reward RewardType=\"" + std::to_string(r.rewardType) + "\" RewardValue=\"" +
                   std::to_string(r.rewardValue) + "\"/>";
        xml += "</GoodsItem>";
    }
    writeResource(ShopIds::kGoodsTable, xml + "</root>");
    QZ_ShopManager::destroyInstance();
    // The instance is created right away, so the manager is ready before the test asks for it.
    QZ_ShopManager::getInstance();
}

namespace {
// The frame as the registry hands it to a handler; the caller releases it.
SocketResponse* responseOf(const WireFrame& frame) {
    // The new response starts with one reference, which deliver() gives up once the handler has
    // returned; a handler that wants it longer must retain it.
    SocketResponse* response = new SocketResponse(nullptr);
    SerBuffer* b = response->getBuffer();
    for (uint8_t byte : frame.bytes()) b->WriteUINT8(byte);
    return response;
}
}  // namespace

void deliver(QZ_ReplyManager* manager, const WireFrame& frame) {
    SocketResponse* response = responseOf(frame);
    manager->onServerMsgRecv(nullptr, response);
    response->release();
}

void deliver(ItemManager* items, const WireFrame& frame) {
    SocketResponse* response = responseOf(frame);
    items->onServerMsgRecv(nullptr, response);
    response->release();
}

// Writes one mission: 45 bytes of fixed fields, then 8 for each working id, so two ids make 61.
// The constants fill fields the tests don't vary, but their widths still count, since a missing
// one would shift everything after it.
void writeWantedMission(WireFrame& f, const WantedMission& m) {
    f.u16(m.taskId).u64(m.beginTime).u16(50).u8(0);
    for (int i = 0; i < 5; ++i) f.u32(0);
    f.u16(0).u16(0).u32(m.finishTime).u16(0).u16(static_cast<uint16_t>(m.working.size()));
    for (uint64_t id : m.working) f.u64(id);
}

void giveWantedMissions(const std::vector<WantedMission>& missions) {
    WireFrame f(17602);
    // The mission count is the fourth field, after three zero fields, and another zero field
    // closes the frame after the last mission.
    f.u16(0).u16(0).u16(0).u16(static_cast<uint16_t>(missions.size()));
    for (const WantedMission& m : missions) writeWantedMission(f, m);
    f.u16(0);
    deliver(QZ_DataWanted::getInstance(), f);
}

}  // namespace testsupport
