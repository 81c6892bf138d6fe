// The shared notice warnings (the coin warning among them).
#pragma once

class QZ_LayerWindow;

// Sub-types 1 to 12 pick the warning's text; any other uses the text "80000109".
enum NoticeWarningSubType : int {};
// Only type 0 shows anything.
enum NoticeWarningType : int {};

// TODO: stand-in: the warning box (its texts, the two-button confirm box and JumpBuySilver) comes
// with the UI toolkit; the stand-in logs "GoNoticeWarning sub-type:%d type:%d".
class WarningManager {
public:
    static void GoNoticeWarning(QZ_LayerWindow* window, NoticeWarningSubType subType, NoticeWarningType type);
};
