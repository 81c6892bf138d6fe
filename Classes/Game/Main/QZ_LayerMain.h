// The main layer: the feature icons of the main screen and its sub screens.
#pragma once

#include "Game/UI/QZ_LayerWindow.h"

// TODO: stand-in of the main layer (a window, so that popups can be pushed on it); its layout,
// icons, red dots and the sub screens themselves are missing. enterSubLayer logs
// "QZ_LayerMain::enterSubLayer %d" and keeps the channel.
class QZ_LayerMain : public QZ_LayerWindow {
public:
    ENGINE_CREATE_FUNC(QZ_LayerMain)

    // Opens a sub screen of the main layer by channel number.
    void enterSubLayer(int channel);
    int getCurrentChannel() const { return m_channel; }

private:
    int m_channel = 0;
};
