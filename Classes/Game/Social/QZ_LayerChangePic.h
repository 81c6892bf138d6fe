// The head-picture screen: the portraits the talent levels unlock.
#pragma once

#include "Game/UI/QZ_LayerWindow.h"

// TODO: stand-in of the head-picture screen; the social subsystem builds its layout, the portrait
// list, the commit that stores "talentPicId" and the header's refresh.
class QZ_LayerChangePic : public QZ_LayerWindow {
public:
    ENGINE_CREATE_FUNC(QZ_LayerChangePic)
};
