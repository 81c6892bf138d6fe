// The red-packet rules popup: who may take part, the earning stages and the extra reward.
#pragma once

#include <string>

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/SelectorResolver.h"

class SerBuffer;
struct p_configInfo;
namespace engine {
class Array;
class LabelTTF;
}

// Layout "ccbfiles/obj_red_unit04.ccbi" (m_pCondition, m_pExtRewardTotalTimes, m_pLabelExtReward,
// m_pTotalTimes, m_pCostDetail; "onCloseClick").
class QZ_LayerGiftRules : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static QZ_LayerGiftRules* create();
    ~QZ_LayerGiftRules() override;
    QZ_DECLARE_LAYOUT_BINDING();

    void onResetWnd() override;
    // Registered for nothing.
    void refresh(int, SerBuffer*) {}
    void onCloseClick(engine::Ref* sender);

    // The spending currency's name here: 3 reputation, 1 silver, any other gold.
    static const char* costName(int costStype);
    // "a<unit>;b<unit>" of the stages in index order; empty without stages.
    static std::string stageList(const p_configInfo& config, const char* unit);
    // "name*number" per item or general of the reward values, joined by "、"; others skipped.
    static std::string extraReward(const engine::Array* values);

private:
    QZ_LayerGiftRules() = default;
    using QZ_LayerWindow::init;
    bool init() override;

    engine::LabelTTF* m_pCondition = nullptr;
    engine::LabelTTF* m_pExtRewardTotalTimes = nullptr;
    engine::LabelTTF* m_pLabelExtReward = nullptr;
    engine::LabelTTF* m_pTotalTimes = nullptr;
    engine::LabelTTF* m_pCostDetail = nullptr;
};
