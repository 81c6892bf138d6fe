// One level of one guild boss ("xml/union_boss.xml").
#pragma once

#include <cstdint>

#include "engine/Array.h"

// A plain row; its drops are RewardTempleteValue entries in file order, owned by the row.
class QZ_UnionBossTemplete {
public:
    QZ_UnionBossTemplete();
    virtual ~QZ_UnionBossTemplete();
    QZ_UnionBossTemplete(const QZ_UnionBossTemplete&) = delete;
    QZ_UnionBossTemplete& operator=(const QZ_UnionBossTemplete&) = delete;

    virtual int32_t getID() const { return m_id; }
    virtual void setID(int32_t v) { m_id = v; }
    virtual int32_t getLV() const { return m_lv; }
    virtual void setLV(int32_t v) { m_lv = v; }
    virtual int32_t getCost() const { return m_cost; }
    virtual void setCost(int32_t v) { m_cost = v; }

    engine::Array* getRewards() const { return m_rewards; }  // RewardTempleteValue

private:
    int32_t m_id = -1;  // boss position 1 to 4
    int32_t m_lv = 0;
    int32_t m_cost = 0;  // hatching or feeding up to this level
    engine::Array* m_rewards;
};
