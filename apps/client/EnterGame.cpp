#include "EnterGame.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "Common/PlatformHelper.h"
#include "Common/SocketClient.h"
#include "Common/SocketManager.h"
#include "Common/SocketResponse.h"
#include "Game/Login/QZ_LayerGerBuyConfirm.h"
#include "Game/Login/QZ_LoginNotice.h"
#include "Game/Login/QZ_SceneInitGer.h"
#include "Game/Login/QZ_SceneLoading.h"
#include "Game/Login/QZ_SceneLoginBackground.h"
#include "Game/Login/QZ_SceneReconnect.h"
#include "Game/Login/QZ_SceneRoleCreate.h"
#include "Game/Login/QZ_SceneStory.h"
#include "Game/Login/QZ_ServerList.h"
#include "Game/Main/QZ_SceneMain.h"
#include "Game/UI/QZ_Message.h"
#include "Game/UI/QZ_MessageBox2.h"
#include "engine/Director.h"
#include "engine/MainThreadQueue.h"
#include "engine/NodeSearch.h"
#include "engine/Scene.h"
#include "engine/Scheduler.h"

namespace {

// Frames a screen shows before it is pressed on.
constexpr long kSettleFrames = 20;
// The heartbeat's dialog once the game connection is lost.
constexpr const char* kLostConnectionText = "服务器断开,请重新连接";

template <class T>
T* findIn(engine::Scene* scene) {
    return static_cast<T*>(engine::findNode(scene, [](engine::Node* n) { return dynamic_cast<T*>(n) != nullptr; }));
}

class Driver : public engine::Ref {
public:
    Driver(std::string account, bool dropInGame) : m_account(std::move(account)), m_dropInGame(dropInGame) {}

    void frame(float) {
        engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
        if (!scene) return;
        if (scene != m_scene.get()) {
            m_scene = scene;
            m_settled = 0;
        }
        if (++m_settled < kSettleFrames) return;
        if (!m_loginSent) {
            if (findIn<QZ_SceneLoginBackground>(scene)) login();
            return;
        }
        pressOn(scene);
    }

    void onMsg(engine::Node*, void* data) {
        uint16_t number = 0;
        SerBuffer* b = static_cast<SocketResponse*>(data)->startReading(number);
        if (number == 12302) {
            uint8_t result = QZ_SceneLoading::readVersion(b);
            say("enter: version result %u", result);
            if (result == 1) accountLogin();
        } else if (number == 10002 && m_awaitingLogin) {
            m_awaitingLogin = false;
            uint16_t result = 0;
            uint8_t hasRole = 0, hasGeneral = 0;
            b->ReadUINT16(result);
            b->ReadUINT8(hasRole);
            b->ReadUINT8(hasGeneral);
            say("enter: account login result %u, role %u, first general %u", result, hasRole, hasGeneral);
            if (result != 1) return;
            engine::Director* director = engine::Director::getInstance();
            if (hasRole != 1) {
                director->replaceScene(QZ_SceneStory::scene(1));
            } else if (hasGeneral != 1) {
                director->replaceScene(QZ_SceneStory::scene(2));
            } else if (engine::Scene* scene = director->getRunningScene()) {
                if (QZ_SceneLoading* loading = QZ_SceneLoading::create()) scene->addChild(loading);
            }
        }
    }

private:
    static void say(const char* format, ...) __attribute__((format(printf, 1, 2))) {
        va_list args;
        va_start(args, format);
        std::vprintf(format, args);
        va_end(args);
        std::printf("\n");
        std::fflush(stdout);
    }

    void login() {
        m_loginSent = true;
        QZ_ServerList* store = QZ_ServerList::getInstance();
        store->setAccountId("1");
        store->setValidTime(0);
        store->setAccountName(m_account);
        store->setLoginTicket("dev");
        store->setNowServer(1, "dev");
        SocketManager* registry = SocketManager::getInstance();
        registry->registerResponseObject(12302, callfuncND_selector(Driver::onMsg), this);
        registry->registerResponseObject(10002, callfuncND_selector(Driver::onMsg), this);
        say("enter: version check as %s", m_account.c_str());
        SocketClient* client = SocketClient::getInstance();
        SocketRequest* r = client->newRequest(12301);
        r->getBuffer()->Write(PlatformHelper::getVervion());
        client->sendRequest(r);
    }

    void accountLogin() {
        m_awaitingLogin = true;
        QZ_SceneLoading::sendAccountLogin();
    }

    // Presses on the screen now showing; each kind of screen once, nothing while a loading runs.
    void pressOn(engine::Scene* scene) {
        if (auto* box = dynamic_cast<QZ_MessageBox2*>(scene->getChildByTag(QZ_Message::kTagBox))) {
            if (box->getText() == kLostConnectionText) {
                say("enter: connection lost, pressing the reconnection");
                box->onConfirmClicked2(nullptr);
                return;
            }
        }
        if (findIn<QZ_SceneMain>(scene)) {
            if (!m_inMain) {
                say("enter: main scene");
                if (m_dropInGame && !m_dropAsked) askForTheDrop();
            }
            m_inMain = true;
            return;
        }
        m_inMain = false;
        if (findIn<QZ_SceneReconnect>(scene) && !m_reconnectSeen) {
            m_reconnectSeen = true;
            m_pressed[kNotice] = false;
            say("enter: reconnect scene");
        }
        if (findIn<QZ_SceneLoading>(scene)) return;
        if (auto* confirm = findIn<QZ_LayerGerBuyConfirm>(scene)) {
            if (press(kConfirm, "the first general's confirm")) confirm->onGerBuyClick(nullptr);
        } else if (auto* notice = findIn<QZ_LoginNotice>(scene)) {
            if (press(kNotice, "the notice's enter button")) notice->onClickEnterGame(nullptr);
        } else if (auto* choice = findIn<QZ_SceneInitGer>(scene)) {
            if (press(kChoice, "the first general")) choice->onClickOne(nullptr);
        } else if (auto* create = findIn<QZ_SceneRoleCreate>(scene)) {
            if (press(kCommit, "role creation's commit")) create->onCommitClicked(nullptr);
        }
    }

    // A push setting (u8 kind 2, u16 value 1), which the dev server's drop scenario answers by
    // closing the connection.
    void askForTheDrop() {
        m_dropAsked = true;
        say("enter: sending a push setting, on which the server drops the connection");
        SocketClient* client = SocketClient::getInstance();
        SocketRequest* r = client->newRequest(10150);
        r->getBuffer()->WriteUINT8(2);
        r->getBuffer()->WriteUINT16(1);
        client->sendRequest(r);
    }

    enum Press { kCommit, kChoice, kConfirm, kNotice, kPresses };
    bool press(Press which, const char* what) {
        if (m_pressed[which]) return false;
        m_pressed[which] = true;
        say("enter: pressing %s", what);
        return true;
    }

    std::string m_account;
    engine::WeakRef<engine::Scene> m_scene;
    bool m_pressed[kPresses] = {};
    bool m_inMain = false;
    bool m_dropInGame = false;
    bool m_dropAsked = false;
    bool m_reconnectSeen = false;
    long m_settled = 0;
    bool m_loginSent = false;
    bool m_awaitingLogin = false;
};

Driver* g_driver = nullptr;

void tearDown() {
    if (!g_driver) return;
    if (SocketManager::exists()) SocketManager::getInstance()->unregisterAllResponseObjectForTarget(g_driver);
    engine::safeRelease(g_driver);
}

}  // namespace

void EnterGame::setUp(int& argc, char** argv) {
    std::string account;
    bool dropInGame = false;
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--enter-game") == 0 && i + 1 < argc) {
            account = argv[++i];
            continue;
        }
        if (std::strcmp(argv[i], "--drop-in-game") == 0) {
            dropInGame = true;
            continue;
        }
        argv[kept++] = argv[i];
    }
    argc = kept;
    if (account.empty()) return;
    g_driver = new Driver(account, dropInGame);
    std::atexit(tearDown);
    engine::MainThreadQueue::getInstance()->post([] {
        engine::Director::getInstance()->getScheduler()->scheduleUpdate([](float dt) { g_driver->frame(dt); },
                                                                       g_driver, 0, false);
    });
}
