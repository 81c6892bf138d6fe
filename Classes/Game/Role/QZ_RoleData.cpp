#include "Game/Role/QZ_RoleData.h"

#include "engine/Log.h"

QZ_RoleData* QZ_RoleData::s_instance = nullptr;

QZ_RoleData* QZ_RoleData::getInstance() {
    if (!s_instance) s_instance = new QZ_RoleData();
    return s_instance;
}

void QZ_RoleData::destroyInstance() { engine::safeRelease(s_instance); }

QZ_RoleData::~QZ_RoleData() {
    for (QZ_PayTemplete* row : m_payRows) row->release();
}

void QZ_RoleData::addPayTemplete(QZ_PayTemplete* row) {
    if (!row) return;
    row->retain();
    m_payRows.push_back(row);
}

void QZ_RoleData::goCharge(engine::Ref*) { engine::log("QZ_RoleData::goCharge"); }
void QZ_RoleData::goBuyEnergy(engine::Ref*) { engine::log("QZ_RoleData::goBuyEnergy"); }
void QZ_RoleData::goSecondTip(engine::Ref*) { engine::log("QZ_RoleData::goSecondTip"); }
