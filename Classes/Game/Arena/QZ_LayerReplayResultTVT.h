// The three-versus-three replay series result screen.
#pragma once

#include "Game/UI/QZ_LayerWindow.h"

// TODO: stand-in; its layout and the series' members come with the arena subsystem.
class QZ_LayerReplayResultTVT : public QZ_LayerWindow {
public:
    ENGINE_CREATE_FUNC(QZ_LayerReplayResultTVT)
};
