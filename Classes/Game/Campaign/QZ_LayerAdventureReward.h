// The result of an explore or an auto explore: experience, coins and the critical multiplier,
// then the next step of the chain.
#pragma once

#include <cstdint>

#include "Common/QZ_Property.h"
#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/SelectorResolver.h"

namespace engine {
class LabelTTF;
class LayoutAnimationManager;
}

// Layout "ccbfiles/gui_main_adventure_2.ccbi" over a backdrop at -128; at the end of its
// "Default Timeline" it opens, in auto mode, the collect-all summary (a collect encounter is
// current) or the next encounter to show; else, after a new encounter, the newest one's collect
// popup or detail; else the level-up when the level rose. Then it pops itself.
class QZ_LayerAdventureReward : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static constexpr int kZOrder = 4;

    static QZ_LayerAdventureReward* create();
    ~QZ_LayerAdventureReward() override;
    QZ_DECLARE_LAYOUT_BINDING();

    // "%d(+%d)".
    void setRoleExp(int exp, int extra);
    void setGerExp(int exp);
    void setConin(int coins);
    // Above 1 "10000386" with n, else the critical node hides.
    void setCrit(uint8_t n);
    // The map-full hint: hidden for an auto explore; for one explore shown when the current
    // encounters exceed the free places + 7 (a new one came) or + 6 (none came).
    void setHasNext(bool hasNext, bool single);
    void setIsUpdate(int level, int uses, int energy);
    bool getHasNext() const { return m_hasNext; }
    // The end of the layout's animation (also the road's and the tests' way in).
    void animationOver();

protected:
    QZ_LayerAdventureReward() = default;
    bool init() override;

private:
    bool m_hasNext = false;
    int m_preLevel = 0;
    int m_preDis = 0;
    int m_preEnergy = 0;
    engine::LayoutAnimationManager* m_animation = nullptr;  // owned (readInto hands it retained)
    engine::LabelTTF* m_pRoleExp = nullptr;
    engine::LabelTTF* m_pGerExp = nullptr;
    engine::LabelTTF* m_pCoin = nullptr;
    engine::LabelTTF* m_pCrit = nullptr;
    engine::Node* m_pNodeFull = nullptr;
    engine::Node* m_pNodeCrit = nullptr;
};
