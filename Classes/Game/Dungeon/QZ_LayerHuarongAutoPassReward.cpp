/*
 * Shows the climb record's automatic-pass rewards through the shared list popup and, on leaving,
 * hands control to the lobby found among its parents.
 */
#include "Game/Dungeon/QZ_LayerHuarongAutoPassReward.h"

#include "Game/Dungeon/QZ_EventData2.h"
#include "Game/Dungeon/QZ_EventManager.h"
#include "Game/Dungeon/QZ_LayerHuaRong.h"
#include "engine/Log.h"
#include "engine/NodeSearch.h"

QZ_LayerHuarongAutoPassReward* QZ_LayerHuarongAutoPassReward::create() {
    auto* popup = new QZ_LayerHuarongAutoPassReward();
    // Without a climb record the list gets null, which merge turns into an empty array, so the
    // popup can still be built.
    QZ_EventData2* climb = QZ_EventManager::getInstence()->getClimb();
    return engine::autoreleasedIfInit(popup, popup->initList(climb ? climb->getAutoPassRewardList() : nullptr));
}

void QZ_LayerHuarongAutoPassReward::leave(bool confirmed) {
    if (confirmed) engine::log("QZ_LayerHuarongAutoPassReward::onConfirmClick");
    if (auto* lobby = engine::findAncestor<QZ_LayerHuaRong>(this)) lobby->onGetAutoPassReward();
}
