// A shop encounter of the adventure map.
#pragma once

#include "Game/Campaign/QZ_ExplorerData.h"

// TODO: stand-in; the shops' subsystem adds the goods list and the bought counts.
class QZ_ExplorerShop : public QZ_ExplorerData {
public:
    ENGINE_CREATE_FUNC(QZ_ExplorerShop)

    QZ_PROPERTY(bool, IsInit)
};
