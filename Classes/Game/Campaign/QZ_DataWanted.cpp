#include "Game/Campaign/QZ_DataWanted.h"

#include "Common/SendRequest.h"

namespace {
QZ_DataWanted* g_wanted = nullptr;
}

QZ_DataWanted* QZ_DataWanted::getInstance() {
    if (!g_wanted) g_wanted = new QZ_DataWanted();
    return g_wanted;
}

void QZ_DataWanted::destroyInstance() { engine::safeRelease(g_wanted); }

QZ_DataWanted::QZ_DataWanted() : QZ_ReplyManager("QZ_DataWanted", {17602}), m_tasks(engine::Array::create()) {
    m_tasks->retain();
}

QZ_DataWanted::~QZ_DataWanted() { m_tasks->release(); }

void QZ_DataWanted::setGerWorking(uint64_t gerUID, bool working) {
    if (working)
        m_working.insert(gerUID);
    else
        m_working.erase(gerUID);
}

void QZ_DataWanted::cs_rewardTask_info() { sendEmptyRequest(17601); }
