#include "Game/Activity/EventHub.h"

#include "Game/Activity/QZ_LayerAllEvent.h"
#include "Game/UI/QZ_RewardData.h"

namespace EventHub {

QZ_LayerAllEvent* above(engine::Node* node) {
    for (engine::Node* n = node ? node->getParent() : nullptr; n; n = n->getParent())
        if (auto* hub = dynamic_cast<QZ_LayerAllEvent*>(n)) return hub;
    return nullptr;
}

void pushPopup(engine::Node* from, QZ_LayerWindow* popup) {
    if (!popup) return;
    if (QZ_LayerAllEvent* hub = above(from))
        hub->pushLayer(popup, false);
    else
        QZ_RewardData::pushRewardLayer(popup);
}

void refreshSelection(engine::Node* page) {
    if (QZ_LayerAllEvent* hub = above(page)) hub->refreshSelectByIndex(hub->getIndex());
}

}  // namespace EventHub
