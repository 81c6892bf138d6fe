// The role info header of the main scene: name, level, currencies and the talent marker.
#pragma once

#include "engine/Layer.h"

// TODO: stand-in; the main screen builds its layout, values, refreshPic and refreshTalentPc. Here
// it is an empty layer that popups can hide.
class QZ_LayerRoleInfoHeader : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(QZ_LayerRoleInfoHeader)
};
