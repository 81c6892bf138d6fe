/*
 * Each touch handler updates the drag flag first and then passes the touch to the engine's scroll
 * view, so code run from there already sees the new state.
 */
#include "Common/ScrollViewEX.h"

#include <cmath>

#include "engine/Touch.h"

ScrollViewEX* ScrollViewEX::create(const engine::Size& viewSize, engine::Node* container) {
    ScrollViewEX* v = new ScrollViewEX();
    return engine::autoreleasedIfInit(v, v->initWithViewSize(viewSize, container));
}

bool ScrollViewEX::ccTouchBegan(engine::Touch* touch, engine::Event* event) {
    m_dragged = false;
    return ScrollView::ccTouchBegan(touch, event);
}

void ScrollViewEX::ccTouchMoved(engine::Touch* touch, engine::Event* event) {
    // With distance 30, a touch begun at x 100 leaves the flag clear at 130 and sets it at 131;
    // moving back does not clear it.
    if (touch && std::fabs(touch->getLocation().x - touch->getStartLocation().x) > static_cast<float>(m_distance))
        m_dragged = true;
    ScrollView::ccTouchMoved(touch, event);
}

void ScrollViewEX::ccTouchEnded(engine::Touch* touch, engine::Event* event) {
    m_dragged = false;
    ScrollView::ccTouchEnded(touch, event);
}

void ScrollViewEX::ccTouchCancelled(engine::Touch* touch, engine::Event* event) {
    m_dragged = false;
    ScrollView::ccTouchCancelled(touch, event);
}
