// The generals' command menu: holds one sub-screen (line-up, equipment, talents or assistants).
#pragma once

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/SelectorResolver.h"

// No layout of its own. Numbers: 51 line-up page (mode 1), 52 equipment page on the line-up's
// now-general, 53 talents, 58 assistant page (type 1). A new sub-screen replaces the one held, or is
// pushed when there is none; any other number logs and opens nothing. The sub-screens and slot
// nodes find the menu by walking up the node tree.
class QZ_LayerGerCommand : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static QZ_LayerGerCommand* create(int type);
    QZ_DECLARE_LAYOUT_BINDING();

    virtual bool init(int type);
    void onResetWnd() override;

    virtual int getLayerGerType() const { return m_layerGerType; }
    virtual void setLayerGerType(int type) { m_layerGerType = type; }

    void enterTeamPage();
    void enterGerEquip();
    void enterMajesty();
    // Opens the assistant page and keeps the stored number.
    void enterGerAssis();

    void onTeamClicked(engine::Ref* sender);
    void onGerEquipClicked(engine::Ref* sender);

protected:
    QZ_LayerGerCommand() = default;

private:
    using QZ_LayerWindow::init;
    void open(QZ_LayerWindow* page);
    void openNumber(int type);

    int m_layerGerType = 51;
};
