#include "Game/Arena/QZ_TVTManager.h"

#include "Common/SendRequest.h"
#include "Game/UI/QZ_Message.h"

// TODO: read 15820.
QZ_TVTManager::QZ_TVTManager() : QZ_ManagerSingleton("QZ_TVTManager", {15820}) {}

void QZ_TVTManager::cs_teampvp_is_open(bool wait) {
    if (wait) QZ_Message::sharedQZ_Message()->showMessage(" ", 20.0f);
    sendEmptyRequest(15819);
}
