// The settings unit of the invitation rewards.
#pragma once

#include "Game/UI/QZ_LayerWindow.h"

// TODO: stand-in of the invitation unit (setting type 2); the mail, chat and friends subsystem builds its
// layout and its screens, which it pushes on the settings screen.
class QZ_NodeUnitInvite : public QZ_LayerWindow {
public:
    ENGINE_CREATE_FUNC(QZ_NodeUnitInvite)
};
