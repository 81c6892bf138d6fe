#include "RoadScreens.h"

#include "Game/CityWar/QZ_QZWarData.h"
#include "Game/Main/QZ_SceneMain.h"
#include "Game/Role/QZ_LayerRoleLevelUp.h"
#include "Game/Role/QZ_RoleData.h"
#include "engine/Director.h"
#include "engine/Scene.h"

namespace {

// The level-up popup as the adventure reward screens and the experience pool open it, with the
// values from before the rise: one level below the role's, z-order 4.
engine::Node* levelUp() {
    QZ_RoleData* role = QZ_RoleData::getInstance();
    int level = static_cast<int>(role->getLevel());
    return QZ_LayerRoleLevelUp::create(level > 1 ? level - 1 : 1, role->getDiscoveryTimes(), role->getEnergy());
}

// A screen the game makes itself, or (make none) one the main scene's router opens by group and
// screen number, as the PvE menu will: the first world boss's panel (2, 20), the floor climb's
// lobby (2, 21: the hub asks 11301 and opens it on the answer), challenge god (2, 25), Changban
// (2, 26), the adventure map (2, 18) and the terrace (2, 29); the home (12, 0), whose entry the main
// layer's channel buttons keep out of the road's reach.
// The kingdom war's entry: no game menu calls it (the PvP menu's button opens the horse run); the
// entry chain opens the sign-up or the war map by the stage.
engine::Node* kingdomWar() {
    QZ_QZWarData::getInstance()->gotoMainView();
    return nullptr;
}

struct Entry {
    const char* name;
    engine::Node* (*make)();
    int zOrder;
    int group;
    int screen;
    bool started = false;  // make starts a chain that opens the screen itself
};
const Entry kScreens[] = {
    {"QZ_LayerRoleLevelUp", levelUp, 4, 0, 0},
    {"QZ_NodeHuLao", nullptr, 0, 2, 20},
    {"QZ_LayerHuaRong", nullptr, 0, 2, 21},
    {"QZ_ChallengeGodMain", nullptr, 0, 2, 25},
    {"QZ_LayerChangban", nullptr, 0, 2, 26},
    {"QZ_LayerHome", nullptr, 0, 12, 0},
    {"QZ_LayerTerrace", nullptr, 0, 2, 29},
    {"QZ_LayerAdventure", nullptr, 0, 2, 18},
    {"QZ_LayerExplore", nullptr, 0, 9, 0},
    {"QZ_LayerQZWarSignUp", kingdomWar, 0, 0, 0, true},
};

}  // namespace

bool RoadScreens::open(const std::string& className, std::string& why) {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    for (const Entry& e : kScreens) {
        if (className != e.name) continue;
        if (!e.make) {
            QZ_SceneMain* main = QZ_SceneMain::getRunning();
            if (!main) {
                why = "the main scene is not running";
                return false;
            }
            main->enterLayer(e.group, e.screen, false);
            return true;
        }
        if (e.started) {
            if (!QZ_SceneMain::getRunning()) {
                why = "the main scene is not running";
                return false;
            }
            e.make();
            return true;
        }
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
