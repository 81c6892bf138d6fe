#include "Game/Dungeon/QZ_MiniGameData.h"

#include "Common/SendRequest.h"
#include "Game/Main/QZ_SceneMain.h"

// TODO: read 17102.
QZ_MiniGameData::QZ_MiniGameData() : QZ_ManagerSingleton("QZ_MiniGameData", {17102}) {}

void QZ_MiniGameData::cs_killGer_info() { sendEmptyRequest(17101); }

void QZ_MiniGameData::gotoHorseRunEntry() {
    if (QZ_SceneMain* main = QZ_SceneMain::getRunning()) main->enterLayer(3, 48, false);
}

void QZ_MiniGameData::gotoHorseRunGame() {
    if (QZ_SceneMain* main = QZ_SceneMain::getRunning()) main->enterLayer(3, 49, false);
}
