// The battleship mode's start screen (PvP screen 44): score and rank, the sign-up state's and the
// first win's count-downs, signing up and waiting for a match, the score list and first-win popup.
#pragma once

#include <cstdint>

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/SelectorResolver.h"

namespace engine {
class ControlButton;
class LabelTTF;
}  // namespace engine

// Idle (match shown) -> waiting (after a sign-up reply of result 1: cancel and the waiting labels
// shown, the counter running) -> idle on a cancel reply of result 1, or away: home (a cancel
// while leaving, or a failed cancel) or the preparation screen (matched, then the chosen-island
// update). Timers do nothing once the data manager is gone.
class QZ_LayerBattleShipBegin : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static constexpr const char* kLayout = "ccbfiles/gui_battleship_begin.ccbi";

    static QZ_LayerBattleShipBegin* create();
    ~QZ_LayerBattleShipBegin() override;
    bool init() override;
    QZ_DECLARE_LAYOUT_BINDING();

    void onMatchClick(engine::Ref*, unsigned int);
    void onCancelClick(engine::Ref*, unsigned int);
    void onScoreListClick(engine::Ref*, unsigned int);
    void onFirstWinClick(engine::Ref*, unsigned int);
    void onCloseClick(engine::Ref*);
    void onSureClick(engine::Ref*);
    void onServerMsgRecv(engine::Node*, void* data);

    void tickTime(float dt);
    void tickEndTime(float dt);
    void tickFirstWinTime(float dt);
    static void showMainMenu();
    static void hideMainMenu();

    bool isWaiting() const { return m_waiting; }
    bool isLeaving() const { return m_leaving; }
    uint32_t getWaitSeconds() const { return m_waitSeconds; }

private:
    QZ_LayerBattleShipBegin() = default;
    void showWaiting(bool waiting);
    void goHome();

    engine::ControlButton* m_pButtonBeginMatch = nullptr;
    engine::ControlButton* m_pButtonCancelMatch = nullptr;
    engine::LabelTTF* m_pLabelNowIntro = nullptr;
    engine::LabelTTF* m_pLabelNowTime = nullptr;
    engine::LabelTTF* m_pLabelAverageIntro = nullptr;
    engine::LabelTTF* m_pLabelAverageTimen = nullptr;
    engine::LabelTTF* m_pLabelScore = nullptr;
    engine::LabelTTF* m_pLabelScoreRank = nullptr;
    engine::LabelTTF* m_pLabelEndTime = nullptr;
    engine::LabelTTF* m_pLabelFirstWin = nullptr;
    uint32_t m_waitSeconds = 0;
    bool m_waiting = false;
    bool m_leaving = false;
};
