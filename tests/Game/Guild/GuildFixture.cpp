/*
 * Prepares and clears the process-wide state around each guild test and turns recorded traffic and
 * messages into values that tests can compare. Setting up points the file system at temporary
 * folders, loads generated texts and creates the wire harness; tearing down drops the scene, the
 * managers and then the harness. Tests inject frames through the harness and call deliver() before
 * checking results, since handling takes place while frames run. The prompt helpers read the
 * shared message service's call record, and the request helper reads what the harness saw sent.
 */
#include "Game/Guild/GuildFixture.h"

#include "Common/QZ_DescriptionCommonTable.h"
#include "Common/QZ_TextMgr.h"
#include "Common/SocketClient.h"
#include "Common/SocketConnection.h"
#include "Common/SocketHeartBit.h"
#include "Common/SocketManager.h"
#include "Game/Activity/QZ_AchievementManager.h"
#include "Game/Activity/QZ_TaskManager.h"
#include "Common/QZ_Audio.h"
#include "Game/Fight/QZ_ActionData.h"
#include "Game/Fight/QZ_ActionManager.h"
#include "Game/General/QZ_GerManager.h"
#include "Game/Guild/QZ_GuildPillageData.h"
#include "Game/Guild/QZ_UnionBossData.h"
#include "Game/Guild/QZ_UnionScienceData.h"
#include "Game/Guild/QZ_UnionShopData.h"
#include "Game/Guild/QZ_UnionStorageData.h"
#include "Game/Guild/QZ_UnionWarDataManager.h"
#include "Game/Item/ItemManager.h"
#include "Game/Login/QZ_ServerList.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/Social/QZ_ChatDataManager.h"
#include "Game/UI/QZ_Message.h"
#include "engine/FileUtils.h"
#include "engine/Director.h"
#include "engine/MainThreadQueue.h"
#include "support/Prompts.h"
#include "support/ShippedResources.h"

namespace guildtest {

namespace {
// Every text is "T" and its key, so prompts name what they show; two are formats.
std::string texts() {
    std::string lines;
    // Both ends are included, so a range with equal ends writes a single line such as
    // 80000068=T80000068.
    auto keys = [&lines](uint32_t from, uint32_t to) {
        for (uint32_t k = from; k <= to; ++k) lines += std::to_string(k) + "=T" + std::to_string(k) + "\n";
    };
    keys(30000040, 30000130);
    keys(30000320, 30000350);
    keys(50000010, 50000110);
    keys(50000120, 50000129);
    keys(60000175, 60000215);
    keys(70000264, 70000266);
    keys(80000068, 80000068);
    // Both keys already have a plain text from the ranges above, so these lines come last in order
    // to replace them.
    lines += "30000046=M%d\n70000264=R%d\n";
    return lines;
}
}  // namespace

void GuildFixture::SetUp() {
    EngineFixture::SetUp();
    // Dropping the old instance first keeps paths and cached state of an earlier test out of the
    // new one. The roots are set before anything in the test can load a table.
    engine::FileUtils::destroyInstance();
    engine::FileUtils* files = engine::FileUtils::getInstance();
    files->setResourceRoot(res.path());
    files->setWritablePath(writable.path());
    std::string lines = texts();
    QZ_TextMgr::sharedQZ_TextMgr()->loadTextFromBytes(lines.data(), lines.size());
    m_wire = std::make_unique<testsupport::WireHarness>();
    // The message service is shared, so calls recorded before this point would otherwise show up
    // in the test's first prompts().
    QZ_Message::sharedQZ_Message()->clearCalls();
}

void GuildFixture::TearDown() {
    // The scene is reset before the managers go, so nodes that use a manager while they are being
    // removed still find it.
    engine::Director::getInstance()->reset();
    QZ_ActionManager::puargeCache();
    QZ_ActionData::destroyInstance();
    QZ_GerManager::destroyInstance();
    QZ_Audio::destroy();
    QZ_GuildPillageData::destroyInstance();
    QZ_UnionStorageData::destoryInstance();
    QZ_UnionShopData::destoryInstance();
    QZ_UnionScienceData::destoryInstance();
    QZ_UnionBossData::destoryInstance();
    QZ_UnionWarDataManager::destroyInstance();
    QZ_GuildDataManager::destroyInstance();
    QZ_ChatDataManager::destroyInstance();
    ItemManager::destroyInstance();
    QZ_AchievementManager::destroyInstance();
    QZ_TaskManager::destroyInstance();
    QZ_RoleData::destroyInstance();
    QZ_ServerList::destroyInstance();
    QZ_DescriptionCommonTable::destroyInstance();
    QZ_Message::purge();
    // The harness outlives the managers, and the file system and the engine go last, which
    // reverses the order of SetUp.
    m_wire.reset();
    engine::FileUtils::destroyInstance();
    EngineFixture::TearDown();
}

void GuildFixture::deliver() {
    frames().runUntil(
        [] {
            // A message can be waiting in any of these three places, so one being empty does not
            // mean that it was handled; all must be empty in the same check.
            return SocketConnection::get().responseCount() == 0 && SocketManager::getInstance()->queuedResponses() == 0 &&
                   engine::MainThreadQueue::getInstance()->pending() == 0;
        },
        600);
}

engine::Scene* GuildFixture::runSceneWithBoxes() {
    // The layouts must be in the resource folder before a box is created, so call this before the
    // code that shows one.
    testsupport::copyShippedFolder("ccbfiles", res.path());
    engine::Scene* scene = runNewScene();
    step();
    return scene;
}

void GuildFixture::pressBoxButton(bool first) {
    // The box is looked up on the running scene, so a test needs a scene and an open box before
    // pressing.
    QZ_MessageBox2* box = testsupport::confirmBoxOn(engine::Director::getInstance()->getRunningScene());
    if (first) testsupport::pressBoxFirst(box);
    else testsupport::pressBoxSecond(box);
}

void GuildFixture::serverTime(uint32_t seconds) { SocketClient::getInstance()->getHeartBit()->setServerTime(seconds); }

void GuildFixture::playerId(uint32_t uid) { QZ_RoleData::getInstance()->setUID(static_cast<int>(uid)); }

// Lines are joined without a trailing newline, and the result is empty when nothing was shown, so
// a test can compare the whole string.
std::string GuildFixture::prompts() const {
    std::string out;
    for (const std::string& line : QZ_Message::sharedQZ_Message()->calls()) {
        if (line == "removeALLMessage") continue;
        if (!out.empty()) out += "\n";
        out += line;
    }
    return out;
}

// Every box and mask removes the earlier ones itself (and says so); the removals left are the
// handlers' own.
int GuildFixture::removals() const {
    // Two removals followed by one confirm give 2 - 1 = 1, the one made by the handler. Toasts do
    // not change the count.
    int count = 0;
    for (const std::string& line : QZ_Message::sharedQZ_Message()->calls()) {
        if (line == "removeALLMessage") ++count;
        else if (line.rfind("confirm(", 0) == 0 || line.rfind("wait(", 0) == 0 || line.rfind("mask(", 0) == 0 ||
                 line.rfind("timed(", 0) == 0)
            --count;
    }
    return count;
}

void GuildFixture::clearPrompts() { QZ_Message::sharedQZ_Message()->clearCalls(); }

std::vector<uint16_t> GuildFixture::sentNumbers() const {
    std::vector<uint16_t> out;
    // Requests numbered 10013 are skipped, so exact comparisons of the list do not depend on
    // whether one was sent.
    for (const testsupport::WireRequest& r : m_wire->sent())
        if (r.number != 10013) out.push_back(r.number);
    return out;
}

void GuildFixture::writeMember(testsupport::WireFrame& f, const Member& m) { testsupport::writeGuildMember(f, m); }

void GuildFixture::writeOwnGuild(testsupport::WireFrame& f, const OwnGuild& g) { testsupport::writeOwnGuild(f, g); }

void GuildFixture::pushOwnGuild(const OwnGuild& g) {
    // The manager is fetched before the push so that it exists when the frame is delivered.
    guild();
    testsupport::WireFrame f = wire().push(GuildMsg::kUpdateFamilyInfo);
    writeOwnGuild(f, g);
    f.push();
    deliver();
}

}  // namespace guildtest
