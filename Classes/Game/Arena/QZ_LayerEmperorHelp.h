// The emperor contest's rule screen.
#pragma once

#include "Game/Arena/QZ_LayerContestHelp.h"

// Pushed by the emperor main screen with that screen hidden beneath.
class QZ_LayerEmperorHelp : public QZ_LayerContestHelp {
public:
    static QZ_LayerEmperorHelp* create();

private:
    QZ_LayerEmperorHelp();
};
