// The cross-server contest's rule screen.
#pragma once

#include "Game/Arena/QZ_LayerContestHelp.h"

// Pushed by the sign-up and bracket screens with the screen hidden beneath; closing marks it for
// refresh. Without a table (or its "des") the box stays empty.
class QZ_LayerOnesHelp : public QZ_LayerContestHelp {
public:
    static QZ_LayerOnesHelp* create();

private:
    QZ_LayerOnesHelp();
};
