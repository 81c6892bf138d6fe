#include "Game/Item/QZ_FactorySystemData.h"

#include "Common/SendRequest.h"

// TODO: read 15002.
QZ_FactorySystemData::QZ_FactorySystemData() : QZ_ManagerSingleton("QZ_FactorySystemData", {15002}) {
    for (engine::Array*& a : m_lists) {
        a = engine::Array::create();
        a->retain();
    }
}

QZ_FactorySystemData::~QZ_FactorySystemData() {
    for (engine::Array* a : m_lists) a->release();
}

void QZ_FactorySystemData::cs_armament_info() { sendEmptyRequest(15001); }
