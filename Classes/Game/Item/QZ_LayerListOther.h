// The list of the player's other items.
#pragma once

#include "Game/UI/QZ_LayerWindow.h"

// TODO: stand-in of the other-items list; the items subsystem builds its layout, table and uses.
class QZ_LayerListOther : public QZ_LayerWindow {
public:
    ENGINE_CREATE_FUNC(QZ_LayerListOther)
};
