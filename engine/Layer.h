// A layer: a full-window node that can take touches.
#pragma once

#include "engine/Node.h"
#include "engine/TouchDelegate.h"

namespace engine {

enum class TouchMode {
    AllAtOnce,  // a standard handler: ccTouchesBegan/Moved/Ended/Cancelled
    OneByOne,   // a targeted handler: ccTouchBegan/Moved/Ended/Cancelled
};

// Starts with the window size, ignores its anchor for its position, and takes no touches until
// enabled. Touch defaults: all at once, priority 0, swallowing what it claims. A layer registers when
// it enters (before its children, so they are served before it at equal priority) and unregisters
// when it exits. Its default ccTouchBegan claims every touch.
class Layer : public Node, public TouchDelegate {
public:
    ENGINE_CREATE_FUNC(Layer)
    Layer();
    ~Layer() override;
    bool init() override;

    virtual void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return m_touchEnabled; }
    virtual void setTouchMode(TouchMode mode);
    TouchMode getTouchMode() const { return m_touchMode; }
    // Applied in place when registered; switching touches off and on registers anew with it.
    virtual void setTouchPriority(int priority);
    int getTouchPriority() const { return m_touchPriority; }
    virtual void setSwallowsTouches(bool swallows);
    bool isSwallowsTouches() const { return m_swallowsTouches; }

    // Registers with the dispatcher by the layer's mode, priority and swallow flag; override to
    // register otherwise.
    virtual void registerWithTouchDispatcher();
    void unregisterWithTouchDispatcher();

    void onEnter() override;
    void onExit() override;

    bool ccTouchBegan(Touch* touch, Event* event) override;

protected:
    bool m_touchEnabled = false;
    TouchMode m_touchMode = TouchMode::AllAtOnce;
    int m_touchPriority = 0;
    bool m_swallowsTouches = true;
};

}  // namespace engine
