// One lord talent page of "xml/general_backup.xml": the talent and its level rows.
#pragma once

#include <string>

#include "Common/QZ_Property.h"
#include "engine/Array.h"
#include "engine/Ref.h"

// The level rows (OneLevelAllInfo) are owned, in file order.
class OnePageTemplete : public engine::Ref {
    QZ_PROPERTY(int, TalentId)
    QZ_PROPERTY(std::string, TalentName)

public:
    OnePageTemplete() : m_levels(engine::Array::create()) { m_levels->retain(); }
    ~OnePageTemplete() override { m_levels->release(); }
    static OnePageTemplete* create() { return engine::autoreleased(new OnePageTemplete()); }

    engine::Array* getLevelArray() const { return m_levels; }

private:
    engine::Array* m_levels;
};
