// The director: owns the view, the scheduler, the action manager and the touch dispatcher, keeps the
// scene stack and runs one frame per mainLoop().
#pragma once

#include <functional>
#include <vector>

#include "engine/GLView.h"
#include "engine/Geometry.h"
#include "engine/SceneTransition.h"

namespace engine {

class ActionManager;
class Canvas;
class Scene;
class Scheduler;
class TouchDispatcher;

// One frame, in order: the main-thread queue; the scheduler pass (one step of every running action,
// per-frame updates, interval timers); a pending scene change; the visit of the running scene; the
// autorelease pool. Scene changes asked for at any time take effect at the next frame's change
// point, so until then the running scene is the old one.
class Director {
public:
    static Director* getInstance();

    GLView* getOpenGLView() { return &m_view; }
    Scheduler* getScheduler() const { return m_scheduler; }
    ActionManager* getActionManager() const { return m_actionManager; }
    TouchDispatcher* getTouchDispatcher() const { return m_touchDispatcher; }

    // Design points (the frame size until a design resolution is set).
    Size getWinSize() const { return m_view.getDesignResolutionSize(); }
    Size getWinSizeInPixels() const { return getWinSize() * m_contentScaleFactor; }
    Size getVisibleSize() const { return m_view.getVisibleSize(); }
    Point getVisibleOrigin() const { return m_view.getVisibleOrigin(); }
    // Frame pixels (y down) to world points and back.
    Point convertToGL(const Point& viewPoint) const { return m_view.convertToWorld(viewPoint); }
    Point convertToUI(const Point& worldPoint) const { return m_view.convertToView(worldPoint); }
    void setContentScaleFactor(float scale);
    float getContentScaleFactor() const { return m_contentScaleFactor; }

    void setAnimationInterval(double seconds);
    double getAnimationInterval() const { return m_animationInterval; }
    void setDisplayStats(bool show) { m_displayStats = show; }
    bool isDisplayStats() const { return m_displayStats; }
    // Frames per second over the last half second (kept while statistics are shown).
    float getFrameRate() const { return m_frameRate; }
    float getDeltaTime() const { return m_deltaTime; }
    unsigned long getTotalFrames() const { return m_totalFrames; }

    // --- scenes
    Scene* getRunningScene() const { return m_runningScene; }
    Scene* getNextScene() const { return m_nextScene; }
    void runWithScene(Scene* scene);
    void replaceScene(Scene* scene) { replaceScene(scene, SceneTransition()); }
    void replaceScene(Scene* scene, const SceneTransition& transition);
    void pushScene(Scene* scene) { pushScene(scene, SceneTransition()); }
    void pushScene(Scene* scene, const SceneTransition& transition);
    // Popping the last scene ends the director.
    void popScene();
    void popToRootScene() { popToSceneStackLevel(1); }
    // Keeps the bottom `level` scenes; level 0 ends the director.
    void popToSceneStackLevel(int level);
    size_t getSceneCount() const { return m_sceneStack.size(); }
    const SceneTransition& getLastTransition() const { return m_lastTransition; }

    // --- frame loop
    // A stopped loop (in the background) still runs the main-thread queue and the pool, nothing else.
    void stopAnimation() { m_animating = false; }
    void startAnimation();
    bool isAnimating() const { return m_animating; }
    // A paused director skips the scheduler pass but still visits.
    void pause() { m_paused = true; }
    void resume();
    bool isPaused() const { return m_paused; }
    void mainLoop();
    // The next frame's visit of the running scene also draws it into a picture of the frame size
    // (engine/ScreenPicture.h); done gets the picture right after that visit (none when the frame
    // size is empty). A request replaces one not yet served. Frames without one draw nothing.
    void requestPicture(std::function<void(const Canvas*)> done);
    bool isPictureRequested() const { return static_cast<bool>(m_pictureRequest); }
    // The next frame removes every scene (exit and cleanup) and the director counts as ended.
    void end() { m_endPending = true; }
    bool isEnded() const { return m_ended; }
    // Measures the next frame's dt from now (after a clock change).
    void resetDeltaTime();

    // Back to a fresh director: scenes removed (exit, cleanup), timers, actions and touch handlers
    // dropped, view and settings to defaults. For tests and the runner's restarts.
    void reset();

private:
    Director();
    void setNextScene();
    void purgeScenes();
    void calculateDeltaTime();
    void updateStats();
    bool isInStack(const Scene* scene) const;
    void queueCleanup(Scene* scene);
    void visitRunningScene();

    GLView m_view;
    Scheduler* m_scheduler;
    ActionManager* m_actionManager;
    TouchDispatcher* m_touchDispatcher;

    std::vector<Scene*> m_sceneStack;     // retained
    std::vector<Scene*> m_scenesToClean;  // retained; popped without running, cleaned at the change
    Scene* m_runningScene = nullptr;      // retained
    Scene* m_nextScene = nullptr;
    SceneTransition m_lastTransition;
    std::function<void(const Canvas*)> m_pictureRequest;

    float m_contentScaleFactor = 1.0f;
    double m_animationInterval = 1.0 / 60.0;
    bool m_displayStats = false;
    bool m_animating = true;
    bool m_paused = false;
    bool m_endPending = false;
    bool m_ended = false;
    double m_lastTime = 0.0;
    float m_deltaTime = 0.0f;
    unsigned long m_totalFrames = 0;
    unsigned m_statFrames = 0;
    double m_statTime = 0.0;
    float m_frameRate = 0.0f;
};

}  // namespace engine
