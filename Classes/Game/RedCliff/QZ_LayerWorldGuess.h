// The world war's guess: the two sides with their figures, bars and stake buttons.
#pragma once

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/SelectorResolver.h"

namespace engine {
class LabelTTF;
class ProgressTimer;
class Sprite;
}  // namespace engine

// Layout "gui_main_killsger06"; the bar sprites become upward-filling bars showing each side's
// share of the two figures. The buttons hide once a stake is placed. 14614 and 14616 redraw it.
class QZ_LayerWorldGuess : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static QZ_LayerWorldGuess* create();
    ~QZ_LayerWorldGuess() override;
    bool init() override;
    QZ_DECLARE_LAYOUT_BINDING();

    void onResetWnd() override;
    void onServerMsgRecv(engine::Node* node, void* data);
    // The share of a figure in percent of the sum; 0 when the sum is 0.
    static float share(uint32_t figure, uint32_t other);
    engine::ProgressTimer* getBar(int side) const { return side ? m_evenBar : m_oddBar; }

    void onCloseClick(engine::Ref* sender);
    void onGiveLeft(engine::Ref* sender);
    void onGiveRight(engine::Ref* sender);

protected:
    QZ_LayerWorldGuess();

private:
    engine::ProgressTimer* makeBar(engine::Sprite* sprite);

    engine::ProgressTimer* m_oddBar = nullptr;   // retained
    engine::ProgressTimer* m_evenBar = nullptr;  // retained
    engine::LabelTTF* m_pTTFLeft = nullptr;
    engine::LabelTTF* m_pTTFRight = nullptr;
    engine::Node* m_pBtnLeft = nullptr;
    engine::Node* m_pBtnRight = nullptr;
    engine::LabelTTF* m_pGetNumLeft = nullptr;
    engine::LabelTTF* m_pGetNumRight = nullptr;
    engine::LabelTTF* m_pPercentLeft = nullptr;
    engine::LabelTTF* m_pPercentRight = nullptr;
    engine::Sprite* m_pOddBar = nullptr;
    engine::Sprite* m_pEvenBar = nullptr;
};
