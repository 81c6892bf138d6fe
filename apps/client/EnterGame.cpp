/*
 * Plays the client unattended from the first login to the main scene, on behalf of a run named on
 * the command line. setUp strips its own arguments and schedules a Driver, whose frame method
 * looks at the running scene, waits for it to settle and then calls the handler of the button a
 * player would press. Nothing is queued ahead: each step follows from the screen found in that
 * frame, and flags keep a screen from being pressed again. Login comes first, and pressOn takes
 * over once it has been sent.
 */
#include "EnterGame.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "Common/SocketClient.h"
#include "Common/SocketManager.h"
#include "Game/Activity/QZ_LayerTutorialDialog.h"
#include "Game/Login/QZ_LayerFirstLogin.h"
#include "Game/Login/QZ_LayerGerBuyConfirm.h"
#include "Game/Login/QZ_LoginNotice.h"
#include "Game/Login/QZ_SceneInitGer.h"
#include "Game/Login/QZ_SceneLoading.h"
#include "Game/Login/QZ_SceneReconnect.h"
#include "Game/Login/QZ_SceneRoleCreate.h"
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
    // The static_cast is sound because the predicate lets through only nodes that passed
    // dynamic_cast to the same type; null, when none is found, stays null.
    return static_cast<T*>(engine::findNode(scene, [](engine::Node* n) { return dynamic_cast<T*>(n) != nullptr; }));
}

class Driver : public engine::Ref {
public:
    Driver(std::string account, bool dropInGame) : m_account(std::move(account)), m_dropInGame(dropInGame) {}

    void frame(float) {
        engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
        if (!scene) return;
        // A changed scene starts the count again, so a new screen is never pressed on the strength
        // of frames its predecessor was shown.
        if (scene != m_scene.get()) {
            m_scene = scene;
            m_settled = 0;
        }
        // The count goes from 0 to 1 in the very frame a scene is first seen. Frames 1 to 19
        // return here, the 20th goes on, and so does each later one until the scene changes.
        if (++m_settled < kSettleFrames) return;
        if (!m_loginSent) {
            if (QZ_LayerFirstLogin* screen = findIn<QZ_LayerFirstLogin>(scene)) login(screen);
            return;
        }
        pressOn(scene);
    }

private:
    // Being static, it has no hidden object argument, so the format is argument 1 in the
    // attribute; as an ordinary member it would be 2. The flush puts each line out at once, even
    // into a pipe.
    static void say(const char* format, ...) __attribute__((format(printf, 1, 2))) {
        va_list args;
        va_start(args, format);
        std::vprintf(format, args);
        va_end(args);
        std::printf("\n");
        std::fflush(stdout);
    }

    // The login road's own first-login screen logs in once the platform login has reached the
    // account server (the store holds its servers and account): 12301, 10001, then the story,
    // role creation or the loading, as the screen decides.
    void login(QZ_LayerFirstLogin* screen) {
        QZ_ServerList* store = QZ_ServerList::getInstance();
        // Tried again each frame until all three conditions hold. m_loginSent is set only past
        // this point, so a screen that is not ready yet does not use up the single login.
        if (screen->isBusy() || store->getServerCount() == 0 || store->getAccountID().empty()) return;
        m_loginSent = true;
        say("enter: pressing the first-login screen's login (run %s, account %s)", m_account.c_str(),
            store->getAccountID().c_str());
        screen->onLoginClicked(nullptr, 0);
    }

    // Presses on the screen now showing; each kind of screen once, nothing while a loading runs.
    void pressOn(engine::Scene* scene) {
        // Looked for before the main scene, whose branch returns early and would leave a
        // lost-connection box in it unanswered. The text is compared so that other boxes under the
        // same tag are not confirmed.
        if (auto* box = dynamic_cast<QZ_MessageBox2*>(scene->getChildByTag(QZ_Message::kTagBox))) {
            if (box->getText() == kLostConnectionText) {
                say("enter: connection lost, pressing the reconnection");
                box->onConfirmClicked2(nullptr);
                return;
            }
        }
        if (findIn<QZ_SceneMain>(scene)) {
            // m_inMain makes this happen on arrival, not on each frame. After a reconnection the
            // scene is announced again, but m_dropAsked keeps the push setting from being sent a
            // second time.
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
            // Lets the login notice be pressed once more after the reconnection. The other flags
            // stay set, since the role and the first general are chosen once. m_reconnectSeen
            // limits this to the first reconnect scene.
            m_pressed[kNotice] = false;
            say("enter: reconnect scene");
        }
        if (findIn<QZ_SceneLoading>(scene)) return;
        if (auto* dialog = findIn<QZ_LayerTutorialDialog>(scene)) {
            // Remembers the dialog closed last, so one that lingers for some frames is not closed
            // twice, while a new dialog object is closed in its turn.
            if (dialog != m_dialog.get()) {
                m_dialog = dialog;
                say("enter: closing the story's dialog");
                dialog->close();
            }
            return;
        }
        // The confirm is tested before the first general's scene. Were both found together in the
        // other order, the already pressed choice would take the branch each frame and the confirm
        // would never be reached.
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

    // kPresses is the count that sizes m_pressed, so a new kind belongs before it.
    enum Press { kCommit, kChoice, kConfirm, kNotice, kPresses };
    // Returns true the first time for each kind and marks it before the caller runs the handler,
    // so a handler that changes the screen cannot lead to a second press.
    bool press(Press which, const char* what) {
        if (m_pressed[which]) return false;
        m_pressed[which] = true;
        say("enter: pressing %s", what);
        return true;
    }

    std::string m_account;
    engine::WeakRef<engine::Scene> m_scene;
    engine::WeakRef<QZ_LayerTutorialDialog> m_dialog;
    bool m_pressed[kPresses] = {};
    bool m_inMain = false;
    bool m_dropInGame = false;
    bool m_dropAsked = false;
    bool m_reconnectSeen = false;
    long m_settled = 0;
    bool m_loginSent = false;
};

// Holds the reference that came with new. The scheduled callback reads it on each frame, and
// tearDown releases it at exit.
Driver* g_driver = nullptr;

void tearDown() {
    if (!g_driver) return;
    engine::safeRelease(g_driver);
}

}  // namespace

void EnterGame::setUp(int& argc, char** argv) {
    std::string account;
    bool dropInGame = false;
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        // Without a following value the option is not taken and stays among the ordinary
        // arguments.
        if (std::strcmp(argv[i], "--enter-game") == 0 && i + 1 < argc) {
            account = argv[++i];
            continue;
        }
        if (std::strcmp(argv[i], "--drop-in-game") == 0) {
            dropInGame = true;
            continue;
        }
        // Moves the remaining arguments down in place. For "app --enter-game r1 --drop-in-game -x"
        // argc is 5; "-x" lands in argv[1], kept ends at 2 and argc becomes 2.
        argv[kept++] = argv[i];
    }
    argc = kept;
    // "--drop-in-game" alone is removed from the arguments but starts nothing.
    if (account.empty()) return;
    g_driver = new Driver(account, dropInGame);
    std::atexit(tearDown);
    // Scheduling goes through the main-thread queue, so the director's scheduler is first used
    // when that queue runs, not during setUp.
    engine::MainThreadQueue::getInstance()->post([] {
        engine::Director::getInstance()->getScheduler()->scheduleUpdate([](float dt) { g_driver->frame(dt); },
                                                                       g_driver, 0, false);
    });
}
