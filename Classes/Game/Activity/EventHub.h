// How a page shown inside the all-events hub reaches it.
#pragma once

namespace engine {
class Node;
class ScrollView;
}
class QZ_LayerAllEvent;
class QZ_LayerWindow;

namespace EventHub {
// The nearest QZ_LayerAllEvent among the node's ancestors, or none.
QZ_LayerAllEvent* above(engine::Node* node);
// Pushes a reward popup on the hub above the node; without one, on the main scene's current
// window (QZ_RewardData::pushRewardLayer).
void pushPopup(engine::Node* from, QZ_LayerWindow* popup);
// Asks the hub above the page to refresh its selected navigation button (its badge).
void refreshSelection(engine::Node* page);

// A static page with a vertical scroll part of its own: the hub hands it the vertical drags and
// leaves the other pages shown while it is current (the returning-player page; the gift-money
// page's list is found by its class).
class InnerScroll {
public:
    virtual ~InnerScroll() = default;
    virtual engine::ScrollView* getHubScroll() = 0;  // none when the page has no scroll part now
};
}  // namespace EventHub
