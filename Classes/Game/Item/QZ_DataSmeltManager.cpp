#include "Game/Item/QZ_DataSmeltManager.h"

#include "Common/SendRequest.h"

// TODO: read 17702, 17712.
QZ_DataSmeltManager::QZ_DataSmeltManager() : QZ_ManagerSingleton("QZ_DataSmeltManager", {17702, 17712}) {}

QZ_DataSmeltManager::~QZ_DataSmeltManager() {
    for (auto& i : m_items) i.second->release();
}

void QZ_DataSmeltManager::cs_factory_smelterInfo() { sendEmptyRequest(17701); }
void QZ_DataSmeltManager::cs_factory_moneyInfo() { sendEmptyRequest(17705); }
void QZ_DataSmeltManager::cs_factory_storeInfo() { sendEmptyRequest(17711); }

void QZ_DataSmeltManager::addFactoryItem(FactoryItem* item) {
    if (!item || m_items.count(item->getItemTypeID())) return;
    item->retain();
    m_items[item->getItemTypeID()] = item;
}
