// The first world boss's panel (record 0, block 112xx).
#pragma once

#include "Game/Dungeon/QZ_NodeWorldBoss.h"

class QZ_NodeHuLao : public QZ_NodeWorldBoss {
public:
    static const QZ_BossTwin kTwin;
    static QZ_NodeHuLao* create();

protected:
    QZ_NodeHuLao() : QZ_NodeWorldBoss(kTwin) {}
};
