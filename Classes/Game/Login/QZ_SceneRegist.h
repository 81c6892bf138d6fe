// The account registration screen.
#pragma once

#include "Game/UI/QZ_LayerWindow.h"

// TODO: stand-in of the registration screen; the login subsystem builds its layout, checks and
// account-server requests. Here it keeps its kind (105 from the level-up popup and the settings).
class QZ_SceneRegist : public QZ_LayerWindow {
public:
    static QZ_SceneRegist* create(int kind);
    int getKind() const { return m_kind; }

private:
    int m_kind = 0;
};
