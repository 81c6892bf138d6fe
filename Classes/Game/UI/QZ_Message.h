// The message-box, toast and wait-mask service through which every feature shows prompts.
#pragma once

#include "engine/Ref.h"

// TODO: only what the game-info tips call is here; the boxes, the wait mask, the toasts' windows
// and the remaining showMessage forms come with the UI toolkit.
class QZ_Message : public engine::Ref {
public:
    static QZ_Message* sharedQZ_Message();
    static void purge();

    // The confirm box with one button and no callback.
    void showMessage(const char* title, const char* text, const char* button1);
    // The lite toast.
    void showMessage(const char* text);

private:
    QZ_Message() = default;
};
