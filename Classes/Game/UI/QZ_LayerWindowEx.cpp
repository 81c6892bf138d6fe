#include "Game/UI/QZ_LayerWindowEx.h"

#include "Game/UI/QZ_LayoutFile.h"
#include "Game/UI/QZ_TransitionLayer.h"
#include "engine/Director.h"
#include "engine/LayoutAnimationManager.h"
#include "engine/Log.h"
#include "engine/ScissorState.h"
#include "platform/PlatformLog.h"

QZ_LayerWindowEx::QZ_LayerWindowEx() { engine::log("QZ_LayerWindowEx create!"); }

QZ_LayerWindowEx::~QZ_LayerWindowEx() {
    engine::safeRelease(m_pAnimationManager);
    engine::safeRelease(m_pendingLayer);
    engine::log("QZ_LayerWindowEx destroy!");
}

// A layout that cannot be read leaves the window empty (the reader logs it); only a failing layer
// fails the window.
bool QZ_LayerWindowEx::init() {
    if (!Layer::init()) return false;
    m_rootNode = QZ_LayoutFile::readInto(this, m_ccbFile, this, m_pAnimationManager);
    onInitDidFinish();
    return true;
}

void QZ_LayerWindowEx::onInitDidFinish() { dirty(); }

// The layer's own enter only: no dirty tick, no tutorial check; the next draw serves the refresh.
void QZ_LayerWindowEx::onEnter() {
    Layer::onEnter();
    if (m_pAnimationManager)
        m_pAnimationManager->setAnimationCompletedCallback(this, callfunc_selector(QZ_LayerWindowEx::onAnimationComplette));
    dirty();
}

void QZ_LayerWindowEx::onExit() {
    Layer::onExit();
    onRelease();
}

void QZ_LayerWindowEx::onEnterTransitionDidFinish() { Layer::onEnterTransitionDidFinish(); }

void QZ_LayerWindowEx::onExitTransitionDidStart() { Layer::onExitTransitionDidStart(); }

void QZ_LayerWindowEx::onRelease() {
    if (m_pAnimationManager) m_pAnimationManager->clearAnimationCompletedCallback();
}

void QZ_LayerWindowEx::onAnimationComplette() {}

void QZ_LayerWindowEx::onMessage(uint32_t, engine::Ref*) {}

engine::Size QZ_LayerWindowEx::getUiDesignSize() { return m_uiDesignSize; }

bool QZ_LayerWindowEx::onAssignCCBMemberVariable(engine::Ref*, const std::string&, engine::Node*) { return false; }

engine::SEL_MenuHandler QZ_LayerWindowEx::onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerWindowEx::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

void QZ_LayerWindowEx::playCcbAnimation(const std::string& sequenceName) {
    if (m_pAnimationManager && !sequenceName.empty()) m_pAnimationManager->runAnimationsForSequenceNamed(sequenceName);
}

// --- child layer

void QZ_LayerWindowEx::replaceChildLayer(engine::Layer* layer) { requestChildLayer(layer, false); }

void QZ_LayerWindowEx::replaceTransitionLayer(QZ_TransitionLayer* layer) { requestChildLayer(layer, true); }

// Asking for the layer already current is reported and then handled like any request; a request
// while one is pending is ignored.
void QZ_LayerWindowEx::requestChildLayer(engine::Layer* layer, bool transition) {
    if (layer && layer == m_currentLayer.get())
        platform::assertFailedAt("suggest layer different to m_pCurrentLayer! ", "Classes/Game/QZ_LayerWindowEx",
                                 "replaceChildLayer", __LINE__);
    if (m_pendingLayer) return;
    m_pendingLayer = layer;
    m_pendingIsTransition = transition;
    engine::safeRetain(m_pendingLayer);
}

void QZ_LayerWindowEx::servePendingChildLayer() {
    if (!m_pendingLayer) return;
    engine::Layer* next = m_pendingLayer;
    m_pendingLayer = nullptr;
    engine::Layer* current = m_currentLayer.get();
    if (m_pendingIsTransition) static_cast<QZ_TransitionLayer*>(next)->setTransitionFromLayer(current);
    if (current && current->getParent() == this) removeChild(current, true);
    if (!next->getParent()) addChild(next);
    m_currentLayer = next;
    next->release();
}

// --- drawing

engine::Rect QZ_LayerWindowEx::worldRect(const engine::Node* node) {
    engine::Point origin = node->convertToWorldSpace(engine::Point::ZERO);
    float sx = 1.0f, sy = 1.0f;
    for (const engine::Node* n = node; n; n = n->getParent()) {
        sx *= n->getScaleX();
        sy *= n->getScaleY();
    }
    const engine::Size& size = node->getContentSize();
    return engine::Rect(origin.x, origin.y, size.width * sx, size.height * sy);
}

// The refresh and the child-layer switch come before the visibility test, so an invisible window
// still refreshes whenever its drawing is reached.
void QZ_LayerWindowEx::visit() {
    serveDirty();
    servePendingChildLayer();
    if (!isVisible()) return;
    if (m_viewClip) {
        engine::Rect clip = getClipRect();
        engine::ScissorState::enable();
        engine::Director::getInstance()->getOpenGLView()->setScissorInPoints(clip.origin.x, clip.origin.y,
                                                                             clip.size.width, clip.size.height);
    }
    Layer::visit();
    if (m_viewClip) engine::ScissorState::disable();
}
