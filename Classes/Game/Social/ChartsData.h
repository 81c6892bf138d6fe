// One ranked player of a chart.
#pragma once

#include <cstdint>
#include <string>

#include "Common/QZ_Property.h"

class ChartsData {
    QZ_PROPERTY(std::string, PlayerName)
    QZ_PROPERTY(std::string, IconPath)
    QZ_PROPERTY(uint32_t, PlayerRank)
    QZ_PROPERTY(uint32_t, PlayerUid)
    QZ_PROPERTY(uint8_t, PlayerTitle)
    QZ_PROPERTY(bool, PlayerMale)
    QZ_PROPERTY(uint32_t, DesId)  // level (101), fight power (102) or chapter id (103)

public:
    virtual ~ChartsData() = default;
};
