// The mining-partner invitations received: each can be agreed to or declined.
#pragma once

#include "Game/Dungeon/QZ_LayerMineFriendList.h"

// The partner list's layouts in answer mode: a row's answer removes that invitation from the
// manager and the table reloads.
class QZ_LayerMinePartnerInvite : public QZ_LayerMineFriendList {
public:
    static QZ_LayerMinePartnerInvite* create() {
        auto* list = new QZ_LayerMinePartnerInvite();
        return engine::autoreleasedIfInit(list, list->init());
    }

private:
    QZ_LayerMinePartnerInvite() : QZ_LayerMineFriendList(1, "ccbfiles/gui_mining_friend.ccbi") {}
};
