/*
 * Ties a layer's touch registration to its time on the scene. The setters store their value at
 * once but reach the dispatcher only while the layer is running; before that, onEnter picks up
 * whatever was stored. Registration and removal go through one pair of methods, which the setters
 * and the enter and exit hooks share.
 */
#include "engine/Layer.h"

#include "engine/Director.h"
#include "engine/TouchDispatcher.h"

namespace engine {

Layer::Layer() {
    m_ignoreAnchorPointForPosition = true;
    setAnchorPoint(Point(0.5f, 0.5f));
}

// Registered delegates are retained, so this only matters for a layer destroyed mid-registration.
Layer::~Layer() { Director::getInstance()->getTouchDispatcher()->removeDelegate(this); }

bool Layer::init() {
    setContentSize(Director::getInstance()->getWinSize());
    return true;
}

void Layer::setTouchEnabled(bool enabled) {
    // Without this check, enabling twice on a running layer would register it twice.
    if (m_touchEnabled == enabled) return;
    m_touchEnabled = enabled;
    if (!m_running) return;
    if (enabled)
        registerWithTouchDispatcher();
    else
        unregisterWithTouchDispatcher();
}

void Layer::setTouchMode(TouchMode mode) {
    if (m_touchMode == mode) return;
    m_touchMode = mode;
    // The mode decides which kind of delegate is added, so a change needs a removal and a new
    // registration, unlike priority and swallowing.
    if (m_touchEnabled && m_running) {
        unregisterWithTouchDispatcher();
        registerWithTouchDispatcher();
    }
}

void Layer::setTouchPriority(int priority) {
    if (m_touchPriority == priority) return;
    m_touchPriority = priority;
    if (m_touchEnabled && m_running) Director::getInstance()->getTouchDispatcher()->setPriority(priority, this);
}

void Layer::setSwallowsTouches(bool swallows) {
    if (m_swallowsTouches == swallows) return;
    m_swallowsTouches = swallows;
    if (m_touchEnabled && m_running) Director::getInstance()->getTouchDispatcher()->setSwallowsTouches(swallows, this);
}

void Layer::registerWithTouchDispatcher() {
    TouchDispatcher* dispatcher = Director::getInstance()->getTouchDispatcher();
    // The swallow flag is passed for a targeted delegate only.
    if (m_touchMode == TouchMode::AllAtOnce)
        dispatcher->addStandardDelegate(this, m_touchPriority);
    else
        dispatcher->addTargetedDelegate(this, m_touchPriority, m_swallowsTouches);
}

void Layer::unregisterWithTouchDispatcher() { Director::getInstance()->getTouchDispatcher()->removeDelegate(this); }

// Touches first, then the children enter (and register after it), then the node resumes.
void Layer::onEnter() {
    if (m_touchEnabled) registerWithTouchDispatcher();
    Node::onEnter();
}

void Layer::onExit() {
    // m_touchEnabled stays set, so a layer that enters again takes touches again without another
    // call.
    if (m_touchEnabled) unregisterWithTouchDispatcher();
    Node::onExit();
}

bool Layer::ccTouchBegan(Touch* touch, Event* event) {
    (void)touch;
    (void)event;
    // With swallowing left on, a OneByOne layer that keeps this default holds each touch it is
    // offered from the handlers after it.
    return true;
}

}  // namespace engine
