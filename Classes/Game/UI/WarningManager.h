// The shortage notices shown over a window (not enough items, tokens ...).
#pragma once

#include "engine/Ref.h"

namespace engine {
class Node;
}

// TODO: stand-in of the warning service; the UI toolkit replaces it with the notice windows.
// GoNoticeWarning only logs "WarningManager::GoNoticeWarning subtype=%d type=%d".
class WarningManager : public engine::Ref {
public:
    static WarningManager* getInstance();
    static void destroyInstance();

    // Opens the shortage notice of that subtype and type over the window (may be none).
    void GoNoticeWarning(engine::Node* window, int subtype, int type);

private:
    WarningManager() = default;
};
