// The blood war's preparation screen (sub-screen 5): wins, losses, matching and the win reward.
#pragma once

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/SelectorResolver.h"

namespace engine {
class ControlButton;
class LabelTTF;
}  // namespace engine

// Layout "gui_bloodwar_prepare". Over at more than 11 wins or 2 losses: only the reward button.
// While matching the clock counts seconds from the last redraw. 20239 and 20241 redraw on result 1,
// 20260 always. Leaving while matching cancels the match.
class QZ_LayerBloodWarPrepare : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static constexpr int kMarks = 5, kFails = 3;

    static QZ_LayerBloodWarPrepare* create();
    ~QZ_LayerBloodWarPrepare() override;
    QZ_DECLARE_LAYOUT_BINDING();
    void onResetWnd() override;
    void onServerMsgRecv(engine::Node* node, void* data);

    void onComposeClick(engine::Ref* sender, unsigned int event);
    void onMatchClick(engine::Ref* sender, unsigned int event);
    void onMatchCancelClick(engine::Ref* sender, unsigned int event);
    void onRewardClick(engine::Ref* sender, unsigned int event);
    void matchCancel(engine::Ref* sender = nullptr);
    void goCompose(engine::Ref* sender = nullptr);
    void update_match_time(float dt);

    engine::LabelTTF* getTimeLabel() const { return m_timeLab; }
    engine::LabelTTF* getWinsLabel() const { return m_sucCountLab; }
    engine::Node* getMark(int i) const { return i >= 0 && i < kMarks ? m_successMark[i] : nullptr; }
    engine::Node* getFail(int i) const { return i >= 0 && i < kFails ? m_failND[i] : nullptr; }
    engine::ControlButton* getMatchButton() const { return m_matchBtn; }
    engine::ControlButton* getCancelButton() const { return m_matchCancelBtn; }
    engine::ControlButton* getComposeButton() const { return m_composeBtn; }
    engine::ControlButton* getRewardButton() const { return m_rewardBtn; }

private:
    QZ_LayerBloodWarPrepare() = default;
    bool init() override;
    void showClock();

    int m_matchState = 0;
    int m_wins = 0;
    int m_losses = 0;
    int m_seconds = 0;
    engine::LabelTTF* m_sucCountLab = nullptr;
    engine::LabelTTF* m_timeLab = nullptr;
    engine::ControlButton* m_composeBtn = nullptr;
    engine::ControlButton* m_matchBtn = nullptr;
    engine::ControlButton* m_matchCancelBtn = nullptr;
    engine::ControlButton* m_rewardBtn = nullptr;
    engine::Node* m_successMark[kMarks] = {};
    engine::Node* m_failND[kFails] = {};
};
