// Fades a node in: opacity from 0 to 255.
#pragma once

#include <cstdint>

#include "engine/actions/ActionInterval.h"

namespace engine {

class FadeIn : public ActionInterval {
public:
    static FadeIn* create(float duration);

    void update(float t) override;
    FadeIn* clone() const override { return create(m_duration); }

private:
    explicit FadeIn(float duration);
};

}  // namespace engine
