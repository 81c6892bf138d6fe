// The start layer: the first screen, which leads to the intro video.
#pragma once

#include "engine/Layer.h"

// TODO: stand-in of the start layer; the login subsystem builds its layout animation and the
// platform's start layout with the version shown 5 s after the video starts. Here the video is
// asked for as soon as the layer has entered.
class QZ_SceneStart : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(QZ_SceneStart)
    void onEnterTransitionDidFinish() override;
};
