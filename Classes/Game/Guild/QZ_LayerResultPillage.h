// The guild pillage fight result screen.
#pragma once

#include <cstdint>
#include "Game/Guild/p_result_pillage.h"
#include "Game/UI/QZ_LayerWindow.h"

// TODO: stand-in; its layout and the pillage gains come with its own subsystem. It records what it was
// opened with.
class QZ_LayerResultPillage : public QZ_LayerWindow {
public:
    static QZ_LayerResultPillage* create(p_result_pillage* pillage);

    p_result_pillage* getPillage() const { return m_pillage; }

private:
    QZ_LayerResultPillage() = default;
    p_result_pillage* m_pillage{};
};
