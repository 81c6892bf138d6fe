// The outcome of a drawn wanted task: success or failure, doubled or not, up to eight rewards.
#pragma once

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/SelectorResolver.h"

namespace engine {
class LabelTTF;
}

// Layout "gui_wanted_reward", filled from the manager's draw information (its rewards doubled
// with the double flag) and then its further rewards (never doubled).
class QZ_LayerWantedReward : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static QZ_LayerWantedReward* create();
    ~QZ_LayerWantedReward() override;
    bool init() override;
    QZ_DECLARE_LAYOUT_BINDING();
    void onCommitClicked(engine::Ref* sender, unsigned int event);

private:
    QZ_LayerWantedReward() = default;
    engine::LabelTTF* m_pLabelSuccess = nullptr;
    engine::LabelTTF* m_pLabelFail = nullptr;
    engine::LabelTTF* m_pLabelDouble = nullptr;
    engine::Node* m_pIcon[8] = {};
    engine::LabelTTF* m_pName[8] = {};
};
