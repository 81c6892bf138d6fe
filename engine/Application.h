// The application base: launch, background and foreground callbacks, and the frame loop.
#pragma once

namespace engine {

class ManualClock;

// The game derives from it and sets up its first scene in applicationDidFinishLaunching(). run()
// launches, then runs frames until the director ends, quit() is called or the frame limit is reached:
// in real time (sleeping to the animation interval) or, with a fixed step, as fast as it can on a
// manual clock advanced by that step each frame.
class Application {
public:
    Application();
    virtual ~Application();
    static Application* getInstance();

    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() {}
    virtual void applicationWillEnterForeground() {}

    // Launches and runs the frame loop. Returns 0, or 1 when launching failed.
    int run();
    // Only the launch, as a phone shell starts the game: its renderer then drives the frames
    // (Director::mainLoop), or runLoop() does. Returns what applicationDidFinishLaunching returned.
    bool launch();
    // The frame loop of run() without the launch.
    int runLoop();
    void quit() { m_quit = true; }
    // Negative: no limit.
    void setFrameLimit(long frames) { m_frameLimit = frames; }
    // Seconds per frame on a manual clock; 0 runs on the real clock.
    void setFixedStep(double seconds) { m_fixedStep = seconds; }
    long getFramesRun() const { return m_framesRun; }
    void setAnimationInterval(double seconds);

    // What the shell calls when the app leaves the screen and comes back.
    void enterBackground() { applicationDidEnterBackground(); }
    void enterForeground() { applicationWillEnterForeground(); }

private:
    int loop(bool launchFirst);

    long m_frameLimit = -1;
    double m_fixedStep = 0.0;
    long m_framesRun = 0;
    bool m_quit = false;
};

}  // namespace engine
