// The message-box, toast and wait-mask service through which every feature shows prompts.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Geometry.h"
#include "engine/Ref.h"
#include "engine/Selectors.h"

class QZ_MessageEditDeleate;

// Every window of the service goes on the running scene with z-order 21 (nothing is shown without
// a running scene), above the screens and below tutorial overlays:
//   tag 654321: the confirm box, the wait mask, the invisible mask and the timed box; each new one
//               first calls removeALLMessage, so at most one exists;
//   tag 654322: the lite toasts; each new one first removes every child with this tag;
//   tag 654323: the achievement banner, which removes itself;
//   no tag:     the edit-box prompt, which removes itself.
// Texts are plain strings (callers pass language texts); a missing text or button 2 is a null
// pointer; a point is an optional position. Callbacks are member functions of the target taking
// one object (menu_selector or callfuncO_selector), called with the target; the timed box and the
// banner call a callfunc_selector. Targets are held weakly.
//
//   QZ_Message::sharedQZ_Message()->showMessage("", 15);                 // wait mask, 15 s at most
//   QZ_Message::sharedQZ_Message()->removeALLMessage();                 // in the reply handler
//   QZ_Message::sharedQZ_Message()->showMessage(QZ_TextMgr::getText("10000574").c_str());  // toast
//   QZ_Message::sharedQZ_Message()->showMessage(title, text, ok, cancel, this,
//       menu_selector(QZ_LayerX::onSure), nullptr);                      // two buttons
class QZ_Message : public engine::Ref {
public:
    static constexpr int kTagBox = 654321;
    static constexpr int kTagToast = 654322;
    static constexpr int kTagAchievement = 654323;
    static constexpr int kZOrder = 21;
    static constexpr float kFadeSeconds = 0.2f;
    // The wait mask's time when only a point is given.
    static constexpr float kDefaultWaitSeconds = 3.0f;

    // The instance, made on first use; purge destroys it (the next call makes a new one).
    static QZ_Message* sharedQZ_Message();
    static void purge();

    // Removes (with cleanup) the running scene's child tagged kTagBox, when there is one.
    void removeALLMessage();

    // --- the confirm box (QZ_MessageBox2). With a point the box's centre line is put at the
    // point's y (the box moves to (0, y - half the window height)).
    void showMessage(const char* title, const char* text, const char* button1, const char* button2,
                     engine::Ref* target, engine::SEL_MenuHandler callback1, engine::SEL_MenuHandler callback2,
                     const engine::Point* point);
    void showMessage(const char* title, const char* text, const char* button1, const char* button2,
                     engine::Ref* target, engine::SEL_MenuHandler callback1, engine::SEL_MenuHandler callback2);
    void showMessage(const char* title, const char* text, const char* button1, const char* button2);
    void showMessage(const char* title, const char* text, const char* button1, engine::Ref* target,
                     engine::SEL_MenuHandler callback1, const engine::Point* point);
    void showMessage(const char* title, const char* text, const char* button1, engine::Ref* target,
                     engine::SEL_MenuHandler callback1);
    void showMessage(const char* title, const char* text, const char* button1, const engine::Point* point);
    void showMessage(const char* title, const char* text, const char* button1);

    // --- the wait mask (QZ_MessageBox3 at the window's centre): after the seconds it fades out over
    // 0.2 s and removes itself, unless removeALLMessage comes first. The text and the point are not
    // used; callers pass "" or " ".
    void showMessage(const char* text, float seconds, const engine::Point* point);
    // kDefaultWaitSeconds.
    void showMessage(const char* text, const engine::Point* point);
    void showMessage(const char* text, float seconds);
    // The invisible mask: the wait box emptied of its layout, blocking touches for the seconds.
    void showMessage(float seconds);
    // The timed box: the wait box with its timeline, at the point (or the centre); after the seconds
    // it fades out over 0.2 s, calls the callback on the target and removes itself.
    void showMessage(const char* text, float seconds, engine::Ref* target, engine::SEL_CallFunc callback,
                     const engine::Point* point);

    // --- the lite toast (QZ_MessageBox4): replaces the toasts shown and ends with its timeline.
    void showMessage(const char* text);
    // The toast with its strip enlarged for 2 to 5 lines (1.3, 1.7, 2.2, 2.7 times as high).
    void showNeedMessage(const char* text, float lines);

    // --- the edit-box prompt (QZ_MessageBox5): its button hands the text to the delegate.
    void showEditBox(const char* title, const char* placeholder, const char* buttonTitle,
                     QZ_MessageEditDeleate* delegate);

    // --- the achievement banner (QZ_MessageAchvDone): rises from (W/2, -0.2 H) to (W/2, 0.6 H) in
    // 0.5 s, stays 1 s, leaves to (W/2, 1.2 H) in 0.5 s, calls the callback on the target and ends.
    // The text and the float are not used.
    void showAcvDone(uint32_t achievementId, engine::Ref* target, engine::SEL_CallFunc callback, const char* text,
                     float duration);

    // What was asked of the service, one line per call, for tests and the runner:
    // "removeALLMessage", "confirm(title|text|button)", "confirm(title|text|button1|button2)",
    // "wait(30)", "mask(2)", "timed(text|5)", "toast(text)", "need(text|3)",
    // "editbox(title|placeholder|button)", "achievement(1001)".
    const std::vector<std::string>& calls() const { return m_calls; }
    std::string transcript() const;
    void clearCalls() { m_calls.clear(); }

private:
    QZ_Message() = default;
    void record(std::string line);
    void showToast(const char* text, float lines, bool scaled);

    static QZ_Message* m_sharedQZ_Message;
    std::vector<std::string> m_calls;
};
