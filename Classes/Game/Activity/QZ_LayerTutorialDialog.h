// The story dialog of a tutorial step: the step's text over a touch blocker.
#pragma once

#include "Game/UI/QZ_LayerWindow.h"

// TODO: stand-in; the tutorial subsystem builds it from "ccbfiles/gui_story_dialog.ccbi" and shows
// the step's text letter by letter. The caller sets its tag and position and adds it to the scene.
class QZ_LayerTutorialDialog : public QZ_LayerWindow {
public:
    ENGINE_CREATE_FUNC(QZ_LayerTutorialDialog)
};
