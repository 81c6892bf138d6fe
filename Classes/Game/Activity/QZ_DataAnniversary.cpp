#include "Game/Activity/QZ_DataAnniversary.h"

#include "Common/SendRequest.h"

// TODO: read 17502, 17802, 17804, 17806.
QZ_DataAnniversary::QZ_DataAnniversary() : QZ_ManagerSingleton("QZ_DataAnniversary", {17502, 17802, 17804, 17806}) {}

void QZ_DataAnniversary::cs_anniversaryPacket_state() { sendEmptyRequest(17501); }
void QZ_DataAnniversary::cs_wishAct_wishTree() { sendEmptyRequest(17801); }
void QZ_DataAnniversary::cs_wishAct_exchange() { sendEmptyRequest(17803); }
void QZ_DataAnniversary::cs_wishAct_welfare() { sendEmptyRequest(17805); }
void QZ_DataAnniversary::cs_anniversaryPacket_info() { sendEmptyRequest(17503); }
