// One drawable reward unit of a money event: what it gives, what it costs and the draws left.
#pragma once

#include <cstdint>
#include <string>

#include "Common/QZ_Property.h"
#include "Game/Activity/QZ_EventReward.h"
#include "Game/Activity/p_item_view.h"
#include "engine/Array.h"
#include "engine/Ref.h"

// MaxDrawTimes below 0 means unlimited. The reward amounts are 0 when the unit gives none of
// them; the item list (generals have count -1) and the costs (QZ_EventReward, exchange events)
// are the unit's own.
class QZ_MoneyEevntUnit : public engine::Ref {
public:
    static QZ_MoneyEevntUnit* create() { return engine::autoreleased(new QZ_MoneyEevntUnit()); }
    QZ_MoneyEevntUnit() : m_costs(engine::Array::create()) { m_costs->retain(); }
    ~QZ_MoneyEevntUnit() override {
        freeItemViewList(m_items);
        m_costs->release();
    }

    QZ_PROPERTY(uint16_t, DrawID)
    QZ_PROPERTY(int16_t, MaxDrawTimes)
    QZ_PROPERTY(uint16_t, CanDrawTimes)
    QZ_PROPERTY(uint16_t, AlreadyDrawTimes)
    QZ_PROPERTY(uint32_t, Coin)
    QZ_PROPERTY(uint32_t, RoleExp)
    QZ_PROPERTY(uint32_t, GerExp)
    QZ_PROPERTY(uint32_t, Gold)
    QZ_PROPERTY(uint32_t, Reputation)

public:
    p_item_view* getItemList() const { return m_items; }
    // Takes the list; the one it replaces is freed.
    void setIemList(p_item_view* list) {
        if (list == m_items) return;
        freeItemViewList(m_items);
        m_items = list;
    }
    const std::string& getText() const { return m_text; }
    void setText(const std::string& text) { m_text = text; }
    // The costs (QZ_EventReward) in message order.
    engine::Array* getCostList() const { return m_costs; }

private:
    p_item_view* m_items = nullptr;
    std::string m_text;
    engine::Array* m_costs;
};
