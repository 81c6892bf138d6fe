// The rich text box: shows a marked-up text as labels in rows, grown to its height or clipped to a
// fixed height and scrolled by touch with inertia.
#pragma once

#include <string>

#include "Game/UI/RbfParser.h"
#include "engine/Layer.h"

namespace engine {
class Node;
}

// Usual use: fill getRbContent() (lockWidth, lockHeight, isLockHeight, text), then reparse().
// With isLockHeight the box is lockWidth x lockHeight, clips its labels to its rectangle and
// scrolls them by touch 0 (targeted at its touch priority, 1, never swallowing); otherwise it is
// lockWidth by the text's height and takes no touches.
class RichBox : public engine::Layer {
public:
    static constexpr float kDefaultDecayRatio = 0.93f;
    static constexpr float kDragFactor = 0.5f;
    static constexpr float kStopSpeed = 2.0f;
    static constexpr int kTouchPriority = 1;

    ENGINE_CREATE_FUNC(RichBox)
    bool init() override;

    sRbfContent& getRbContent() { return m_parser.getRbfContent(); }
    const RbfParser& getParser() const { return m_parser; }
    void reparse();
    void initWithString(const std::string& markup);

    float calculateRealHeight() const;
    float calculateRealWidth(int rowIndex) const;
    bool contentMove(float dy);

    void resetUi();
    void generateUi();
    void clearCache();

    virtual float getscrollDecayRatio() const { return m_scrollDecayRatio; }
    virtual void setscrollDecayRatio(float ratio) { m_scrollDecayRatio = ratio; }
    float getMaxScroll() const { return m_maxScroll; }
    float getScrollSpeed() const { return m_scrollSpeed; }
    engine::Node* getContainer() const { return m_container; }
    // The box's rectangle in world space: its world origin and its size times every scale up the tree.
    engine::Rect worldRect() const;

    void visit() override;
    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void ccTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void ccTouchEnded(engine::Touch* touch, engine::Event* event) override;

    // The inertia step, scheduled every frame from a touch end until the speed is below 2.
    void scrollTick(float dt);

private:
    bool canScroll() const;

    RbfParser m_parser;
    engine::Node* m_container = nullptr;  // a child
    float m_scrollDecayRatio = kDefaultDecayRatio;
    float m_maxScroll = 0.0f;
    float m_scrollSpeed = 0.0f;
};
