// The first-login screen's steps with the game server: version check and account login.
#include <cstdlib>

#include "Common/QZ_Audio.h"
#include "Common/QZ_GameInfo.h"
#include "Common/QZ_SDKFactory.h"
#include "Common/QZ_SDKManager.h"
#include "Common/QZ_TextMgr.h"
#include "Common/ReplyReader.h"
#include "Common/SettingKeys.h"
#include "Common/SocketClient.h"
#include "Common/SocketManager.h"
#include "Game/Login/LoginIds.h"
#include "Game/Login/QZ_AccountRequest.h"
#include "Game/Login/QZ_LayerFirstLogin.h"
#include "Game/Login/QZ_SceneLoading.h"
#include "Game/Login/QZ_SceneLoginBackground.h"
#include "Game/Login/QZ_SceneStory.h"
#include "Game/Login/QZ_ServerList.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/UI/QZ_Message.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/SettingsStore.h"

namespace {

const char* text(const char* key) { return QZ_TextMgr::getText(key).c_str(); }

QZ_Message* message() { return QZ_Message::sharedQZ_Message(); }

QZ_ServerList* store() { return QZ_ServerList::getInstance(); }

}  // namespace

// Connects to the selected server: the version check 12301 (the client connects on this first
// send) and the server-select notice, whose answer is not read. A server the store does not have
// (a stale id) only clears the busy flag.
void QZ_LayerFirstLogin::cs_version() {
    const QZ_ServerEntry* entry = store()->getServerListByID(m_selectedServerID);
    if (!entry) {
        engine::log("cs_version: server %d is not in the list", m_selectedServerID);
        m_busy = false;
        return;
    }
    message()->showMessage(text("10000039"), 25.0f, this, callfunc_selector(QZ_LayerFirstLogin::onConnectTimeout),
                           nullptr);
    SocketClient* client = SocketClient::getInstance();
    SocketManager* registry = SocketManager::getInstance();
    registry->unregisterResponseObject(LoginIds::kAccountLoginReply, this);
    registry->unregisterResponseObject(LoginIds::kVersionCheckReply, this);
    registry->registerResponseObject(LoginIds::kAccountLoginReply, callfuncND_selector(QZ_LayerFirstLogin::onServerMsgRecv),
                                     this);
    registry->registerResponseObject(LoginIds::kVersionCheckReply, callfuncND_selector(QZ_LayerFirstLogin::onServerMsgRecv),
                                     this);
    SocketClient::setServerIP(entry->address);
    SocketClient::setServerPort(entry->port);
    int serverId = entry->id;
    SocketRequest* request = client->newRequest(LoginIds::kVersionCheck);
    request->getBuffer()->Write(QZ_AccountRequest::clientVersion());
    client->sendRequest(request);
    QZ_AccountRequest::serverSelect(store()->getAccountID(), serverId).send(nullptr, nullptr);
    QZ_ServerList::setNowServerID(static_cast<uint16_t>(serverId));
    m_busy = false;
}

void QZ_LayerFirstLogin::onConnectTimeout() { message()->showMessage(text("10000051")); }

void QZ_LayerFirstLogin::onServerMsgRecv(engine::Node*, void* data) {
    uint16_t number = 0;
    SerBuffer* b = static_cast<SocketResponse*>(data)->startReading(number);
    if (number == LoginIds::kVersionCheckReply)
        sc_version(b);
    else if (number == LoginIds::kAccountLoginReply)
        sc_account_login(b);
}

// 12302: u8 result (1 accepted, 2 refused); then four times a string (not used) and a u16: the
// check multiplier, increment, modulus and start value. The check values are seeded whatever the
// result (the socket client guards a modulus of 0); a cut reply seeds zeros.
void QZ_LayerFirstLogin::sc_version(SerBuffer* b) {
    uint8_t result = QZ_SceneLoading::readVersion(b);
    engine::log("version result");
    if (result == 1) {
        cs_account_login();
    } else if (result == 2) {
        m_versionStopped = true;
        message()->showMessage(text("10000040"), text("10000042"), text("10000041"), this,
                               menu_selector(QZ_LayerFirstLogin::goUpdate));
        m_busy = false;
    }
    SocketManager::getInstance()->unregisterResponseObject(LoginIds::kVersionCheckReply, this);
}

// Back to a new login background, whose update check runs again.
void QZ_LayerFirstLogin::goUpdate(engine::Ref*) {
    engine::SettingsStore::getInstance()->setBoolForKey(SettingKeys::kCheckedUpdate, false);
    engine::Director* director = engine::Director::getInstance();
    director->popToRootScene();
    director->replaceScene(QZ_SceneLoginBackground::scene());
    QZ_SDKPlatform::playLobbyMusic();
}

// 10001: u32 account id, u32 valid time, string account name, string login ticket, string MAC
// address, u16 server id.
void QZ_LayerFirstLogin::cs_account_login() {
    message()->showMessage(text("10000039"), 5.0f);
    QZ_SceneLoading::sendAccountLogin();
}

// 10002: u16 result; with result 1: u8 has-role, u8 has-first-general, u8 code flag (2 offers
// the phone-number binding). Ignored once the version was refused.
void QZ_LayerFirstLogin::sc_account_login(SerBuffer* b) {
    ReplyReader r(b);
    if (m_versionStopped) return;
    engine::log("sc_account_login");
    m_busy = true;
    message()->removeALLMessage();
    QZ_RoleData::getInstance()->setIsCreateRoleLogin(0);
    if (auto* manager = dynamic_cast<QZ_SDKManager*>(QZ_SDKFactory::getInstance()->getSDKPlatform()))
        manager->setIsCreateRoleLogin(0);
    uint16_t result = 0;
    r.read(result);
    SocketManager::getInstance()->unregisterResponseObject(LoginIds::kAccountLoginReply, this);
    if (result == 1) {
        SocketClient::getInstance()->canAutoConnect(1);
        uint8_t hasRole = 0, hasGer = 0, codeFlag = 0;
        r.read(hasRole);
        r.read(hasGer);
        r.read(codeFlag);
        store()->setIsShowCode(codeFlag == 2 ? 1 : 0);
        engine::Director* director = engine::Director::getInstance();
        if (hasRole != 1)
            director->replaceScene(QZ_SceneStory::scene(1));
        else if (hasGer != 1)
            director->replaceScene(QZ_SceneStory::scene(2));
        else if (QZ_SceneLoading* loading = QZ_SceneLoading::create())
            addChild(loading);
        return;
    }
    static const char* const kFailures[] = {"10000043", "10000044", "10000045", "10000046"};
    message()->showMessage(text(result >= 2 && result <= 5 ? kFailures[result - 2] : "10000047"));
    m_busy = false;
}
