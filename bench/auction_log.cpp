// The auction screen's bid log redraw with 1,000 log lines (each line filled from the template
// with the checked formatter, the names escaped, joined and set into the rich box) against the
// same 1,000 lines formatted beforehand, joined and set into the same box; the run stops when the
// baseline's text is not the page's.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "Common/SocketConnection.h"
#include "Common/SocketResponse.h"
#include "Common/QZ_Format.h"
#include "Common/QZ_GameInfo.h"
#include "Common/QZ_TextMgr.h"
#include "Common/Util.h"
#include "Game/Shop/QZ_AuctionData.h"
#include "Game/Shop/AuctionViewIds.h"
#include "Game/Shop/QZ_LayerAuctionMain.h"
#include "Game/Shop/QZ_NodeAuctionItem.h"
#include "Game/UI/QZ_GameLoaders.h"
#include "Game/UI/RichBox.h"
#include "SpeedGoal.h"
#include "engine/AutoreleasePool.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"

namespace {

constexpr uint32_t kLines = 1000;

// Prepares the process-wide singletons once; later calls return at the static flag.
void setUp() {
    static bool done = false;
    if (done) return;
    done = true;
    engine::setConsoleLogging(false);
    // The empty hook takes the place of sending, so requests made by the screen go nowhere.
    SocketConnection::get().setSendHook([](SocketRequest*) {});
    engine::Director* director = engine::Director::getInstance();
    director->getOpenGLView()->setFrameSize(640, 960);
    director->getOpenGLView()->setDesignResolutionSize(320, 480, engine::ResolutionPolicy::ShowAll);
    director->setContentScaleFactor(2.0f);
    engine::FileUtils::getInstance()->setResourceRoot(std::string(QZ_SOURCE_DIR) + "/resources/");
    QZ_GameLoaders::registerAll();
    // The gold reward's name (the sample language table has none): the page and the baseline both
    // write it into every line.
    static const char kTexts[] = "30000552=元宝\n";
    // The size leaves out the terminating zero of the literal, which is not part of the table's
    // text.
    QZ_TextMgr::getInstance()->loadTextFromBytes(kTexts, sizeof kTexts - 1);
}

std::string nameOf(uint32_t i) { return "player" + std::to_string(i); }

// Delivers a hand-built packet to the auction data as if the server had sent it. The length field
// counts its own 2 bytes, the zero byte, the 2-byte number and the body, hence 5 + body. It has 16
// bits, so a body may hold at most 65,530 bytes; the one with 1,000 bids takes 14,927.
void feed(uint16_t number, const std::vector<uint8_t>& body) {
    SocketResponse* r = new SocketResponse(nullptr);
    SerBuffer* b = r->getBuffer();
    b->WriteUINT16(static_cast<uint16_t>(5 + body.size()));
    b->WriteUINT8(0);
    b->WriteUINT16(number);
    for (uint8_t byte : body) b->WriteUINT8(byte);  // Write would put a length first
    QZ_AuctionData::getInstance()->onServerMsgRecv(nullptr, r);
    r->release();
}

// Builds a packet body with the high byte first: u16(0x1234) appends 0x12, then 0x34, and the
// wider calls split down to it. A string is preceded by its 16-bit length in bytes.
struct Bytes {
    std::vector<uint8_t> v;
    Bytes& u8(uint8_t x) { v.push_back(x); return *this; }
    Bytes& u16(uint16_t x) { return u8(uint8_t(x >> 8)).u8(uint8_t(x)); }
    Bytes& u32(uint32_t x) { return u16(uint16_t(x >> 16)).u16(uint16_t(x)); }
    Bytes& u64(uint64_t x) { return u32(uint32_t(x >> 32)).u32(uint32_t(x)); }
    Bytes& str(const std::string& s) {
        u16(static_cast<uint16_t>(s.size()));
        v.insert(v.end(), s.begin(), s.end());
        return *this;
    }
};

// One item running, its sync record carrying kLines bids.
void fillAuction() {
    Bytes info;
    info.u8(0).u16(1).u16(0).u32(0).u32(0).u16(1);
    info.u16(1).u32(0).u32(0).u32(0).u32(50).u32(0).u16(0).u16(0).u64(0).u64(~0ull >> 1).u32(100).u8(0);
    feed(16704, info.v);
    Bytes sync;
    // ~0ull >> 1 is the largest signed 64-bit value. The bids below run from 100 to 1,099, and the
    // 100 + kLines here is 1,100.
    sync.u32(0).u32(0).u16(1).u16(1).u32(100 + kLines).str(nameOf(kLines - 1)).u64(~0ull >> 1).u16(uint16_t(kLines));
    for (uint32_t i = 0; i < kLines; ++i) sync.str(nameOf(i)).u32(100 + i);
    feed(16715, sync.v);
}

void BM_Goal_AuctionLogRedraw(benchmark::State& st) {
    setUp();
    fillAuction();
    QZ_LayerAuctionMain* page = QZ_LayerAuctionMain::create();
    // The page needs a reference of its own, since the autorelease pool is cleared many times
    // while it is in use.
    page->retain();
    RichBox* box = page->getLogBox();
    // The baseline's lines: the page's own template, item name and names, filled beforehand.
    const std::string markup = Util::convertToRbfString(
        QZ_GameInfo::GetConfigValue(AuctionView::kLogTemplateFile, AuctionView::kLogTemplateEntry, "des"));
    const p_auction_sync* sync = QZ_AuctionData::getInstance()->getSyncInfo(1);
    const std::string name = QZ_NodeAuctionItem::rewardName(QZ_AuctionData::getInstance()->getBaseInfo(1)->getReward());
    const std::string item = Util::escapeRbfText(name);
    std::vector<std::string> lines;
    for (const p_auctionLog& log : sync->logs)
        lines.push_back(QZ_Format::fill(markup, Util::escapeRbfText(log.roleName), log.new_bid, item));
    // Joined with a line break between lines and none at the end, the form logText must return for
    // the comparison below to pass.
    std::string all;
    for (const std::string& line : lines) all += (all.empty() ? "" : "\n") + line;
    // The ratio means something only if both sides set the same text, so a wrong line count, an
    // empty template or name, or any difference stops the benchmark.
    if (lines.size() != kLines || markup.empty() || name.empty() ||
        all != QZ_LayerAuctionMain::logText(markup, sync->logs, name)) {
        st.SkipWithError("the baseline's lines are not the page's");
        page->release();
        return;
    }
    engine::AutoreleasePool::getInstance()->clear();
    for (auto _ : st) {
        auto redraw = [&] {
            // Only the redraw is inside the timed call. The pool is cleared after the time is
            // taken, so freeing one side's objects is not charged to either side.
            double s = speed::seconds([&] { page->updateMsgList(); });
            engine::AutoreleasePool::getInstance()->clear();
            return s;
        };
        auto joined = [&] {
            double s = speed::seconds([&] {
                std::string text;
                // Joining is timed on this side as well, so what the page does beyond it is mainly
                // filling and escaping the lines.
                for (const std::string& line : lines) {
                    if (!text.empty()) text += '\n';
                    text += line;
                }
                Util::setRbfText(box, text, true);
                benchmark::DoNotOptimize(box->calculateRealHeight());
            });
            engine::AutoreleasePool::getInstance()->clear();
            return s;
        };
        // compareTimed calls each side once untimed and then 21 times; with an odd count the
        // median is one of the measured values. The limit of 1.5 in the row lets the page take up
        // to one and a half times the baseline.
        speed::Result res = speed::compareTimed(redraw, joined, 21);
        speed::row("auction log redraw (1,000 lines)", "QZ_LayerAuctionMain::updateMsgList",
                   "the same lines preformatted, joined and set", res, 1.5);
        st.counters["ratio"] = res.ratio;
    }
    // The page is released and the pool emptied before the auction data is destroyed, so the
    // screen does not outlive the data it shows.
    page->release();
    engine::AutoreleasePool::getInstance()->clear();
    QZ_AuctionData::destroyInstance();
}
// One iteration is enough because its body runs all the rounds itself; further iterations would
// append further rows to the table.
BENCHMARK(BM_Goal_AuctionLogRedraw)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
