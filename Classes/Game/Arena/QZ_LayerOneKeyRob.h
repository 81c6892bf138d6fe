// The one-key raid results the rob screen shows after a raids reply.
#pragma once

#include <cstdint>

#include "Game/UI/QZ_PlaceholderWindow.h"

class SerBuffer;

// TODO: stand-in until the raid results are built (with the rob screen's redraw as its close
// callback); it logs its class and the result.
class QZ_LayerOneKeyRob : public QZ_PlaceholderWindow {
public:
    static QZ_LayerOneKeyRob* create(SerBuffer*, uint8_t result) {
        return make<QZ_LayerOneKeyRob>("QZ_LayerOneKeyRob", static_cast<int>(result));
    }
};
