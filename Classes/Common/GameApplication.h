// The application delegate the engine drives: launch, background, foreground and the game's start.
#pragma once

#include <cstdint>

#include "engine/Application.h"
#include "engine/Geometry.h"

// Made once by the renderer start-up entry and kept for the life of the process.
class GameApplication : public engine::Application {
public:
    // The design and resource sizes the launch takes for a frame.
    struct Resolution {
        engine::Size design;
        engine::Size resource;
    };

    GameApplication() = default;
    // The delegate the renderer start-up made, or nullptr before the first start-up.
    static GameApplication* getInstance();
    // Made by the first renderer start-up; later start-ups find it.
    static GameApplication* start();
    // Forgets the delegate (tests and the runner's end; the process keeps it otherwise).
    static void purge();

    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
    // After the intro video: the login background and its music.
    void goGame();

    static Resolution chooseResolution(float width, float height);
    uint32_t getBackgroundTime() const { return m_backgroundTime; }

    // Seconds away at which coming back forces a reconnection while in the game.
    static constexpr uint32_t kReconnectAfter = 301;

private:
    uint32_t m_backgroundTime = 0;
};
