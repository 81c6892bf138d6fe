#include "Game/General/QZ_LayerEqCompare.h"

#include "Game/General/GerData.h"
#include "Game/Item/ItemData.h"

QZ_LayerEqCompare* QZ_LayerEqCompare::create(TeamDataStruct** records, engine::Array* lieutenants, int index,
                                             const char* name, unsigned short attackBonus, unsigned short hpBonus) {
    auto* layer = new QZ_LayerEqCompare();
    return engine::autoreleasedIfInit(layer, layer->initWith(records, lieutenants, index, name, attackBonus, hpBonus));
}

QZ_LayerEqCompare::~QZ_LayerEqCompare() { engine::safeRelease(m_lieutenants); }

bool QZ_LayerEqCompare::initWith(TeamDataStruct** records, engine::Array* lieutenants, int index, const char* name,
                             unsigned short attackBonus, unsigned short hpBonus) {
    if (!QZ_LayerWindow::init() || !records) return false;
    for (int i = 0; i < kPages; ++i) {
        if (!records[i]) continue;
        m_records[i].setGer(records[i]->getGer());
        for (int slot = 1; slot <= team_ids::kItemSlots; ++slot) m_records[i].setItem(slot, records[i]->getItem(slot));
    }
    engine::assignRetained(m_lieutenants, lieutenants);
    m_index = index > kPages - 1 ? kPages - 1 : index;
    m_title = name ? name : "";
    m_attackBonus = attackBonus;
    m_hpBonus = hpBonus;
    return true;
}
