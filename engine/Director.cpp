#include "engine/Director.h"

#include <algorithm>

#include "engine/ActionManager.h"
#include "engine/AutoreleasePool.h"
#include "engine/Canvas.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/MainThreadQueue.h"
#include "engine/Scene.h"
#include "engine/Scheduler.h"
#include "engine/ScreenPicture.h"
#include "engine/TouchDispatcher.h"

namespace engine {

// Kept for the life of the process: nodes destroyed late still unschedule through it.
Director* Director::getInstance() {
    static Director* director = new Director();
    return director;
}

Director::Director()
    : m_scheduler(new Scheduler()), m_actionManager(new ActionManager()), m_touchDispatcher(new TouchDispatcher()) {
    m_scheduler->scheduleUpdateForTarget(m_actionManager, schedule_selector(ActionManager::update),
                                         Scheduler::kPrioritySystem, false);
    m_lastTime = Clock::get()->now();
}

void Director::setContentScaleFactor(float scale) { m_contentScaleFactor = scale > 0.0f ? scale : 1.0f; }

void Director::setAnimationInterval(double seconds) { m_animationInterval = seconds > 0.0 ? seconds : 1.0 / 60.0; }

bool Director::isInStack(const Scene* scene) const {
    return std::find(m_sceneStack.begin(), m_sceneStack.end(), scene) != m_sceneStack.end();
}

// A scene leaving the stack before it ran still gets its cleanup at the change point.
void Director::queueCleanup(Scene* scene) {
    if (scene == m_runningScene)
        scene->release();  // the running reference keeps it until the change
    else
        m_scenesToClean.push_back(scene);
}

void Director::runWithScene(Scene* scene) {
    if (!scene) {
        log("Director::runWithScene: no scene given");
        return;
    }
    if (m_runningScene || !m_sceneStack.empty()) {
        log("Director::runWithScene: a scene is already running; use replaceScene");
        return;
    }
    pushScene(scene);
}

void Director::replaceScene(Scene* scene, const SceneTransition& transition) {
    if (!scene) {
        log("Director::replaceScene: no scene given");
        return;
    }
    if (m_sceneStack.empty()) {
        pushScene(scene, transition);
        return;
    }
    if (isInStack(scene)) {
        log("Director::replaceScene: the scene is already in the stack");
        return;
    }
    scene->retain();
    Scene* old = m_sceneStack.back();
    m_sceneStack.back() = scene;
    queueCleanup(old);
    m_nextScene = scene;
    m_lastTransition = transition;
    m_ended = false;
}

void Director::pushScene(Scene* scene, const SceneTransition& transition) {
    if (!scene) {
        log("Director::pushScene: no scene given");
        return;
    }
    if (isInStack(scene)) {
        log("Director::pushScene: the scene is already in the stack");
        return;
    }
    scene->retain();
    m_sceneStack.push_back(scene);
    m_nextScene = scene;
    m_lastTransition = transition;
    m_ended = false;
}

void Director::popScene() {
    if (m_sceneStack.empty()) return;
    if (m_sceneStack.size() == 1) {
        end();
        return;
    }
    popToSceneStackLevel(static_cast<int>(m_sceneStack.size()) - 1);
}

void Director::popToSceneStackLevel(int level) {
    if (level <= 0) {
        end();
        return;
    }
    if (static_cast<size_t>(level) >= m_sceneStack.size()) return;
    while (m_sceneStack.size() > static_cast<size_t>(level)) {
        Scene* s = m_sceneStack.back();
        m_sceneStack.pop_back();
        queueCleanup(s);
    }
    m_nextScene = m_sceneStack.back();
    m_lastTransition = SceneTransition();
}

// The change point of the frame: the old scene's exit (and cleanup when it left the stack), the
// cleanup of scenes popped without running, then the new scene's enter. Transitions finish at once.
void Director::setNextScene() {
    Scene* next = m_nextScene;
    m_nextScene = nullptr;
    Scene* old = m_runningScene;
    std::vector<Scene*> toClean;
    toClean.swap(m_scenesToClean);
    if (next != old) {
        if (old) {
            old->onExitTransitionDidStart();
            old->onExit();
            if (!isInStack(old)) old->cleanup();
        }
        if (next) next->retain();
        m_runningScene = next;
    }
    for (Scene* s : toClean) {
        if (s != next && !isInStack(s)) s->cleanup();
        s->release();
    }
    if (next != old) {
        if (old) old->release();
        if (next) {
            next->onEnter();
            next->onEnterTransitionDidFinish();
        }
    }
}

// Exit and cleanup of every scene; used by end() and reset().
void Director::purgeScenes() {
    m_nextScene = nullptr;
    Scene* running = m_runningScene;
    m_runningScene = nullptr;
    if (running) {
        if (running->isRunning()) {
            running->onExitTransitionDidStart();
            running->onExit();
        }
        running->cleanup();
    }
    std::vector<Scene*> stack;
    stack.swap(m_sceneStack);
    std::vector<Scene*> toClean;
    toClean.swap(m_scenesToClean);
    for (Scene* s : stack) {
        if (s != running) s->cleanup();
        s->release();
    }
    for (Scene* s : toClean) {
        s->cleanup();
        s->release();
    }
    if (running) running->release();
}

void Director::startAnimation() {
    if (m_animating) return;
    m_animating = true;
    resetDeltaTime();
}

void Director::resume() {
    if (!m_paused) return;
    m_paused = false;
    resetDeltaTime();
}

void Director::resetDeltaTime() { m_lastTime = Clock::get()->now(); }

// dt from the process clock; a clock that went back gives 0.
void Director::calculateDeltaTime() {
    double now = Clock::get()->now();
    double dt = now - m_lastTime;
    m_lastTime = now;
    m_deltaTime = dt > 0.0 ? static_cast<float>(dt) : 0.0f;
}

void Director::updateStats() {
    if (!m_displayStats) return;
    ++m_statFrames;
    m_statTime += m_deltaTime;
    if (m_statTime >= 0.5) {
        m_frameRate = static_cast<float>(m_statFrames / m_statTime);
        m_statFrames = 0;
        m_statTime = 0.0;
    }
}

// The frame opens before the queue runs, so a timer that a queued call schedules is first
// considered by the next frame's pass, like one scheduled by the pass itself.
void Director::mainLoop() {
    if (m_animating) calculateDeltaTime();
    m_scheduler->beginFrame();
    MainThreadQueue::getInstance()->drain();
    if (m_endPending) {
        m_endPending = false;
        purgeScenes();
        m_ended = true;
    } else if (m_animating) {
        if (!m_paused) m_scheduler->update(m_deltaTime);
        if (m_nextScene) setNextScene();
        if (m_runningScene) visitRunningScene();
        ++m_totalFrames;
        updateStats();
    }
    AutoreleasePool::getInstance()->clear();
}

void Director::requestPicture(std::function<void(const Canvas*)> done) { m_pictureRequest = std::move(done); }

// A requested picture is taken by this frame's own visit, so the screen's once-a-frame work (a
// window's deferred redraw) runs once as in any frame.
void Director::visitRunningScene() {
    if (!m_pictureRequest) {
        m_runningScene->visit();
        return;
    }
    std::function<void(const Canvas*)> done = std::move(m_pictureRequest);
    m_pictureRequest = nullptr;
    std::unique_ptr<Canvas> picture = ScreenPicture::draw(*m_runningScene, m_view);
    done(picture.get());
}

void Director::reset() {
    m_pictureRequest = nullptr;
    purgeScenes();
    m_touchDispatcher->reset();
    m_scheduler->unscheduleAll();
    m_scheduler->setTimeScale(1.0f);
    m_actionManager->removeAllActions();
    m_view.reset();
    m_lastTransition = SceneTransition();
    m_contentScaleFactor = 1.0f;
    m_animationInterval = 1.0 / 60.0;
    m_displayStats = false;
    m_animating = true;
    m_paused = false;
    m_endPending = false;
    m_ended = false;
    m_deltaTime = 0.0f;
    m_totalFrames = 0;
    m_statFrames = 0;
    m_statTime = 0.0;
    m_frameRate = 0.0f;
    resetDeltaTime();
}

}  // namespace engine
