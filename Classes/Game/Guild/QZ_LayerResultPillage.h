// The garrison fight result: won or lost, the resources robbed and up to five rewards.
#pragma once

#include "Game/Guild/p_result_pillage.h"
#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/SelectorResolver.h"

namespace engine {
class LabelTTF;
class LayoutAnimationManager;
}

// Layout "ccbfiles/gui_result_station1.ccbi" when the own guild attacked (side 0),
// "gui_result_station2.ccbi" when it defended (timelines "win" and "lose"). Opened by the fight
// scene at the end of a garrison fight; the scene owns the record.
class QZ_LayerResultPillage : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static constexpr const char* kLayoutAttack = "ccbfiles/gui_result_station1.ccbi";
    static constexpr const char* kLayoutDefence = "ccbfiles/gui_result_station2.ccbi";
    static constexpr int kSlots = 5;

    static QZ_LayerResultPillage* create(p_result_pillage* pillage);
    ~QZ_LayerResultPillage() override;
    QZ_DECLARE_LAYOUT_BINDING();

    using QZ_LayerWindow::init;
    bool init(p_result_pillage* pillage);
    // Plays the music again, pops the fight scene and drops unused pictures; once only (a second
    // pop would take the scene below).
    void onBackClick(engine::Ref* sender);

    p_result_pillage* getPillage() const { return m_pillage; }
    // The rewards shown, in slot order.
    int getShownRewards() const { return m_shown; }

private:
    QZ_LayerResultPillage() = default;
    void fillRewards();

    p_result_pillage* m_pillage{};
    bool m_left = false;
    int m_shown = 0;
    engine::LayoutAnimationManager* m_animation = nullptr;
    engine::Node* m_pFail = nullptr;
    engine::Node* m_pWin = nullptr;
    engine::LabelTTF* m_pRes = nullptr;
    engine::Node* m_pResTitle = nullptr;
    engine::Node* item[kSlots] = {};
    engine::LabelTTF* name[kSlots] = {};
};
