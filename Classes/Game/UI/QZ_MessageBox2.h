// The confirm box of the message service: a title, a text and one or two buttons with callbacks.
#pragma once

#include <string>

#include "engine/Layer.h"
#include "engine/Selectors.h"

// TODO: read "ccbfiles/gui_warning_messagebox.ccbi" (members m_title, text_message, m_onOk,
// m_onOk2, m_onCancel), offer touches to the visible buttons and fill the button titles; until
// then the box keeps its texts and answers its selectors directly.
class QZ_MessageBox2 : public engine::Layer {
public:
    static constexpr int kTouchPriority = -128;

    ENGINE_CREATE_FUNC(QZ_MessageBox2)
    bool init() override;

    // Stores target and callbacks (member functions of the target taking one object, called
    // with the target) and the texts; clears the closing flag.
    void set(const char* title, const char* text, const char* button1, const char* button2, engine::Ref* target,
             engine::SEL_MenuHandler callback1, engine::SEL_MenuHandler callback2);

    // The button selectors: the first of a pair, the single button, the second of a pair.
    void onConfirmClicked(engine::Ref* sender);
    void onConfirmClicked2(engine::Ref* sender);
    void onBackClicked(engine::Ref* sender);

    const std::string& getTitle() const { return m_titleText; }
    const std::string& getText() const { return m_text; }
    const std::string& getButton1() const { return m_button1; }
    bool hasTwoButtons() const { return !m_button2.empty(); }

private:
    // Calls the callback (when set) after marking the box closing; removes the box afterwards
    // unless the callback filled it again. The box is held while it handles the press.
    void press(engine::SEL_MenuHandler callback);

    std::string m_titleText, m_text, m_button1, m_button2;
    engine::Ref* m_target = nullptr;
    engine::SEL_MenuHandler m_callback1 = nullptr;
    engine::SEL_MenuHandler m_callback2 = nullptr;
    bool m_closing = false;
};
