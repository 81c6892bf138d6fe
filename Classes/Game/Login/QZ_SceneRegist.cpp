#include "Game/Login/QZ_SceneRegist.h"

QZ_SceneRegist* QZ_SceneRegist::create(int kind) {
    auto* screen = new QZ_SceneRegist();
    screen->m_kind = kind;
    return engine::autoreleasedIfInit(screen, screen->init());
}
