// The help window of the lieutenant attributes: the help layout over a modal blocker.
#pragma once

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/SelectorResolver.h"

// Layout "gui_ger_helpinfo" over an emptied wait box at priority 0 that takes every touch the
// layout's buttons do not; "onCloseClicked" closes it.
class QZ_LayerGerAidHelp : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static constexpr int kBlockerPriority = 0;

    static QZ_LayerGerAidHelp* create(bool showParent);
    QZ_DECLARE_LAYOUT_BINDING();
    bool init() override;
    void onCloseClicked(engine::Ref* sender);

private:
    QZ_LayerGerAidHelp() = default;
};
