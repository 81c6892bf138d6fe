// The campaign screen: chapters, adventure and the boss modes by page.
#pragma once

#include "Game/UI/QZ_PlaceholderWindow.h"

// TODO: stand-in until its subsystem builds the screen; it logs its class and arguments.
class QZ_LayerMainCampaign : public QZ_PlaceholderWindow {
public:
    static QZ_LayerMainCampaign* create(int page, bool flag) { return make<QZ_LayerMainCampaign>("QZ_LayerMainCampaign", page, flag); }
};
