#include "Common/SocketHeartBit.h"

#include "Common/QZ_Audio.h"
#include "Common/ReplyReader.h"
#include "Common/SocketClient.h"
#include "Common/SocketConnection.h"
#include "Common/SocketManager.h"
#include "Game/Login/QZ_SceneLoading.h"
#include "Game/Login/QZ_SceneLoginBackground.h"
#include "Game/Login/QZ_SceneReconnect.h"
#include "Game/UI/QZ_Message.h"
#include "Game/UI/QZ_MessageBox2.h"
#include "engine/Director.h"
#include "engine/Layer.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Scheduler.h"

SocketHeartBit::SocketHeartBit() {
    engine::Director::getInstance()->getScheduler()->scheduleSelector(schedule_selector(SocketHeartBit::Tick), this,
                                                                      0.0f, false);
}

SocketHeartBit::~SocketHeartBit() {
    engine::Director::getInstance()->getScheduler()->unscheduleSelector(schedule_selector(SocketHeartBit::Tick), this);
}

void SocketHeartBit::Tick(float dt) {
    m_timer += dt;
    m_remainder += dt;
    if (m_remainder > 1.0f) {
        uint32_t whole = static_cast<uint32_t>(m_remainder);
        m_serverTime += whole;
        m_remainder -= static_cast<float>(whole);
    }
    SocketConnection& conn = SocketConnection::get();
    if (m_timer > kInterval && conn.isConnected()) {
        m_timer = 0.0f;
        cs_account_heart();
    }
    if (m_dialogShown) keepDialogShown();
    if (m_reconnecting || m_dialogShown || !SocketClient::isAlive()) return;
    if (SocketClient::getInstance()->getCanAutoConnect() <= 0) return;
    // The connection counts as up while its threads are still ending, so that the dialog's
    // reconnection always starts a fresh connection.
    if (conn.isConnected() || conn.threadsRunning()) return;
    showReconnectDialog();
}

// The confirm box is raised above everything: touch priority -129 (registered anew by switching
// its touches off and on) and z-order 10087.
void SocketHeartBit::showReconnectDialog() {
    QZ_Message* message = QZ_Message::sharedQZ_Message();
    message->removeALLMessage();
    message->showMessage("", "服务器断开,请重新连接", "确定", this, menu_selector(SocketHeartBit::onReconnectClicked));
    if (engine::Scene* scene = engine::Director::getInstance()->getRunningScene()) {
        if (auto* box = dynamic_cast<engine::Layer*>(scene->getChildByTag(QZ_Message::kTagBox))) {
            box->setTouchPriority(kDialogTouchPriority);
            box->setTouchEnabled(false);
            box->setTouchEnabled(true);
            scene->reorderChild(box, kDialogZOrder);
            m_dialog = box;
        }
    }
    m_dialogShown = true;
}

void SocketHeartBit::keepDialogShown() {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (!scene) return;
    engine::Node* box = scene->getChildByTag(QZ_Message::kTagBox);
    auto* confirm = dynamic_cast<QZ_MessageBox2*>(box);
    if (box && box == m_dialog.get() && confirm && !confirm->isClosing()) return;
    engine::log("SocketHeartBit: the reconnect dialog is shown again on %s", box ? "the prompt that replaced it" : "the running scene");
    showReconnectDialog();
}

// After 30 unanswered heartbeats the next one drops the connection (and is still sent, into a
// queue that the ending send thread empties).
void SocketHeartBit::cs_account_heart() {
    if (!SocketClient::isAlive()) return;
    SocketClient* client = SocketClient::getInstance();
    bool lost = m_count >= kMaxUnanswered;
    if (!lost) ++m_count;
    client->registerResponseObject(kHeartAnswer, callfuncND_selector(SocketHeartBit::onServerMsgRecv), this);
    if (!m_kickRegistered) {
        client->registerResponseObject(kKickNotice, callfuncND_selector(SocketHeartBit::onServerMsgRecv), this);
        m_kickRegistered = true;
    }
    engine::log("Send proto:%d", kHeartRequest);
    SocketRequest* request = new SocketRequest();
    SerBuffer* b = request->getBuffer();
    b->WriteBegin();
    b->WriteUINT8(0);
    b->WriteUINT16(kHeartRequest);
    b->WriteUINT16(0);
    b->WriteEnd();
    request->setProto(kHeartAnswer);
    // At the limit the connection counts as lost: its flag is cleared and its socket shut down
    // as the heartbeat is queued.
    SocketConnection::get().send(request, lost);
    request->release();
}

// 10014: u32 server time (seconds since the epoch). 10007: u8 reason (1 logged in elsewhere,
// 2 banned, other unknown).
void SocketHeartBit::onServerMsgRecv(engine::Node*, void* data) {
    SocketResponse* response = static_cast<SocketResponse*>(data);
    if (!response) return;
    uint16_t number = 0;
    ReplyReader r(response->startReading(number));
    if (number == kHeartAnswer) {
        if (SocketClient::isAlive())
            SocketClient::getInstance()->unregisterResponseObject(kHeartAnswer, this);
        m_count = 0;
        uint32_t serverTime = 0;
        r.read(serverTime);
        if (serverTime != 0) {
            m_serverTime = serverTime;
            m_remainder = 0.0f;
        } else {
            engine::log("server time < 0: %d\n", static_cast<int>(serverTime));
        }
        if (m_reconnecting) {
            m_reconnecting = false;
            finishReconnection();
        }
    } else if (number == kKickNotice) {
        uint8_t reason = 0;
        r.read(reason);
        const char* text = reason == 1 ? "帐号异地登录强制下线" : reason == 2 ? "帐号被封禁强制下线" : "帐号强制下线，未知原因";
        QZ_Message::sharedQZ_Message()->showMessage(text);
    } else {
        engine::log("unkown proto id: %d\n", number);
    }
}

// Logged in to the account but not yet in the game: back to the login background. In the game:
// the reconnect scene with a loading layer, which logs in again and reloads the game.
void SocketHeartBit::finishReconnection() {
    if (!SocketClient::isAlive()) return;
    engine::Director* director = engine::Director::getInstance();
    if (SocketClient::getInstance()->getCanAutoConnect() < 2) {
        engine::Scene* scene = QZ_SceneLoginBackground::scene();
        director->popToRootScene();
        director->replaceScene(scene);
        return;
    }
    QZ_Audio::getInstance()->stopBackGround();
    QZ_Audio::getInstance()->stopAllEffect();
    director->popToRootScene();
    engine::Scene* scene = QZ_SceneReconnect::scene();
    if (QZ_SceneLoading* loading = QZ_SceneLoading::create()) scene->addChild(loading);
    director->replaceScene(scene);
}

// Registrations of both tiers go; the registry's receiver and (a mend) the kick notice come back,
// and the heartbeat at the count limit drops any old connection and starts a new one.
void SocketHeartBit::cs_autoconnect() {
    m_dialogShown = false;
    m_reconnecting = true;
    SocketClient* client = SocketClient::getInstance();
    client->clearResponseObjects();
    m_kickRegistered = false;
    engine::log("SocketHeartBit::cs_autoconnect: m_nHeartBitCount=%d", m_count);
    m_count = kMaxUnanswered;
    bool registryExisted = SocketManager::exists();
    SocketManager* registry = SocketManager::getInstance();  // a new one registers itself
    if (registryExisted) registry->reload();
    cs_account_heart();
}

void SocketHeartBit::onReconnectClicked(engine::Ref*) {
    m_timer = 0.0f;
    QZ_Message::sharedQZ_Message()->showMessage("", 30.0f);
    cs_autoconnect();
}
