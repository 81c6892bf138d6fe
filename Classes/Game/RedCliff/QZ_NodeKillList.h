// The red cliff battle's kill list popup.
#pragma once

#include "Game/UI/QZ_PlaceholderWindow.h"

// TODO: stand-in until the kill list is built (rows of the manager's rank list).
class QZ_NodeKillList : public QZ_PlaceholderWindow {
public:
    static QZ_NodeKillList* create() { return make<QZ_NodeKillList>("QZ_NodeKillList"); }
};
