// Fades a node from its opacity to a given one.
#pragma once

#include <cstdint>

#include "engine/actions/ActionInterval.h"

namespace engine {

class FadeTo : public ActionInterval {
public:
    static FadeTo* create(float duration, uint8_t opacity);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    FadeTo* clone() const override { return create(m_duration, m_end); }

private:
    FadeTo(float duration, uint8_t opacity);
    uint8_t m_end;
    uint8_t m_start = 255;
};

}  // namespace engine
