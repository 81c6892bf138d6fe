// The chat screen of one channel.
#pragma once

#include "Game/UI/QZ_PlaceholderWindow.h"

// TODO: stand-in until its subsystem builds the screen; it logs its class and arguments.
class QZ_LayerChatList : public QZ_PlaceholderWindow {
public:
    static QZ_LayerChatList* create(int channel) { return make<QZ_LayerChatList>("QZ_LayerChatList", channel); }
};
