#include "Game/BloodWar/QZ_ManagerPalaceTreasure.h"

#include "Common/SendRequest.h"
#include "Game/UI/QZ_Message.h"

QZ_ManagerPalaceTreasure::QZ_ManagerPalaceTreasure() : QZ_ManagerSingleton("QZ_ManagerPalaceTreasure", {}, false) {}

void QZ_ManagerPalaceTreasure::cs_palace_treasure_baseInfo() {
    sendEmptyRequest(20301);
    QZ_Message::sharedQZ_Message()->showMessage("", 20.0f);
}
