/*
 * Registers the current application and drives the director frame by frame, paced by sleeping on
 * the real clock or by stepping a manual one. run() and runLoop() share one loop and differ only
 * in whether the launch comes first.
 */
#include "engine/Application.h"

#include <chrono>
#include <memory>
#include <thread>

#include "engine/Clock.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/MainThreadQueue.h"

namespace engine {

namespace {
Application* g_application = nullptr;
}

Application::Application() {
    if (g_application) log("Application: a second application replaces the first");
    g_application = this;
}

Application::~Application() {
    // A later application may have taken the slot, and destroying the older one must not clear it.
    if (g_application == this) g_application = nullptr;
}

Application* Application::getInstance() { return g_application; }

void Application::setAnimationInterval(double seconds) { Director::getInstance()->setAnimationInterval(seconds); }

bool Application::launch() {
    MainThreadQueue::setMainThread();
    return applicationDidFinishLaunching();
}

int Application::run() { return loop(true); }

int Application::runLoop() { return loop(false); }

// The frame loop, optionally after the launch; with a fixed step it runs on its own manual clock
// (started at the real wall time) and gives the previous clock back at the end.
int Application::loop(bool launchFirst) {
    MainThreadQueue::setMainThread();
    Director* director = Director::getInstance();
    // Owned by this call, so every return after it is installed has to take it out of Clock first.
    std::unique_ptr<ManualClock> fastClock;
    if (m_fixedStep > 0.0) {
        fastClock.reset(new ManualClock(RealClock().wallTime()));
        Clock::set(fastClock.get());
        director->resetDeltaTime();
    }
    if (launchFirst && !applicationDidFinishLaunching()) {
        if (fastClock) Clock::set(nullptr);
        return 1;
    }
    m_quit = false;
    // The frame count carries over between calls: with a limit of 10 and 10 frames already run,
    // the body is not entered.
    while (!m_quit && !director->isEnded() && (m_frameLimit < 0 || m_framesRun < m_frameLimit)) {
        if (fastClock) {
            fastClock->advance(m_fixedStep);
            director->mainLoop();
        } else {
            double start = Clock::get()->now();
            director->mainLoop();
            // Only the unused part of the interval is slept: a frame taking 0.005 of 0.016 seconds
            // sleeps 0.011, and an overlong one is followed by the next at once.
            double left = director->getAnimationInterval() - (Clock::get()->now() - start);
            if (left > 0.0) std::this_thread::sleep_for(std::chrono::duration<double>(left));
        }
        ++m_framesRun;
    }
    if (fastClock) {
        Clock::set(nullptr);
        director->resetDeltaTime();
    }
    return 0;
}

}  // namespace engine
