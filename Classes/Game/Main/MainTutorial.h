// The tutorial step completion shared by the main screen's buttons.
#pragma once

#include "Game/Activity/QZ_TutorialManager.h"

namespace MainTutorial {

// Completes the running tutorial step (reporting it) when a tutorial is open.
inline void completeStep() {
    QZ_TutorialManager* tutorial = QZ_TutorialManager::getInstance();
    if (tutorial->getIsOpen()) tutorial->triggerComplete(false);
}

}  // namespace MainTutorial
