// The horse-run entry screen (PvP screen 48): plays left, best score, start.
#pragma once

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/SelectorResolver.h"

namespace engine {
class ControlButton;
class LabelTTF;
}

// Registered for 17102 and 17104 while it exists (after the data manager); hides the main scene's
// role header and command bar while it lives.
class QZ_LayerHorseRunMain : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static constexpr const char* kLayout = "ccbfiles/gui_main_killger.ccbi";

    static QZ_LayerHorseRunMain* create();
    ~QZ_LayerHorseRunMain() override;
    bool init() override;
    QZ_DECLARE_LAYOUT_BINDING();

    void onResetWnd() override;
    void onServerMsgRecv(engine::Node* node, void* data);
    void onMatchClick(engine::Ref* sender, unsigned int event);
    void onCloseClick(engine::Ref* sender);

private:
    QZ_LayerHorseRunMain();
    engine::ControlButton* m_pButtonBeginMatch = nullptr;
    engine::LabelTTF* m_pMatchCount = nullptr;
    engine::LabelTTF* m_pMatchRecord = nullptr;
};
