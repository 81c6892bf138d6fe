/*
 * Shows the game's message prompts on a live scene and prints what becomes of them. A scheduler
 * callback waits for a scene to settle, shows a two-button box and a toast together, taps the
 * box's first button, and once both are gone shows an edit box. The prompts are found again by tag
 * on each frame instead of being held, so their disappearance is noticed whatever caused it. A
 * change of scene before that point starts the sequence over.
 */
#include "MessageDemo.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "Game/UI/QZ_Message.h"
#include "Game/UI/QZ_MessageBox2.h"
#include "Game/UI/QZ_MessageBox4.h"
#include "Game/UI/QZ_MessageEditDeleate.h"
#include "engine/ControlButton.h"
#include "engine/Director.h"
#include "engine/MainThreadQueue.h"
#include "engine/Scene.h"
#include "engine/Scheduler.h"
#include "engine/TouchDispatcher.h"

namespace {

// Frames a scene runs before the demo shows on it (the start scenes change quickly), and frames
// after the show at which the box's first button is pressed.
constexpr long kSettleFrames = 10;
constexpr long kPressFrame = 30;

class Demo : public engine::Ref, public QZ_MessageEditDeleate {
public:
    void setString(const char* text) override { std::printf("message: edit box gave \"%s\"\n", text); }
    void frame(float) {
        engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
        if (!scene) return;
        // Also true on the first frame, when no scene is stored yet. m_done and m_editShown are
        // left as they are, so prompts that have already run their course are not shown again.
        if (scene != m_scene.get()) {
            // A scene that goes takes its prompts along: the demo starts again on the next one.
            if (m_frames > 0 && !m_done) {
                std::printf("message: the scene changed; its prompts went with it\n");
                m_frames = 0;
            }
            m_scene = scene;
            // Settling is counted per scene, so several quick changes in a row each start the wait
            // from zero.
            m_settled = 0;
            m_boxShown = m_toastShown = false;
        }
        // Reached on the frame after the last prompt went; from then on nothing else is done.
        if (m_done) {
            // Then the edit-box prompt, which stays until its button is pressed.
            if (!m_editShown) {
                m_editShown = true;
                QZ_Message::sharedQZ_Message()->showEditBox("名字", "输入名字", "确定", this);
                std::printf("message: edit box shown\n");
            }
            return;
        }
        if (m_frames == 0) {
            // The first nine frames return here and the tenth shows the prompts.
            if (++m_settled < kSettleFrames) return;
            show(scene);
        }
        // Becomes 1 in the very frame that showed the prompts, so the frames since the show are
        // one less: a toast first missed at 121 is printed as gone after 120.
        ++m_frames;
        bool toast = scene->getChildByTag(QZ_Message::kTagToast) != nullptr;
        if (m_toastShown && !toast) {
            std::printf("message: toast gone after %ld frames\n", m_frames - 1);
            m_toastShown = false;
            // Whichever prompt goes last ends the demo. If both go in the same frame, this gives
            // false because the box still counts as shown, and the box's branch below then gives
            // true.
            m_done = !m_boxShown;
        }
        QZ_MessageBox2* box = dynamic_cast<QZ_MessageBox2*>(scene->getChildByTag(QZ_Message::kTagBox));
        // One more than the constant for the same reason, so the press comes 30 frames after the
        // show. A box that has already gone is not pressed.
        if (m_frames == kPressFrame + 1 && box) press(box);
        if (m_boxShown && !box) {
            std::printf("message: box gone\n");
            m_boxShown = false;
            m_done = !m_toastShown;
        }
        std::fflush(stdout);
    }
    void onFirst(engine::Ref*) { std::printf("message: box button 1 pressed\n"); }
    void onSecond(engine::Ref*) { std::printf("message: box button 2 pressed\n"); }

private:
    void show(engine::Scene* scene) {
        QZ_Message* message = QZ_Message::sharedQZ_Message();
        // Cleared first, so the list printed at the end holds just the calls made by this show.
        message->clearCalls();
        message->showMessage("提示", "确定要离开吗？", "确定", "取消", this, menu_selector(Demo::onFirst),
                             menu_selector(Demo::onSecond));
        message->showMessage("体力不足");
        // Each flag is set only for a prompt really found on the scene, so frame does not report
        // the going of one that never appeared.
        if (auto* box = dynamic_cast<QZ_MessageBox2*>(scene->getChildByTag(QZ_Message::kTagBox))) {
            m_boxShown = true;
            std::printf("message: box shown (tag %d, z %d): title \"%s\", text \"%s\", buttons \"%s\" and \"%s\"\n",
                        box->getTag(), box->getZOrder(), box->getTitle().c_str(), box->getText().c_str(),
                        box->getButton1().c_str(), box->getButton2().c_str());
        }
        if (auto* toast = dynamic_cast<QZ_MessageBox4*>(scene->getChildByTag(QZ_Message::kTagToast))) {
            m_toastShown = true;
            std::printf("message: toast shown (tag %d, z %d): \"%s\"\n", toast->getTag(), toast->getZOrder(),
                        toast->getText().c_str());
        }
        for (const std::string& line : message->calls()) std::printf("message: service %s\n", line.c_str());
    }
    // A touch on the first button of the pair, where it is on the screen.
    void press(QZ_MessageBox2* box) {
        engine::ControlButton* ok = box->getOkButton();
        if (!ok) return;
        // Half the button's size is its centre in its own coordinates, (50, 20) for one of 100 by
        // 40, and the conversion finds where that lies on the screen.
        engine::Point at = ok->convertToWorldSpace(
            engine::Point(ok->getContentSize().width / 2, ok->getContentSize().height / 2));
        std::printf("message: touching \"%s\" at (%.0f, %.0f)\n", box->getButton1().c_str(), at.x, at.y);
        // The tap goes through the dispatcher like a finger's, so the box's own touch handling is
        // exercised, which calling onFirst directly would pass by.
        engine::Director::getInstance()->getTouchDispatcher()->injectTap(1, at);
    }

    // Weak, so the demo does not keep a scene alive that the director has dropped.
    engine::WeakRef<engine::Scene> m_scene;
    long m_settled = 0;
    long m_frames = 0;  // since the show
    bool m_boxShown = false;
    bool m_toastShown = false;
    bool m_done = false;
    bool m_editShown = false;
};

Demo* g_demo = nullptr;

void tearDown() { engine::safeRelease(g_demo); }

}  // namespace

void MessageDemo::setUp(int& argc, char** argv) {
    bool wanted = false;
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--demo-message") == 0) {
            wanted = true;
            continue;
        }
        argv[kept++] = argv[i];
    }
    argc = kept;
    if (!wanted) return;
    g_demo = new Demo();
    std::atexit(tearDown);
    // Waits for the main thread's queue, as the scheduler is needed. The callback goes through
    // g_demo, which holds the demo's reference until tearDown releases it at exit.
    engine::MainThreadQueue::getInstance()->post([] {
        engine::Director::getInstance()->getScheduler()->scheduleUpdate([](float dt) { g_demo->frame(dt); }, g_demo,
                                                                       0, false);
    });
}
