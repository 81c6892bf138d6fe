// The king contest's rule screen.
#pragma once

#include "Game/Arena/QZ_LayerContestHelp.h"

// Pushed by the king main screen with that screen hidden beneath.
class QZ_LayerKingHelp : public QZ_LayerContestHelp {
public:
    static QZ_LayerKingHelp* create();

private:
    QZ_LayerKingHelp();
};
