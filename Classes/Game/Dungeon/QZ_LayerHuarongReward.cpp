#include "Game/Dungeon/QZ_LayerHuarongReward.h"

#include "engine/Director.h"
#include "engine/Scene.h"

QZ_LayerHuarongReward* QZ_LayerHuarongReward::showOnce(int zOrder) {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (!scene) return nullptr;
    for (engine::Ref* child : *scene->getChildren())
        if (auto* shown = dynamic_cast<QZ_LayerHuarongReward*>(child)) return shown;
    QZ_LayerHuarongReward* popup = create();
    if (popup) scene->addChild(popup, zOrder);
    return popup;
}
