// The settings unit of the head picture.
#pragma once

#include "Game/UI/QZ_LayerWindow.h"

// TODO: stand-in of the head-picture unit (setting type 10); the mail, chat and friends subsystem
// builds its layout and its screens, which it pushes on the settings screen.
class QZ_NodeShowPic : public QZ_LayerWindow {
public:
    ENGINE_CREATE_FUNC(QZ_NodeShowPic)
};
