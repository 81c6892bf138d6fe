#include "RoadScreens.h"

#include "Game/Role/QZ_LayerRoleLevelUp.h"
#include "Game/Role/QZ_RoleData.h"
#include "engine/Director.h"
#include "engine/Scene.h"

namespace {

// The level-up popup is opened by the adventure reward screens and the experience pool (stand-ins
// so far), with the values from before the rise: one level below the role's, z-order 4.
engine::Node* levelUp() {
    QZ_RoleData* role = QZ_RoleData::getInstance();
    int level = static_cast<int>(role->getLevel());
    return QZ_LayerRoleLevelUp::create(level > 1 ? level - 1 : 1, role->getDiscoveryTimes(), role->getEnergy());
}

struct Entry {
    const char* name;
    engine::Node* (*make)();
    int zOrder;
};
const Entry kScreens[] = {
    {"QZ_LayerRoleLevelUp", levelUp, 4},
};

}  // namespace

bool RoadScreens::open(const std::string& className, std::string& why) {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    for (const Entry& e : kScreens) {
        if (className != e.name) continue;
        engine::Node* screen = scene ? e.make() : nullptr;
        if (!screen) {
            why = "the screen could not be made";
            return false;
        }
        scene->addChild(screen, e.zOrder);
        return true;
    }
    why = className + " is not a screen the road opens (" + names() + ")";
    return false;
}

std::string RoadScreens::names() {
    std::string out;
    for (const Entry& e : kScreens) out += (out.empty() ? "" : ", ") + std::string(e.name);
    return out;
}
