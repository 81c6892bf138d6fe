// The story dialog of a tutorial step: the step's text over a touch blocker.
#pragma once

#include <string>

#include "Game/UI/QZ_LayerWindow.h"
#include "engine/Selectors.h"

// TODO: stand-in; the tutorial subsystem builds it from "ccbfiles/gui_story_dialog.ccbi" and shows
// the step's text letter by letter. The caller sets its tag and position and adds it to the scene.
// Here the dialog keeps the text and the side and closes at the end of a touch (or by close()),
// calling its callback first.
class QZ_LayerTutorialDialog : public QZ_LayerWindow {
public:
    ENGINE_CREATE_FUNC(QZ_LayerTutorialDialog)
    // A story dialog with the text, the speaker on the left when left is true.
    static QZ_LayerTutorialDialog* create(const std::string& text, bool left);
    // The target and handler called when the dialog closes (the target is held weakly).
    void setCallBack(engine::Ref* target, engine::SEL_CallFunc callback);

    const std::string& getText() const { return m_text; }
    bool isLeft() const { return m_left; }
    // Calls the callback and removes the dialog.
    void close();

    void ccTouchEnded(engine::Touch* touch, engine::Event* event) override;

private:
    std::string m_text;
    bool m_left = false;
    engine::WeakRef<engine::Ref> m_target;
    engine::SEL_CallFunc m_callback = nullptr;
    bool m_closed = false;
};
