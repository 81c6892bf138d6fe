/*
 * Presents the merged rewards of a quick pass, raises the climb achievement to the floor reached
 * and has the floor screen refresh when the popup is left.
 */
#include "Game/Dungeon/QZ_LayerHuarongQuickReward.h"

#include "Game/Dungeon/ClimbAchievement.h"
#include "Game/Dungeon/QZ_NodeHuaRong.h"
#include "engine/Log.h"
#include "engine/NodeSearch.h"

QZ_LayerHuarongQuickReward* QZ_LayerHuarongQuickReward::create(engine::Array* rewards) {
    auto* popup = new QZ_LayerHuarongQuickReward();
    return engine::autoreleasedIfInit(popup, popup->initList(rewards));
}

// The climb's achievement (the last of its type) up to the floor, with its completion message.
void QZ_LayerHuarongQuickReward::setDungeon(uint32_t floor) {
    ClimbAchievement::raiseTo(static_cast<int32_t>(floor), true);
    ClimbAchievement::showFinished();
    setDungeonText(floor);
}

void QZ_LayerHuarongQuickReward::leave(bool confirmed) {
    if (confirmed) engine::log("QZ_LayerHuarongQuickReward::onConfirmClick");
    if (auto* floor = engine::findAncestor<QZ_NodeHuaRong>(this)) {
        // The one-key pass is marked first, so the redraw in onResetWnd runs with it already used.
        floor->usedOneKey();
        floor->onResetWnd();
    }
}
