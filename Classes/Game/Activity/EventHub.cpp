/*
 * Links a page to the hub found among its ancestors; without a hub a popup goes to QZ_RewardData
 * instead, while a refresh does nothing, and a null popup is ignored in both cases.
 */
#include "Game/Activity/EventHub.h"

#include "Game/Activity/QZ_LayerAllEvent.h"
#include "Game/UI/QZ_RewardData.h"
#include "engine/NodeSearch.h"

namespace EventHub {

QZ_LayerAllEvent* above(engine::Node* node) {
    return engine::findAncestor<QZ_LayerAllEvent>(node);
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
