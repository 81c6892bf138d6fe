// The blood war's reward box: the score, what a box costs, and opening one.
#pragma once

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/SelectorResolver.h"

namespace engine {
class LabelTTF;
}

// Layout "gui_bloodwar_reward". The cost is red while the score is short of it, and then opening
// shows "90000219" and sends nothing. 20250 (result 1) pushes the opened box's rewards; 20259
// redraws.
class QZ_LayerBloodWarReward : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static QZ_LayerBloodWarReward* create();
    ~QZ_LayerBloodWarReward() override;
    QZ_DECLARE_LAYOUT_BINDING();
    void onResetWnd() override;
    void onServerMsgRecv(engine::Node* node, void* data);
    void onCloseClick(engine::Ref* sender, unsigned int event);
    void onOpenClick(engine::Ref* sender, unsigned int event);

    engine::LabelTTF* getCostLabel() const { return m_costScoreLab; }
    engine::LabelTTF* getScoreLabel() const { return m_ownScoreLab; }

private:
    QZ_LayerBloodWarReward() = default;
    bool init() override;

    engine::LabelTTF* m_ownScoreLab = nullptr;
    engine::LabelTTF* m_costScoreLab = nullptr;
};
