// The confirmation popup of one offered first general.
#pragma once

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/SelectorResolver.h"

class QZ_SceneInitGer;

// Reads "ccbfiles/gui_chooseger_unit0N.ccbi" for button N (1 to 4), which presents that general.
// Confirming shows the wait mask for 999 s, hands the choice to the screen and closes; cancelling
// closes. The screen is held weakly.
class QZ_LayerGerBuyConfirm : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static QZ_LayerGerBuyConfirm* create(int button, QZ_SceneInitGer* screen);
    using QZ_LayerWindow::init;
    virtual bool init(int button, QZ_SceneInitGer* screen);
    QZ_DECLARE_LAYOUT_BINDING();

    void onGerBuyClick(engine::Ref* sender, unsigned int controlEvent = 0);
    void onGerBuyCancle(engine::Ref* sender, unsigned int controlEvent = 0);
    int getButton() const { return m_button; }

private:
    int m_button = 1;
    engine::WeakRef<QZ_SceneInitGer> m_screen;
};
