// The chat window's rebuild with the 50 messages a channel keeps (every row read from its layout,
// its line text built and its rich box parsed and measured, the rows stacked) against the same 50
// rich boxes made, parsed and measured alone from the same line texts built beforehand; and the
// rebuild against one frame (1/60 s).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "Game/Role/QZ_RoleData.h"
#include "Game/Social/QZ_ChatData.h"
#include "Game/Social/QZ_ChatDataManager.h"
#include "Game/Social/QZ_LayerChatList.h"
#include "Game/Social/QZ_NodeChatInformation.h"
#include "Game/UI/QZ_GameLoaders.h"
#include "Game/UI/RichBox.h"
#include "SpeedGoal.h"
#include "engine/AutoreleasePool.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"

namespace {

// Measures what the chat window adds on top of its rich boxes. The benchmark fills channel 1,
// builds a window on it and prepares the line texts, then hands two lambdas to compareTimed: one
// rebuilds the window, the other makes only the boxes. Each lambda returns the seconds of its own
// stopwatch, so the pool clearing that follows stays out of both figures. setUp comes first, since
// it sets the resource root and registers the loaders.
constexpr unsigned kRows = 50;
constexpr float kRowWidth = 300;

void setUp() {
    static bool done = false;
    if (done) return;
    done = true;
    engine::setConsoleLogging(false);
    engine::Director* director = engine::Director::getInstance();
    // The frame is exactly twice the design size in both directions, so ShowAll scales by 2 with
    // no borders, in step with the content scale factor of 2.
    director->getOpenGLView()->setFrameSize(640, 960);
    director->getOpenGLView()->setDesignResolutionSize(320, 480, engine::ResolutionPolicy::ShowAll);
    director->setContentScaleFactor(2.0f);
    engine::FileUtils::getInstance()->setResourceRoot(std::string(QZ_SOURCE_DIR) + "/resources/");
    QZ_GameLoaders::registerAll();
}

// 50 world messages of other players, of lengths that wrap to one to three lines.
void fillChannel() {
    QZ_ChatDataManager* chat = QZ_ChatDataManager::getInstance();
    chat->setAskWorldRecentList(true);
    chat->setAskGuildRecentList(true);
    for (unsigned i = 0; i < kRows; ++i) {
        QZ_ChatData* m = QZ_ChatData::create();
        m->setChannel(1);
        m->setName("player" + std::to_string(i));
        // Lengths lie between 10 and 69 and no two rows share one, as 7 and 60 have no common
        // factor: row 8 gets 10 + 56 = 66 letters, row 9 gets 10 + 3 = 13.
        m->setText(std::string(10 + (i * 7) % 60, static_cast<char>('a' + i % 26)));
        m->setTitle(static_cast<uint8_t>(i % 5));
        m->setTime(1700000000 + i);
        m->setRoleID(100 + i);
        chat->appendMessage(m);
    }
}

void BM_Goal_ChatWindowRebuild(benchmark::State& st) {
    setUp();
    QZ_RoleData::getInstance()->setName("me");
    fillChannel();
    QZ_LayerChatList* window = QZ_LayerChatList::create(1);
    // Holds the window across the pool clearings below; the release after the loop gives this
    // reference up.
    window->retain();
    std::vector<std::string> lines;
    for (engine::Ref* o : *QZ_ChatDataManager::getInstance()->listOf(1))
        lines.push_back(QZ_NodeChatInformation::lineText(static_cast<QZ_ChatData*>(o)));
    engine::AutoreleasePool::getInstance()->clear();
    for (auto _ : st) {
        auto rebuild = [&] {
            double s = speed::seconds([&] { window->resetScrollView(); });
            engine::AutoreleasePool::getInstance()->clear();
            return s;
        };
        auto boxes = [&] {
            std::vector<RichBox*> made;
            // Reserved outside the stopwatch so that push_back never reallocates inside it.
            made.reserve(lines.size());
            double s = speed::seconds([&] {
                float total = 0;
                for (const std::string& line : lines) {
                    RichBox* box = RichBox::create();
                    sRbfContent& content = box->getRbContent();
                    content.text = line;
                    // The width is fixed and the height left free, so the measured height follows
                    // from how the line wraps.
                    content.lockWidth = kRowWidth;
                    content.isLockHeight = false;
                    box->reparse();
                    total += box->calculateRealHeight();
                    made.push_back(box);
                }
                benchmark::DoNotOptimize(total);
            });
            engine::AutoreleasePool::getInstance()->clear();
            return s;
        };
        speed::Result res = speed::compareTimed(rebuild, boxes, 41);
        speed::row("chat window rebuild (50 rows)", "QZ_LayerChatList::resetScrollView",
                   "50 rich boxes made, parsed and measured alone", res, 0);
        // Seconds times 60 is the share of a frame: a rebuild of 5 ms gives 0.3, and 1.0 would
        // fill the frame.
        speed::row("chat window rebuild within a frame", "QZ_LayerChatList::resetScrollView", "1/60 s", res.measured,
                   1.0 / 60, res.measured * 60, 1.0);
        st.counters["ratio"] = res.ratio;
        st.counters["frames"] = res.measured * 60;
    }
    window->release();
    engine::AutoreleasePool::getInstance()->clear();
    QZ_ChatDataManager::destroyInstance();
    QZ_RoleData::destroyInstance();
}
BENCHMARK(BM_Goal_ChatWindowRebuild)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
