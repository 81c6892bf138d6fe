#include "ShareDemo.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

#include "Common/SocketClient.h"
#include "Game/Item/RewardTempleteValue.h"
#include "Game/Login/QZ_LayerFirstLogin.h"
#include "Game/Login/QZ_ServerList.h"
#include "Game/Role/QZ_LayerRoleLevelUp.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/UI/QZ_LayerRewardMore.h"
#include "SinaWeibo/QZ_LayerWeiboShare.h"
#include "engine/ControlButton.h"
#include "engine/Director.h"
#include "engine/MainThreadQueue.h"
#include "engine/Scene.h"
#include "engine/Scheduler.h"
#include "engine/TouchDispatcher.h"
#include "platform/DesktopShell.h"

namespace {

// Frames before the popup opens at the earliest (it opens once the login road rests on the
// first-login screen with the server list, after that screen has dropped the earlier
// connection), frames the chat
// app's creation throttle is waited out, and frames and real seconds the reward may take before
// the demo gives up (the socket pauses a real second after connecting, and --fast frames take
// no real time).
constexpr long kSettleFrames = 150;
constexpr long kRestFrames = 30;
constexpr long kThrottleFrames = 320;
constexpr long kRewardFrames = 900;
constexpr double kRewardSeconds = 10.0;

class Demo : public engine::Ref {
public:
    explicit Demo(platform::DesktopShell* shell) : m_shell(shell) {}

    void frame(float) {
        if (m_step == Step::Done) return;
        ++m_frames;
        switch (m_step) {
            case Step::Settle:
                // Only once the account check has answered: it makes a new socket client, which
                // forgets any server named before.
                if (atFirstLogin() && m_frames >= kSettleFrames) openLevelUp();
                break;
            case Step::Share:
                pressShare();
                break;
            case Step::Confirm:
                if (m_frames >= kThrottleFrames) pressConfirm();
                break;
            case Step::Reward:
                waitForReward();
                break;
            case Step::Done:
                break;
        }
        std::fflush(stdout);
    }
    bool busy() const { return m_step != Step::Done; }

private:
    enum class Step { Settle, Share, Confirm, Reward, Done };

    void finish(const char* why) {
        if (why) std::printf("share: %s\n", why);
        m_step = Step::Done;
    }
    void touch(const char* member, engine::Node* node) {
        engine::Size s = node->getContentSize();
        engine::Point at = node->convertToWorldSpace(engine::Point(s.width / 2, s.height / 2));
        std::printf("share: touching %s at (%.0f, %.0f)\n", member, at.x, at.y);
        engine::Director::getInstance()->getTouchDispatcher()->injectTap(1, at);
    }

    static QZ_LayerFirstLogin* findFirstLogin(engine::Node* node) {
        if (auto* screen = dynamic_cast<QZ_LayerFirstLogin*>(node)) return screen;
        if (engine::Array* children = node->getChildren())
            for (engine::Ref* child : *children)
                if (QZ_LayerFirstLogin* screen = findFirstLogin(static_cast<engine::Node*>(child))) return screen;
        return nullptr;
    }
    // The login road rests: the first-login screen holds the server list and the account check
    // has answered (its end drops every registration made before it), for a few frames.
    bool atFirstLogin() {
        engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
        QZ_LayerFirstLogin* screen = scene ? findFirstLogin(scene) : nullptr;
        QZ_ServerList* servers = QZ_ServerList::getInstance();
        bool resting = screen && !screen->isBusy() && servers->getServerCount() > 0 && !servers->getAccountID().empty();
        m_restingFrames = resting ? m_restingFrames + 1 : 0;
        return m_restingFrames >= kRestFrames;
    }

    void openLevelUp() {
        // The share's reward comes from the game server the list names first: before the login
        // the socket client has none yet.
        QZ_ServerList* servers = QZ_ServerList::getInstance();
        if (servers->getServerCount() > 0) {
            const QZ_ServerEntry& first = servers->getServers().front();
            SocketClient::getInstance();
            SocketClient::setServerIP(first.address);
            SocketClient::setServerPort(first.port);
        }
        engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
        QZ_RoleData* role = QZ_RoleData::getInstance();
        role->setLevel(10);
        QZ_LayerRoleLevelUp* popup = scene ? QZ_LayerRoleLevelUp::create(9, 5, 50) : nullptr;
        if (!popup) return finish("no level-up popup");
        scene->addChild(popup, 4);
        m_levelUp = popup;
        std::printf("share: level-up popup from level 9 to %d (%s)\n", role->getLevel(), popup->getLayoutFile().c_str());
        m_step = Step::Share;
    }
    void pressShare() {
        QZ_LayerRoleLevelUp* popup = m_levelUp.get();
        if (!popup || !popup->getShareButton()) return finish("the level-up popup has no share button");
        touch("m_pGoShare", popup->getShareButton());
        engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
        for (engine::Ref* child : *scene->getChildren())
            if (auto* share = dynamic_cast<QZ_LayerWeiboShare*>(child)) m_share = share;
        QZ_LayerWeiboShare* share = m_share.get();
        if (!share) return finish("no share popup");
        std::printf("share: share popup with \"%s\"\n", share->getShownText().c_str());
        m_frames = 0;
        m_step = Step::Confirm;
    }
    void pressConfirm() {
        QZ_LayerWeiboShare* share = m_share.get();
        if (!share || !share->getConfirmButton()) return finish("the share popup went");
        touch("m_onOk", share->getConfirmButton());
        m_frames = 0;
        m_confirmed = std::chrono::steady_clock::now();
        m_step = Step::Reward;
    }
    void waitForReward() {
        QZ_LayerWeiboShare* share = m_share.get();
        auto* rewards = share ? dynamic_cast<QZ_LayerRewardMore*>(share->getSubLayer()) : nullptr;
        if (!rewards) {
            // The reply takes real time: --fast frames would otherwise spin (and send heartbeats)
            // by the thousand while it comes.
            std::this_thread::sleep_for(std::chrono::milliseconds(16));
            double waited =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - m_confirmed).count();
            if (m_frames >= kRewardFrames && waited >= kRewardSeconds) {
                printShellCalls();
                finish("no reward came");
            }
            return;
        }
        printShellCalls();
        std::string values;
        for (engine::Ref* r : *rewards->getRewards()) {
            auto* v = static_cast<RewardTempleteValue*>(r);
            values += " " + std::to_string(v->getType()) + ":" + std::to_string(v->getValueID()) + "x" +
                      std::to_string(v->getNumber());
        }
        std::printf("share: reward%s\n", values.c_str());
        finish(nullptr);
    }
    void printShellCalls() {
        for (const std::string& call : m_shell->shareCalls()) std::printf("share: shell %s\n", call.c_str());
    }

    platform::DesktopShell* m_shell;
    Step m_step = Step::Settle;
    long m_frames = 0;
    long m_restingFrames = 0;
    std::chrono::steady_clock::time_point m_confirmed;
    engine::WeakRef<QZ_LayerRoleLevelUp> m_levelUp;
    engine::WeakRef<QZ_LayerWeiboShare> m_share;
};

Demo* g_demo = nullptr;
bool g_wanted = false;

void tearDown() { engine::safeRelease(g_demo); }

}  // namespace

void ShareDemo::setUp(int& argc, char** argv) {
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--demo-share") == 0) {
            g_wanted = true;
            continue;
        }
        argv[kept++] = argv[i];
    }
    argc = kept;
}

void ShareDemo::start(platform::DesktopShell& shell) {
    if (!g_wanted || g_demo) return;
    g_demo = new Demo(&shell);
    std::atexit(tearDown);
    engine::MainThreadQueue::getInstance()->post([] {
        engine::Director::getInstance()->getScheduler()->scheduleUpdate([](float dt) { g_demo->frame(dt); }, g_demo,
                                                                       0, false);
    });
}

bool ShareDemo::busy() { return g_demo && g_demo->busy(); }
