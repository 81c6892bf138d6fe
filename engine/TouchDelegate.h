// What a touch handler answers: one touch at a time (targeted) or all at once (standard).
#pragma once

namespace engine {

class Event;
class Set;
class Touch;

// A targeted handler claims a touch by answering true in ccTouchBegan; only then it gets that touch's
// moved, ended and cancelled. A standard handler gets every touch that nothing swallowed.
class TouchDelegate {
public:
    virtual ~TouchDelegate() = default;

    virtual bool ccTouchBegan(Touch* touch, Event* event) {
        (void)touch;
        (void)event;
        return false;
    }
    virtual void ccTouchMoved(Touch* touch, Event* event) { (void)touch, (void)event; }
    virtual void ccTouchEnded(Touch* touch, Event* event) { (void)touch, (void)event; }
    virtual void ccTouchCancelled(Touch* touch, Event* event) { (void)touch, (void)event; }

    virtual void ccTouchesBegan(Set* touches, Event* event) { (void)touches, (void)event; }
    virtual void ccTouchesMoved(Set* touches, Event* event) { (void)touches, (void)event; }
    virtual void ccTouchesEnded(Set* touches, Event* event) { (void)touches, (void)event; }
    virtual void ccTouchesCancelled(Set* touches, Event* event) { (void)touches, (void)event; }
};

}  // namespace engine
