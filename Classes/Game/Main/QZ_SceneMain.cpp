#include "Game/Main/QZ_SceneMain.h"

#include "engine/Log.h"

void QZ_SceneMain::enterLayer(int group, int screen, int flag) {
    engine::log("QZ_SceneMain::enterLayer %d %d %d", group, screen, flag);
}
