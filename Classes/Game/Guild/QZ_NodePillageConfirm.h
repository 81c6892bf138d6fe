// The robbery confirmation: the attacks left and the reward of the target's station type; the
// confirm sends the rob request.
#pragma once

#include <cstdint>

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/SelectorResolver.h"

namespace engine {
class LabelTTF;
}

// Layout "ccbfiles/gui_station_warning.ccbi". One at a time: a second creation is refused while
// one lives (the count is reset when the main screen is built).
class QZ_NodePillageConfirm : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static constexpr const char* kLayout = "ccbfiles/gui_station_warning.ccbi";
    static constexpr uint32_t kMaxAttacks = 1;

    static QZ_NodePillageConfirm* create(int rank);
    // The own station's type may rob the station of that rank (its type template's "arroundtype"
    // is that station's type).
    static bool canRob(uint32_t rank);
    static int m_sNodeCount;

    ~QZ_NodePillageConfirm() override;
    QZ_DECLARE_LAYOUT_BINDING();

    using QZ_LayerWindow::init;
    bool init(int rank);
    void onResetWnd() override;
    void onCancleClick(engine::Ref* sender, unsigned int event);
    void onConfirmClick(engine::Ref* sender, unsigned int event);
    int getRank() const { return m_rank; }

private:
    QZ_NodePillageConfirm() = default;
    int m_rank = -1;
    bool m_counted = false;
    engine::LabelTTF* m_pTimeConfirm = nullptr;
    engine::LabelTTF* m_pWinGetRes = nullptr;
    engine::LabelTTF* m_pWinReward = nullptr;
};
