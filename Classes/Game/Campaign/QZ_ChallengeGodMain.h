// The challenge-god screen.
#pragma once

#include "Game/UI/QZ_PlaceholderWindow.h"

// TODO: stand-in until its subsystem builds the screen; it logs its class and arguments.
class QZ_ChallengeGodMain : public QZ_PlaceholderWindow {
public:
    static QZ_ChallengeGodMain* create() { return make<QZ_ChallengeGodMain>("QZ_ChallengeGodMain"); }
};
