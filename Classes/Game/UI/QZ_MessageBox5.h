// The edit-box prompt of the message service: a title, one edit box and a confirm button that hands
// the typed text to a delegate.
#pragma once

#include <string>

#include "Game/UI/QZ_LayoutBinding.h"
#include "Game/UI/QZ_MessageBoxBase.h"
#include "engine/DelegateHandle.h"
#include "engine/EditBoxDelegate.h"

namespace engine {
class ControlButton;
class EditBox;
class LabelTTF;
}
class QZ_MessageEditDeleate;

// Layout "ccbfiles/gui_warning_editbox.ccbi": label m_title, button m_onOk2 (control selector
// "onConfirmClicked2") and the edit box named "Account" (its font made white when bound). A
// full-screen menu with one invisible item under the layout blocks touches beneath the prompt; the
// box's own touches are off. When editing ends every U+2006 (six-per-em space) is taken out of the
// text. Confirming hands the text to the delegate's setString (when one is set) and removes the
// prompt. A delegate that is an engine object is held weakly; there is no cancel button.
class QZ_MessageBox5 : public QZ_MessageBoxBase, public engine::EditBoxDelegate {
public:
    static constexpr const char* kLayout = "ccbfiles/gui_warning_editbox.ccbi";

    ENGINE_CREATE_FUNC(QZ_MessageBox5)
    ~QZ_MessageBox5() override;
    bool init() override;

    void set(const char* title, const char* placeholder, const char* buttonTitle, QZ_MessageEditDeleate* delegate);
    void onConfirmClicked2(engine::Ref* sender, unsigned int controlEvent = 0);

    // The text without its U+2006 characters.
    static std::string withoutSixPerEmSpaces(const std::string& text);

    engine::EditBox* getEditBox() const { return m_editBox; }
    engine::LabelTTF* getTitleLabel() const { return m_title; }
    engine::ControlButton* getOk2Button() const { return m_onOk2; }

    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    engine::SEL_ControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const std::string& selectorName) override;
    void editBoxEditingDidEnd(engine::EditBox* editBox) override;

private:
    engine::LabelTTF* m_title = nullptr;
    engine::ControlButton* m_onOk2 = nullptr;
    engine::EditBox* m_editBox = nullptr;
    engine::DelegateHandle<QZ_MessageEditDeleate> m_delegate;
};
