// The assistant page of the general command menu.
#pragma once

#include "Game/UI/QZ_PlaceholderWindow.h"

// TODO: stand-in until the assistant page is built; it logs its class and arguments.
class QZ_LayerGerAssistant : public QZ_PlaceholderWindow {
public:
    static QZ_LayerGerAssistant* create(int type) { return make<QZ_LayerGerAssistant>("QZ_LayerGerAssistant", type); }
};
