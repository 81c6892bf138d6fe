// The wait box of the message service: a touch-blocking box with a waiting animation; emptied of
// its children it is the invisible mask, and popups use it so as a modal backdrop.
#pragma once

#include <string>

#include "Game/UI/QZ_LayoutBinding.h"
#include "Game/UI/QZ_MessageBoxBase.h"

class LabelFX;

// Layout "ccbfiles/gui_warning_wait.ccbi" (member "message", a LabelFX the service never writes;
// the timeline "Default Timeline"), drawn around the box's own origin: the service puts the box at
// the window's centre. Single touches at the layer's priority (0), every touch that reaches it
// claimed and swallowed. A popup's backdrop: create, setTouchPriority, removeAllChildren,
// setTouchEnabled(true), setPosition at the centre, add to the popup.
class QZ_MessageBox3 : public QZ_MessageBoxBase {
public:
    static constexpr const char* kLayout = "ccbfiles/gui_warning_wait.ccbi";
    static constexpr const char* kTimeline = "Default Timeline";

    ENGINE_CREATE_FUNC(QZ_MessageBox3)
    ~QZ_MessageBox3() override;
    bool init() override;

    // A popup's modal backdrop: a box emptied of its children, at the touch priority, touches on,
    // at the centre of the window, added to the popup. None when it cannot be made.
    static QZ_MessageBox3* addBackdrop(engine::Node* popup, int touchPriority);

    // Starts the layout's "Default Timeline" (the text is not shown).
    void set(const char* text);
    LabelFX* getMessageLabel() const { return message; }

    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;

private:
    LabelFX* message = nullptr;
};
