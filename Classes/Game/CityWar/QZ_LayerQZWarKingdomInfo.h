// The kingdom info popup of the war map: the three kingdoms' standings and the kingdom's generals.
#pragma once

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/SelectorResolver.h"

namespace engine {
class LabelTTF;
class ProgressTimer;
class Sprite;
}

// Layout "ccbfiles/gui_tripartite_cityinfo.ccbi"; asks for the battle progress, whose reply
// redraws it.
class QZ_LayerQZWarKingdomInfo : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static constexpr const char* kLayout = "ccbfiles/gui_tripartite_cityinfo.ccbi";
    static constexpr int kKingdoms = 3;
    static constexpr int kGenerals = 6;
    static QZ_LayerQZWarKingdomInfo* create();
    ~QZ_LayerQZWarKingdomInfo() override;
    QZ_DECLARE_LAYOUT_BINDING();
    bool init() override;
    void onResetWnd() override;
    void onServerMsgRecv(engine::Node* node, void* data);
    void onCloseClick(engine::Ref* sender, unsigned int event);
    float getBarPercent(int slot) const;

private:
    QZ_LayerQZWarKingdomInfo() = default;

    engine::ProgressTimer* m_bars[kGenerals] = {};  // retained
    engine::LabelTTF* m_pKingdom[kKingdoms] = {};
    engine::LabelTTF* m_pPlayerNum[kKingdoms] = {};
    engine::LabelTTF* m_pExploredNum[kKingdoms] = {};
    engine::LabelTTF* m_pScore[kKingdoms] = {};
    engine::Node* m_pNodeGer[kGenerals] = {};
    engine::Node* m_pHead[kGenerals] = {};
    engine::Node* m_pMaskDead[kGenerals] = {};
    engine::Node* m_pLabelDead[kGenerals] = {};
    engine::Sprite* m_pBloodBar[kGenerals] = {};
};
