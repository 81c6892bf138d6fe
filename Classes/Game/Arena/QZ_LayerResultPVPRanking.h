// The PvP ranking fight result screen.
#pragma once

#include <cstdint>
#include "Game/Arena/ArenaFightRecords.h"
#include "Game/UI/QZ_LayerWindow.h"

// TODO: stand-in; its layout and the ranking change come with its own subsystem. It records what it
// was opened with.
class QZ_LayerResultPVPRanking : public QZ_LayerWindow {
public:
    static QZ_LayerResultPVPRanking* create(p_result_ranking* ranking);

    p_result_ranking* getRanking() const { return m_ranking; }

private:
    QZ_LayerResultPVPRanking() = default;
    p_result_ranking* m_ranking{};
};
