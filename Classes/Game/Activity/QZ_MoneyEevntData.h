// One money event of the server's list: its button, its description, its times and its units.
#pragma once

#include <cstdint>
#include <string>

#include "Common/QZ_Property.h"
#include "Game/Activity/QZ_MoneyEevntUnit.h"
#include "engine/Array.h"
#include "engine/Ref.h"

// The type chooses the units' look: 1 exchange, 5 exchange with a reward list, 2, 4 and 6 a
// progress value, 3 three reward slots. StopTime -1 means no end. The units come with 11911.
class QZ_MoneyEevntData : public engine::Ref {
public:
    static QZ_MoneyEevntData* create() { return engine::autoreleased(new QZ_MoneyEevntData()); }
    QZ_MoneyEevntData() : m_units(engine::Array::create()) { m_units->retain(); }
    ~QZ_MoneyEevntData() override { m_units->release(); }

    QZ_PROPERTY(uint16_t, ActivityID)
    QZ_PROPERTY(uint8_t, Type)
    QZ_PROPERTY(int32_t, StartTime)
    QZ_PROPERTY(int32_t, StopTime)
    QZ_PROPERTY(uint32_t, TypeValue)

public:
    // The units (QZ_MoneyEevntUnit) in message order.
    engine::Array* getUnitList() const { return m_units; }
    QZ_MoneyEevntUnit* getUnitByID(uint16_t drawID) const {
        for (engine::Ref* r : *m_units) {
            auto* unit = static_cast<QZ_MoneyEevntUnit*>(r);
            if (unit->getDrawID() == drawID) return unit;
        }
        return nullptr;
    }
    const std::string& getIcon() const { return m_icon; }
    void setIcon(const std::string& v) { m_icon = v; }
    const std::string& getName() const { return m_name; }
    void setName(const std::string& v) { m_name = v; }
    const std::string& getDescription() const { return m_description; }
    void setDescription(const std::string& v) { m_description = v; }

private:
    std::string m_icon, m_name, m_description;
    engine::Array* m_units;
};
