// The rob target list the rob screen pushes after a targets-by-treasure reply.
#pragma once

#include "Game/UI/QZ_PlaceholderWindow.h"

class QZ_TreasureDelegate;

// TODO: stand-in until the target list is built; it logs its class.
class QZ_TreasureRobEnemyPanel : public QZ_PlaceholderWindow {
public:
    static QZ_TreasureRobEnemyPanel* create(QZ_TreasureDelegate*) {
        return make<QZ_TreasureRobEnemyPanel>("QZ_TreasureRobEnemyPanel");
    }
};
