// The story dialog: a dimmed screen with a speaker on the left or the right and a text revealed
// one character a frame; a tutorial's story step, or any story text with a callback.
#pragma once

#include <cstddef>
#include <string>

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/SelectorResolver.h"
#include "engine/Selectors.h"

class LabelFX;
namespace engine {
class Menu;
}

// Layout "ccbfiles/gui_story_dialog.ccbi": speakers "left" and "right", the label "text" and the
// menu "menu" (priority -129) of "onCloseClicked", over a touch-swallowing backdrop. The text is
// cut to 1,023 bytes after its last whole character. The first "onCloseClicked" while the text is
// still appearing shows all of it; the next calls the callback and removes the dialog, or, for a
// tutorial step, completes the step (whose completion removes the dialog).
class QZ_LayerTutorialDialog : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    // The current tutorial step's text, the speaker on the left.
    static QZ_LayerTutorialDialog* create();
    static QZ_LayerTutorialDialog* create(const std::string& text, bool isLeft);
    ~QZ_LayerTutorialDialog() override;
    QZ_DECLARE_LAYOUT_BINDING();

    // Called (target held weakly) when the player closes the whole text; null clears it.
    void setCallBack(engine::Ref* target, engine::SEL_CallFunc callback);
    void onCloseClicked(engine::Ref* sender);

    const std::string& getText() const { return m_text; }
    // The part shown so far, and its character count.
    std::string getShownText() const { return m_text.substr(0, m_shownBytes); }
    size_t getShownChars() const { return m_shownChars; }
    size_t getShownBytes() const { return m_shownBytes; }
    size_t getCharCount() const { return m_charCount; }
    bool isLeft() const { return m_left; }

protected:
    QZ_LayerTutorialDialog() = default;
    using QZ_LayerWindow::init;
    bool init(const std::string& text, bool isLeft);
    void tickShowText(float dt);
    void showAll();

private:
    std::string m_text;         // at most 1,023 bytes, whole characters
    std::u16string m_units;     // the text as UTF-16
    size_t m_charCount = 0;     // characters (a surrogate pair is one)
    size_t m_shownBytes = 0;
    size_t m_shownChars = 0;
    size_t m_shownUnits = 0;
    bool m_left = true;
    engine::WeakRef<engine::Ref> m_target;
    engine::SEL_CallFunc m_callback = nullptr;
    engine::Node* m_pLeft = nullptr;
    engine::Node* m_pRight = nullptr;
    LabelFX* m_pText = nullptr;
    engine::Menu* m_pMenu = nullptr;
};
