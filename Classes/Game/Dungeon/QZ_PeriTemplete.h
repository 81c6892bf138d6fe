// One peri (the terrace's companion) of the peri table.
#pragma once

#include <string>

#include "engine/Ref.h"

// TODO: stand-in of the terrace's peri row; the side modes' subsystem replaces it with the table's
// row. Only the id and the name other screens show are here.
class QZ_PeriTemplete : public engine::Ref {
public:
    int id = 0;
    std::string name;
};
