// One fighter of a duel schedule: name, power, head and the lost mark.
#pragma once

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/SelectorResolver.h"

class CB_FightInfomation;
class CB_FighterInfo;
namespace engine {
class LabelTTF;
}

// Both records retained. The fighter has lost when, among the duels fought so far, he attacked
// in one the attacker did not win or defended in one the attacker won.
class QZ_NodeCityBattleFightInfomation : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static QZ_NodeCityBattleFightInfomation* create(CB_FighterInfo* fighter, CB_FightInfomation* info);
    ~QZ_NodeCityBattleFightInfomation() override;
    QZ_DECLARE_LAYOUT_BINDING();
    void onResetWnd() override;
    bool hasLost() const;

    engine::Node* getFailedMark() const { return m_pNodeFailed; }
    engine::LabelTTF* getNameLabel() const { return m_pName; }
    engine::LabelTTF* getPowerLabel() const { return m_pFighterPower; }

private:
    QZ_NodeCityBattleFightInfomation() = default;
    bool init(CB_FighterInfo* fighter, CB_FightInfomation* info);
    CB_FighterInfo* m_fighter = nullptr;  // retained
    CB_FightInfomation* m_info = nullptr;  // retained
    engine::LabelTTF* m_pFighterPower = nullptr;
    engine::LabelTTF* m_pName = nullptr;
    engine::Node* m_pNodeHead = nullptr;
    engine::Node* m_pNodeFailed = nullptr;
};
