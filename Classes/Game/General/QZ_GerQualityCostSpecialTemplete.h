// One row of "xml/ger_rank_god.xml": the items of a god, saint or king breakthrough.
#pragma once

#include <cstdint>

#include "Common/QZ_Property.h"
#include "Game/General/QZ_GerQualityCostSpecialTempleteValue.h"
#include "engine/Array.h"
#include "engine/Ref.h"

// The cost id is the one a template names in rankGodID, rankSaintID or rankKingID; the item list
// (QZ_GerQualityCostSpecialTempleteValue, in file order) is owned.
class QZ_GerQualityCostSpecialTemplete : public engine::Ref {
    QZ_PROPERTY(uint16_t, CostID)

public:
    QZ_GerQualityCostSpecialTemplete() : m_items(engine::Array::create()) { m_items->retain(); }
    ~QZ_GerQualityCostSpecialTemplete() override { m_items->release(); }
    engine::Array* getItemList() const { return m_items; }

private:
    engine::Array* m_items;
};
