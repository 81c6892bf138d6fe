// The mining-partner invitation list.
#pragma once

#include "Game/UI/QZ_PlaceholderWindow.h"

// TODO: stand-in until its subsystem builds the screen; it logs its class and arguments.
class QZ_LayerMinePartnerInvite : public QZ_PlaceholderWindow {
public:
    static QZ_LayerMinePartnerInvite* create() { return make<QZ_LayerMinePartnerInvite>("QZ_LayerMinePartnerInvite"); }
};
