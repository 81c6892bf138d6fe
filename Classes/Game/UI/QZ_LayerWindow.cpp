#include "Game/UI/QZ_LayerWindow.h"

#include "Game/Activity/QZ_LayerTutorial.h"
#include "Game/Activity/QZ_LayerTutorialDialog.h"
#include "Game/Activity/QZ_TutorialManager.h"
#include "Game/Role/QZ_RoleData.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Scene.h"

namespace {
// Bound of the walks over the stack's links, against a cycle a screen might have made.
constexpr int kMaxChainDepth = 64;
const char* const kNoRootNode = "error: rootNode can't replace!";

// Without a role (before the loading made it, or after a logout destroyed it) the level is 0: a
// window only reads it and must not bring back the managers a logout destroyed.
int roleLevel() { return QZ_RoleData::exists() ? QZ_RoleData::getInstance()->getLevel() : 0; }
QZ_LayerWindow* windowOf(engine::Node* node) { return dynamic_cast<QZ_LayerWindow*>(node); }

// Adds the window to the parent with its own z-order and tag and gives it the place of `place`
// in the parent's list of children.
void putInPlaceOf(engine::Node* parent, QZ_LayerWindow* window, engine::Node* place) {
    if (!window->getParent()) parent->addChild(window, window->getZOrder(), window->getTag());
    if (window->getParent() == parent) parent->exchangeChildren(window, place);
}
}  // namespace

QZ_LayerWindow::QZ_LayerWindow() : m_tutorialNodes(engine::Array::create()) { m_tutorialNodes->retain(); }

// With the replace flag set the hidden chain behind this window goes too. Links are cleared before
// the held parent is released, so that windows destroyed by that release find nothing of this one.
QZ_LayerWindow::~QZ_LayerWindow() {
    if (m_replaceFlag) releaseLogicParentAndSubLayer(this);
    releaseSubLayerPtr(this);
    QZ_LayerWindow* held = m_heldParent;
    m_heldParent = nullptr;
    m_logicParent.reset();
    m_subLayer.reset();
    engine::Array* nodes = m_tutorialNodes;
    m_tutorialNodes = nullptr;
    engine::safeRelease(held);
    engine::safeRelease(nodes);
}

// --- lifecycle

// Also when popLayer attaches the window again: the tutorial check, then the dirty tick.
void QZ_LayerWindow::onEnter() {
    Layer::onEnter();
    if (roleLevel() <= kTutorialMaxLevel) onCheckTutorial();
    schedule(schedule_selector(QZ_LayerWindow::tickDirty));
}

void QZ_LayerWindow::onExit() { Layer::onExit(); }

bool QZ_LayerWindow::ccTouchBegan(engine::Touch*, engine::Event*) { return true; }

// --- refresh

void QZ_LayerWindow::dirty() { m_dirty = true; }

void QZ_LayerWindow::onDirtyOver(float) { onResetWnd(); }

void QZ_LayerWindow::onResetWnd() {}

bool QZ_LayerWindow::canResetWnd() { return true; }

void QZ_LayerWindow::tickDirty(float) { serveDirty(); }

// A mark made while a scene change is pending waits for a frame in which the window's scene runs,
// so a window marked by a reply that also pushed a scene redraws once that scene has popped.
void QZ_LayerWindow::serveDirty() {
    if (!m_dirty || engine::Director::getInstance()->getNextScene()) return;
    onResetWnd();
    m_dirty = false;
}

void QZ_LayerWindow::TouchSwitchOff(bool) {}

// --- links

// The stored logic parent, else the node parent when it is a window.
QZ_LayerWindow* QZ_LayerWindow::getLogicParent() const {
    if (QZ_LayerWindow* p = m_logicParent.get()) return p;
    return windowOf(getParent());
}

// The window becomes logic and held parent. The parent held before is released: nothing can bring
// it back once this window stands for another (the link is the only way back to a hidden window).
void QZ_LayerWindow::setLogicParent(QZ_LayerWindow* parent) {
    m_logicParent = parent;
    holdParent(parent);
}

void QZ_LayerWindow::holdParent(QZ_LayerWindow* parent) {
    if (parent == m_heldParent) return;
    QZ_LayerWindow* old = m_heldParent;
    engine::safeRetain(parent);
    m_heldParent = parent;
    engine::safeRelease(old);
}

// Clears the sub-layer links that name the window: its logic parent's and its node parent's.
void QZ_LayerWindow::releaseSubLayerPtr(QZ_LayerWindow* window) {
    if (!window) return;
    if (QZ_LayerWindow* logic = window->m_logicParent.get())
        if (logic->getSubLayer() == window) logic->setSubLayer(nullptr);
    if (QZ_LayerWindow* parent = windowOf(window->getParent()))
        if (parent->getSubLayer() == window) parent->setSubLayer(nullptr);
}

// Depth first over the sub layers, then up the logic-parent chain: every hidden window on it gets
// its logic parent as held parent (so it releases it when it goes) and stops its actions and timers.
void QZ_LayerWindow::releaseLogicParentAndSubLayer(QZ_LayerWindow* window) { releaseLogicChain(window, 0); }

void QZ_LayerWindow::releaseLogicChain(QZ_LayerWindow* window, int depth) {
    if (!window || depth > kMaxChainDepth) return;
    QZ_LayerWindow* sub = window->getSubLayer();
    if (sub && sub != window) releaseLogicChain(sub, depth + 1);
    int steps = 0;
    for (QZ_LayerWindow* q = window->m_logicParent.get(); q && steps < kMaxChainDepth; q = q->m_logicParent.get()) {
        ++steps;
        if (!q->m_heldParent) q->holdParent(q->m_logicParent.get());
        q->cleanup();
    }
}

// --- the stack

void QZ_LayerWindow::pushLayerWithParentHiden(QZ_LayerWindow* layer) { pushLayer(layer, true); }

// As a child: the window goes on this one, which stays shown and running under it. In place: the
// window takes this one's place in the parent and holds it, and this one leaves the tree without
// cleanup (its actions and timers wait, paused, until it comes back).
void QZ_LayerWindow::pushLayer(QZ_LayerWindow* layer, bool hideParent) {
    if (!layer) {
        engine::log("QZ_LayerWindow::pushLayer: no window given");
        return;
    }
    if (!hideParent) {
        m_subLayer = layer;
        addChild(layer, layer->getZOrder(), layer->getTag());
        return;
    }
    engine::Node* parent = getParent();
    if (!parent) {
        engine::log("%s", kNoRootNode);
        return;
    }
    engine::RetainScope keep(this);
    putInPlaceOf(parent, layer, this);
    layer->setLogicParent(this);
    if (QZ_LayerWindow* parentWindow = windowOf(parent)) parentWindow->setSubLayer(layer);
    parent->removeChild(this, false);
}

void QZ_LayerWindow::popLayer1() { popLayer(false); }

// With a logic parent P: P takes touches again, is marked dirty when asked, and comes back in this
// window's place (its enter schedules the dirty tick, so the refresh is on the next frame); this
// window's logic parent moves one step up the chain. Without one, a refresh marks the parent window
// dirty and clears its sub layer. Then this window closes.
void QZ_LayerWindow::popLayer(bool refreshParent) {
    engine::Node* parent = getParent();
    QZ_LayerWindow* parentWindow = windowOf(parent);
    if (QZ_LayerWindow* logic = m_logicParent.get()) {
        if (!parent) {
            engine::log("%s", kNoRootNode);
            return;
        }
        engine::RetainScope keep(this);
        logic->TouchSwitchOff(false);
        if (refreshParent) logic->dirty();
        holdParent(logic);
        m_logicParent = logic->m_logicParent.get();
        putInPlaceOf(parent, logic, this);
        if (parentWindow) parentWindow->setSubLayer(logic);
    } else if (refreshParent && parentWindow) {
        parentWindow->dirty();
        parentWindow->setSubLayer(nullptr);
    }
    releaseSubLayerPtr(this);
    closeDeferred();
}

// The flag is kept before anything else. Flag false: the window inherits this one's logic parent.
// Flag true: it gets none, and this window, when destroyed, releases the hidden chain behind it.
void QZ_LayerWindow::replaceLayer(QZ_LayerWindow* layer, bool dropChain) {
    m_replaceFlag = dropChain;
    engine::Node* parent = getParent();
    if (!parent) {
        engine::log("%s", kNoRootNode);
        return;
    }
    if (!layer) {
        engine::log("QZ_LayerWindow::replaceLayer: no window given");
        return;
    }
    engine::RetainScope keep(this);
    putInPlaceOf(parent, layer, this);
    if (QZ_LayerWindow* logic = m_logicParent.get()) {
        if (!dropChain) layer->setLogicParent(logic);
        if (!m_heldParent) holdParent(logic);
    }
    if (QZ_LayerWindow* parentWindow = windowOf(parent)) parentWindow->setSubLayer(layer);
    releaseSubLayerPtr(this);
    closeDeferred();
}

// The pool takes the last reference: the window is destroyed after the frame's dispatches.
void QZ_LayerWindow::closeDeferred() {
    retain();
    autorelease();
    removeFromParentAndCleanup(true);
}

// --- tutorial

void QZ_LayerWindow::clearTutorialNodes() {
    if (m_tutorialNodes) m_tutorialNodes->removeAllObjects();
}

// Above the tutorial's level every member is left to the subclass and the list is emptied. Below,
// a member "tutorial" of this window is raised above its siblings and collected.
bool QZ_LayerWindow::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                               engine::Node* node) {
    if (roleLevel() > kTutorialMaxLevel) {
        clearTutorialNodes();
        return false;
    }
    if (target != this || memberName != "tutorial" || !node) return false;
    node->setZOrder(kTutorialNodeZOrder);
    if (m_tutorialNodes->empty()) schedule(schedule_selector(QZ_LayerWindow::tickTutorial));
    m_tutorialNodes->addObject(node);
    return true;
}

// Polls the tutorial manager while there are tutorial nodes and the role is young enough.
void QZ_LayerWindow::tickTutorial(float) {
    if (m_tutorialNodes->empty() || roleLevel() > kTutorialMaxLevel) {
        unschedule(schedule_selector(QZ_LayerWindow::tickTutorial));
        return;
    }
    // The loading makes the tutorial manager and leaving the game ends it; a window still ticking
    // after that (the main scene on its way out) must not make a new one.
    if (!QZ_TutorialManager::exists()) return;
    QZ_TutorialManager* tutorial = QZ_TutorialManager::getInstance();
    if (!tutorial->getIsNeedOpen()) return;
    switch (tutorial->getTutorialTpye()) {
        case 0:
            if (tutorial->getStatusID(0) <= 108) onCheckTutorial();
            break;
        case 1: {
            int status = tutorial->getStatusID(1);
            if (status <= 249 && status != 209 && tutorial->getCurTypeID(1) != 203) onCheckTutorial();
            break;
        }
        default:
            break;
    }
}

// Opens one overlay for the last collected node that the tutorial may trigger: the positional
// overlay at the node's world position below tag 2000, the story dialog at (0, 0) from 2000 on.
void QZ_LayerWindow::onCheckTutorial() {
    if (roleLevel() > kTutorialMaxLevel) {
        clearTutorialNodes();
        unschedule(schedule_selector(QZ_LayerWindow::tickTutorial));
        return;
    }
    // Without the tutorial manager (it is made by the loading) no step can trigger.
    if (!QZ_TutorialManager::exists()) return;
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    QZ_TutorialManager* tutorial = QZ_TutorialManager::getInstance();
    const std::vector<engine::Ref*>& nodes = m_tutorialNodes->data();
    for (size_t i = nodes.size(); i-- > 0;) {
        engine::Node* node = static_cast<engine::Node*>(nodes[i]);
        int tag = node->getTag();
        if (!tutorial->canTriggerByTagID(tag)) continue;
        QZ_LayerWindow* overlay = nullptr;
        if (tag < kStoryTagStart) {
            engine::log("position tag: %d ", tag);
            overlay = QZ_LayerTutorial::create(node);
            if (overlay) {
                engine::Node* p = node->getParent();
                overlay->setPosition(p ? p->convertToWorldSpace(node->getPosition()) : node->getPosition());
            }
        } else {
            engine::log("story tag: %d ", tag);
            overlay = QZ_LayerTutorialDialog::create();
            if (overlay) overlay->setPosition(engine::Point::ZERO);
        }
        if (!overlay || !scene) return;
        overlay->setTag(tag);
        scene->addChild(overlay, kTutorialOverlayZOrder);
        tutorial->setIsOpen(true);
        return;
    }
}

// The collected node whose tag the current step points at, searched from the last one.
engine::Node* QZ_LayerWindow::getCurTutorialNode() const {
    if (!QZ_TutorialManager::exists()) return nullptr;
    int tag = QZ_TutorialManager::getInstance()->getTutorialNodeTag();
    if (tag < 0) return nullptr;
    const std::vector<engine::Ref*>& nodes = m_tutorialNodes->data();
    for (size_t i = nodes.size(); i-- > 0;) {
        engine::Node* node = static_cast<engine::Node*>(nodes[i]);
        if (node->getTag() == tag) return node;
    }
    return nullptr;
}
