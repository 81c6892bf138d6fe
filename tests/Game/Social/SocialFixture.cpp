/*
 * Prepares and clears the global state the chat and friend tests share, and feeds them server
 * messages. A pushed chat message goes into a frame in wire order, and frames then run until both
 * response queues and the main-thread queue are empty, so a test can assert right after the call.
 * The wire harness exists from SetUp to TearDown, so wire() must not be used outside that span.
 */
#include "SocialFixture.h"

#include "Common/QZ_TextMgr.h"
#include "Common/SocketConnection.h"
#include "Common/SocketManager.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/Social/ChatIds.h"
#include "Game/Social/QZ_ChatDataManager.h"
#include "Game/UI/QZ_Message.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/MainThreadQueue.h"

namespace socialtest {

void SocialFixture::SetUp() {
    EngineFixture::SetUp();
    engine::FileUtils::destroyInstance();
    engine::FileUtils* files = engine::FileUtils::getInstance();
    files->setResourceRoot(res.path());
    files->setWritablePath(writable.path());
    std::string lines;
    // A line reads 10000112=T10000112, so a test can tell from a shown text which key was used.
    for (const char* k : {"10000112", "10000391", "10000392", "10000393", "10000394", "10000663", "10000664",
                          "10000668", "10000669", "50000131", "10000337", "10000341", "10000342", "70000005"})
        lines += std::string(k) + "=T" + k + "\n";
    QZ_TextMgr::sharedQZ_TextMgr()->loadTextFromBytes(lines.data(), lines.size());
    m_wire = std::make_unique<testsupport::WireHarness>();
    QZ_Message::sharedQZ_Message()->clearCalls();
}

void SocialFixture::TearDown() {
    engine::Director::getInstance()->reset();
    QZ_ChatDataManager::destroyInstance();
    QZ_RoleData::destroyInstance();
    QZ_Message::purge();
    m_wire.reset();
    EngineFixture::TearDown();
}

void SocialFixture::deliver() {
    frames().runUntil(
        [] {
            return SocketConnection::get().responseCount() == 0 && SocketManager::getInstance()->queuedResponses() == 0 &&
                   engine::MainThreadQueue::getInstance()->pending() == 0;
        },
        600);
}

void SocialFixture::writeMessage(testsupport::WireFrame& f, const Message& m) {
    // Fields are read back by position, so this order and these widths must match the wire layout.
    f.u8(m.channel).str(m.name).str(m.text).u8(m.title).u64(m.time).u32(m.roleId).u8(m.job);
}

void SocialFixture::pushMessage(const Message& m) {
    testsupport::WireFrame f = wire().push(ChatIds::kTalkPush);
    writeMessage(f, m);
    f.push();
    deliver();
}

void SocialFixture::ownRole(const char* name, int uid) {
    QZ_RoleData::getInstance()->setName(name);
    QZ_RoleData::getInstance()->setUID(uid);
}

}  // namespace socialtest
