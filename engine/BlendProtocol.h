// What every node with a blend function answers (sprites, labels, nine-slice sprites, colour layers).
#pragma once

#include "engine/BlendFunc.h"

namespace engine {

class BlendProtocol {
public:
    virtual ~BlendProtocol() = default;
    virtual void setBlendFunc(const BlendFunc& blend) = 0;
    virtual const BlendFunc& getBlendFunc() const = 0;
};

}  // namespace engine
