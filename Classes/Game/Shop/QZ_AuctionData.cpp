#include "Game/Shop/QZ_AuctionData.h"

#include "Common/SendRequest.h"

// TODO: read 16702.
QZ_AuctionData::QZ_AuctionData() : QZ_ManagerSingleton("QZ_AuctionData", {16702}) {}

void QZ_AuctionData::cs_auction_state() { sendEmptyRequest(16701); }
