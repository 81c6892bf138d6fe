// The red cliff battle's chat list.
#pragma once

#include "Game/UI/QZ_PlaceholderWindow.h"

// TODO: stand-in until the red cliff chat is built (phrases by id, group chat).
class QZ_LayerRedCliffChatMain : public QZ_PlaceholderWindow {
public:
    static QZ_LayerRedCliffChatMain* create() { return make<QZ_LayerRedCliffChatMain>("QZ_LayerRedCliffChatMain"); }
};
