// The first-recharge window.
#pragma once

#include "engine/Layer.h"

// TODO: stand-in of the first-recharge window; its layout, rewards and buttons are missing.
class QZ_LayerFirstRecharge : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(QZ_LayerFirstRecharge)
};
