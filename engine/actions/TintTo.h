// Tints a node from its colour to a given one.
#pragma once

#include <cstdint>

#include "engine/Color.h"
#include "engine/actions/ActionInterval.h"

namespace engine {

// Keeps the end colour from creation and reads the start colour from the target at each start. A
// clone therefore needs only the duration and end colour, and measures its own start when it runs.
class TintTo : public ActionInterval {
public:
    static TintTo* create(float duration, uint8_t red, uint8_t green, uint8_t blue);
    static TintTo* create(float duration, const Color3B& color) { return create(duration, color.r, color.g, color.b); }

    void startWithTarget(Node* target) override;
    void update(float t) override;
    TintTo* clone() const override { return create(m_duration, m_end.r, m_end.g, m_end.b); }

private:
    TintTo(float duration, uint8_t red, uint8_t green, uint8_t blue);
    Color3B m_end;
    Color3B m_start;
};

}  // namespace engine
