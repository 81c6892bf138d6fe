// The mining fight result screen.
#pragma once

#include <cstdint>

#include "engine/Layer.h"

// TODO: stand-in; its layout and texts come with its own subsystem. It records what it was opened
// with.
class QZ_LayerResultMining : public engine::Layer {
public:
    static QZ_LayerResultMining* create(int value, bool won);

    int getValue() const { return m_value; }
    bool getWon() const { return m_won; }

private:
    QZ_LayerResultMining() = default;
    int m_value{};
    bool m_won{};
};
