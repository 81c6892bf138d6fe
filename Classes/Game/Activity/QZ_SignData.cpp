#include "Game/Activity/QZ_SignData.h"

#include "Common/SendRequest.h"

// TODO: read 15602, 15605.
QZ_SignData::QZ_SignData() : QZ_ManagerSingleton("QZ_SignData", {15602, 15605}) {}

void QZ_SignData::cs_sign_all_reward() { sendEmptyRequest(15601); }
void QZ_SignData::cs_sign_info() {
    m_IsRecvInfo = false;
    sendEmptyRequest(15604);
}
