// The cost of one picture of the main screen at 640 x 960 (its shipped layouts: the main layer, the
// role header and the command bar), against cairo and pango doing the same number of rectangle
// fills and text runs by hand. The ratio of the two is the renderer's overhead.
#include <benchmark/benchmark.h>

#include <cairo.h>
#include <pango/pangocairo.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "Game/UI/QZ_GameLoaders.h"
#include "engine/AutoreleasePool.h"
#include "engine/Canvas.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/LayoutReader.h"
#include "engine/Renderer.h"
#include "engine/Scene.h"
#include "engine/ScreenPicture.h"
#include "engine/TextRenderer.h"

using namespace engine;

namespace {

const char* const kLayouts[] = {"ccbfiles/gui_main_index.ccbi", "ccbfiles/gui_role_header.ccbi",
                                "ccbfiles/gui_main_command.ccbi"};

// What one picture of the screen did.
struct Work {
    unsigned long draws = 0;
    unsigned long textRuns = 0;
};

// The main screen's layouts in one scene, at the runner's frame size and design resolution.
Scene* mainScreen() {
    Director* director = Director::getInstance();
    director->reset();
    director->getOpenGLView()->setFrameSize(640, 960);
    director->getOpenGLView()->setDesignResolutionSize(320, 480, ResolutionPolicy::ShowAll);
    director->setContentScaleFactor(2.0f);
    FileUtils::getInstance()->setResourceRoot(std::string(QZ_SOURCE_DIR) + "/resources");
    QZ_GameLoaders::registerAll();
    Scene* scene = Scene::create();
    scene->retain();
    for (const char* layout : kLayouts)
        if (Node* root = LayoutReader::create()->readNodeGraphFromFile(layout)) scene->addChild(root);
    AutoreleasePool::getInstance()->clear();
    return scene;
}

// Draws the screen once, counting its drawing operations and the text runs it rendered; with
// QZ_BENCH_PICTURE set, the picture is saved there to look at.
Work measure(Scene* scene) {
    Work w;
    unsigned long runs = TextRenderer::runsDrawn();
    Canvas canvas(640, 960);
    canvas.clear(Color4B(0, 0, 0, 255));
    {
        Renderer pass(canvas, Renderer::viewTransform(*Director::getInstance()->getOpenGLView()));
        scene->visit();
        w.draws = pass.drawCount();
    }
    w.textRuns = TextRenderer::runsDrawn() - runs;
    if (const char* path = std::getenv("QZ_BENCH_PICTURE")) canvas.savePNG(path);
    return w;
}

// The first picture of a freshly read main screen, measured once: its labels' texts are rendered
// (the outlines' name labels, kept by the renderer from an earlier screen, are not).
const Work& work() {
    static Work w = [] {
        Work first;
        for (int i = 0; i < 2; ++i) {
            Scene* scene = mainScreen();
            first = measure(scene);
            scene->release();
        }
        Director::getInstance()->reset();
        return first;
    }();
    return w;
}

// A picture with every label's text already rendered (the second and later pictures of a screen).
void BM_MainScreenPicture(benchmark::State& state) {
    const Work& w = work();
    Scene* scene = mainScreen();
    measure(scene);
    for (auto _ : state) {
        std::unique_ptr<Canvas> picture = ScreenPicture::draw(*scene, *Director::getInstance()->getOpenGLView());
        benchmark::DoNotOptimize(picture.get());
    }
    state.counters["draws"] = static_cast<double>(w.draws);
    scene->release();
    Director::getInstance()->reset();
}
BENCHMARK(BM_MainScreenPicture)->Unit(benchmark::kMillisecond);

// The first picture of a freshly read screen: its texts rendered too.
void BM_MainScreenFirstPicture(benchmark::State& state) {
    const Work& w = work();
    for (auto _ : state) {
        state.PauseTiming();
        Scene* scene = mainScreen();
        state.ResumeTiming();
        std::unique_ptr<Canvas> picture = ScreenPicture::draw(*scene, *Director::getInstance()->getOpenGLView());
        benchmark::DoNotOptimize(picture.get());
        state.PauseTiming();
        scene->release();
        state.ResumeTiming();
    }
    state.counters["draws"] = static_cast<double>(w.draws);
    state.counters["text_runs"] = static_cast<double>(w.textRuns);
    Director::getInstance()->reset();
}
BENCHMARK(BM_MainScreenFirstPicture)->Unit(benchmark::kMillisecond);

// The same amount of work by hand: a new picture of that size, as many filled rectangles as the
// picture drew operations and as many pango text runs as it rendered (each a fresh layout).
void BM_ByHand(benchmark::State& state) {
    bool withText = state.range(0) != 0;
    const Work& w = work();
    PangoFontMap* map = pango_cairo_font_map_new();
    PangoContext* context = pango_font_map_create_context(map);
    PangoFontDescription* font = pango_font_description_from_string("WenQuanYi Micro Hei 20px");
    for (auto _ : state) {
        cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 640, 960);
        cairo_t* cr = cairo_create(surface);
        cairo_set_source_rgb(cr, 0, 0, 0);
        cairo_paint(cr);
        for (unsigned long i = 0; i < w.draws; ++i) {
            cairo_rectangle(cr, static_cast<double>((i * 37) % 560), static_cast<double>((i * 53) % 900), 80, 40);
            cairo_set_source_rgba(cr, 0.5, 0.6, 0.7, 0.8);
            cairo_fill(cr);
        }
        if (withText) {
            cairo_set_source_rgb(cr, 1, 1, 1);
            for (unsigned long i = 0; i < w.textRuns; ++i) {
                PangoLayout* layout = pango_layout_new(context);
                pango_layout_set_font_description(layout, font);
                pango_layout_set_text(layout, "等级 Lv.30", -1);
                cairo_move_to(cr, static_cast<double>((i * 41) % 500), static_cast<double>((i * 29) % 900));
                pango_cairo_show_layout(cr, layout);
                g_object_unref(layout);
            }
        }
        cairo_destroy(cr);
        cairo_surface_flush(surface);
        benchmark::DoNotOptimize(cairo_image_surface_get_data(surface));
        cairo_surface_destroy(surface);
    }
    pango_font_description_free(font);
    g_object_unref(context);
    g_object_unref(map);
}
// 0: the rectangles of a picture whose texts are rendered; 1: with its text runs too.
BENCHMARK(BM_ByHand)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
