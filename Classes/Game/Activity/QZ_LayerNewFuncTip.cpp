#include "Game/Activity/QZ_LayerNewFuncTip.h"

#include "Game/Role/QZ_RoleData.h"
#include "engine/Director.h"
#include "engine/Scene.h"

namespace {

// TODO: the full list of unlock levels the tip checks, in its order; a few of them here.
bool isUnlockLevel(int level) {
    const QZ_RoleData* r = QZ_RoleData::getInstance();
    const int levels[] = {r->getRoleAdventureLimit(), r->getRolePvpLimit(), r->getCarbonLimit(),
                          r->getRolePlunderLimit(), r->getRoleGuildLimit(), r->getExploreLimit(),
                          r->getTalentLimit(), r->getRebornLimit(), r->getEvolutionLimit(), r->getArenaLimit()};
    for (int unlock : levels)
        if (unlock > 0 && unlock == level) return true;
    return false;
}

}  // namespace

bool QZ_LayerNewFuncTip::getIsGoNewTip(engine::Ref* target, engine::SEL_CallFuncO selector) {
    if (!isUnlockLevel(QZ_RoleData::getInstance()->getLevel())) return false;
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    QZ_LayerNewFuncTip* tip = scene ? QZ_LayerNewFuncTip::create() : nullptr;
    if (!tip) return false;
    tip->setCallBack(target, selector);
    scene->addChild(tip, kZOrder);
    return true;
}

void QZ_LayerNewFuncTip::setCallBack(engine::Ref* target, engine::SEL_CallFuncO selector) {
    m_target = target;
    m_selector = selector;
}
