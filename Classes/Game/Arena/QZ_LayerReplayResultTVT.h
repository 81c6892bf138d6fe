// The three-versus-three replay series result screen.
#pragma once

#include "engine/Layer.h"

// TODO: stand-in; its layout and the series' members come with the arena subsystem.
class QZ_LayerReplayResultTVT : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(QZ_LayerReplayResultTVT)
};
