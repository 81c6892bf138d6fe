#include "Game/Login/QZ_SceneStart.h"

#include "Common/PlatformHelper.h"
#include "engine/Log.h"

void QZ_SceneStart::onEnterTransitionDidFinish() {
    engine::Layer::onEnterTransitionDidFinish();
    engine::log("QZ_SceneStart: playing the intro video");
    PlatformHelper::playVideo();
}
