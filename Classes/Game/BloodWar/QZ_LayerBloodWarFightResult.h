// The blood war series result screen.
#pragma once

#include <cstdint>

#include "Game/UI/QZ_LayerWindow.h"

// TODO: stand-in; its layout and the series' results (kind 0 after a fight series, 1 after a replay
// series) come with its own subsystem. It records what it was opened with.
class QZ_LayerBloodWarFightResult : public QZ_LayerWindow {
public:
    static QZ_LayerBloodWarFightResult* create(int kind);

    int getKind() const { return m_kind; }

private:
    QZ_LayerBloodWarFightResult() = default;
    int m_kind{};
};
