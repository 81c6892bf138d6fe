// One row of the mine table.
#pragma once

#include <string>

#include "Common/QZ_Property.h"
#include "engine/Ref.h"

// Owned by the mining manager's table map.
class QZ_MineTemplete : public engine::Ref {
public:
    QZ_MineTemplete() {
        m_ID = -1;
        m_Star = 1;
    }

    QZ_PROPERTY(int, ID)
    QZ_PROPERTY(std::string, Name)
    QZ_PROPERTY(std::string, Icon)
    QZ_PROPERTY(int, Star)
    QZ_PROPERTY(int, Cost)
};
