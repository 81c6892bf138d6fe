#include "Game/Social/QZ_ChartsManager.h"

#include "Common/SendRequest.h"

void QZ_ChartsManager::cs_ranking_open(bool open) {
    m_open = open;
    sendEmptyRequest(15110, 15110);
}
