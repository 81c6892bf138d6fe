#include "ScreenSequence.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>

#include "Common/SocketConnection.h"
#include "Common/SocketManager.h"
#include "Game/Login/QZ_SceneLoading.h"
#include "Game/UI/QZ_GameLoaders.h"
#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_Message.h"
#include "Game/UI/QZ_MessageBox3.h"
#include "ScreenStage.h"
#include "ScreenTable.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/HandlerTrace.h"
#include "engine/HttpClient.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/TouchDispatcher.h"
#include "support/EngineReset.h"
#include "support/FrameDriver.h"
#include "support/MainSceneCleanup.h"
#include "support/ShellHarness.h"
#include "support/ShippedResources.h"
#include "support/WireFrame.h"
#include "support/WireHarness.h"

namespace screenfuzz {
namespace {

using screentest::ScreenRow;

// Past the longest wait mask a screen shows (the chapter story's waits 6000 s for its share).
constexpr double kLongestWait = 8192.0;
// Real time an HTTP request in flight gets to be answered (the update check's failure, say).
constexpr double kHttpSeconds = 20.0;
// Answers to the requests left unanswered: rounds (an answer may send a request), frames after each.
constexpr int kAnswerRounds = 4;
constexpr int kFramesAfterAnswer = 10;
constexpr uint16_t kHeartbeat = 10013;
// A second of frames in each round of the end; passes of taps when one took its button away.
constexpr int kSettleFrames = 60;
constexpr int kTapPasses = 3;
// A reply's pick that names its number in the next two bytes.
constexpr uint8_t kNamedNumber = 0x7f;

// What a screen table test has around a row, made for one input and gone after it: the recording
// shell over a temp folder, the manual clock, the wire, the loaders, the shipped layouts and
// texts, the data set, a fresh running scene of the frame size.
class World {
public:
    explicit World(const screentest::FrameSize& frame) {
        QZ_Message::purge();
        testsupport::resetEngine();
        m_frames = std::make_unique<testsupport::FrameDriver>();
        m_wire = std::make_unique<testsupport::WireHarness>();
        QZ_GameLoaders::registerAll();
        engine::FileUtils::getInstance()->setResourceRoot(std::string(QZ_RESOURCES_DIR) + "/");
        m_stage = std::make_unique<screentest::Stage>(*m_frames);
        testsupport::loadShippedKeysAsTexts();  // every text reads as its key
        screentest::loadScreenData();
        screentest::useFrame(frame);
        engine::Director::getInstance()->runWithScene(engine::Scene::create());
        m_frames->step();
    }

    ~World() {
        engine::HandlerTrace::setObserver(nullptr);
        engine::Director* director = engine::Director::getInstance();
        director->getTouchDispatcher()->cancelAllTouches();
        if (engine::Scene* s = director->getRunningScene()) s->removeAllChildren();
        director->replaceScene(engine::Scene::create());
        m_frames->step();
        m_stage.reset();
        QZ_SceneLoading::clearData();
        testsupport::destroyMainSceneSingletons();
        m_frames->step();
        testsupport::destroyScreenServices();
        m_wire.reset();
        testsupport::destroyMainSceneSingletons();
        testsupport::resetEngine();
        m_frames.reset();
    }

    World(const World&) = delete;
    World& operator=(const World&) = delete;

    testsupport::FrameDriver& frames() { return *m_frames; }
    testsupport::WireHarness& wire() { return *m_wire; }
    screentest::Stage& stage() { return *m_stage; }

private:
    testsupport::ShellHarness m_shell;
    std::unique_ptr<testsupport::FrameDriver> m_frames;
    std::unique_ptr<testsupport::WireHarness> m_wire;
    std::unique_ptr<screentest::Stage> m_stage;
};

// The input's bytes in order; 0 once they are used up.
class Input {
public:
    Input(const uint8_t* data, size_t size) : m_data(data), m_size(size) {}
    bool more() const { return m_at < m_size; }
    uint8_t byte() { return m_at < m_size ? m_data[m_at++] : 0; }
    std::vector<uint8_t> bytes(size_t n) {
        n = std::min(n, m_size - m_at);
        std::vector<uint8_t> out(m_data + m_at, m_data + m_at + n);
        m_at += n;
        return out;
    }

private:
    const uint8_t* m_data;
    size_t m_size;
    size_t m_at = 0;
};

struct Reply {
    uint16_t number;
    std::vector<uint8_t> fields;
};

std::string baseName(const char* path) { return std::filesystem::path(path).filename().string(); }

// The family's rows, in the table's order.
std::vector<const ScreenRow*> familyRows(const std::vector<std::string>& files, const std::string& own) {
    std::vector<const ScreenRow*> out;
    for (const ScreenRow& row : screentest::rows())
        for (const std::string& f : files)
            if (row.file == f || row.file == own) {
                out.push_back(&row);
                break;
            }
    return out;
}

const ScreenRow* pickRow(const std::vector<const ScreenRow*>& rows, const std::vector<uint8_t>& name) {
    std::string text(name.begin(), name.end());
    uint32_t hash = 2166136261u;
    for (uint8_t b : name) hash = (hash ^ b) * 16777619u;
    for (const ScreenRow* row : rows)
        if (row->name() == text) return row;
    return rows[hash % rows.size()];
}

// True when the row's transcript presses none of its buttons ("(no selectors)", or every line
// hidden, disabled or another class's).
bool pressesNone(const ScreenRow& row) {
    size_t start = 0;
    while (start < row.expected.size()) {
        size_t end = row.expected.find('\n', start);
        if (end == std::string::npos) end = row.expected.size();
        std::string line = row.expected.substr(start, end - start);
        start = end + 1;
        size_t colon = line.find(": ");
        if (line == "(no selectors)" || colon == std::string::npos) continue;
        std::string what = line.substr(colon + 2);
        if (what != "hidden" && what != "disabled" && what.compare(what.size() > 2 ? what.size() - 2 : 0, 2, "'s") != 0)
            return false;
    }
    return true;
}

// A class with no button by design in some state: one of its rows presses none.
bool noButtonByDesign(const std::string& className) {
    for (const ScreenRow& row : screentest::rows())
        if (row.className == className && pressesNone(row)) return true;
    return false;
}

bool isPart(const std::string& className) {
    for (const Part& p : parts())
        if (p.className == className) return true;
    return false;
}

void walk(engine::Node* node, const std::function<void(engine::Node*)>& visit) {
    visit(node);
    node->sortAllChildren();
    for (engine::Ref* r : *node->getChildren()) walk(static_cast<engine::Node*>(r), visit);
}

// The bound buttons a player could press now on the running scene, in visit order, retained.
std::vector<engine::Node*> pressableButtons() {
    std::vector<engine::Node*> out;
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (!scene) return out;
    walk(scene, [&](engine::Node* n) {
        if (screentest::isBoundButton(n) && screentest::shownChain(n) && n->isRunning() && screentest::enabled(n)) {
            n->retain();
            out.push_back(n);
        }
    });
    return out;
}

void releaseAll(std::vector<engine::Node*>& nodes) {
    for (engine::Node* n : nodes) n->release();
    nodes.clear();
}

// The screens shown on the running scene that are not the rows' hosts or the message service's.
std::vector<std::string> shownScreens() {
    std::vector<std::string> out;
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (!scene) return out;
    walk(scene, [&](engine::Node* n) {
        std::string name = n->getClassName();
        if (screentest::isScreen(n) && name != "QZ_LayerWindow" && name.compare(0, 10, "QZ_Message") != 0 &&
            screentest::shownChain(n) && n->isRunning())
            out.push_back(name);
    });
    return out;
}

bool waitMaskShown() {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (!scene) return false;
    for (engine::Ref* r : *scene->getChildren())
        if (dynamic_cast<QZ_MessageBox3*>(static_cast<engine::Node*>(r))) return true;
    return false;
}

// The numbers some owner listens for, at the registry's tier and at the client's, sorted.
std::vector<uint16_t> registeredNumbers() {
    std::set<uint16_t> all;
    for (uint16_t n : SocketManager::getInstance()->registeredNumbers()) all.insert(n);
    for (uint16_t n : SocketConnection::get().registeredNumbers()) all.insert(n);
    return {all.begin(), all.end()};
}

std::vector<uint8_t> frameOf(uint16_t number, const std::vector<uint8_t>& fields) {
    return testsupport::WireFrame(number).raw(fields).bytes();
}

class Sequence {
public:
    Sequence(World& world, const ScreenRow& row, std::vector<Reply> own)
        : m_world(world), m_row(row), m_own(std::move(own)) {}

    void step(Input& in) {
        uint8_t s = in.byte();
        switch (s & 3) {
            case 0: reply(in); break;
            case 1: press(in.byte(), (s & 4) != 0); break;
            case 2: m_world.frames().step(1 + (s >> 2)); break;
            default:
                m_world.frames().step(1, 1.0 + (s >> 2));
                m_world.frames().step();
                break;
        }
    }

    // The answers of HTTP requests in flight; then, a few rounds: every request that no reply has
    // followed gets its answer, as a live server would give one (the row's own body for that
    // number, else an empty one), a second of frames, and a wait mask up then gets frames past its
    // time-out; then a tap that some button answers.
    void finish() {
        m_world.frames().step();
        httpAnswers();
        for (int round = 0; round < kAnswerRounds; ++round) {
            bool answered = answerOutstanding();
            m_world.frames().step(kFramesAfterAnswer);
            httpAnswers();
            m_world.frames().step(kSettleFrames);  // a close or an entry under way ends, a count-down's end comes
            bool masked = waitMaskShown();
            if (masked) pastTheWait();
            if (!answered && !masked) break;
        }
        checkTakesATouch();
    }

    // Frames of 1 s, 2 s, 4 s and so on until no wait mask is up (the longest, the chapter story's,
    // waits 6000 s for its share), so that time passes only about as long as the mask waits.
    void pastTheWait() {
        for (double dt = 1.0; dt <= kLongestWait && waitMaskShown(); dt *= 2) {
            m_world.frames().step(1, dt);
            m_world.frames().step();
        }
        m_world.frames().step(kFramesAfterAnswer);
    }

private:
    const std::vector<uint8_t>* ownBody(uint16_t number) const {
        for (const Reply& r : m_own)
            if (r.number == number) return &r.fields;
        return nullptr;
    }

    void reply(Input& in) {
        uint8_t pick = in.byte();
        uint16_t number = 0;
        std::vector<uint8_t> body;
        if (pick >= 0x80 && !m_own.empty()) {
            const Reply& r = m_own[(pick & 0x7f) % m_own.size()];
            number = r.number;
            body = r.fields;
        } else {
            if (pick == kNamedNumber) {
                number = static_cast<uint16_t>(in.byte() << 8);
                number = static_cast<uint16_t>(number | in.byte());
            } else {
                std::vector<uint16_t> numbers = registeredNumbers();
                if (numbers.empty()) return;
                number = numbers[pick % numbers.size()];
            }
            if (const std::vector<uint8_t>* own = ownBody(number)) body = *own;
        }
        uint8_t how = in.byte();
        switch (how & 3) {
            case 0: break;
            case 1: body.resize(std::min<size_t>(body.size(), in.byte())); break;
            case 2: body = in.bytes(in.byte()); break;
            default: {
                std::vector<uint8_t> head = in.bytes(in.byte());
                if (head.size() > body.size()) body.resize(head.size());
                std::copy(head.begin(), head.end(), body.begin());
            }
        }
        deliver(number, body);
    }

    // Frames until no HTTP request is in flight (real time, at most kHttpSeconds), and one more
    // for the answer's handler.
    void httpAnswers() {
        if (engine::HttpClient::getInstance()->pendingCount() == 0) return;
        m_world.stage().stepUntil([] { return engine::HttpClient::getInstance()->pendingCount() == 0; }, kHttpSeconds);
        m_world.frames().step(2);
    }

    // Queued for the next frame; counts as the answer of the requests sent before it.
    void deliver(uint16_t number, const std::vector<uint8_t>& body) {
        m_delivered.push_back({number, m_world.wire().sent().size()});
        m_world.wire().inject(frameOf(number, body));
    }

    // Answers each request that no reply of its expected number has followed; false when none.
    bool answerOutstanding() {
        std::vector<testsupport::WireRequest> sent = m_world.wire().sent();
        bool any = false;
        for (size_t i = 0; i < sent.size(); ++i) {
            uint16_t expected = sent[i].expected;
            if (sent[i].number == kHeartbeat || expected == 0) continue;
            bool answered = false;
            for (const Delivered& d : m_delivered) answered |= d.number == expected && d.afterSent > i;
            if (answered) continue;
            const std::vector<uint8_t>* own = ownBody(expected);
            deliver(expected, own ? *own : std::vector<uint8_t>());
            any = true;
        }
        return any;
    }

    void press(uint8_t pick, bool frameBetween) {
        std::vector<engine::Node*> buttons = pressableButtons();
        if (!buttons.empty())
            screentest::tap(buttons[pick % buttons.size()], [&] {
                if (frameBetween) m_world.frames().step();
            });
        releaseAll(buttons);
    }

    // The screens and bound buttons of the running scene, indented by depth, with what a tap at
    // a button's centre would meet: its place in the window, shown or not.
    static std::string tree() {
        std::string out;
        std::function<void(engine::Node*, int)> visit = [&](engine::Node* n, int depth) {
            bool button = screentest::isBoundButton(n);
            if (button || screentest::isScreen(n) || depth == 0) {
                out += "\n    " + std::string(static_cast<size_t>(depth) * 2, ' ') + n->getClassName();
                if (button) {
                    engine::Point at = screentest::centreOf(n);
                    out += engine::formatString(" %s at (%.0f, %.0f)", n->getLayoutSelector().c_str(), at.x, at.y);
                }
                if (!n->isVisible()) out += " (hidden)";
            }
            for (engine::Ref* r : *n->getChildren()) visit(static_cast<engine::Node*>(r), depth + 1);
        };
        if (engine::Scene* scene = engine::Director::getInstance()->getRunningScene()) visit(scene, 0);
        return out;
    }

    // The message service's last calls, the last requests sent and the last replies delivered.
    std::string history() const {
        constexpr size_t kLast = 12;
        auto tail = [](size_t size) { return size > kLast ? size - kLast : 0; };
        std::string out = "\n    prompts:";
        const std::vector<std::string>& calls = QZ_Message::sharedQZ_Message()->calls();
        for (size_t i = tail(calls.size()); i < calls.size(); ++i) out += " " + calls[i];
        out += "\n    sent:";
        const std::vector<testsupport::WireRequest>& sent = m_world.wire().sent();
        for (size_t i = tail(sent.size()); i < sent.size(); ++i) out += " " + std::to_string(sent[i].number);
        out += "\n    delivered:";
        for (size_t i = tail(m_delivered.size()); i < m_delivered.size(); ++i)
            out += " " + std::to_string(m_delivered[i].number);
        return out;
    }

    // The bound buttons on the scene that could not be pressed, and why.
    static std::string unpressable() {
        std::string out;
        engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
        if (!scene) return out;
        walk(scene, [&](engine::Node* n) {
            if (!screentest::isBoundButton(n)) return;
            const char* why = !screentest::shownChain(n) ? "hidden" : !n->isRunning() ? "off the scene"
                              : !screentest::enabled(n) ? "disabled" : nullptr;
            if (why) out += " " + n->getLayoutSelector() + " (" + why + ")";
        });
        return out;
    }

    // Taps, the topmost button first (a popup's buttons come after the screen's in visit order),
    // until one answers. A tap that took its button off the scene without an answer (a close timed
    // before it) starts them over after a second of frames.
    void checkTakesATouch() {
        std::string tried;
        bool none = true;
        for (int pass = 0; pass < kTapPasses; ++pass) {
            std::vector<engine::Node*> buttons = pressableButtons();
            none = buttons.empty();
            bool answered = false, gone = false;
            for (auto it = buttons.rbegin(); it != buttons.rend() && !answered && !gone; ++it) {
                engine::Node* b = *it;
                if (!screentest::shownChain(b) || !b->isRunning() || !screentest::enabled(b)) continue;
                screentest::Tap t = screentest::tap(b, [&] { m_world.frames().step(); });
                answered = t.ran || !t.other.empty();  // a popup's twin over the button answers too
                gone = !answered && !b->isRunning();
                tried += " " + b->getLayoutSelector() + (t.other.empty() ? "" : " (" + t.other + " ran)");
            }
            releaseAll(buttons);
            if (answered) return;
            if (!gone) break;
            m_world.frames().step(kSettleFrames);
        }
        // No button shown is by design when every screen shown may show none: a row of its class
        // presses none, or it is a part of a screen that turns it on and off.
        std::vector<std::string> screens = shownScreens();
        auto mayShowNone = [](const std::string& cls) { return isPart(cls) || noButtonByDesign(cls); };
        if (none && std::all_of(screens.begin(), screens.end(), mayShowNone)) return;
        if (isPart(m_row.className)) return;  // alone, with no screen around it to turn it on
        std::string shown, top;
        for (const std::string& s : screens) shown += " " + s;
        if (engine::Scene* scene = engine::Director::getInstance()->getRunningScene()) {
            top = " " + scene->getClassName() + ":";
            for (engine::Ref* r : *scene->getChildren()) top += " " + static_cast<engine::Node*>(r)->getClassName();
        }
        std::fprintf(stderr, "screen sequence: %s leaves a screen that takes no touch\n  shown:%s\n  scene:%s\n  tapped:%s\n"
                     "  not pressable:%s\n  tree:%s\n  the last prompts, requests and replies:%s\n",
                     m_row.name().c_str(), shown.c_str(), top.c_str(), none ? " (no button shown)" : tried.c_str(),
                     unpressable().c_str(), tree().c_str(), history().c_str());
        std::abort();
    }

    // A reply handed to the wire and how many requests had been sent by then.
    struct Delivered {
        uint16_t number;
        size_t afterSent;
    };

    World& m_world;
    const ScreenRow& m_row;
    std::vector<Reply> m_own;
    std::vector<Delivered> m_delivered;
};

}  // namespace

std::vector<Part>& parts() {
    static std::vector<Part> list;
    return list;
}

int run(const std::vector<std::string>& files, const char* ownFile, const uint8_t* data, size_t size) {
    static const std::vector<const ScreenRow*> kRows = [&] {
        engine::setConsoleLogging(false);
        std::vector<const ScreenRow*> rows = familyRows(files, baseName(ownFile));
        if (rows.empty()) {
            std::fprintf(stderr, "screen sequence: no rows in this family\n");
            std::abort();
        }
        return rows;
    }();
    if (size > 4096) return 0;
    Input in(data, size);
    const ScreenRow& row = *pickRow(kRows, in.bytes(in.byte()));
    uint8_t flags = in.byte();
    World world(screentest::frameSizes()[flags & 1]);

    std::vector<Reply> own;
    testsupport::watchBuiltReplies([&](uint16_t number, const std::vector<uint8_t>& fields) {
        own.push_back({number, fields});
    });
    engine::Node* root = row.open(world.stage());
    testsupport::watchBuiltReplies(nullptr);
    if (root) root->retain();
    world.frames().runFor(row.settle);
    if (root) root->autorelease();

    Sequence sequence(world, row, std::move(own));
    for (int steps = 0; steps < kMaxSteps && in.more(); ++steps) sequence.step(in);
    sequence.finish();
    return 0;
}

}  // namespace screenfuzz
