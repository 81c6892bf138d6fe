// The guild war fight result screen.
#pragma once

#include <cstdint>

#include "Game/UI/QZ_LayerWindow.h"

// TODO: stand-in; its layout and texts come with its own subsystem. It records what it was opened
// with.
class QZ_LayerResultUnionWar : public QZ_LayerWindow {
public:
    static QZ_LayerResultUnionWar* create(bool won, int table);

    bool getWon() const { return m_won; }
    int getTable() const { return m_table; }

private:
    QZ_LayerResultUnionWar() = default;
    bool m_won{};
    int m_table{};
};
