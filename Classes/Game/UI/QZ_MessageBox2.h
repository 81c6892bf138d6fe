// The confirm box of the message service: a title, a text and one or two buttons with callbacks.
#pragma once

#include <string>

#include "Game/UI/QZ_LayoutBinding.h"
#include "Game/UI/QZ_MessageBoxBase.h"

namespace engine {
class ControlButton;
class LabelTTF;
}

// Layout "ccbfiles/gui_warning_messagebox.ccbi": labels m_title and text_message, buttons m_onOk and
// m_onCancel (the pair) and m_onOk2 (the single button), control selectors "onConfirmClicked",
// "onBackClicked" and "onConfirmClicked2". The box takes single touches at priority -128 and
// swallows them, so nothing beneath it can be touched; its buttons are at -129. A touch that
// reaches the box is also offered to each visible button (their began answers kept), and its moves
// and end go to the buttons that took it, so the buttons work however the box's priority is raised.
//
// A press marks the box closing, calls the button's callback on the target (with the target as
// argument) when both are set, then removes the box when it is still closing. Filling the box again
// from the callback keeps it open; a new box or mask opened there removes this one first, and this
// one only finishes handling the press (it is held meanwhile). The target is held weakly.
class QZ_MessageBox2 : public QZ_MessageBoxBase {
public:
    static constexpr int kTouchPriority = -128;
    static constexpr int kButtonTouchPriority = -129;
    static constexpr const char* kLayout = "ccbfiles/gui_warning_messagebox.ccbi";

    ENGINE_CREATE_FUNC(QZ_MessageBox2)
    ~QZ_MessageBox2() override;
    bool init() override;

    // Stores target and callbacks and shows the texts. With a second button text the pair shows
    // (m_onOk with the first, m_onCancel with the second), otherwise m_onOk2 alone with the first;
    // each title for the normal, selected and highlighted states. Clears the closing flag.
    void set(const char* title, const char* text, const char* button1, const char* button2, engine::Ref* target,
             engine::SEL_MenuHandler callback1, engine::SEL_MenuHandler callback2);

    // The control selectors: the first of the pair and the single button call callback 1, the
    // second of the pair callback 2.
    void onConfirmClicked(engine::Ref* sender, unsigned int controlEvent = 0);
    void onConfirmClicked2(engine::Ref* sender, unsigned int controlEvent = 0);
    void onBackClicked(engine::Ref* sender, unsigned int controlEvent = 0);

    const std::string& getTitle() const { return m_titleText; }
    const std::string& getText() const { return m_text; }
    const std::string& getButton1() const { return m_button1; }
    const std::string& getButton2() const { return m_button2; }
    bool hasTwoButtons() const { return !m_button2.empty(); }
    bool isClosing() const { return m_closing; }
    engine::ControlButton* getOkButton() const { return m_onOk; }
    engine::ControlButton* getOk2Button() const { return m_onOk2; }
    engine::ControlButton* getCancelButton() const { return m_onCancel; }

    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    engine::SEL_ControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const std::string& selectorName) override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void ccTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void ccTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void ccTouchCancelled(engine::Touch* touch, engine::Event* event) override;

private:
    enum Event { Moved, Ended, Cancelled };
    void press(engine::SEL_MenuHandler callback);
    engine::ControlButton* button(int i) const;
    void forward(Event event, engine::Touch* touch, engine::Event* e);

    engine::LabelTTF* m_title = nullptr;
    engine::LabelTTF* text_message = nullptr;
    engine::ControlButton* m_onOk = nullptr;
    engine::ControlButton* m_onOk2 = nullptr;
    engine::ControlButton* m_onCancel = nullptr;
    std::string m_titleText, m_text, m_button1, m_button2;
    engine::WeakRef<engine::Ref> m_target;
    engine::SEL_MenuHandler m_callback1 = nullptr;
    engine::SEL_MenuHandler m_callback2 = nullptr;
    bool m_taken[3] = {false, false, false};
    bool m_closing = false;
};
