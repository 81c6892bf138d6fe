// The mining fight result screen.
#pragma once

#include <cstdint>

#include "Game/UI/QZ_LayerWindow.h"

// TODO: stand-in; its layout and texts come with its own subsystem. It records what it was opened
// with.
class QZ_LayerResultMining : public QZ_LayerWindow {
public:
    static QZ_LayerResultMining* create(int value, bool won);

    int getValue() const { return m_value; }
    bool getWon() const { return m_won; }

private:
    QZ_LayerResultMining() = default;
    int m_value{};
    bool m_won{};
};
