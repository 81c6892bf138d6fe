#include "Game/Login/QZ_SceneRegist.h"

QZ_SceneRegist* QZ_SceneRegist::create(int kind) {
    QZ_SceneRegist* screen = new QZ_SceneRegist();
    return engine::autoreleasedIfInit(screen, screen->init(kind));
}

bool QZ_SceneRegist::init(int kind) {
    if (!QZ_LayerWindow::init()) return false;
    m_kind = kind;
    return true;
}
