// The shared prompt for missing coins, with its way to buying them.
#pragma once

#include "engine/Ref.h"

namespace engine {
class Node;
}

// What is missing (1 to 12 pick the text of the prompt; any other sub-type a general one).
enum NoticeWarningSubType : int { kNoticeWarningNone = 0 };
// Only type 0 shows a prompt.
enum NoticeWarningType : int { kNoticeWarningCoin = 0 };

// Process-wide, without state: callers ask for the prompt over their window.
class WarningManager : public engine::Ref {
public:
    static WarningManager* getInstance();
    static void destroyInstance();

    // Shows the coin warning of that sub-type (nothing unless the type is 0): text "80000107" filled
    // with the sub-type's text and "80000108", in the two-button box (buttons "10000014", which
    // calls JumpBuySilver, and "10000003"). Logs "WarningManager::GoNoticeWarning subtype=%d type=%d".
    void GoNoticeWarning(engine::Node* window, int subtype, int type);
    // The warning's first button: the coin purchase page while purchases are left today, else the
    // recharge prompt.
    void JumpBuySilver(engine::Ref* sender);

    // The language key of a sub-type's text.
    static const char* subTypeTextKey(int subtype);

private:
    WarningManager() = default;
};
