// One reward entry of an activity: a template id (an item's or a general's) and a count.
#pragma once

#include <cstdint>

#include "engine/Ref.h"

// It owns nothing; a copy is a new object with the same id and count.
class PropInfo : public engine::Ref {
public:
    PropInfo() = default;
    PropInfo(uint16_t id, uint16_t num) : m_id(id), m_num(num) {}
    PropInfo(const PropInfo& o) : engine::Ref(), m_id(o.m_id), m_num(o.m_num) {}
    PropInfo& operator=(const PropInfo& o) {
        m_id = o.m_id;
        m_num = o.m_num;
        return *this;
    }

    uint16_t getID() const { return m_id; }
    void setID(uint16_t id) { m_id = id; }
    uint16_t getNum() const { return m_num; }
    void setNum(uint16_t num) { m_num = num; }

private:
    uint16_t m_id = 0;
    uint16_t m_num = 0;
};
