/*
 * Puts a row's screen on the running scene, finds out whether a button can be pressed, and taps it
 * through the touch dispatcher. The frame size and data set are loaded into shared singletons
 * first; Stage then hangs each screen on whatever scene is running at that moment. A tap reports
 * which handler ran, while callbacks given to the probe come back as notes on the Stage.
 */
#include "ScreenStage.h"

#include <chrono>
#include <cstring>
#include <thread>

#include "Common/GameApplication.h"
#include "Common/SocketClient.h"
#include "Common/SocketHeartBit.h"
#include "Game/Activity/QZ_TutorialManager.h"
#include "Game/General/GerData.h"
#include "Game/General/QZ_GerManager.h"
#include "Game/Item/ItemData.h"
#include "Game/Item/ItemManager.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/Team/QZ_TeamData.h"
#include "Game/UI/QZ_LayerWindow.h"
#include "engine/Control.h"
#include "engine/Director.h"
#include "engine/HandlerTrace.h"
#include "engine/Menu.h"
#include "engine/MenuItem.h"
#include "engine/Scene.h"
#include "engine/TouchDispatcher.h"
#include "support/FrameDriver.h"

namespace screentest {

// All three signatures leave the same note, so a transcript shows that a callback ran but not
// which form of it.
void CallbackProbe::calledO(engine::Ref*) { m_ctx->note("callback"); }
void CallbackProbe::calledN(engine::Node*) { m_ctx->note("callback"); }
void CallbackProbe::called() { m_ctx->note("callback"); }

namespace {
constexpr uint32_t kServerTime = 1700000000;
// Began and ended must carry the same id to count as one touch.
constexpr int kTouchId = 7;
}  // namespace

const std::vector<FrameSize>& frameSizes() {
    static const std::vector<FrameSize> sizes = {{"640x960", 640, 960}, {"720x1280", 720, 1280}};
    return sizes;
}

void useFrame(const FrameSize& frame) {
    GameApplication::Resolution r = GameApplication::chooseResolution(frame.width, frame.height);
    engine::Director* director = engine::Director::getInstance();
    director->getOpenGLView()->setFrameSize(frame.width, frame.height);
    // The scale is resource height over design height: resources twice as tall as the design give
    // 2.
    director->setContentScaleFactor(r.resource.height / r.design.height);
    director->getOpenGLView()->setDesignResolutionSize(r.design.width, r.design.height, engine::ResolutionPolicy::ShowAll);
}

// Meant for one call per set-up: the role's values are overwritten, but the general and the item
// are appended, so a second call would add both again.
void loadScreenData() {
    QZ_RoleData* r = QZ_RoleData::getInstance();
    r->setName("ZhaoYun");
    r->setLevel(30);
    r->setVipLevel(2);
    r->setCoin(50000);
    r->setGold(500);
    SocketClient::getInstance()->getHeartBit()->setServerTime(kServerTime);
    QZ_TutorialManager::getInstance();  // both guides finished: no step waits
    GerData* ger = engine::autoreleased(new GerData());
    ger->setGerID(9001);
    ger->setGerTypeID(1001);
    QZ_GerManager::getInstance()->getGerDataArray()->addObject(ger);
    // The general in the list is also the one on position 0, so the team does not name a general
    // the role lacks.
    QZ_TeamData::getInstance()->getTeamPos(0)->setGer(ger);
    ItemData* item = engine::autoreleased(new ItemData());
    item->setItemUID(8001);
    item->setItemID(30001);
    item->setItemNumber(3);
    ItemManager::getInstance()->itemDataArray->addObject(item);
}

bool isScreen(engine::Node* node) {
    if (dynamic_cast<QZ_LayerWindow*>(node)) return true;
    // A plain Layer is no screen, and neither is a QZ_ node that is not a Layer, such as a list
    // row built on Node.
    return dynamic_cast<engine::Layer*>(node) && std::strncmp(node->getClassName().c_str(), "QZ_", 3) == 0;
}

bool shownChain(const engine::Node* node) {
    // The walk includes the node itself and ends above the root; a null node counts as shown.
    for (; node; node = node->getParent())
        if (!node->isVisible()) return false;
    return true;
}

bool enabled(engine::Node* node) {
    if (auto* item = dynamic_cast<engine::MenuItem*>(node)) {
        if (!item->isEnabled()) return false;
        // The nearest menu above decides and the search stops there; an item under no menu counts
        // as enabled.
        for (engine::Node* n = node->getParent(); n; n = n->getParent())
            if (auto* menu = dynamic_cast<engine::Menu*>(n)) return menu->isEnabled() && menu->isTouchEnabled();
        return true;
    }
    if (auto* control = dynamic_cast<engine::Control*>(node)) return control->isEnabled();
    return true;
}

bool isBoundButton(engine::Node* node) {
    return !node->getLayoutSelector().empty() &&
           (dynamic_cast<engine::MenuItem*>(node) || dynamic_cast<engine::Control*>(node));
}

engine::Point centreOf(engine::Node* node) {
    // The centre is taken in the node's own space, so 100 by 40 gives (50, 20), and the conversion
    // then applies the position and scale of the node and its parents.
    engine::Size size = node->getContentSize();
    return node->convertToWorldSpace(engine::Point(size.width / 2, size.height / 2));
}

Tap tap(engine::Node* button, const std::function<void()>& between) {
    Tap out;
    out.at = centreOf(button);
    // Other events from the button itself, such as a touch down, count neither as its handler nor
    // as another's. Of foreign handlers the first is kept.
    engine::HandlerTrace::setObserver([&](engine::Node* sender, unsigned event) {
        if (sender == button && (event == 0 || event == engine::ControlEvent::TouchUpInside)) out.ran = true;
        else if (out.other.empty() && sender != button)
            out.other = sender->getLayoutSelector().empty() ? sender->getClassName() : sender->getLayoutSelector();
    });
    engine::TouchDispatcher* touches = engine::Director::getInstance()->getTouchDispatcher();
    touches->injectTouchBegan(kTouchId, out.at);
    if (between) between();
    touches->injectTouchEnded(kTouchId, out.at);
    // The observer refers to locals of this call, so it must be gone before the return.
    engine::HandlerTrace::setObserver(nullptr);
    return out;
}

Stage::Stage(testsupport::FrameDriver& frames) : m_frames(frames), m_probe(new CallbackProbe(this)) {}

// Drops the reference that new gave. The fixture empties the scene before it destroys the Stage,
// so buttons aimed at the probe go first.
Stage::~Stage() { m_probe->release(); }

engine::Scene* Stage::scene() { return engine::Director::getInstance()->getRunningScene(); }

engine::Node* Stage::push(QZ_LayerWindow* window) {
    if (!window) return nullptr;
    // The window sits in a host, but the window itself is returned, so the search for buttons
    // starts at the row's own screen. A null window returns before a host is made.
    QZ_LayerWindow* host = QZ_LayerWindow::create();
    scene()->addChild(host);
    host->pushLayer(window, false);
    return window;
}

engine::Node* Stage::add(engine::Node* node) {
    if (node) scene()->addChild(node);
    return node;
}

engine::Node* Stage::run(engine::Scene* s) {
    if (!s) return nullptr;
    engine::Director::getInstance()->replaceScene(s);
    // One frame lets the new scene take over before the row goes on.
    m_frames.step();
    return s;
}

bool Stage::stepUntil(const std::function<bool()>& condition, double seconds) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    // The condition is tested before the deadline, so one that already holds returns true without
    // a frame, and the last frame's result still counts. The limit is real time, not frame time,
    // and the yield gives other threads a turn.
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        m_frames.step();
        std::this_thread::yield();
    }
    return true;
}

}  // namespace screentest
