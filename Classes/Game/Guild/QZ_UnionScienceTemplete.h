// One level of one guild science ("xml/coalition_ology.xml").
#pragma once

#include <cstdint>

// A plain row held by value. TekAdd is the bonus of this level in hundredths of a percent (150
// is 1.5 %); TekType is kept and not used.
class QZ_UnionScienceTemplete {
public:
    virtual ~QZ_UnionScienceTemplete() = default;

    virtual uint16_t getTekId() const { return m_id; }
    virtual void setTekId(uint16_t v) { m_id = v; }
    virtual uint16_t getTekLevel() const { return m_level; }
    virtual void setTekLevel(uint16_t v) { m_level = v; }
    virtual uint16_t getTekType() const { return m_type; }
    virtual void setTekType(uint16_t v) { m_type = v; }
    virtual uint32_t getTekAdd() const { return m_add; }
    virtual void setTekAdd(uint32_t v) { m_add = v; }
    virtual uint32_t getTekConsume() const { return m_consume; }
    virtual void setTekConsume(uint32_t v) { m_consume = v; }

private:
    uint16_t m_id = 0;
    uint16_t m_level = 0;
    uint16_t m_type = 0;
    uint32_t m_add = 0;
    uint32_t m_consume = 0;  // guild grain
};
