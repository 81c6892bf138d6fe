#include "ScreenFixture.h"

#include <cstring>
#include <map>
#include <sstream>

#include "Game/Login/QZ_SceneLoading.h"
#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_Message.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/HandlerTrace.h"
#include "engine/LayoutReader.h"
#include "engine/Scene.h"
#include "engine/TouchDispatcher.h"
#include "platform/PlatformLog.h"
#include "support/MainSceneCleanup.h"
#include "support/ShippedResources.h"

namespace screentest {

namespace {

constexpr int kFramesAfterPress = 30;

bool startsWith(const std::string& s, const char* prefix) { return s.compare(0, strlen(prefix), prefix) == 0; }

// A screen on the scene: the node (retained while a press is looked at, so no other takes its
// address), its class and the nearest screen above it.
struct Shown {
    engine::Node* node;
    std::string name;
    engine::Node* outer;
};

// The screens on the scene, not the message service's.
void windowsUnder(engine::Node* node, engine::Node* outer, std::vector<Shown>& out) {
    std::string name = node->getClassName();
    if (isScreen(node) && name != "QZ_LayerWindow" && !startsWith(name, "QZ_Message")) {
        node->retain();
        out.push_back({node, name, outer});
        outer = node;
    }
    for (engine::Ref* r : *node->getChildren()) windowsUnder(static_cast<engine::Node*>(r), outer, out);
}

std::vector<Shown> windowsOnScene() {
    std::vector<Shown> out;
    if (engine::Scene* s = engine::Director::getInstance()->getRunningScene()) windowsUnder(s, nullptr, out);
    return out;
}

void release(std::vector<Shown>& shown) {
    for (Shown& s : shown) s.node->release();
    shown.clear();
}

// "+A" for each screen that came, then "-B" for each that went; a screen inside one that came or
// went with it is not named.
void windowChanges(const std::vector<Shown>& before, const std::vector<Shown>& after, std::vector<std::string>& effects) {
    auto in = [](const std::vector<Shown>& list, engine::Node* n) {
        for (const Shown& s : list)
            if (s.node == n) return true;
        return false;
    };
    for (const Shown& s : after)
        if (!in(before, s.node) && (!s.outer || in(before, s.outer))) effects.push_back("+" + s.name);
    for (const Shown& s : before)
        if (!in(after, s.node) && (!s.outer || in(after, s.outer))) effects.push_back("-" + s.name);
}

// The running scene's class, or for a plain scene the class of its first child.
std::string sceneClass() {
    engine::Scene* s = engine::Director::getInstance()->getRunningScene();
    if (!s) return "none";
    std::string own = s->getClassName();
    if (own != "Scene" || s->getChildrenCount() == 0) return own;
    return static_cast<engine::Node*>(s->getChildren()->objectAtIndex(0))->getClassName();
}

}  // namespace

void ScreenFixture::SetUp() {
    GameScreenFixture::SetUp();
    engine::FileUtils::getInstance()->setResourceRoot(std::string(QZ_RESOURCES_DIR) + "/");
    engine::LayoutReader::purgeDocumentCache();
    m_stage = std::make_unique<Stage>(frames());
    testsupport::loadShippedKeysAsTexts();  // every text reads as its key
    loadScreenData();
}

void ScreenFixture::TearDown() {
    engine::HandlerTrace::setObserver(nullptr);
    reset();
    m_stage.reset();
    QZ_SceneLoading::clearData();
    testsupport::destroyMainSceneSingletons();
    GameScreenFixture::TearDown();
}

void ScreenFixture::useFrame(const FrameSize& frame) {
    screentest::useFrame(frame);
    reset();
}

void ScreenFixture::reset() {
    engine::Director* director = engine::Director::getInstance();
    director->getTouchDispatcher()->cancelAllTouches();
    if (engine::Scene* s = director->getRunningScene()) {
        s->removeAllChildren();
        director->replaceScene(engine::Scene::create());
    } else {
        director->runWithScene(engine::Scene::create());
    }
    step();
    clearRecords();
}

void ScreenFixture::clearRecords() {
    QZ_Message::sharedQZ_Message()->clearCalls();
    wire().clearSent();
    m_h.shell().clear();
    m_stage->clearNotes();
}

// Opens the row on a fresh scene and lets it settle. The first opening also checks the read: every
// selector resolved, no member bound with the wrong type (the assertion line).
namespace {
// The class that owns the selector in the row's shared layout, or "".
std::string foreignOwner(const ScreenRow& row, const std::string& selector) {
    size_t colon = row.foreign.find(':');
    if (colon == std::string::npos) return "";
    std::istringstream names(row.foreign.substr(colon + 1));
    for (std::string name; names >> name;)
        if (name == selector) return row.foreign.substr(0, colon);
    return "";
}

// The selector a reader's "not resolved" line names.
std::string unresolvedSelector(const std::string& line) {
    size_t open = line.find("selector \"");
    if (open == std::string::npos || line.find("not resolved") == std::string::npos) return "";
    open += strlen("selector \"");
    size_t close = line.find('"', open);
    return close == std::string::npos ? "" : line.substr(open, close - open);
}
}  // namespace

engine::Node* ScreenFixture::open(const ScreenRow& row, Outcome& out, bool checkRead) {
    reset();
    m_log.clear();
    engine::Node* root = row.open(*m_stage);
    if (!root) {
        out.faults.push_back(row.name() + ": its open made nothing");
        return nullptr;
    }
    root->retain();
    frames().runFor(row.settle);
    if (checkRead) {
        for (const engine::LogRecord& rec : m_log.records()) {
            std::string unresolved = unresolvedSelector(rec.text);
            if (!unresolved.empty()) {
                if (foreignOwner(row, unresolved).empty())
                    out.faults.push_back(row.name() + ": " + rec.text + " (a selector of the layout without a handler)");
            }
            else if (rec.tag == platform::kAssertTag)
                out.faults.push_back(row.name() + ": " + rec.text);
            else if (rec.text.find("LayoutReader: layout \"") != std::string::npos)
                out.faults.push_back(row.name() + ": " + rec.text);
        }
    }
    root->autorelease();
    return root;
}

// The menu items and controls below the root that the layout gave a selector, in visit order.
// Windows inside the screen have rows of their own and are not entered; the layers of a plain
// scene are the scene's.
std::vector<ScreenFixture::Button> ScreenFixture::buttons(engine::Node* root) {
    std::vector<Button> out;
    std::map<std::string, int> seen;
    bool plainScene = root->getClassName() == "Scene";
    std::function<void(engine::Node*)> walk = [&](engine::Node* n) {
        if (n != root && isScreen(n) && !(plainScene && n->getParent() == root)) return;
        if (isBoundButton(n)) {
            const std::string& sel = n->getLayoutSelector();
            int k = ++seen[sel];
            out.push_back({n, k == 1 ? sel : sel + "#" + std::to_string(k)});
        }
        n->sortAllChildren();
        for (engine::Ref* r : *n->getChildren()) walk(static_cast<engine::Node*>(r));
    };
    walk(root);
    return out;
}

// One press at the button's centre in world space: began, a frame, ended, then half a second.
std::string ScreenFixture::press(const ScreenRow& row, const Button& button, Outcome& out) {
    engine::Node* node = button.node;
    if (!shownChain(node) || !node->isRunning()) return "hidden";
    if (!enabled(node)) return "disabled";
    clearRecords();
    std::vector<Shown> before = windowsOnScene();
    engine::Scene* sceneBefore = engine::Director::getInstance()->getRunningScene();
    engine::safeRetain(sceneBefore);
    Tap t = screentest::tap(node, [this] { step(); });
    step(kFramesAfterPress);

    std::vector<std::string> effects;
    if (!t.ran) {
        effects.push_back("NOT REACHED");
        out.faults.push_back(row.name() + ": " + button.label +
                             engine::formatString(": the touch at (%.0f, %.0f) did not reach its handler", t.at.x, t.at.y) +
                             (t.other.empty() ? "" : " (" + t.other + " ran)"));
    }
    std::vector<Shown> after = windowsOnScene();
    windowChanges(before, after, effects);
    release(before);
    release(after);
    if (engine::Director::getInstance()->getRunningScene() != sceneBefore) effects.push_back("scene " + sceneClass());
    engine::safeRelease(sceneBefore);
    for (const auto& req : wire().sent())
        if (req.number != 10013) effects.push_back("send " + std::to_string(req.number));
    for (const std::string& call : QZ_Message::sharedQZ_Message()->calls()) effects.push_back(call);
    for (const auto& call : m_h.shell().calls()) effects.push_back("shell " + call.className + "." + call.method);
    for (const std::string& n : m_stage->notes()) effects.push_back(n);
    if (effects.empty()) return "ran";
    std::string text;
    for (const std::string& e : effects) text += (text.empty() ? "" : ", ") + e;
    return text;
}

ScreenFixture::Outcome ScreenFixture::play(const ScreenRow& row) {
    Outcome out;
    engine::Node* root = open(row, out, true);
    if (!root) return out;
    size_t count = buttons(root).size();
    if (count == 0) out.transcript = "(no selectors)\n";
    for (size_t k = 0; k < count; ++k) {
        root = open(row, out, false);
        std::vector<Button> now = root ? buttons(root) : std::vector<Button>();
        if (k >= now.size()) {
            out.faults.push_back(row.name() + ": selector " + std::to_string(k + 1) + " is gone when opened again");
            break;
        }
        std::string owner = foreignOwner(row, now[k].node->getLayoutSelector());
        out.transcript += now[k].label + ": " + (owner.empty() ? press(row, now[k], out) : owner + "'s") + "\n";
    }
    reset();
    return out;
}

}  // namespace screentest
