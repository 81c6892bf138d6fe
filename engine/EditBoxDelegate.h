// The hooks an edit box's owner gets while the player edits it.
#pragma once

#include <string>

namespace engine {

class EditBox;

// Order of one edit: began (the keyboard opens), changed after every change typed, ended (the
// keyboard closes), then returned when it closed by the return key.
class EditBoxDelegate {
public:
    virtual ~EditBoxDelegate() = default;

    virtual void editBoxEditingDidBegin(EditBox* editBox) { (void)editBox; }
    virtual void editBoxEditingDidEnd(EditBox* editBox) { (void)editBox; }
    virtual void editBoxTextChanged(EditBox* editBox, const std::string& text) { (void)editBox, (void)text; }
    virtual void editBoxReturn(EditBox* editBox) { (void)editBox; }
};

}  // namespace engine
