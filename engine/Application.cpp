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
    if (g_application == this) g_application = nullptr;
}

Application* Application::getInstance() { return g_application; }

void Application::setAnimationInterval(double seconds) { Director::getInstance()->setAnimationInterval(seconds); }

int Application::run() {
    MainThreadQueue::setMainThread();
    Director* director = Director::getInstance();
    std::unique_ptr<ManualClock> fastClock;
    if (m_fixedStep > 0.0) {
        fastClock.reset(new ManualClock(RealClock().wallTime()));
        Clock::set(fastClock.get());
        director->resetDeltaTime();
    }
    if (!applicationDidFinishLaunching()) {
        if (fastClock) Clock::set(nullptr);
        return 1;
    }
    m_quit = false;
    while (!m_quit && !director->isEnded() && (m_frameLimit < 0 || m_framesRun < m_frameLimit)) {
        if (fastClock) {
            fastClock->advance(m_fixedStep);
            director->mainLoop();
        } else {
            double start = Clock::get()->now();
            director->mainLoop();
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
