// The emperor sign-in state of the money events.
#pragma once

#include <cstdint>
#include <string>

#include "Common/QZ_Property.h"
#include "engine/Ref.h"

// From 11946; IsHasEmperor is 1 exactly when the emperor's name is not empty. LastRequestTime is
// the local time (seconds since the epoch) the last 11945 was sent, 0 when never.
class QZ_MoneySignEmperor : public engine::Ref {
public:
    QZ_PROPERTY(uint8_t, IsSign)
    QZ_PROPERTY(uint8_t, SignDay)
    QZ_PROPERTY(uint8_t, isGetBox)
    QZ_PROPERTY(uint8_t, IsEmperor)
    QZ_PROPERTY(int64_t, LastRequestTime)
    QZ_PROPERTY(uint8_t, IsHasEmperor)
    QZ_PROPERTY(uint16_t, BoxID)

public:
    const std::string& getEmperorName() const { return m_name; }
    void setEmperorName(const std::string& name) { m_name = name; }

private:
    std::string m_name;
};
