// Desktop runner: boots the game library as the shell would and runs its main loop.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "GameLink.h"
#include "engine/Application.h"
#include "engine/Director.h"
#include "engine/Layer.h"
#include "engine/Log.h"
#include "engine/Scene.h"

namespace {

struct Options {
    int width = 960;
    int height = 640;
    long frames = 60;
    bool fast = false;
};

void usage() {
    std::printf(
        "usage: qzclient [--width W] [--height H] [--frames N] [--fast]\n"
        "  --width, --height  frame size in pixels (960 x 640)\n"
        "  --frames N         frames to run (60); 0 runs until the director ends\n"
        "  --fast             step 1/60 s per frame on a manual clock, without sleeping\n");
}

// Parses the command line; false (after a message) on anything it does not know.
bool parse(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto number = [&](long& out) {
            if (i + 1 >= argc) return false;
            char* end = nullptr;
            out = std::strtol(argv[++i], &end, 10);
            return end && *end == '\0' && out >= 0;
        };
        long v = 0;
        if (a == "--fast") {
            o.fast = true;
        } else if (a == "--width" && number(v) && v > 0) {
            o.width = static_cast<int>(v);
        } else if (a == "--height" && number(v) && v > 0) {
            o.height = static_cast<int>(v);
        } else if (a == "--frames" && number(v)) {
            o.frames = v;
        } else if (a == "--help" || a == "-h") {
            usage();
            std::exit(0);
        } else {
            std::fprintf(stderr, "qzclient: bad option %s\n", a.c_str());
            usage();
            return false;
        }
    }
    return true;
}

// The application as the shell starts it: the frame size, then the first scene.
class RunnerApp : public engine::Application {
public:
    explicit RunnerApp(const Options& o) : m_options(o) {}

    bool applicationDidFinishLaunching() override {
        engine::Director* director = engine::Director::getInstance();
        director->getOpenGLView()->setFrameSize(static_cast<float>(m_options.width),
                                                static_cast<float>(m_options.height));
        director->setAnimationInterval(1.0 / 60.0);
        engine::Scene* scene = engine::Scene::create();
        scene->addChild(engine::Layer::create());
        director->runWithScene(scene);
        return true;
    }

private:
    Options m_options;
};

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!GameLink::setUp(argc, argv)) return 2;
    if (!parse(argc, argv, options)) return 2;
    RunnerApp app(options);
    app.setFrameLimit(options.frames > 0 ? options.frames : -1);
    if (options.fast) app.setFixedStep(1.0 / 60.0);
    int rc = app.run();
    engine::Director* director = engine::Director::getInstance();
    std::printf("qzclient: %ld frames at %dx%d%s\n", app.getFramesRun(), options.width, options.height,
                options.fast ? " (fast)" : "");
    if (engine::Scene* running = director->getRunningScene()) std::printf("%s", running->describeTree().c_str());
    director->reset();
    return rc;
}
