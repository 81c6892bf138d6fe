/*
 * Reaches the running main scene afresh on every call to switch its header and command bar
 * together or to change screens, doing nothing when there is none.
 */
#include "Game/Dungeon/HorseRunKit.h"

#include "Game/Main/QZ_SceneMain.h"

namespace HorseRunKit {

void showMainFrame(bool shown) {
    QZ_SceneMain* main = QZ_SceneMain::getRunning();
    if (!main) return;
    if (shown) {
        main->onEnterLayerRoleInfoHeader();
        main->showCommand();
    } else {
        main->onExitLayerRoleInfoHeader();
        main->hideCommand();
    }
}

void goHome() {
    if (QZ_SceneMain* main = QZ_SceneMain::getRunning()) main->enterLayer(1, 0, false);
}

}  // namespace HorseRunKit
