// The wait box of the message service: a touch-blocking mask that goes after a given time.
#pragma once

#include "engine/Layer.h"

// TODO: read "ccbfiles/gui_warning_wait.ccbi" (member message) and start its "Default Timeline".
class QZ_MessageBox3 : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(QZ_MessageBox3)
    bool init() override;

    // Waits the seconds, fades out over 0.2 s, then removes itself with cleanup.
    void closeAfter(float seconds);
};
