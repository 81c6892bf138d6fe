// Fades a node out: opacity from 255 to 0.
#pragma once

#include <cstdint>

#include "engine/actions/ActionInterval.h"

namespace engine {

class FadeOut : public ActionInterval {
public:
    static FadeOut* create(float duration);

    void update(float t) override;
    FadeOut* clone() const override { return create(m_duration); }

private:
    explicit FadeOut(float duration);
};

}  // namespace engine
