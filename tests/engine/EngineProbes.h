// Test nodes and layers that write what happens to them into a transcript.
#pragma once

#include <functional>
#include <string>

#include "engine/Layer.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/Touch.h"
#include "support/Transcript.h"

namespace probes {

using testsupport::Transcript;

// Base is Node, Scene or Layer: the lifecycle hooks and draw() are recorded under the name.
template <class Base>
class Hooked : public Base {
public:
    // The object is autoreleased, so the caller must retain it or hand it to an owner before the
    // pool is emptied at the end of the frame. The transcript is borrowed and has to outlive every
    // hook that may still fire.
    static Hooked* create(Transcript* t, const std::string& name) {
        Hooked* n = new Hooked();
        n->m_transcript = t;
        n->m_name = name;
        n->init();
        n->autorelease();
        return n;
    }
    void onEnter() override {
        // Recorded before the base call, so this entry precedes whatever the base call sets off.
        // The other hooks keep the same order.
        rec("enter");
        // Remembered for onExit, which cannot tell by itself a node that lost its parent from one
        // that never had any, such as a running scene.
        m_hadParent = this->getParent() != nullptr;
        Base::onEnter();
    }
    void onEnterTransitionDidFinish() override {
        rec("etdf");
        Base::onEnterTransitionDidFinish();
    }
    void onExitTransitionDidStart() override {
        rec("exts");
        Base::onExitTransitionDidStart();
    }
    void onExit() override {
        // Marks an exit that arrives when the parent link is already gone, so a test can tell
        // whether a node was unlinked before or after its exit hook.
        rec(m_hadParent && !this->getParent() ? "exit(unlinked)" : "exit");
        Base::onExit();
    }
    void cleanup() override {
        rec("cleanup");
        Base::cleanup();
    }
    void draw() override {
        // Off by default, which keeps drawing out of transcripts that are only about the
        // lifecycle.
        if (m_recordDraw) rec("draw");
    }
    void tick(float dt) {
        rec(engine::formatString("tick(%g)", dt));
    }
    void rec(const std::string& what) {
        // Without a transcript the probe stays silent. With one, scene A entering gives "A:enter".
        if (m_transcript) m_transcript->add(m_name + ":" + what);
    }

    Transcript* m_transcript = nullptr;
    std::string m_name;
    bool m_recordDraw = false;
    bool m_hadParent = false;
};

using HookNode = Hooked<engine::Node>;
using HookScene = Hooked<engine::Scene>;

// A targeted layer that records its touch answers; it claims touches inside m_claimRect.
class TouchProbe : public engine::Layer {
public:
    // Mode, priority and swallowing are set before touches are enabled, so enabling never acts on
    // the default values. The result is autoreleased.
    static TouchProbe* create(Transcript* t, const std::string& name, int priority, bool swallows,
                              engine::TouchMode mode = engine::TouchMode::OneByOne) {
        TouchProbe* l = new TouchProbe();
        l->init();
        l->m_transcript = t;
        l->m_name = name;
        l->setTouchMode(mode);
        l->setTouchPriority(priority);
        l->setSwallowsTouches(swallows);
        l->setTouchEnabled(true);
        l->autorelease();
        return l;
    }
    bool ccTouchBegan(engine::Touch* touch, engine::Event*) override {
        // Decided before the callback runs, so a callback that changes m_claims or m_claimRect
        // affects the next touch and not this one.
        bool claim = m_claims && m_claimRect.containsPoint(touch->getLocation());
        // The trailing minus marks a touch that was offered to the layer but not claimed.
        rec(claim ? "began" : "began-");
        if (m_onBegan) m_onBegan(this);
        return claim;
    }
    void ccTouchMoved(engine::Touch*, engine::Event*) override { rec("moved"); }
    void ccTouchEnded(engine::Touch*, engine::Event*) override { rec("ended"); }
    void ccTouchCancelled(engine::Touch*, engine::Event*) override { rec("cancelled"); }
    // The set-based handlers write names of their own, so the transcript shows which touch mode
    // delivered an event.
    void ccTouchesBegan(engine::Set*, engine::Event*) override { rec("touchesBegan"); }
    void ccTouchesMoved(engine::Set*, engine::Event*) override { rec("touchesMoved"); }
    void ccTouchesEnded(engine::Set*, engine::Event*) override { rec("touchesEnded"); }
    void ccTouchesCancelled(engine::Set*, engine::Event*) override { rec("touchesCancelled"); }
    void registerWithTouchDispatcher() override {
        // Must be switched on after create(), so a registration made during creation is not
        // recorded.
        if (m_recordRegistration) rec("register");
        Layer::registerWithTouchDispatcher();
    }
    void rec(const std::string& what) {
        if (m_transcript) m_transcript->add(m_name + ":" + what);
    }

    Transcript* m_transcript = nullptr;
    std::string m_name;
    bool m_claims = true;
    bool m_recordRegistration = false;
    // Spans -1e6 to 1e6 on both axes, which covers practically any touch until a test narrows it.
    engine::Rect m_claimRect{-1e6f, -1e6f, 2e6f, 2e6f};
    std::function<void(TouchProbe*)> m_onBegan;
};

// A plain engine object with a timer method.
class Ticker : public engine::Ref {
public:
    explicit Ticker(Transcript* t, std::string name) : m_transcript(t), m_name(std::move(name)) {}
    void tick(float dt) {
        // Counted before the callback, which therefore sees 1 during the first call.
        ++m_calls;
        if (m_transcript) m_transcript->add(engine::formatString("%s(%g)", m_name.c_str(), dt));
        if (m_onTick) m_onTick(this);
    }
    // A second selector for the same target. It neither counts in m_calls nor runs the callback,
    // so the two timers can be told apart.
    void other(float dt) {
        if (m_transcript) m_transcript->add(engine::formatString("%s.other(%g)", m_name.c_str(), dt));
    }
    Transcript* m_transcript;
    std::string m_name;
    int m_calls = 0;
    std::function<void(Ticker*)> m_onTick;
};

}  // namespace probes
