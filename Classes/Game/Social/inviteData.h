// One invited player of the invitee list.
#pragma once

#include <cstdint>
#include <string>

#include "Common/QZ_Property.h"
#include "engine/Ref.h"

class inviteData : public engine::Ref {
public:
    ENGINE_CREATE_FUNC(inviteData)
    bool init() { return true; }

    QZ_PROPERTY(uint32_t, RoleID)
    QZ_PROPERTY(bool, isMale)
    QZ_PROPERTY(uint8_t, level)
    QZ_PROPERTY(uint8_t, Title)
    // The invitee has made a first payment.
    QZ_PROPERTY(bool, Ispay)

public:
    std::string name;
};
