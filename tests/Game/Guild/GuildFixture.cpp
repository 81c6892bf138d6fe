#include "Game/Guild/GuildFixture.h"

#include "Common/QZ_DescriptionCommonTable.h"
#include "Common/QZ_TextMgr.h"
#include "Common/SocketClient.h"
#include "Common/SocketConnection.h"
#include "Common/SocketHeartBit.h"
#include "Common/SocketManager.h"
#include "Game/Activity/QZ_AchievementManager.h"
#include "Game/Activity/QZ_TaskManager.h"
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
#include "engine/MainThreadQueue.h"

namespace guildtest {

namespace {
// Texts are their own keys with a mark, so prompts name what they show; a few are formats.
const char* const kTexts =
    "30000046=等%d分钟\n30000048=确定\n30000044=知道了\n30000067=取消\n30000091=好\n70000264=刷新%d次\n"
    "70000265=刷新成功\n70000266=次数不足\n";
}  // namespace

void GuildFixture::SetUp() {
    EngineFixture::SetUp();
    engine::FileUtils::destroyInstance();
    engine::FileUtils* files = engine::FileUtils::getInstance();
    files->setResourceRoot(res.path());
    files->setWritablePath(writable.path());
    std::string texts = kTexts;
    QZ_TextMgr::sharedQZ_TextMgr()->loadTextFromBytes(texts.data(), texts.size());
    m_wire = std::make_unique<testsupport::WireHarness>();
    QZ_Message::sharedQZ_Message()->clearCalls();
}

void GuildFixture::TearDown() {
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
    m_wire.reset();
    engine::FileUtils::destroyInstance();
    EngineFixture::TearDown();
}

void GuildFixture::deliver() {
    frames().runUntil(
        [] {
            return SocketConnection::get().responseCount() == 0 && SocketManager::getInstance()->queuedResponses() == 0 &&
                   engine::MainThreadQueue::getInstance()->pending() == 0;
        },
        600);
}

void GuildFixture::serverTime(uint32_t seconds) { SocketClient::getInstance()->getHeartBit()->setServerTime(seconds); }

void GuildFixture::playerId(uint32_t uid) { QZ_RoleData::getInstance()->setUID(static_cast<int>(uid)); }

std::string GuildFixture::prompts() const { return QZ_Message::sharedQZ_Message()->transcript(); }

void GuildFixture::clearPrompts() { QZ_Message::sharedQZ_Message()->clearCalls(); }

std::vector<uint16_t> GuildFixture::sentNumbers() const {
    std::vector<uint16_t> out;
    for (const testsupport::WireRequest& r : m_wire->sent())
        if (r.number != 10013) out.push_back(r.number);
    return out;
}

void GuildFixture::writeMember(testsupport::WireFrame& f, const Member& m) {
    f.u32(m.roleId).str(m.name).u32(m.contribution).u32(0).u32(0).u8(m.rebornTitle).u8(1).u8(1).u16(m.level);
    f.u64(m.power).u8(m.office).u32(m.joinTime).u32(0);
}

void GuildFixture::writeOwnGuild(testsupport::WireFrame& f, const OwnGuild& g) {
    f.u32(g.id).str(g.name).u16(g.level).u32(1).str("刘备").u32(2).str("诸葛亮");
    f.u16(static_cast<uint16_t>(g.members.size())).u32(g.contribution).str(g.notice);
    f.u16(static_cast<uint16_t>(g.members.size()));
    for (const Member& m : g.members) writeMember(f, m);
    f.u32(5).u32(1700000000).u32(300).u32(9);
}

void GuildFixture::pushOwnGuild(const OwnGuild& g) {
    guild();
    testsupport::WireFrame f = wire().push(GuildMsg::kUpdateFamilyInfo);
    writeOwnGuild(f, g);
    f.push();
    deliver();
}

}  // namespace guildtest
