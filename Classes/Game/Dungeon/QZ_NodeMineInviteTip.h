// The mining-invitation tip of the main layer.
#pragma once

#include "Game/UI/QZ_PlaceholderWindow.h"

// TODO: stand-in until the mining subsystem builds the tip; the main layer adds it with tag 1001
// and marks it dirty on its redraws.
class QZ_NodeMineInviteTip : public QZ_PlaceholderWindow {
public:
    static constexpr int kTag = 1001;
    static QZ_NodeMineInviteTip* create() { return make<QZ_NodeMineInviteTip>("QZ_NodeMineInviteTip"); }
};
