// The rows of a challenge-god run, one every two seconds, then its end panel.
#pragma once

#include <cstdint>

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/ScrollViewDelegate.h"
#include "engine/SelectorResolver.h"

struct p_challenge_result;
namespace engine {
class Menu;
class ScrollView;
}

// Added to the challenge-god main screen; the results are read while the rows are built (the
// caller frees them). Row i shows 2 i seconds after the start, placed 0.8 rows apart; the list
// follows the newest row unless the player drags it. The last row shows the end panel, enables the
// menu and refreshes the ready popup (the main screen's sub-layer). Either button removes the screen.
class QZ_LayerChallengeGodSweep : public QZ_LayerWindow,
                                  public engine::SelectorResolver,
                                  public engine::ScrollViewDelegate {
public:
    static constexpr float kRowDelay = 2.0f;
    static constexpr float kRowStep = 0.8f;

    static QZ_LayerChallengeGodSweep* create(p_challenge_result* results, uint16_t count);
    ~QZ_LayerChallengeGodSweep() override;
    QZ_DECLARE_LAYOUT_BINDING();

    void showOver(engine::Node* row);
    void onCloseClick(engine::Ref* sender);
    void onOverClick(engine::Ref* sender);

    engine::ScrollView* getScrollView() const { return m_pScoller; }
    engine::Node* getOver() const { return m_pOver; }
    engine::Node* getEnd() const { return m_pNodeEnd; }
    engine::Node* getEnergyLow() const { return m_pEnergyLow; }
    engine::Menu* getMenu() const { return m_pNodeMenu; }
    engine::Size getRowSize() const { return m_rowSize; }

protected:
    QZ_LayerChallengeGodSweep() = default;
    using QZ_LayerWindow::init;
    bool init(p_challenge_result* results, uint16_t count);

    uint16_t m_count = 0;
    engine::Size m_rowSize;

    engine::ScrollView* m_pScoller = nullptr;
    engine::Node* m_pEnergyLow = nullptr;
    engine::Node* m_pOver = nullptr;
    engine::Node* m_pNodeEnd = nullptr;
    engine::Menu* m_pNodeMenu = nullptr;
};
