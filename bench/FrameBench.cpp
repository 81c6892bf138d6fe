// The cost of one steady-state frame: a screen of nodes with timers and running actions.
#include <benchmark/benchmark.h>

#include "engine/Actions.h"
#include "engine/Clock.h"
#include "engine/Director.h"
#include "engine/Layer.h"
#include "engine/Scene.h"

using namespace engine;

namespace {

// The callback just adds a float, so nearly all the time measured is the engine's own work.
struct Busy : Node {
    float total = 0;
    void tick(float dt) { total += dt; }
};

void BM_Frame(benchmark::State& state) {
    ManualClock clock;
    // Time moves only through advance(), so each iteration is the same 1/60 s step on any machine.
    Clock::set(&clock);
    Director* director = Director::getInstance();
    director->reset();
    director->getOpenGLView()->setFrameSize(960, 640);
    Scene* scene = Scene::create();
    Layer* layer = Layer::create();
    scene->addChild(layer);
    for (int i = 0; i < state.range(0); ++i) {
        auto* n = new Busy();
        n->autorelease();
        layer->addChild(n, i % 5, i);
        // Nodes 0, 3, 6 and so on get a half-second timer, the others interval 0.
        n->schedule(schedule_selector(Busy::tick), i % 3 ? 0.0f : 0.5f);
        // Odd nodes move 4 points right and back, so positions do not drift however many
        // iterations run.
        if (i % 2)
            n->runAction(RepeatForever::create(
                Sequence::create(MoveBy::create(0.5f, Point(4, 0)), MoveBy::create(0.5f, Point(-4, 0)), nullptr)));
    }
    director->runWithScene(scene);
    for (auto _ : state) {
        clock.advance(1.0 / 60.0);
        director->mainLoop();
    }
    director->reset();
    // The clock is a local, so the engine must let go of it before this function returns.
    Clock::set(nullptr);
}
BENCHMARK(BM_Frame)->Arg(100)->Arg(1000);

}  // namespace
