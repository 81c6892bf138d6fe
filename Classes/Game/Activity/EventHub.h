// How a page shown inside the all-events hub reaches it.
#pragma once

namespace engine {
class Node;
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
}  // namespace EventHub
