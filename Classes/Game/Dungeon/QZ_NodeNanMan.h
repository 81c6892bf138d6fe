// The second world boss's panel (record 2, block 124xx), the first's twin with a reinforcement
// popup of its own.
#pragma once

#include "Game/Dungeon/QZ_NodeWorldBoss.h"

class QZ_NodeNanMan : public QZ_NodeWorldBoss {
public:
    static const QZ_BossTwin kTwin;
    static QZ_NodeNanMan* create();

protected:
    QZ_NodeNanMan() : QZ_NodeWorldBoss(kTwin) {}
};
