// The game's scroll view: the engine's scroll view that also remembers whether the current touch
// was dragged sideways, so list screens can ignore a tap on a card while the list is dragged.
#pragma once

#include "engine/ScrollView.h"

// The flag is set once the touch's x has moved more than the distance (points) from where it began
// and holds until the touch ends or is cancelled; a new touch starts with it clear. Only x counts,
// so a vertical drag never sets it.
class ScrollViewEX : public engine::ScrollView {
public:
    static constexpr int kDefaultDistance = 30;

    ENGINE_CREATE_FUNC(ScrollViewEX)
    // None when the initialisation fails.
    static ScrollViewEX* create(const engine::Size& viewSize, engine::Node* container);

    virtual int getDistance() { return m_distance; }
    virtual void setDistance(int distance) { m_distance = distance; }
    bool isDragged() const { return m_dragged; }
    // Whether the view swallows the touches it claims (it does not by default). Whether the last
    // touch moved at all (isTouchMoved), the direction and the container are the scroll view's.
    void setSwaller(bool swallows) { setSwallowsTouches(swallows); }

    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void ccTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void ccTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void ccTouchCancelled(engine::Touch* touch, engine::Event* event) override;

protected:
    int m_distance = kDefaultDistance;
    bool m_dragged = false;
    engine::Point m_point;
};
