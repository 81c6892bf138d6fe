// The extreme challenge's matching overlay, shown over the main screen while the server searches.
#pragma once

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"

// Layout "gui_main_legionbattle_loading"; "onCloseClicke" asks to cancel (16808) and the cancel
// reply 16809 with result 0 closes the overlay (a failure leaves it open).
class QZ_NodeExtremeMatching : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static QZ_NodeExtremeMatching* create();
    ~QZ_NodeExtremeMatching() override;
    bool init() override;
    QZ_DECLARE_LAYOUT_BINDING();
    void onCloseClicke(engine::Ref* sender, unsigned int event);

private:
    QZ_NodeExtremeMatching() = default;
    void onServerMsgRecv(engine::Node* node, void* data);
};
