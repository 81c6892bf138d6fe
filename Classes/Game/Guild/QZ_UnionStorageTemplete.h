// One entry of the guild storage with its applicants.
#pragma once

#include <cstdint>

#include "Common/QZ_Property.h"
#include "Game/Guild/QZ_UnionStorageRequireTemplete.h"
#include "engine/Array.h"
#include "engine/Ref.h"

// Type 1 is an item (ItemTypeID an item type id), 2 a general (a general type id). Owns its
// applicants (QZ_UnionStorageRequireTemplete) in display order.
class QZ_UnionStorageTemplete : public engine::Ref {
public:
    static constexpr uint8_t kGeneral = 2;

    QZ_UnionStorageTemplete();
    ~QZ_UnionStorageTemplete() override;

    QZ_PROPERTY(uint64_t, ItemUID)
    QZ_PROPERTY(uint16_t, ItemTypeID)
    QZ_PROPERTY(uint8_t, Type)
    QZ_PROPERTY(uint16_t, ItemNum)

public:
    engine::Array* getRequireArray() const { return m_requires; }
    void addRequire(uint32_t roleId);
    // Drops the first applicant of that role; false when there is none.
    bool removeRequire(uint32_t roleId);

private:
    engine::Array* m_requires;
};
