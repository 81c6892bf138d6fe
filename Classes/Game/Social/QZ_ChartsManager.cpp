#include "Game/Social/QZ_ChartsManager.h"

#include "Common/SendRequest.h"

namespace {

void sendChartType(uint16_t number, uint32_t chartType) {
    engine::log("Send proto:%d", number);
    SocketClient* client = SocketClient::getInstance();
    SocketRequest* r = client->newRequest(number);
    r->getBuffer()->WriteUINT32(chartType);
    client->sendRequest(r);
}

}  // namespace

// TODO: read 15110.
QZ_ChartsManager::QZ_ChartsManager() : QZ_ManagerSingleton("QZ_ChartsManager", {15110}) {}

QZ_ChartsManager::~QZ_ChartsManager() {
    for (ChartsTask*& t : m_tasks) engine::safeRelease(t);
}

void QZ_ChartsManager::cs_ranking_open(bool open) {
    m_open = open;
    sendEmptyRequest(15110, 15110);
}

void QZ_ChartsManager::cs_ranking_info(uint32_t chartType) { sendChartType(15102, chartType); }

void QZ_ChartsManager::cs_ranking_reward_config(uint32_t chartType) { sendChartType(15107, chartType); }

void QZ_ChartsManager::setChartsTask(int index, ChartsTask* task) {
    if (index < 0 || index >= kCharts) return;
    engine::safeRetain(task);
    engine::safeRelease(m_tasks[index]);
    m_tasks[index] = task;
}
