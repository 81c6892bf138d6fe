// The account registration screen.
#pragma once

#include "Game/UI/QZ_LayerWindow.h"

// TODO: stand-in of the registration screen; the login subsystem builds its layout, the account and
// password boxes and the registration request. Here it only keeps the kind it was opened for.
class QZ_SceneRegist : public QZ_LayerWindow {
public:
    // The screen for the kind (the level-up popup passes 105), autoreleased; none when init fails.
    static QZ_SceneRegist* create(int kind);
    bool init(int kind);
    int getKind() const { return m_kind; }

private:
    int m_kind = 0;
};
