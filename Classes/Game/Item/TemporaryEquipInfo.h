// The holes of one equipment as the last gem message reported them.
#pragma once

#include <cstdint>
#include <vector>

#include "Common/QZ_Property.h"
#include "Game/Item/TemporaryHoleInfo.h"
#include "engine/Ref.h"

// Owns its hole records (one reference each), in message order.
class TemporaryEquipInfo : public engine::Ref {
public:
    ~TemporaryEquipInfo() override {
        for (auto* h : m_holes) h->release();
    }

    QZ_PROPERTY(uint64_t, EquipUID)

public:
    std::vector<TemporaryHoleInfo*>& getTemporaryHoleInfoArray() { return m_holes; }
    const std::vector<TemporaryHoleInfo*>& getTemporaryHoleInfoArray() const { return m_holes; }

private:
    std::vector<TemporaryHoleInfo*> m_holes;
};
