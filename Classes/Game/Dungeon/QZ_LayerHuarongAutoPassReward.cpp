#include "Game/Dungeon/QZ_LayerHuarongAutoPassReward.h"

#include "Game/Dungeon/QZ_EventData2.h"
#include "Game/Dungeon/QZ_EventManager.h"
#include "Game/Dungeon/QZ_LayerHuaRong.h"
#include "engine/Log.h"

QZ_LayerHuarongAutoPassReward* QZ_LayerHuarongAutoPassReward::create() {
    auto* popup = new QZ_LayerHuarongAutoPassReward();
    QZ_EventData2* climb = QZ_EventManager::getInstence()->getClimb();
    return engine::autoreleasedIfInit(popup, popup->initList(climb ? climb->getAutoPassRewardList() : nullptr));
}

void QZ_LayerHuarongAutoPassReward::leave(bool confirmed) {
    if (confirmed) engine::log("QZ_LayerHuarongAutoPassReward::onConfirmClick");
    for (engine::Node* n = getParent(); n; n = n->getParent()) {
        if (auto* lobby = dynamic_cast<QZ_LayerHuaRong*>(n)) {
            lobby->onGetAutoPassReward();
            return;
        }
    }
}
