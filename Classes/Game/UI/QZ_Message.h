// The message-box, toast and wait-mask service through which every feature shows prompts.
#pragma once

#include <string>
#include <vector>

#include "engine/Ref.h"
#include "engine/Selectors.h"

// Its windows go on the running scene with z-order 21 (none without a running scene).
// TODO: only what the game-info tips and the heartbeat call is here; the boxes' layouts, the
// two-button and positioned forms, the invisible mask, the timed box, showNeedMessage, the
// edit-box prompt and the achievement banner come with the UI toolkit.
class QZ_Message : public engine::Ref {
public:
    // Tags of the service's windows on the running scene.
    static constexpr int kTagBox = 654321;
    static constexpr int kTagToast = 654322;

    static QZ_Message* sharedQZ_Message();
    static void purge();

    // Removes the running scene's window tagged kTagBox (confirm box or wait mask).
    void removeALLMessage();
    // The confirm box with two buttons: the first calls callback1, the second callback2 on target
    // (with the target). TODO: the form with a position.
    void showMessage(const char* title, const char* text, const char* button1, const char* button2,
                     engine::Ref* target, engine::SEL_MenuHandler callback1, engine::SEL_MenuHandler callback2);
    // The confirm box with one button and no callback.
    void showMessage(const char* title, const char* text, const char* button1);
    // The confirm box with one button whose press calls callback1 on target (with the target).
    void showMessage(const char* title, const char* text, const char* button1, engine::Ref* target,
                     engine::SEL_MenuHandler callback1);
    // The wait mask for that many seconds (the text is not shown).
    void showMessage(const char* text, float seconds);
    // The lite toast.
    void showMessage(const char* text);

    // What was asked of the service, one line per call, for tests: "removeALLMessage",
    // "confirm(title|text|button)", "confirm(title|text|button1|button2)", "wait(30)", "toast(text)".
    const std::vector<std::string>& calls() const { return m_calls; }
    std::string transcript() const;
    void clearCalls() { m_calls.clear(); }

private:
    QZ_Message() = default;
    void record(std::string line);

    std::vector<std::string> m_calls;
};
