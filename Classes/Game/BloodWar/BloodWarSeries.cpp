/*
 * Finds the next fight of a live or replayed series that can be shown and opens its scene. The
 * fights and both current indexes live in QZ_ManagerBloodWar; nothing is stored here. start
 * refuses a series already under way, then lets nextFightScene search and falls back to the result
 * scene. Only start pushes a scene, while nextFightScene leaves its scene to the caller.
 */
#include "Game/BloodWar/BloodWarSeries.h"

#include "Game/BloodWar/QZ_LayerBloodWarFightResult.h"
#include "Game/BloodWar/QZ_ManagerBloodWar.h"
#include "Game/Fight/QZ_SceneGame.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Scene.h"

namespace BloodWarSeries {

engine::Scene* nextFightScene(bool replay, int from) {
    QZ_ManagerBloodWar* war = QZ_ManagerBloodWar::getInstance();
    sc_fight* record = nullptr;
    while (bwFightStruct* fight = war->takeNextPlayable(replay, from, record)) {
        if (engine::Scene* scene = QZ_SceneGame::scene(record, fight->m_otherName.c_str(), fight->m_myName.c_str()))
            return scene;
        // Reached when no scene could be made for the fight. The search goes on behind it, so with
        // the index at 0 it resumes at 1 and the same fight is not tried again.
        from = (replay ? war->getCurReplayIndex() : war->getCurFightIndex()) + 1;
    }
    return nullptr;
}

bool start(bool replay) {
    QZ_ManagerBloodWar* war = QZ_ManagerBloodWar::getInstance();
    int from = replay ? war->getCurReplayIndex() : war->getCurFightIndex();
    bwFightStruct* current = war->fightAt(replay, from);
    // A handed-over record marks the series as started, so a second call can't push a second fight
    // scene.
    if (!current || current->taken()) {
        engine::log("bloodwar: no series to start at fight %d", from);
        return false;
    }
    engine::Scene* scene = nextFightScene(replay, from);
    if (!scene) {
        engine::log("bloodwar: no fight of the series has a record to play");
        // Without a playable record the player still gets to the outcome; the result scene takes 1
        // for a replay and 0 for a live series.
        scene = QZ_LayerBloodWarFightResult::scene(replay ? 1 : 0);
    }
    if (scene) engine::Director::getInstance()->pushScene(scene);
    return scene != nullptr;
}

}  // namespace BloodWarSeries
