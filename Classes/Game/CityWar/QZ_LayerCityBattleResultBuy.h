// The guard buff donation of a held city: the attack and life buffs as bars and texts, the
// donations still needed for the next level and the silver one donation costs.
#pragma once

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/SelectorResolver.h"

class CB_CityDetail;
namespace engine {
class LabelTTF;
class ProgressTimer;
}

// Layout "gui_citybattle_main02" (its build section). The detail is retained; 15224 (kind 2, this
// screen's donation) stores the new level and count in it and redraws.
class QZ_LayerCityBattleResultBuy : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static constexpr const char* kLayout = "ccbfiles/gui_citybattle_main02.ccbi";

    static QZ_LayerCityBattleResultBuy* create(CB_CityDetail* detail);
    QZ_LayerCityBattleResultBuy();
    ~QZ_LayerCityBattleResultBuy() override;
    QZ_DECLARE_LAYOUT_BINDING();

    void onResetWnd() override;
    void onServerMsgRecv(engine::Node* node, void* data);
    void onAttackClicked(engine::Ref* sender, unsigned int event);
    void onLifeClicked(engine::Ref*, unsigned int) {}
    void onCloseClicked(engine::Ref* sender);
    // The donations still needed for the next buff level (at least 1).
    static uint32_t donationsNeeded(uint32_t cityID, uint32_t buffLevel, uint32_t sumTimes);

    engine::LabelTTF* getPlayerNumLabel() const { return m_pPlayerNum; }
    engine::LabelTTF* getLeftLabel() const { return m_pLabelLeft; }
    engine::LabelTTF* getRightLabel() const { return m_pLabelRight; }
    engine::LabelTTF* getSilverLabel() const { return m_pLabelSilver; }
    engine::ProgressTimer* getLeftBar() const { return m_left; }
    engine::ProgressTimer* getRightBar() const { return m_right; }

private:
    bool init(CB_CityDetail* detail);
    engine::ProgressTimer* barInPlaceOf(engine::Node* sprite);

    CB_CityDetail* m_detail = nullptr;  // retained
    engine::ProgressTimer* m_left = nullptr;
    engine::ProgressTimer* m_right = nullptr;
    engine::LabelTTF* m_pLabelSilver = nullptr;
    engine::LabelTTF* m_pPlayerNum = nullptr;
    engine::LabelTTF* m_pLabelLeft = nullptr;
    engine::LabelTTF* m_pLabelRight = nullptr;
    engine::Node* m_pPercentLeft = nullptr;
    engine::Node* m_pPercentRight = nullptr;
    engine::Node* m_pNodeBuild = nullptr;
    engine::Node* m_pNodeHire = nullptr;
};
