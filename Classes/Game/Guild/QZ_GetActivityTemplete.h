// One member whose energy gift the player can still collect.
#pragma once

#include <string>

#include "engine/Ref.h"

class QZ_GetActivityTemplete : public engine::Ref {
public:
    const std::string& getRoleName() const { return m_name; }
    void setRoleName(const std::string& v) { m_name = v; }

private:
    std::string m_name;
};
